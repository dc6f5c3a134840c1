/*
 * Shows a list of options as a flat tree of category and option rows and lets the user edit each
 * value in place. BuildCategories turns Fields into rows that carry a field index, so it must run
 * again after Fields changes. When the current row changes, one of three editor widgets is loaded,
 * laid over the value cell and remembered in editor_. Editors hand text to ApplyValue, which
 * checks it, writes through the option's pointer and refreshes the row. FieldValueText is the
 * reverse conversion, and editors compare against it to skip edits that change nothing.
 */
#include "app/propertygrid.h"

#include <QColorDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <cmath>

#include "ui/prompter.h"

namespace tamlor {

// One colour for the lines drawn by the delegate, the colour editor and the gutter, so that they
// read as a single grid.
const QColor TVirtualPropertyTree::kGridLineColor(192, 192, 192);

namespace {

// Set on column 0 only, so code holding a value cell must go to its sibling there. The sign tells
// the rows apart: option 4 stores 4, category 0 stores -1 and category 2 stores -3.
constexpr int kFieldRole = Qt::UserRole;     // option index, or -1 - category index
constexpr int kOpenRole = Qt::UserRole + 1;  // a category row: whether its options show
constexpr int kSwatchSpace = 18;             // a colour's text starts this far right
constexpr int kButtonSpace = 17;             // the click area of a value cell's button

// One chooser shared by all grids, created on first use. While it is empty, RunColorChooser uses
// the standard dialog.
TVirtualPropertyTree::ColorChooser& Chooser() {
  static TVirtualPropertyTree::ColorChooser chooser;
  return chooser;
}

// Null means either that the option holds another kind of pointer or that the pointer itself is
// null, so callers need just one test.
int32_t* IntOf(const TField& f) {
  auto* p = std::get_if<int32_t*>(&f.value);
  return p ? *p : nullptr;
}
QString* TextOf(const TField& f) {
  auto* p = std::get_if<QString*>(&f.value);
  return p ? *p : nullptr;
}
long double* FloatOf(const TField& f) {
  auto* p = std::get_if<long double*>(&f.value);
  return p ? *p : nullptr;
}

// Red is the lowest byte: 0x0080FF gives red 255, green 128, blue 0. The top byte is ignored.
QColor ToQColor(int32_t rgb) {
  const auto v = static_cast<uint32_t>(rgb);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
// The inverse of ToQColor; the top byte is left zero, so any alpha is dropped.
int32_t FromQColor(const QColor& c) {
  return static_cast<int32_t>(static_cast<uint32_t>(c.red()) |
                              static_cast<uint32_t>(c.green()) << 8 |
                              static_cast<uint32_t>(c.blue()) << 16);
}

// "r, g, b": three decimal numbers 0..255, blanks allowed before each.
std::optional<int32_t> ParseColor(const QString& text) {
  // Empty parts are kept by the split: "1,,2" has three parts and fails on the empty one below,
  // while "1,2,3," has four and fails here.
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 3) return std::nullopt;
  uint32_t rgb = 0;
  for (int i = 0; i < 3; ++i) {
    QString p = parts[i];
    while (!p.isEmpty() && p.front().isSpace()) p.remove(0, 1);
    // Requiring a digit first refuses signs, which toInt would otherwise accept, as in "+5".
    if (p.isEmpty() || !p.front().isDigit()) return std::nullopt;
    bool ok = false;
    const int n = p.toInt(&ok, 10);
    if (!ok || n < 0 || n > 255) return std::nullopt;
    // Part i goes to byte i, so "255, 128, 0" becomes 255 + 128 * 256 = 33023.
    rgb |= static_cast<uint32_t>(n) << (8 * i);
  }
  return static_cast<int32_t>(rgb);
}

void WarnInvalid(QWidget* owner, const QString& text) {
  Ask(owner, Prompt{PromptKind::Warning, PromptButtons::Ok, QStringLiteral("Error"), text});
}

// A one-pixel outline reaches one pixel past the right and bottom of the rectangle given to
// drawRect, so it is shrunk to stay inside the box.
void DrawSwatch(QPainter* p, const QRect& box, const QColor& color) {
  p->fillRect(box, color);
  p->setPen(Qt::black);
  p->drawRect(box.adjusted(0, 0, -1, -1));
}

// Paints the rows: bold category names, the highlighted name cell of the
// selected row, colour swatches and the grid lines.
class TPropertyDelegate : public QStyledItemDelegate {
 public:
  // The tree is also the delegate's parent and deletes it, so tree_ needs no ownership here.
  explicit TPropertyDelegate(TVirtualPropertyTree* tree) : QStyledItemDelegate(tree), tree_(tree) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The grid uses uniform row heights, so this must suit category and option rows alike: a font
    // height of 15 gives 19, one of 10 gives the minimum of 16.
    s.setHeight(std::max(16, option.fontMetrics.height() + 4));
    return s;
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QPalette& pal = tree_->palette();
    const bool selected = option.state & QStyle::State_Selected;
    const int column = index.column();
    QRect r = option.rect;
    const bool nameCell = column == 0;
    p->save();
    // Only the name cell is highlighted; the value cell keeps the normal background because an
    // editor lies over it while the row is current.
    if (nameCell && selected) {
      p->fillRect(r, pal.color(QPalette::Highlight));
      p->setPen(pal.color(QPalette::Window));
    } else {
      p->fillRect(r, pal.color(QPalette::Base));
      p->setPen(pal.color(QPalette::Text));
    }
    QFont font = option.font;
    const int field = index.siblingAtColumn(0).data(kFieldRole).toInt();
    if (field < 0) font.setBold(true);
    p->setFont(font);
    QRect textRect = r.adjusted(2, 0, -2, 0);
    // The test for field >= 0 must come before the lookup, since category rows carry negative
    // numbers. The index is used unchecked, so the rows have to match Fields.
    if (column == 1 && field >= 0 && tree_->Fields[static_cast<size_t>(field)].kind == fkColor) {
      if (const int32_t* v = IntOf(tree_->Fields[static_cast<size_t>(field)])) {
        const int side = 12;
        DrawSwatch(p, QRect(r.left() + 2, r.top() + (r.height() - side) / 2, side, side),
                   ToQColor(*v));
      }
      // The text is moved right even when there is no swatch, which keeps colour rows aligned.
      textRect.setLeft(r.left() + kSwatchSpace + 2);
    }
    p->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
    p->setPen(TVirtualPropertyTree::kGridLineColor);
    // Each cell draws just its bottom and right edges; the cells above and to the left supply the
    // other two, so no line is doubled.
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
    p->restore();
  }

