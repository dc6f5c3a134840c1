/*
 * Looks up a typed verb form in the current language's Morphology object and lists the verbs it
 * may belong to. A change in the edit runs GuessesFor, which asks LibraryGuesses for the form and,
 * if need be, for variants of it. The result becomes TAB-separated lines in lines_, with
 * descriptions at the same indexes in infos_. Rebuild turns both into records_ and tree rows, and
 * a chosen row goes through MorphoTreeChange to OnGuessSelected. SetLanguage has to supply the
 * language object first; without one the edit yields no rows.
 */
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
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "app/apperror.h"

namespace tamlor {
namespace {

// Qt::UserRole itself carries the percentage in column 1, so the extra roles start one above it.
constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kInfoRole = Qt::UserRole + 2;
// Has to agree with the division by two in LikelihoodDelegate::paint, because the text beside the
// bar is placed from it.
constexpr int kBarWidth = 50;  // 100 %

QString Str(const Variant& v) { return QString::fromStdU16String(v.AsString()); }

// The library refused the typed form (a letter the language has no place
// for), with the library's reason.
struct FormRefused : std::runtime_error {
  explicit FormRefused(QString why) : std::runtime_error("form refused"), reason(std::move(why)) {}
  QString reason;
};

// False for an empty list too, so GuessesFor goes on to its next variant whether the library found
// nothing or only doubtful verbs.
bool HasCertain(const std::vector<TGuess>& guesses) {
  return std::any_of(guesses.begin(), guesses.end(),
                     [](const TGuess& g) { return g.percentage >= 100; });
}

// The acute accents a pronoun glued to a verb puts on it ("lava" + "te":
// "lávate").
QString WithoutAcute(const QString& text) {
  // The two strings run in parallel: the position of a letter in kAcute picks its replacement from
  // kPlain. "á" stands at 0 and becomes "a"; a letter not in kAcute stays as it is.
  static const QString kAcute = QString::fromUtf8("áéíóúÁÉÍÓÚ");
  static const QString kPlain = QStringLiteral("aeiouAEIOU");
  QString out = text;
  for (QChar& c : out)
    if (const int at = static_cast<int>(kAcute.indexOf(c)); at >= 0) c = kPlain[at];
  return out;
}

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
    // Without the text the style draws only the cell itself, such as the selection; the words are
    // painted further down, over the bar.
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
      // Integer division: 75 % gives 37 pixels, and 1 % gives no bar but still its number.
      const int width = percentage / 2;
      if (width > 0)
        p->fillRect(QRect(cell.left(), cell.top() + 4, width, 6),
                    option.palette.color(QPalette::Inactive, QPalette::Highlight));
      p->drawText(cell.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("%1%").arg(percentage));
      // Where the form stands in the verb, beside the bar.
      const QString info = index.data(kInfoRole).toString();
      if (!info.isEmpty()) {
        if (!selected) p->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
        const QRect text = cell.adjusted(kBarWidth + 6, 0, 0, 0);
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(info, Qt::ElideRight, text.width()));
      }
    }
    p->restore();
  }
};

}  // namespace

TMorphology::TMorphology(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Morphology1"));
  auto* stack = new QStackedLayout(this);
  // Both widgets share the same area in this mode, and SetLanguage decides with setVisible which
  // of them is seen.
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
  // Why a typed form has no rows: a letter the language cannot use, and how
  // the language is typed.
  lblRefused = new QLabel(contentPanel);
  lblRefused->setObjectName(QStringLiteral("lblRefused"));
  lblRefused->setWordWrap(true);
  lblRefused->setTextFormat(Qt::PlainText);
  lblRefused->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblRefused->setStyleSheet(QStringLiteral("color: #a00000;"));
  lblRefused->hide();
  panel->addWidget(lblRefused);
  MorphoTree = new QTreeWidget(contentPanel);
  MorphoTree->setObjectName(QStringLiteral("MorphoTree"));
  MorphoTree->setColumnCount(2);
  MorphoTree->setHeaderHidden(true);
  MorphoTree->setRootIsDecorated(false);
  MorphoTree->setIndentation(8);
  MorphoTree->setItemsExpandable(false);
  MorphoTree->setSelectionBehavior(QAbstractItemView::SelectRows);
  MorphoTree->setMouseTracking(true);
  MorphoTree->setColumnWidth(0, 89);
  // A view does not take ownership of its delegate; as the parent, the tree deletes it.
  MorphoTree->setItemDelegateForColumn(1, new LikelihoodDelegate(MorphoTree));
  panel->addWidget(MorphoTree, 1);
  stack->addWidget(hatchBackground);
  stack->addWidget(contentPanel);
  // Stays hidden until SetLanguage finds a language with reverse lookup.
  contentPanel->hide();

  connect(edtInflectedForm, &QLineEdit::textChanged, this,
          [this] { RunGuarded(this, [this] { edtInflectedFormChange(); }); });
  connect(edtInflectedForm, &QLineEdit::returnPressed, this,
          [this] { RunGuarded(this, [this] { edtInflectedFormReturn(); }); });
  connect(MorphoTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    RunGuarded(this, [this, item] { MorphoTreeChange(item); });
  });
}

