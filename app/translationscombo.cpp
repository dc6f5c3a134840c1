/*
 * Shows translations in a drop-down list with the language's name in the left half and the
 * translation in the right half. A delegate paints the rows of the open list and a combo subclass
 * paints the closed box, both reading the name from the item data that FillTranslationsCombo
 * stores. Filling walks the XML message language by language, looks each name up in the language
 * list and adds one item per translation. Clearing disables the combo, and filling enables it
 * again when items were added.
 */
#include "app/translationscombo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QSplitter>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <pugixml.hpp>
#include <stdexcept>

#include "ui/languagexml.h"

namespace tamlor {
namespace {

// Draws an item as the language's name at the left and the translation from
// the middle on.
class TTranslationItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Works on a copy whose text is emptied, so that the style draws the background and selection
    // but no text of its own beneath the two columns.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect r = option.rect.adjusted(3, 0, -3, 0);
    // A row 206 pixels wide leaves 200 after the margins: the name gets 98 from the left edge, and
    // the translation starts at 100 and gets the other 100. Text that is too long ends in an
    // ellipsis.
    const int half = r.width() / 2;
    painter->save();
    painter->setPen(opt.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(r.left(), r.top(), half - 2, r.height()),
                      Qt::AlignVCenter | Qt::AlignLeft,
                      opt.fontMetrics.elidedText(index.data(kTranslationLanguageRole).toString(),
                                                 Qt::ElideRight, half - 2));
    painter->drawText(QRect(r.left() + half, r.top(), r.width() - half, r.height()),
                      Qt::AlignVCenter | Qt::AlignLeft,
                      opt.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                 Qt::ElideRight, r.width() - half));
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // Rows are at least 16 pixels high, however small the font.
    s.setHeight(std::max(16, s.height()));
    return s;
  }
};

// Draws the chosen item in the closed box the way the list draws it: the
// language's name at the left, the translation from the middle on.
class TTranslationsComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Only the frame and the arrow come from the style. The label is left out and painted below in
    // two columns with the same halving as the list.
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    // With nothing chosen the box stays empty, and there is no item data to read.
    if (currentIndex() < 0) return;
    const QRect r =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
            .adjusted(2, 0, -2, 0);
    const int half = r.width() / 2;
    // The pen follows the enabled state by hand, because text drawn directly is not greyed by the
    // style.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QFontMetrics fm = fontMetrics();
    painter.drawText(
        QRect(r.left(), r.top(), half - 2, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
        fm.elidedText(currentData(kTranslationLanguageRole).toString(), Qt::ElideRight, half - 2));
    painter.drawText(QRect(r.left() + half, r.top(), r.width() - half, r.height()),
                     Qt::AlignVCenter | Qt::AlignLeft,
                     fm.elidedText(currentText(), Qt::ElideRight, r.width() - half));
  }
};

}  // namespace

// Builds a strip at most 320 pixels wide: 185 for the combo, 4 for the splitter handle and 131 for
// an empty panel. The empty panel takes the stretch, so the user can drag the handle to widen the
// combo. The combo starts disabled because it has no items yet.
TframeTranslations::TframeTranslations(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame11"));
  resize(320, 23);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("TntSplitter1"));
  splitter->setHandleWidth(4);
  comboPanel = new QWidget(splitter);
  comboPanel->setObjectName(QStringLiteral("TntPanel1"));
  auto* left = new QHBoxLayout(comboPanel);
  left->setContentsMargins(0, 0, 0, 0);
  cmbTranslations = new TTranslationsComboBox(comboPanel);
  cmbTranslations->setObjectName(QStringLiteral("cmbTranslations"));
  cmbTranslations->setItemDelegate(new TTranslationItemDelegate(cmbTranslations));
  cmbTranslations->setMinimumWidth(185);
  cmbTranslations->setMinimumContentsLength(24);
  cmbTranslations->setToolTip(QStringLiteral("Translations"));
  cmbTranslations->setEnabled(false);
  left->addWidget(cmbTranslations);
  fillPanel = new QWidget(splitter);
  fillPanel->setObjectName(QStringLiteral("TntPanel2"));
  splitter->addWidget(comboPanel);
  splitter->addWidget(fillPanel);
  splitter->setSizes({185, 131});
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  setMaximumWidth(320);
  layout->addWidget(splitter);
}

void ClearTranslationsCombo(QComboBox* combo) {
  combo->clear();
  combo->setEnabled(false);
}

void FillTranslationsCombo(QComboBox* combo, const std::string& message,
                           const QString& languagesFile) {
  // Clearing comes first, so an empty message or one that fails to parse leaves an empty, disabled
  // combo instead of the last verb's translations.
  ClearTranslationsCombo(combo);
  if (message.empty()) return;
  TLanguageXML languages(languagesFile);
  pugi::xml_document doc;
  if (!doc.load_buffer(message.data(), message.size()))
    throw std::runtime_error("The translations message is not XML");
  QString current;
  QString name;
  for (pugi::xml_node l : doc.document_element().children()) {
    if (l.type() != pugi::node_element) continue;
    const QString sil = QString::fromUtf8(l.attribute("sil").value());
    // The name is looked up only when the code changes, so neighbouring elements of one language
    // share a lookup. An unknown language empties current, which makes the check below skip its
    // translations. An element without a code is skipped the same way.
    if (sil != current) {
      current = sil;
      languages.Select(current);
      if (languages.NotFound())
        current.clear();
      else
        name = languages.GetName();
    }
    if (current.isEmpty()) continue;
    for (pugi::xml_node t : l.children()) {
      if (t.type() != pugi::node_element) continue;
      const QString text = QString::fromUtf8(t.text().get());
      combo->addItem(text);
      // The new item is the last one, and its data can be attached only once it exists.
      const int i = combo->count() - 1;
      combo->setItemData(i, current, kTranslationSilRole);
      combo->setItemData(i, QString::fromUtf8(t.attribute("ansi").value()), kTranslationAnsiRole);
      combo->setItemData(i, name, kTranslationLanguageRole);
      combo->setItemData(i, name + QStringLiteral(": ") + text, Qt::ToolTipRole);
    }
  }
  // Elements may all have been skipped, so the count decides and not the message.
  combo->setEnabled(combo->count() > 0);
}

}  // namespace tamlor