 private:
  TVirtualPropertyTree* tree_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Line edit

TVTPropertyEdit::TVTPropertyEdit(TVirtualPropertyTree* tree)
    : QLineEdit(tree->viewport()), tree_(tree) {
  // The parent is the viewport, so the editor's geometry is in the same coordinates as the rows
  // PlaceEditor measures.
  setFrame(false);
  setToolTip(QString());
  hide();
}

void TVTPropertyEdit::SetField(int field) {
  field_ = field;
  setText(tree_->FieldValueText(field));
}

void TVTPropertyEdit::Commit(bool focusGrid) {
  // ApplyValue may show a warning, and if that takes the focus, focusOutEvent calls Commit again.
  // The flag stops this second call from applying the same text twice.
  if (field_ < 0 || committing_) return;
  committing_ = true;
  const QString shown = tree_->FieldValueText(field_);
  // Unchanged text is not written back. This matters for floats: the text shows a double, so
  // storing it again would cut a long double down to that precision.
  if (text() != shown) {
    tree_->ApplyValue(field_, text());
    // Reading the value back restores the old text after a refusal and tidies an accepted one:
    // "007" becomes "7".
    setText(tree_->FieldValueText(field_));
  }
  // The flag is still set here, so the focus loss this causes does not start another commit.
  if (focusGrid) tree_->setFocus();
  committing_ = false;
}

bool TVTPropertyEdit::event(QEvent* e) {
  // The Tab key commits instead of moving the focus.
  if (e->type() == QEvent::KeyPress) {
    // QWidget's event handler uses Tab to move the focus before keyPressEvent is reached, so the
    // key has to be caught at this level.
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      Commit();
      return true;
    }
  }
  return QLineEdit::event(e);
}

void TVTPropertyEdit::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Commit(); return;
    case Qt::Key_Escape:
      // The stored text is put back before the focus leaves; the commit on focus loss then finds
      // no difference and writes nothing.
      if (field_ >= 0) setText(tree_->FieldValueText(field_));
      tree_->setFocus();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // Up and Down move the cursor within the text as Left and Right do. The modifiers are kept,
      // so Shift+Up extends the selection by one character.
      QKeyEvent moved(e->type(), e->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                      e->modifiers());
      QLineEdit::keyPressEvent(&moved);
      return;
    }
    default: QLineEdit::keyPressEvent(e);
  }
}

void TVTPropertyEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // An editor that is already hidden has been dismissed and must not write. The focus is going
  // elsewhere by the user's action, so it is not pulled back to the grid.
  if (isVisible()) Commit(false);
}

// ---------------------------------------------------------------------------
// Drop-down list

TVTPropertyCombo::TVTPropertyCombo(TVirtualPropertyTree* tree)
    : QComboBox(tree->viewport()), tree_(tree) {
  setEditable(false);
  hide();
  // activated comes from a user's choice and not from setCurrentIndex, so loading a field cannot
  // store a value.
  connect(this, &QComboBox::activated, this, &TVTPropertyCombo::Chosen);
}

void TVTPropertyCombo::SetField(int field) {
  field_ = field;
  const TField& f = tree_->Fields[static_cast<size_t>(field)];
  // Clearing and refilling would otherwise announce passing index changes to listeners.
  QSignalBlocker block(this);
  clear();
  addItems(f.choices);
  const int32_t* v = IntOf(f);
  // A stored index outside the list selects nothing, matching the empty text from FieldValueText.
  setCurrentIndex(v && *v >= 0 && *v < f.choices.size() ? *v : -1);
}

void TVTPropertyCombo::Chosen(int index) {
  if (field_ < 0 || index < 0) return;
  // The choice travels as text because ApplyValue looks it up by text; picking the value already
  // stored writes nothing.
  if (itemText(index) != tree_->FieldValueText(field_)) tree_->ApplyValue(field_, itemText(index));
  SetField(field_);
}

// ---------------------------------------------------------------------------
// Colour editor

TVTPropertyColor::TVTPropertyColor(TVirtualPropertyTree* tree)
    : QWidget(tree->viewport()), tree_(tree) {
  setAutoFillBackground(true);
  Edit = new QLineEdit(this);
  Edit->setFrame(false);
  Edit->setReadOnly(true);
  Button = new QToolButton(this);
  Button->setText(QStringLiteral("..."));
  Button->setAutoRaise(true);
  connect(Button, &QToolButton::clicked, this, &TVTPropertyColor::ChooseColor);
  hide();
}

void TVTPropertyColor::SetField(int field) {
  field_ = field;
  Edit->setText(tree_->FieldValueText(field));
  // paintEvent reads the colour from the option's storage, so a repaint is enough to update the
  // swatch.
  update();
}

// Reached from the button and from a click at the right end of the current row's value cell.
// Cancelling leaves the value and the focus alone.
void TVTPropertyColor::ChooseColor() {
  if (field_ < 0) return;
  const int32_t* v = IntOf(tree_->Fields[static_cast<size_t>(field_)]);
  // An option without integer storage starts the dialog at 0, which is black.
  const std::optional<int32_t> chosen = TVirtualPropertyTree::RunColorChooser(this, v ? *v : 0);
  if (!chosen) return;
  const QColor c = ToQColor(*chosen);
  // This must be the format FieldValueText produces and ParseColor reads: the first makes the
  // comparison below work, the second lets ApplyValue accept it.
  Edit->setText(QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue()));
  if (Edit->text() != tree_->FieldValueText(field_)) tree_->ApplyValue(field_, Edit->text());
  SetField(field_);
  tree_->setFocus();
}