// The old rows go before the new language is asked anything, so no guess of the former language
// can still be chosen if that question fails. A null language object counts as not implemented and
// shows the hatched shape.
void TMorphology::SetLanguage(const AutoObject& language) {
  language_ = language;
  lines_.clear();
  infos_.clear();
  lblRefused->clear();
  lblRefused->hide();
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

// Asks the library for exactly this form. Setting Inflection changes the Morphology object, and
// both Guesses and NextWord are read after it, so they belong to the last form set. nextWord may
// be null when the caller needs only the guesses.
std::vector<TGuess> TMorphology::LibraryGuesses(const QString& form, QString* nextWord) const {
  std::vector<TGuess> out;
  const AutoObject m = language_.Obj("Morphology");
  m.Put("PartOfSpeech", int32_t{0});
  // Only a failure of this one call counts as a refusal of the form; errors from the other calls
  // pass to the caller unchanged.
  try {
    m.Put("Inflection", form.toStdU16String());
  } catch (const AutomationError& e) {
    const std::u16string& reason = e.info().description;
    throw FormRefused(reason.empty() ? QString::fromUtf8(e.what())
                                     : QString::fromStdU16String(reason));
  }
  const AutoObject guesses = m.Obj("Guesses");
  const int count = guesses.Get("Count").AsInt32();
  for (int i = 0; i < count; ++i) {
    const AutoObject guess = guesses.Obj("Item", static_cast<int32_t>(i));
    TGuess g;
    g.name = Str(guess.Get("Name"));
    g.percentage = guess.Get("percentage").AsInt32();
    try {
      g.info = Str(guess.Get("info"));
    } catch (const std::exception&) {
      g.info.clear();  // a library whose guesses do not say where the form stands
    }
    out.push_back(g);
  }
  if (nextWord) *nextWord = Str(m.Get("NextWord"));
  return out;
}

// Tries one variant after another until a certain verb turns up. "Me lavo" is asked as "me lavo",
// then as typed, then as "lavo" with "me" dropped. "lávate" is asked whole, then as "láva" and
// "lava" with "te" dropped. When no variant is certain, the doubtful guesses for the whole form
// are returned.
std::vector<TGuess> TMorphology::GuessesFor(
    const QString& text, const std::function<std::vector<TGuess>(const QString&)>& guess) {
  const QString lower = text.toLower();
  std::vector<TGuess> found = guess(lower);
  if (lower != text && !HasCertain(found)) {
    std::vector<TGuess> typed = guess(text);
    // The typed case replaces the lower-case result only if it brings a certain verb or there was
    // nothing to lose.
    if (HasCertain(typed) || found.empty()) found = std::move(typed);
  }
  std::vector<TGuess> certain;
  // Shortened forms are mere attempts, so their doubtful guesses are thrown away; a certain one
  // remembers what was cut off.
  const auto keepCertain = [&certain](std::vector<TGuess> guesses, const QString& dropped) {
    for (TGuess& g : guesses)
      if (g.percentage >= 100) {
        g.dropped = dropped;
        certain.push_back(std::move(g));
      }
  };
  if (!HasCertain(found)) {
    // Pronouns and particles in front: the last word is the verb.
    const QStringList words = lower.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 1)
      keepCertain(guess(words.last()), words.mid(0, words.size() - 1).join(' '));
  }
  if (!HasCertain(found) && certain.empty() && !lower.contains(QLatin1Char(' '))) {
    // A pronoun glued to the end (two to four letters), the accent it
    // brought taken off.
    for (int k = 2; k <= 4 && certain.empty(); ++k) {
      // Leaves a stem of at least two letters: with k = 2 the form needs four letters or more.
      // Longer endings would leave even less, so the loop ends here.
      if (lower.size() <= k + 1) break;
      const QString stem = lower.left(lower.size() - k);
      keepCertain(guess(stem), lower.right(k));
      if (certain.empty() && WithoutAcute(stem) != stem)
        keepCertain(guess(WithoutAcute(stem)), lower.right(k));
    }
  }
  // A certain verb found through a shortened form pushes out the doubtful guesses for the whole
  // form.
  if (!certain.empty()) {
    for (TGuess& g : found)
      if (g.percentage >= 100) certain.push_back(std::move(g));
    found = std::move(certain);
  }
  // Stable, so the order in which the guesses came is kept among the certain ones and among the
  // rest.
  std::stable_sort(found.begin(), found.end(), [](const TGuess& a, const TGuess& b) {
    return (a.percentage >= 100) > (b.percentage >= 100);
  });
  return found;
}

