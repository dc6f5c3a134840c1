#include "app/morphologyframe.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/apperror.h"

namespace tamlor {
namespace {

constexpr int kRecordRole = Qt::UserRole + 1;

// The hatched background shown when reverse lookup is not available.
class HatchedShape : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(),
               QBrush(palette().color(QPalette::Inactive, QPalette::Highlight), Qt::BDiagPattern));
  }
};

// Column 1: "Next word" on the last row, else a bar of percentage / 2 pixels
// with the percentage over it.
class LikelihoodDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    p->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect cell = option.rect;
    if (index.data(kRecordRole).toBool()) {
      p->drawText(cell.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Next word"));
    } else {
      const int percentage = index.data(Qt::UserRole).toInt();
      const int width = percentage / 2;
      if (width > 0)
        p->fillRect(QRect(cell.left(), cell.top() + 4, width, 6),
                    option.palette.color(QPalette::Inactive, QPalette::Highlight));
      p->drawText(cell.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("%1%").arg(percentage));
    }
    p->restore();
  }
};

}  // namespace

TMorphology::TMorphology(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Morphology1"));
  auto* stack = new QStackedLayout(this);
  stack->setStackingMode(QStackedLayout::StackAll);
  hatchBackground = new HatchedShape(this);
  hatchBackground->setObjectName(QStringLiteral("TntShape1"));
  contentPanel = new QWidget(this);
  contentPanel->setObjectName(QStringLiteral("TntPanel2"));
  auto* panel = new QVBoxLayout(contentPanel);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->setSpacing(2);
  inputPanel = new QWidget(contentPanel);
  inputPanel->setObjectName(QStringLiteral("TntPanel1"));
  auto* top = new QVBoxLayout(inputPanel);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(1);
  auto* caption = new QLabel(QStringLiteral("Enter any inflected form:"), inputPanel);
  edtInflectedForm = new QLineEdit(inputPanel);
  edtInflectedForm->setObjectName(QStringLiteral("edtInflectedForm"));
  chkHighLight = new QCheckBox(QStringLiteral("High-light in verbtable"), inputPanel);
  chkHighLight->setObjectName(QStringLiteral("chkHighLight"));
  chkHighLight->setChecked(true);
  lblInfinitives = new QLabel(QStringLiteral("Infinitives:"), inputPanel);
  lblInfinitives->setObjectName(QStringLiteral("TntLabel2"));
  top->addWidget(caption);
  top->addWidget(edtInflectedForm);
  top->addWidget(chkHighLight);
  top->addWidget(lblInfinitives);
  panel->addWidget(inputPanel);
  MorphoTree = new QTreeWidget(contentPanel);
  MorphoTree->setObjectName(QStringLiteral("MorphoTree"));
  MorphoTree->setColumnCount(2);
  MorphoTree->setHeaderHidden(true);
  MorphoTree->setRootIsDecorated(false);
  MorphoTree->setSelectionBehavior(QAbstractItemView::SelectRows);
  MorphoTree->setMouseTracking(true);
  MorphoTree->setColumnWidth(0, 89);
  MorphoTree->setItemDelegateForColumn(1, new LikelihoodDelegate(MorphoTree));
  panel->addWidget(MorphoTree, 1);
  stack->addWidget(hatchBackground);
  stack->addWidget(contentPanel);
  contentPanel->hide();

  connect(edtInflectedForm, &QLineEdit::textChanged, this,
          [this] { RunGuarded(this, [this] { edtInflectedFormChange(); }); });
  connect(MorphoTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    RunGuarded(this, [this, item] { MorphoTreeChange(item); });
  });
}

void TMorphology::SetLanguage(const AutoObject& language) {
  language_ = language;
  lines_.clear();
  Rebuild();
  bool implemented = false;
  try {
    implemented = language_.get() && language_.Obj("Morphology").Get("IsImplemented").AsBool();
  } catch (const std::exception&) {
    implemented = false;  // a library that cannot tell does not have it
  }
  contentPanel->setVisible(implemented);
  hatchBackground->setVisible(!implemented);
}

void TMorphology::edtInflectedFormChange() {
  lines_.clear();
  const QString text = edtInflectedForm->text();
  if (!text.isEmpty() && language_.get()) {
    QStringList lines;
    const AutoObject m = language_.Obj("Morphology");
    m.Put("PartOfSpeech", int32_t{0});
    m.Put("Inflection", text.toStdU16String());
    const AutoObject guesses = m.Obj("Guesses");
    const int count = guesses.Get("Count").AsInt32();
    for (int i = 0; i < count; ++i) {
      const AutoObject guess = guesses.Obj("Item", static_cast<int32_t>(i));
      const QString line = QString::fromStdU16String(guess.Get("Name").AsString()) +
                           QLatin1Char('\t') + QString::number(guess.Get("percentage").AsInt32());
      if (lines.isEmpty() || lines.back() != line) lines.append(line);
    }
    lines.append(QString::fromStdU16String(m.Get("NextWord").AsString()));
    lines_ = lines;
  }
  Rebuild();
}

TMorphoRecord TMorphology::RecordOfLine(const QString& line, bool last) {
  TMorphoRecord r;
  const int tab = line.indexOf(QLatin1Char('\t'));
  r.name = tab < 0 ? line : line.left(tab);
  if (!last && tab >= 0) {
    bool ok = false;
    const int value = line.mid(tab + 1).toInt(&ok);
    r.percentage = ok ? value : 0;
  }
  return r;
}

void TMorphology::Rebuild() {
  const QSignalBlocker block(MorphoTree);
  MorphoTree->clear();
  records_.clear();
  for (int i = 0; i < lines_.size(); ++i) {
    const bool last = i == lines_.size() - 1;
    const TMorphoRecord r = RecordOfLine(lines_[i], last);
    records_.push_back(r);
    auto* item = new QTreeWidgetItem(MorphoTree);
    item->setText(0, r.name);
    item->setData(1, Qt::UserRole, r.percentage);
    item->setData(1, kRecordRole, last);
  }
}

void TMorphology::MorphoTreeChange(QTreeWidgetItem* item) {
  if (!item || !OnGuessSelected) return;
  const int row = MorphoTree->indexOfTopLevelItem(item);
  if (row < 0 || row >= static_cast<int>(records_.size())) return;
  OnGuessSelected(this, records_[row].name,
                  chkHighLight->isChecked() ? edtInflectedForm->text() : QString());
}

}  // namespace tamlor