void TVTPropertyColor::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  if (field_ >= 0) {
    if (const int32_t* v = IntOf(tree_->Fields[static_cast<size_t>(field_)])) {
      const int top = (height() - 12) / 2;
      DrawSwatch(&p, QRect(1, top, 12, 12), ToQColor(*v));
    }
  }
  p.setPen(TVirtualPropertyTree::kGridLineColor);
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TVTPropertyColor::resizeEvent(QResizeEvent*) {
  // The text takes what the swatch and button leave: 65 pixels of a width of 100. At a width of 30
  // the result would be -5, so it is held at 0.
  Edit->setGeometry(kSwatchSpace, 1, std::max(0, width() - kSwatchSpace - kButtonSpace),
                    height() - 2);
  Button->setGeometry(width() - 18, 0, 18, height());
}

// ---------------------------------------------------------------------------
// The grid

TVirtualPropertyTree::TVirtualPropertyTree(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(2);
  setHeaderHidden(true);
  header()->setStretchLastSection(true);
  header()->setSectionResizeMode(0, QHeaderView::Interactive);
  header()->resizeSection(0, 80);
  setRootIsDecorated(true);
  setIndentation(kGutter);
  setUniformRowHeights(true);
  // Qt's own expanding is off because the tree has no child rows; mousePressEvent and
  // SetCategoryOpen open and close categories by hiding rows.
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAllColumnsShowFocus(true);
  setItemDelegate(new TPropertyDelegate(this));
  // The editors must exist before the connections below, whose handlers use them.
  PropertyEdit = new TVTPropertyEdit(this);
  PropertyCombo = new TVTPropertyCombo(this);
  PropertyColor = new TVTPropertyColor(this);
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { FocusedRowChanged(current); });
  connect(header(), &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
}

void TVirtualPropertyTree::BuildCategories() {
  // Clearing the rows can change the current row. With editor_ already null, FocusedRowChanged
  // does not commit an old field index into a refilled Fields.
  HideEditors();
  clear();
  categories_.clear();
  for (int i = 0; i < static_cast<int>(Fields.size()); ++i) {
    const QString& name = Fields[static_cast<size_t>(i)].category;
    // Categories keep the order in which they first appear, and their options need not be
    // adjacent: options in A, B, A give A the indexes 0 and 2, and B the index 1.
    auto it = std::find_if(categories_.begin(), categories_.end(),
                           [&](const TCategory& c) { return c.name == name; });
    if (it == categories_.end())
      categories_.push_back(TCategory{name, {i}});
    else
      it->fields.push_back(i);
  }
  // One level of rows: a category row followed by its options, so that every
  // row has the same gutter. Closing a category hides its option rows.
  QFontMetrics normal(font());
  QFont boldFont = font();
  boldFont.setBold(true);
  QFontMetrics bold(boldFont);
  int widest = 0;
  for (int c = 0; c < static_cast<int>(categories_.size()); ++c) {
    auto* row = new QTreeWidgetItem(this, QStringList{categories_[static_cast<size_t>(c)].name});
    row->setData(0, kFieldRole, -1 - c);
    row->setData(0, kOpenRole, true);
    // Category names are painted bold, so they are measured with the bold font; the normal one
    // would make the column too narrow.
    widest = std::max(widest, bold.horizontalAdvance(row->text(0)));
    for (int f : categories_[static_cast<size_t>(c)].fields) {
      auto* item = new QTreeWidgetItem(
          this, QStringList{Fields[static_cast<size_t>(f)].name, FieldValueText(f)});
      item->setData(0, kFieldRole, f);
      item->setToolTip(0, item->text(0));
      item->setToolTip(1, item->text(1));
      widest = std::max(widest, normal.horizontalAdvance(item->text(0)));
    }
  }
  // Room for the gutter and a small margin beside the widest name: a name of 100 pixels gives 100
  // + 15 + 8 = 123.
  header()->resizeSection(0, widest + kGutter + 8);
}

