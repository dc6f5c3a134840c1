/*
 * Edits the fonts of the conjugation tables and lists and can record the size and position of the
 * parent's window. Each row's font is held as text in fontTexts_, a working copy that reaches
 * state_.settings only through TntBitBtn1Click when OK is pressed. One TFontDialog serves all
 * rows: SetFontSpec loads it, RunFontDialog runs it, and FontSpec is read once it was accepted.
 * Colours are integers with red in the lowest byte, and values above 0xFFFFFF are not plain
 * colours.
 */
#include "app/optionsform.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/apperror.h"
#include "app/propertygrid.h"
#include "ui/prompter.h"

namespace tamlor {

namespace {

struct FontRow {
  int group;  // 0: conjugation tables, 1: lists
  const char* caption;
};

// The order is that of settings.fonts: row i shows, edits and stores fonts[i], so moving a line
// here would attach its caption to another font.
const FontRow kRows[TOptionsForm::kFontCount] = {
    {0, "Regular inflections"},
    {0, "Irregular inflections"},
    {0, "Orthographic/phonetic changes"},
    {0, "Archaic/dialectal forms"},
    {0, "Forms not in use"},
    {0, "Pronoun font"},
    {0, "Font for other information"},
    {1, "Font in word lists"},
};

// A colour of the font texts as a colour to show: system colours stand for
// the palette's colours.
QColor ShownColor(uint32_t color, const QPalette& palette) {
  // Has to come before the test for values above 0xFFFFFF, which system colours would pass too.
  // The low byte picks the palette entry, and one not listed falls back to the window text colour.
  if ((color & 0xFF000000u) == 0xFF000000u) {
    switch (color & 0xFFu) {
      case 0x05: return palette.color(QPalette::Base);
      case 0x0D: return palette.color(QPalette::Highlight);
      case 0x0E: return palette.color(QPalette::HighlightedText);
      case 0x0F: return palette.color(QPalette::Button);
      case 0x11: return palette.color(QPalette::PlaceholderText);
      default: return palette.color(QPalette::WindowText);
    }
  }
  if (color > 0xFFFFFFu) return palette.color(QPalette::WindowText);  // clNone, clDefault
  // The lowest byte is red: 0x000080 becomes red 128, green 0, blue 0.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The name of a colour of the colour table in words; other colours as
// "#rrggbb".
QString ColorInWords(uint32_t color) {
  // The values are written blue, green, red, so 0x800000 is navy and 0x000080 maroon. The last
  // entry is a system colour and is found here before the general answer for such colours below.
  static const std::pair<uint32_t, const char*> kNames[] = {{0x000000, "black"},
                                                            {0x000080, "maroon"},
                                                            {0x008000, "green"},
                                                            {0x008080, "olive"},
                                                            {0x800000, "navy"},
                                                            {0x800080, "purple"},
                                                            {0x808000, "teal"},
                                                            {0x808080, "grey"},
                                                            {0xC0C0C0, "silver"},
                                                            {0x0000FF, "red"},
                                                            {0x00FF00, "lime"},
                                                            {0x00FFFF, "yellow"},
                                                            {0xFF0000, "blue"},
                                                            {0xFF00FF, "fuchsia"},
                                                            {0xFFFF00, "aqua"},
                                                            {0xFFFFFF, "white"},
                                                            {0xFF000008, "the window text colour"}};
  for (const auto& [value, name] : kNames)
    if (value == color) return QString::fromLatin1(name);
  if (color > 0xFFFFFFu) return QStringLiteral("a system colour");
  // The bytes swap places in the text: 0x123456 reads "#563412".
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF).name();
}

// A font text that cannot be parsed gives the default font, so that a bad setting neither stops
// the form from opening nor its row from being edited.
TFontSpec FontTextOrDefault(const QString& text) {
  try {
    return TextToFont(text);
  } catch (const std::exception&) {
    return TFontSpec();
  }
}

}  // namespace

// A font "Serif" of size 10, bold, with colour 0x000080 reads "Serif 10, bold, maroon". Styles
// that are off are not mentioned.
QString DescribeFont(const QString& fontText) {
  const TFontSpec f = FontTextOrDefault(fontText);
  QStringList parts{QStringLiteral("%1 %2").arg(f.name).arg(f.size)};
  if (f.bold) parts << QStringLiteral("bold");
  if (f.italic) parts << QStringLiteral("italic");
  if (f.underline) parts << QStringLiteral("underlined");
  if (f.strikeout) parts << QStringLiteral("struck out");
  parts << ColorInWords(f.color);
  return parts.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------

TFontDialog::TFontDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Font"));
  auto* layout = new QVBoxLayout(this);
  Chooser = new QFontDialog(this);
  Chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // A QFontDialog is a window of its own by default; as a plain widget it can sit in this layout.
  // Its own buttons are off because the row below supplies OK and Cancel.
  Chooser->setWindowFlags(Qt::Widget);
  layout->addWidget(Chooser);
  connect(Chooser, &QFontDialog::currentFontChanged, this, [this] { fontChanged_ = true; });
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(new QLabel(QStringLiteral("Colour:"), this));
  btnColor = new QPushButton(this);
  btnColor->setMinimumWidth(80);
  connect(btnColor, &QPushButton::clicked, this, &TFontDialog::ChooseColor);
  colorRow->addWidget(btnColor);
  colorRow->addStretch(1);
  layout->addLayout(colorRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Has to be called before each run, since the dialog is reused and would otherwise start from the
// font edited last.
void TFontDialog::SetFontSpec(const TFontSpec& fontSpec) {
  fontSpec_ = fontSpec;
  {
    QSignalBlocker block(Chooser);
    Chooser->setCurrentFont(FontSpecToQFont(fontSpec));
  }
  // Read back from the chooser, because it may show something other than what was asked for, such
  // as a substitute for a font that is not installed. FontSpec compares with this.
  shown_ = Chooser->currentFont();
  fontChanged_ = false;
  ShowColor();
}

// Takes over only what differs from the font first shown. If the chooser displays a substitute
// family and the user just turns on bold, bold changes and the original name stays. The colour is
// in fontSpec_ already, so it counts even if the font was not touched.
TFontSpec TFontDialog::FontSpec() const {
  TFontSpec fontSpec = fontSpec_;
  if (!fontChanged_) return fontSpec;
  const QFont f = Chooser->currentFont();
  if (f.family() != shown_.family()) fontSpec.name = f.family();
  // pointSize is -1 for a font sized in pixels; such a value must not become the size.
  if (f.pointSize() > 0 && f.pointSize() != shown_.pointSize()) fontSpec.size = f.pointSize();
  if (f.bold() != shown_.bold()) fontSpec.bold = f.bold();
  if (f.italic() != shown_.italic()) fontSpec.italic = f.italic();
  if (f.underline() != shown_.underline()) fontSpec.underline = f.underline();
  if (f.strikeOut() != shown_.strikeOut()) fontSpec.strikeout = f.strikeOut();
  return fontSpec;
}

void TFontDialog::SetColor(uint32_t color) {
  fontSpec_.color = color;
  ShowColor();
}

void TFontDialog::ChooseColor() {
  const QColor shown = ShownColor(fontSpec_.color, palette());
  // Packs the shown colour with red lowest: red 255, green 128, blue 0 gives 0x0080FF. A system
  // colour enters the chooser as the palette's present colour.
  const int32_t current = static_cast<int32_t>(static_cast<uint32_t>(shown.red()) |
                                               static_cast<uint32_t>(shown.green()) << 8 |
                                               static_cast<uint32_t>(shown.blue()) << 16);
  // Without a choice the stored value stays, so a system colour is not turned into a fixed one
  // merely by opening the chooser.
  if (const std::optional<int32_t> chosen = TVirtualPropertyTree::RunColorChooser(this, current))
    SetColor(static_cast<uint32_t>(*chosen) & 0xFFFFFFu);
}

void TFontDialog::ShowColor() {
  const QColor c = ShownColor(fontSpec_.color, palette());
  btnColor->setText(ColorToText(fontSpec_.color));
  btnColor->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; font-weight: bold; }").arg(c.name()));
}

// ---------------------------------------------------------------------------

TOptionsForm::TOptionsForm(TProgramState& state, QWidget* parent)
    : TbaseModalForm(parent), state_(state) {
  setObjectName(QStringLiteral("OptionsForm"));
  setWindowTitle(QStringLiteral("Options"));
  lblHeader->setText(QStringLiteral("Configure general options"));
  // EditFont runs the dialog through this function; true means the changes are to be taken.
  RunFontDialog = [](TFontDialog& d) { return d.exec() == QDialog::Accepted; };
  fontDialog = new TFontDialog(this);

  QGroupBox* groups[2] = {new QGroupBox(QStringLiteral("Fonts for conjugation tables"), this),
                          new QGroupBox(QStringLiteral("Font in lists"), this)};
  QGridLayout* grids[2] = {new QGridLayout(groups[0]), new QGridLayout(groups[1])};
  for (QGridLayout* g : grids) g->setColumnStretch(1, 1);
  QLabel* captions[kFontCount] = {};
  for (int i = 0; i < kFontCount; ++i) {
    QGroupBox* box = groups[kRows[i].group];
    QGridLayout* grid = grids[kRows[i].group];
    // An empty grid already reports one row, so the first font goes to row 1 and each later one
    // below it. Counting per grid is needed because i runs on across both groups: the font with i
    // = 7 is the first in the second grid.
    const int row = grid->rowCount();
    captions[i] = new QLabel(QString::fromLatin1(kRows[i].caption), box);
    grid->addWidget(captions[i], row, 0);
    FontLabels[i] = new QLabel(box);
    FontLabels[i]->setTextFormat(Qt::PlainText);  // from the settings file
    FontLabels[i]->setObjectName(QStringLiteral("lblFont%1").arg(i + 1));
    FontLabels[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    FontLabels[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(FontLabels[i], row, 1);
    FontButtons[i] = new QPushButton(QStringLiteral("..."), box);
    FontButtons[i]->setFixedWidth(32);
    connect(FontButtons[i], &QPushButton::clicked, this,
            [this, i] { RunGuarded(this, [this, i] { TntButton1Click(i); }); });
    grid->addWidget(FontButtons[i], row, 2);
    // Writes to FontLabels[i], so the label has to exist by now.
    SetFontText(i, state_.settings.fonts[i]);
  }
  // The font texts of both groups line up.
  int captionWidth = 0;
  for (QLabel* c : captions) captionWidth = std::max(captionWidth, c->sizeHint().width());
  for (QLabel* c : captions) c->setMinimumWidth(captionWidth);
  Body->addWidget(groups[0]);
  Body->addWidget(groups[1]);

  auto* bottom = new QHBoxLayout;
  btnSetAllFonts = new QPushButton(QStringLiteral("Set all fonts..."), this);
  connect(btnSetAllFonts, &QPushButton::clicked, this,
          [this] { RunGuarded(this, [this] { btnSetAllFontsClick(); }); });
  bottom->addWidget(btnSetAllFonts);
  chkSaveWindow = new QCheckBox(QStringLiteral("Save Window size and position"), this);
  chkSaveWindow->setChecked(true);
  bottom->addWidget(chkSaveWindow);
  bottom->addStretch(1);
  btnOk = new QPushButton(QStringLiteral("OK"), this);
  btnOk->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  // accept comes after the saving, so an exception there leaves the dialog open with the user's
  // choices. A save error that is only reported as text does not keep it open.
  connect(btnOk, &QPushButton::clicked, this, [this] {
    RunGuarded(this, [this] {
      TntBitBtn1Click();
      accept();
    });
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(btnOk);
  bottom->addWidget(btnCancel);
  Body->addStretch(1);
  Body->addLayout(bottom);
  setFixedSize(sizeHint().expandedTo(QSize(632, 453)));
}

QString TOptionsForm::FontText(int row) const {
  return row >= 0 && row < kFontCount ? fontTexts_[row] : QString();
}

// Changes the working copy and its label, not the settings. The text is kept as given even if it
// cannot be parsed; only the sample then uses the default font.
void TOptionsForm::SetFontText(int row, const QString& text) {
  if (row < 0 || row >= kFontCount) return;
  fontTexts_[row] = text;
  QLabel* label = FontLabels[row];
  label->setText(DescribeFont(text));
  label->setToolTip(text);
  // The sample in its own font, at the dialog's size so that every row fits.
  const TFontSpec chosen = FontTextOrDefault(text);
  QFont font = FontSpecToQFont(chosen);
  font.setPointSizeF(QWidget::font().pointSizeF());
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, ShownColor(chosen.color, palette()));
  label->setPalette(pal);
}

// Loads the shared dialog with the row's font and runs it. After true the caller reads the result
// from fontDialog->FontSpec().
bool TOptionsForm::EditFont(int row) {
  fontDialog->SetFontSpec(FontTextOrDefault(FontText(row)));
  return RunFontDialog(*fontDialog);
}

void TOptionsForm::TntButton1Click(int row) {
  if (row < 0 || row >= kFontCount) return;
  if (EditFont(row)) SetFontText(row, FontToText(fontDialog->FontSpec()));
}

// Starts from the font of row 0 and copies the whole result, colour included, to every row, so
// their former differences are lost. Cancelling changes nothing.
void TOptionsForm::btnSetAllFontsClick() {
  if (!EditFont(0)) return;
  const QString text = FontToText(fontDialog->FontSpec());
  for (int i = 0; i < kFontCount; ++i) SetFontText(i, text);
}

// The settings in memory are updated before the file is written, so the new fonts hold for the
// running program even if saving fails and the error is shown.
void TOptionsForm::TntBitBtn1Click() {
  for (int i = 0; i < kFontCount; ++i) state_.settings.fonts[i] = fontTexts_[i];
  // If the box is not checked, or the form has no parent, the window values stored earlier stay as
  // they are.
  if (chkSaveWindow->isChecked() && parentWidget()) {
    const QWidget* main = parentWidget()->window();
    state_.settings.windowWidth = main->width();
    state_.settings.windowHeight = main->height();
    state_.settings.windowLeft = main->x();
    state_.settings.windowTop = main->y();
  }
  const QString saveError = SaveSettings(state_.settings, state_.language);
  if (!saveError.isEmpty())
    Ask(this, {PromptKind::Error, PromptButtons::Ok, windowTitle(), saveError});
}

}  // namespace tamlor