// Splits info at the first dot, "0.1" into code 0 and person 1, and gives an empty text if either
// part is not a number. The verb is then made the active word for a moment, because TenseNames is
// read from that word; the former name has to be restored before returning.
QString TMorphology::DescribeInfo(const QString& name, const QString& info) {
  const int dot = static_cast<int>(info.indexOf(QLatin1Char('.')));
  bool codeOk = false, personOk = false;
  const int code = info.left(dot).toInt(&codeOk);
  const int person = info.mid(dot + 1).toInt(&personOk);
  if (dot < 0 || !codeOk || !personOk) return {};
  QString label;
  try {
    const AutoObject word = language_.Obj("ActiveWord");
    const QString previous = Str(word.Get("Name"));
    word.Put("Name", name.toStdU16String());
    try {
      const AutoObject rows = word.Obj("TenseNames");
      const int count = rows.Get("Count").AsInt32();
      QString group;
      for (int i = 0; i < count && label.isEmpty(); ++i) {
        const AutoObject row = rows.Obj("Item", static_cast<int32_t>(i));
        const QString rowName = Str(row.Get("Name"));
        const AutoObject tenses = row.Obj("Tenses");
        const int n = tenses.Get("Count").AsInt32();
        // A row without tenses is a heading; its name is put before the names of the rows that
        // follow, until the next heading.
        if (n == 0) {
          group = rowName;
          continue;
        }
        const QStringList codes =
            Str(row.Get("Inflections")).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        // The codes and the tenses run in parallel: the place of the code in the list is the index
        // of its tense. In "0|10" code 10 is at 1, so Item 1 is taken and the label is marked as
        // compound.
        const int at = static_cast<int>(codes.indexOf(QString::number(code)));
        if (at < 0 || at >= n) continue;
        label = group.isEmpty() ? rowName : group + QLatin1Char(' ') + rowName;
        if ((code >= 10 && code <= 19) || (code >= 30 && code <= 32))
          label += QStringLiteral(" (compound)");
        const AutoObject tense = tenses.Obj("Item", static_cast<int32_t>(at));
        if (tense.Get("ColCount").AsInt32() > 1 && person <= tense.Get("Count").AsInt32()) {
          const QString pronoun = Str(tense.Get("Col", static_cast<int32_t>(person), int32_t{0}));
          if (!pronoun.trimmed().isEmpty()) label += QStringLiteral(", ") + pronoun.trimmed();
        }
      }
    } catch (const std::exception&) {
      label.clear();
    }
    // Reached after a failure in the paradigm as well, since the inner catch ends it there. If
    // this call itself fails, the label already found is still used.
    word.Put("Name", previous.toStdU16String());
  } catch (const std::exception&) {
    // The plain tense and person below.
  }
  // For "0.1" this reads "tense 0, person 1"; it serves when the paradigm has no such code or
  // could not be read.
  if (label.isEmpty()) label = QStringLiteral("tense %1, person %2").arg(code).arg(person);
  return label;
}