// Returns empty text for an index out of range or an option without fitting storage. Editors
// compare with this text, so its format must stay one that ApplyValue can read back.
QString TVirtualPropertyTree::FieldValueText(int field) const {
  if (field < 0 || field >= static_cast<int>(Fields.size())) return {};
  const TField& f = Fields[static_cast<size_t>(field)];
  switch (f.kind) {
    case fkInteger:
      if (const int32_t* v = IntOf(f)) return QString::number(*v);
      break;
    case fkText:
      if (const QString* v = TextOf(f)) return *v;
      break;
    case fkChoice:
      // A stored index outside the choices shows nothing.
      if (const int32_t* v = IntOf(f); v && *v >= 0 && *v < f.choices.size()) return f.choices[*v];
      break;
    case fkColor:
      if (const int32_t* v = IntOf(f)) {
        const QColor c = ToQColor(*v);
        return QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
      }
      break;
    // Written with the fewest digits that read back as the same double, and with a decimal point
    // in every locale, as ApplyValue expects.
    case fkFloat:
      if (const long double* v = FloatOf(f))
        return QString::number(static_cast<double>(*v), 'g', QLocale::FloatingPointShortest);
      break;
  }
  return {};
}

// Storage is written after the checks for its kind have passed. Failed numbers bring a warning,
// whereas an unknown choice, a malformed colour or missing storage just returns false.
bool TVirtualPropertyTree::ApplyValue(int field, const QString& text) {
  if (field < 0 || field >= static_cast<int>(Fields.size())) return false;
  TField& f = Fields[static_cast<size_t>(field)];
  auto rangeMessage = [&] {
    WarnInvalid(this, QString::asprintf("Value must be between %d and %d", f.minimum, f.maximum));
  };
  bool stored = false;
  switch (f.kind) {
    case fkInteger: {
      int32_t* v = IntOf(f);
      if (!v) break;
      bool ok = false;
      // Overflow also clears ok, so 3000000000 is reported as an invalid number, not as out of
      // range. Both limits are inclusive, and an option that leaves them at 0 accepts only 0.
      const int n = text.toInt(&ok, 10);
      if (!ok) {
        WarnInvalid(this, QStringLiteral("%1 is not a valid number").arg(text));
      } else if (n < f.minimum || n > f.maximum) {
        rangeMessage();
      } else {
        *v = n;
        stored = true;
      }
      break;
    }
    case fkText:
      if (QString* v = TextOf(f)) {
        *v = text;
        stored = true;
      }
      break;
    case fkChoice:
      if (int32_t* v = IntOf(f)) {
        // The match is exact and case-sensitive; if two choices share a text, the first index is
        // stored.
        const int i = f.choices.indexOf(text);
        if (i >= 0) {
          *v = i;
          stored = true;
        }
      }
      break;
    case fkColor:
      if (int32_t* v = IntOf(f)) {
        if (const std::optional<int32_t> rgb = ParseColor(text)) {
          *v = *rgb;
          stored = true;
        }
      }
      break;
    case fkFloat: {
      long double* v = FloatOf(f);
      if (!v) break;
      bool ok = false;
      const double d = QLocale::c().toDouble(text.trimmed(), &ok);
      // "inf" and "nan" can parse successfully, and NaN would pass both range comparisons below,
      // so finiteness is tested separately.
      if (!ok || !std::isfinite(d)) {
        WarnInvalid(this, QStringLiteral("%1 is not a valid number").arg(text));
      } else if (d < f.minimum || d > f.maximum) {
        rangeMessage();
      } else {
        *v = d;
        stored = true;
      }
      break;
    }
  }
  // Runs after a refusal too, so the row shows what is really stored.
  RefreshField(field);
  return stored;
}

int TVirtualPropertyTree::FieldOfItem(const QTreeWidgetItem* item) const {
  if (!item) return -1;
  const int v = item->data(0, kFieldRole).toInt();
  return v >= 0 ? v : -1;
}

// Undoes the encoding of category rows: -3 gives -1 + 3 = 2. Option rows and null give -1.
int TVirtualPropertyTree::CategoryOfItem(const QTreeWidgetItem* item) const {
  if (!item) return -1;
  const int v = item->data(0, kFieldRole).toInt();
  return v < 0 ? -1 - v : -1;
}

QTreeWidgetItem* TVirtualPropertyTree::ItemOfField(int field) const {
  // FieldOfItem returns -1 for category rows, so without the test for field >= 0 a search for -1
  // would find the first category.
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (FieldOfItem(topLevelItem(i)) == field && field >= 0) return topLevelItem(i);
  return nullptr;
}

bool TVirtualPropertyTree::IsCategoryOpen(int category) const {
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (CategoryOfItem(topLevelItem(i)) == category)
      return topLevelItem(i)->data(0, kOpenRole).toBool();
  return false;
}

void TVirtualPropertyTree::SetCategoryOpen(int category, bool open) {
  if (category < 0 || category >= static_cast<int>(categories_.size())) return;
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (CategoryOfItem(topLevelItem(i)) == category) topLevelItem(i)->setData(0, kOpenRole, open);
  for (int f : categories_[static_cast<size_t>(category)].fields)
    if (QTreeWidgetItem* item = ItemOfField(f)) item->setHidden(!open);
  // If the current row has just been hidden, its editor is dropped, so PlaceEditor below has
  // nothing to lay out.
  if (!open && FieldOfItem(currentItem()) >= 0 && currentItem()->isHidden()) HideEditors();
  // Rows below the category have moved, so an editor still in use must follow its row.
  PlaceEditor();
  viewport()->update();
}

// Updates the row but not an open editor, which reloads through its own SetField.
void TVirtualPropertyTree::RefreshField(int field) {
  if (QTreeWidgetItem* item = ItemOfField(field)) {
    item->setText(1, FieldValueText(field));
    item->setToolTip(1, item->text(1));
  }
  viewport()->update();
}

QWidget* TVirtualPropertyTree::ActiveEditor() const { return editor_; }

void TVirtualPropertyTree::SetColorChooser(ColorChooser chooser) { Chooser() = std::move(chooser); }