// Runs on each change of the text. The old lines are dropped first, so empty text or a missing
// language ends in an empty tree. New lines are gathered in local lists and stored only when all
// library calls are done.
void TMorphology::edtInflectedFormChange() {
  lines_.clear();
  infos_.clear();
  lblRefused->clear();
  lblRefused->hide();
  const QString text = edtInflectedForm->text().trimmed();
  if (!text.isEmpty() && language_.get()) {
    std::vector<TGuess> guesses;
    try {
      // The form as typed decides; a variant tried after it (another case,
      // a part of it) that the library refuses just finds nothing.
      bool first = true;
      // GuessesFor asks for the lower-cased text first, so that is the one call whose refusal
      // reaches the catch below.
      guesses = GuessesFor(text, [this, &first](const QString& form) {
        const bool decides = std::exchange(first, false);
        try {
          return LibraryGuesses(form, nullptr);
        } catch (const FormRefused&) {
          if (decides) throw;
          return std::vector<TGuess>();
        }
      });
    } catch (const FormRefused& e) {
      // No rows, not even the next word: the reason instead.
      lblRefused->setText(e.reason);
      lblRefused->show();
      Rebuild();
      return;
    }
    QString next;
    // Asked again for the whole form, because GuessesFor may have left a shortened one in the
    // Morphology object and the next word would then belong to that.
    LibraryGuesses(text.toLower(), &next);
    std::map<QString, QString> described;
    QStringList lines, infos;
    for (const TGuess& g : guesses) {
      const QString line = g.name + QLatin1Char('\t') + QString::number(g.percentage);
      QString info;
      if (!g.info.isEmpty()) {
        const QString key = g.name + QLatin1Char('\t') + g.info;
        // DescribeInfo switches the active word and walks the paradigm, so each pair of verb and
        // place is described once per lookup.
        if (!described.count(key)) described[key] = DescribeInfo(g.name, g.info);
        info = described[key];
      }
      if (!g.dropped.isEmpty() && !info.isEmpty()) info += QStringLiteral(" + ") + g.dropped;
      // Only neighbours are merged. Two guesses "lavar", 100 % with different places become one
      // row whose places are joined by "; ", and a place already there is not added twice.
      if (!lines.isEmpty() && lines.back() == line) {
        // The same verb and likelihood again: one row, both places.
        if (!info.isEmpty() && !infos.back().split(QStringLiteral("; ")).contains(info))
          infos.back() += (infos.back().isEmpty() ? QString() : QStringLiteral("; ")) + info;
        continue;
      }
      lines.append(line);
      infos.append(info);
    }
    // The next word has to be the last line, without a percentage: Rebuild recognises it by its
    // position alone. The empty description keeps infos_ as long as lines_.
    lines.append(next);
    infos.append(QString());
    lines_ = lines;
    infos_ = infos;
  }
  Rebuild();
}

void TMorphology::edtInflectedFormReturn() {
  // The first row that is a guess; the next word only when there is none.
  if (MorphoTree->topLevelItemCount() == 0) return;
  QTreeWidgetItem* first = MorphoTree->topLevelItem(0);
  // Setting the item that is current already raises no currentItemChanged, so the choice has to be
  // passed on by hand.
  if (MorphoTree->currentItem() == first)
    MorphoTreeChange(first);  // chosen again: conjugated again
  else
    MorphoTree->setCurrentItem(first);
}

QString TMorphology::HighlightText() const {
  return chkHighLight->isChecked() ? edtInflectedForm->text().trimmed() : QString();
}

// "lavar", TAB, "100" gives the name "lavar" and 100. A line without a TAB is all name.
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
  // Clearing and filling the tree can change the current item; without the block that would choose
  // a verb the user did not pick.
  const QSignalBlocker block(MorphoTree);
  MorphoTree->clear();
  records_.clear();
  for (int i = 0; i < lines_.size(); ++i) {
    const bool last = i == lines_.size() - 1;
    const TMorphoRecord r = RecordOfLine(lines_[i], last);
    TMorphoRecord r2 = r;
    r2.info = i < infos_.size() ? infos_[i] : QString();
    // One record per top-level item, in the same order: MorphoTreeChange uses the row number as
    // the index. The description rows below a verb get no record.
    records_.push_back(r2);
    auto* item = new QTreeWidgetItem(MorphoTree);
    item->setText(0, r.name);
    item->setData(1, Qt::UserRole, r.percentage);
    item->setData(1, kRecordRole, last);
    // Left empty so that the delegate paints nothing beside the bar; the description goes to the
    // child row instead.
    item->setData(1, kInfoRole, QString());
    if (!r2.info.isEmpty()) {
      item->setToolTip(0, r.name + QStringLiteral(": ") + r2.info);
      item->setToolTip(1, r2.info);
      // Where the form stands, on a line of its own under the verb (the box
      // is narrow); choosing it chooses the verb.
      auto* where = new QTreeWidgetItem(item);
      where->setText(0, r2.info);
      where->setToolTip(0, r2.info);
      where->setFirstColumnSpanned(true);
      where->setForeground(0, MorphoTree->palette().brush(QPalette::Disabled, QPalette::Text));
    }
  }
  ExpandRows();
}

// New items start collapsed and the user cannot open them, so this has to follow each rebuild or
// the descriptions stay hidden.
void TMorphology::ExpandRows() { MorphoTree->expandAll(); }

// A description row stands for the verb above it. The item is null when the tree has no current
// row, and nothing happens then or while no handler is set.
void TMorphology::MorphoTreeChange(QTreeWidgetItem* item) {
  if (item && item->parent()) item = item->parent();
  if (!item || !OnGuessSelected) return;
  const int row = MorphoTree->indexOfTopLevelItem(item);
  if (row < 0 || row >= static_cast<int>(records_.size())) return;
  OnGuessSelected(this, records_[row].name, HighlightText());
}

}  // namespace tamlor