std::optional<int32_t> TVirtualPropertyTree::RunColorChooser(QWidget* parent, int32_t current) {
  if (Chooser()) return Chooser()(parent, current);
  const QColor c = QColorDialog::getColor(ToQColor(current), parent);
  // The dialog returns an invalid colour on Cancel; this keeps that apart from black, which is a
  // valid choice of 0.
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

void TVirtualPropertyTree::HideEditors() {
  PropertyEdit->hide();
  PropertyCombo->hide();
  PropertyColor->hide();
  // Hiding the widgets is not enough: PlaceEditor shows whatever editor_ points to again.
  editor_ = nullptr;
}

// The grid's current item is already the new row here, but the line edit keeps its own field
// index, so its commit still reaches the option being left. The list and colour editors store at
// the moment of choice and need no commit.
void TVirtualPropertyTree::FocusedRowChanged(QTreeWidgetItem* current) {
  // A pending edit of the row left goes in first.
  if (editor_ == PropertyEdit) PropertyEdit->Commit();
  HideEditors();
  const int field = FieldOfItem(current);
  if (field < 0) return;
  switch (Fields[static_cast<size_t>(field)].kind) {
    case fkChoice:
      PropertyCombo->SetField(field);
      editor_ = PropertyCombo;
      break;
    case fkColor:
      PropertyColor->SetField(field);
      editor_ = PropertyColor;
      break;
    default:
      PropertyEdit->SetField(field);
      editor_ = PropertyEdit;
      break;
  }
  PlaceEditor();
  editor_->show();
}

void TVirtualPropertyTree::PlaceEditor() {
  if (!editor_) return;
  QTreeWidgetItem* item = currentItem();
  if (!item || item->isHidden()) {
    // The editor is hidden but stays in editor_, so a later call can show it again once the row is
    // visible.
    editor_->hide();
    return;
  }
  const QRect row = visualItemRect(item);
  const QRect r(columnViewportPosition(1), row.top(), columnWidth(1), row.height());
  if (editor_ == PropertyCombo) {
    // A little larger than the cell, clipped back to it, so that only the
    // list's face shows.
    const QRect outer = r.adjusted(-2, -3, 2, 3);
    PropertyCombo->setGeometry(outer);
    // The mask is in the list's own coordinates: a 100 by 20 cell gives a 104 by 26 widget, of
    // which the 100 by 20 area at (2, 3) shows.
    PropertyCombo->setMask(QRegion(2, 3, outer.width() - 4, outer.height() - 6));
  } else {
    // One pixel is left free at the right and bottom so that the cell's grid lines stay visible.
    editor_->setGeometry(r.adjusted(0, 0, -1, -1));
  }
  if (!editor_->isVisible()) editor_->show();
}

void TVirtualPropertyTree::drawBranches(QPainter* painter, const QRect& rect,
                                        const QModelIndex& index) const {
  // The gutter: window colour, a line at its right edge and, on category rows,
  // the open/close sign.
  const QRect gutter(rect.left(), rect.top(), kGutter, rect.height());
  painter->fillRect(gutter, palette().color(QPalette::Window));
  painter->setPen(kGridLineColor);
  painter->drawLine(gutter.topRight(), gutter.bottomRight());
  const int v = index.siblingAtColumn(0).data(kFieldRole).toInt();
  if (v < 0) {
    const bool open = index.siblingAtColumn(0).data(kOpenRole).toBool();
    // A 9-pixel box in the 15-pixel gutter leaves 3 pixels on each side.
    const QRect box(gutter.left() + 3, gutter.center().y() - 4, 9, 9);
    painter->setPen(Qt::gray);
    painter->fillRect(box, Qt::white);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setPen(Qt::black);
    const int cy = box.top() + 4, cx = box.left() + 4;
    painter->drawLine(box.left() + 2, cy, box.right() - 2, cy);
    // The horizontal stroke alone is a minus for an open category; the vertical one makes it a
    // plus for a closed one.
    if (!open) painter->drawLine(cx, box.top() + 2, cx, box.bottom() - 2);
  }
}

void TVirtualPropertyTree::mousePressEvent(QMouseEvent* e) {
  QTreeWidgetItem* item = itemAt(e->position().toPoint());
  if (item && e->position().x() < kGutter) {
    // A click in the gutter opens or closes a category and selects the row.
    const int category = CategoryOfItem(item);
    if (category >= 0) SetCategoryOpen(category, !IsCategoryOpen(category));
    // Making the row current runs FocusedRowChanged, which commits a pending edit and swaps the
    // editor. The base class is skipped, so a gutter click does nothing more.
    setCurrentItem(item);
    setFocus();
    return;
  }
  // Must be read before the base call, which makes the clicked row current. The first click
  // therefore only selects a row, and a later one can open its list or dialog.
  const bool wasCurrent = item && item == currentItem();
  QTreeWidget::mousePressEvent(e);
  if (!wasCurrent) return;
  // The right end of the value cell of a selected list or colour row opens it.
  const int field = FieldOfItem(item);
  // With a viewport 300 pixels wide, clicks from x = 283 onwards count as the button.
  if (field < 0 || e->position().x() < viewport()->width() - kButtonSpace) return;
  if (Fields[static_cast<size_t>(field)].kind == fkChoice)
    PropertyCombo->showPopup();
  else if (Fields[static_cast<size_t>(field)].kind == fkColor)
    PropertyColor->ChooseColor();
}

void TVirtualPropertyTree::resizeEvent(QResizeEvent* e) {
  // The base class goes first so that the editor is placed by the new layout.
  QTreeWidget::resizeEvent(e);
  PlaceEditor();
}

void TVirtualPropertyTree::scrollContentsBy(int dx, int dy) {
  QTreeWidget::scrollContentsBy(dx, dy);
  // The editor is not part of a row, so after scrolling its place is worked out again from the
  // row's new position.
  PlaceEditor();
}

}  // namespace tamlor
