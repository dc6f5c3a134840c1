/*
 * Runs the verb page: a typed, listed, guessed or linked verb goes into the edit box, and
 * Button1Click checks it with the language library and has the page written and shown. SetLanguage
 * must come first, since it fetches the language object that the other steps read and then sets
 * the part of speech, which fills the list. Typing starts a background search that scrolls the
 * list to the nearest entry. The flag settingList_ is raised while code changes the list, so that
 * such a change is not taken for the user's choice. Outside parties are told through the On...
 * callbacks.
 */
#include "app/wordframe.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/apperror.h"
#include "app/morphologyframe.h"
#include "app/settings.h"
#include "app/technicalinfo.h"
#include "app/translationscombo.h"
#include "app/wordlistmodel.h"
#include "app/wordsearch.h"
#include "ui/browserframe.h"
#include "ui/helptopics.h"
#include "ui/prompter.h"
#include "ui/sysenv.h"
#include "ui/texthelpers.h"

namespace tamlor {
namespace {

QString Str(const Variant& v) { return QString::fromStdU16String(v.AsString()); }
std::u16string Wide(const QString& s) { return s.toStdU16String(); }

// The hourglass for the length of a scope.
class WaitCursor {
 public:
  // Override cursors stack, so each of these must be matched by one restore. The destructor does
  // that even when an exception leaves the scope, and copying is barred because a copy would
  // restore once too often.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

PromptAnswer Message(QWidget* parent, PromptKind kind, PromptButtons buttons, const QString& text) {
  Prompt p;
  p.kind = kind;
  p.buttons = buttons;
  p.caption = GetApplicationTitle();
  p.text = text;
  return Ask(parent, p);
}

QWidget* WhitePanel(QWidget* parent) {
  auto* w = new QWidget(parent);
  // Without this the panel would not paint its own background and the white would not show.
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::white);
  w->setPalette(pal);
  return w;
}

}  // namespace

// Only the primary id decides the locale: 0x0A gives Spanish whatever the sublanguage and sort id
// are. An id that is not in the table, such as 0x28, gives the default locale.
QLocale LocaleFromLanguageId(int primary, int sublanguage, int sortId) {
  (void)sortId;
  struct Entry {
    int id;
    QLocale::Language language;
  };
  static const Entry kLanguages[] = {
      {0x01, QLocale::Arabic},        {0x02, QLocale::Bulgarian},
      {0x03, QLocale::Catalan},       {0x04, QLocale::Chinese},
      {0x05, QLocale::Czech},         {0x06, QLocale::Danish},
      {0x07, QLocale::German},        {0x08, QLocale::Greek},
      {0x09, QLocale::English},       {0x0A, QLocale::Spanish},
      {0x0B, QLocale::Finnish},       {0x0C, QLocale::French},
      {0x0D, QLocale::Hebrew},        {0x0E, QLocale::Hungarian},
      {0x0F, QLocale::Icelandic},     {0x10, QLocale::Italian},
      {0x11, QLocale::Japanese},      {0x12, QLocale::Korean},
      {0x13, QLocale::Dutch},         {0x14, QLocale::NorwegianBokmal},
      {0x15, QLocale::Polish},        {0x16, QLocale::Portuguese},
      {0x17, QLocale::Romansh},       {0x18, QLocale::Romanian},
      {0x19, QLocale::Russian},       {0x1A, QLocale::Croatian},
      {0x1B, QLocale::Slovak},        {0x1C, QLocale::Albanian},
      {0x1D, QLocale::Swedish},       {0x1E, QLocale::Thai},
      {0x1F, QLocale::Turkish},       {0x20, QLocale::Urdu},
      {0x21, QLocale::Indonesian},    {0x22, QLocale::Ukrainian},
      {0x23, QLocale::Belarusian},    {0x24, QLocale::Slovenian},
      {0x25, QLocale::Estonian},      {0x26, QLocale::Latvian},
      {0x27, QLocale::Lithuanian},    {0x29, QLocale::Persian},
      {0x2A, QLocale::Vietnamese},    {0x2B, QLocale::Armenian},
      {0x2D, QLocale::Basque},        {0x2F, QLocale::Macedonian},
      {0x36, QLocale::Afrikaans},     {0x37, QLocale::Georgian},
      {0x38, QLocale::Faroese},       {0x39, QLocale::Hindi},
      {0x3C, QLocale::Irish},         {0x3E, QLocale::Malay},
      {0x41, QLocale::Swahili},       {0x52, QLocale::Welsh},
      {0x56, QLocale::Galician},      {0x62, QLocale::WesternFrisian},
      {0x6E, QLocale::Luxembourgish}, {0x7E, QLocale::Breton},
      {0x82, QLocale::Occitan},       {0x83, QLocale::Corsican},
      {0x91, QLocale::Gaelic},
  };
  (void)sublanguage;
  for (const Entry& e : kLanguages)
    if (e.id == primary) return QLocale(e.language);
  return QLocale();
}

TWordFrame::TWordFrame(TProgramState& state, QWidget* parent)
    : QWidget(parent), state_(state), pageWriter_(state) {
  setObjectName(QStringLiteral("WordFrame1"));
  // The path is settled once; each page overwrites the same file, and ShowPage shows that file
  // again.
  pageFile_ = state_.folders.html + ProcessFileName(QStringLiteral("verb.html"));

  auto* split = new QSplitter(Qt::Horizontal, this);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(split);

  // Left: the verb box and the verb list.
  VerbPanel = new QWidget(split);
  VerbPanel->setObjectName(QStringLiteral("VerbPanel"));
  VerbPanel->setMinimumWidth(143);
  auto* left = new QVBoxLayout(VerbPanel);
  left->setContentsMargins(2, 2, 2, 2);
  EnterVerb = new QGroupBox(QStringLiteral("Enter verb"), VerbPanel);
  EnterVerb->setObjectName(QStringLiteral("EnterVerb"));
  auto* enterLayout = new QVBoxLayout(EnterVerb);
  enterLayout->setContentsMargins(4, 4, 4, 4);
  verbEntryPanel = new QWidget(EnterVerb);
  verbEntryPanel->setObjectName(QStringLiteral("Panel5"));
  auto* editRow = new QHBoxLayout(verbEntryPanel);
  editRow->setContentsMargins(0, 0, 0, 0);
  WordEdit = new QLineEdit(verbEntryPanel);
  WordEdit->setObjectName(QStringLiteral("WordEdit"));
  btnConjugate = new QPushButton(verbEntryPanel);
  btnConjugate->setObjectName(QStringLiteral("BitBtn1"));
  btnConjugate->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  btnConjugate->setToolTip(QStringLiteral("Conjugate"));
  editRow->addWidget(WordEdit, 1);
  editRow->addWidget(btnConjugate);
  enterLayout->addWidget(verbEntryPanel);
  WordList = new QTreeView(EnterVerb);
  WordList->setObjectName(QStringLiteral("WordList"));
  WordList->setHeaderHidden(true);
  WordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  WordList->setSelectionBehavior(QAbstractItemView::SelectRows);
  WordList->setSelectionMode(QAbstractItemView::SingleSelection);
  WordList->setUniformRowHeights(true);  // rows are measured without reading them
  WordList->setRootIsDecorated(true);
  WordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  model_ = new TWordListModel(this);
  // The model calls back here to fill a record, so a long list need not be read from the library
  // in advance.
  model_->SetInitNode([this](int row, TWordRecord& r) { WordListInitNode(row, r); });
  WordList->setModel(model_);
  enterLayout->addWidget(WordList, 1);
  lblVerbCount = new QLabel(EnterVerb);
  lblVerbCount->setObjectName(QStringLiteral("lblVerbCount"));
  lblVerbCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblVerbCount->setStyleSheet(QStringLiteral("color: gray"));
  enterLayout->addWidget(lblVerbCount);
  left->addWidget(EnterVerb, 1);
  morphologyBox = new TMorphology(VerbPanel);
  morphologyBox->setMinimumHeight(150);
  left->addWidget(morphologyBox);

  // Right: part of speech, the page and the verb-type line.
  pagePanel = new QWidget(split);
  pagePanel->setObjectName(QStringLiteral("Panel3"));
  auto* right = new QVBoxLayout(pagePanel);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(0);
  partOfSpeechBar = new QToolBar(pagePanel);
  partOfSpeechBar->setObjectName(QStringLiteral("ToolBar1"));
  PartOfSpeechList = new QComboBox(partOfSpeechBar);
  PartOfSpeechList->setObjectName(QStringLiteral("PartOfSpeechList"));
  PartOfSpeechList->setMinimumWidth(145);
  // The action is kept because a widget in a tool bar is shown and hidden through its action, not
  // by itself.
  partOfSpeechAction_ = partOfSpeechBar->addWidget(PartOfSpeechList);
  translationsFrame = new TframeTranslations(partOfSpeechBar);
  cmbTranslations = translationsFrame->cmbTranslations;
  partOfSpeechBar->addWidget(translationsFrame);
  right->addWidget(partOfSpeechBar);
  pageBrowser =
      new Tbrowserframe({state_.settings.browsertype, HelpFolder(state_.folders.html)}, pagePanel);
  pageBrowser->setObjectName(QStringLiteral("browserframe1"));
  right->addWidget(pageBrowser, 1);
  verbTypePanel = WhitePanel(pagePanel);
  verbTypePanel->setObjectName(QStringLiteral("TntPanel2"));
  auto* status = new QHBoxLayout(verbTypePanel);
  status->setContentsMargins(4, 1, 4, 1);
  lblVerbType = new QLabel(verbTypePanel);
  lblVerbType->setObjectName(QStringLiteral("lblVerbType"));
  lblVerbType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblVerbType->setStyleSheet(QStringLiteral("color: gray"));
  status->addWidget(lblVerbType, 1);
  right->addWidget(verbTypePanel);

  // Extra width goes to the page; the verb panel keeps its own.
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  split->setSizes({190, 590});

  pageBrowser->OnLink = [this](Tbrowserframe*, const QString& link) { BrowserLink(link); };
  pageBrowser->OnTamlorLink = [this](Tbrowserframe*, const QString& sil, const QString& verb) {
    // A link to a verb in another language is passed outward, since changing the language is not
    // this frame's to do.
    if (OnLanguageAndWordChosen) OnLanguageAndWordChosen(this, sil, verb);
  };
  connect(btnConjugate, &QPushButton::clicked, this,
          [this] { RunGuarded(this, [this] { Button1Click(); }); });
  connect(WordEdit, &QLineEdit::returnPressed, this,
          [this] { RunGuarded(this, [this] { Button1Click(); }); });
  // textEdited comes only from the user's typing. Setting the text from code, as a click in the
  // list does, therefore starts no search.
  connect(WordEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { RunGuarded(this, [this, text] { StartSearch(text); }); });
  morphologyBox->OnGuessSelected = [this](TMorphology*, const QString& name, const QString&) {
    ConjugateWord(name);
  };
  // activated is sent for the user's choice but not for setCurrentIndex, so filling either combo
  // or selecting in it from code does not conjugate anything.
  connect(cmbTranslations, &QComboBox::activated, this,
          [this](int i) { RunGuarded(this, [this, i] { TranslationChosen(i); }); });
  connect(PartOfSpeechList, &QComboBox::activated, this,
          [this](int i) { RunGuarded(this, [this, i] { PartOfSpeechListChange(i); }); });
  // This must come after setModel, which gives the view a new selection model; a connection to an
  // earlier one would never fire for this list.
  connect(WordList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            RunGuarded(this, [this, current] { WordListFocusChanged(current); });
          });
}

// The search is stopped while the list and its model still exist, because stopping also applies
// the search's result to them.
TWordFrame::~TWordFrame() {
  StopSearch();
  fvLanguage_.Reset();
}

AutoObject TWordFrame::ActiveWord() const { return fvLanguage_.Obj("ActiveWord"); }

// Fetched anew at each call, so it follows partOfSpeechIndex_. The index must be set before
// anything is read through it.
AutoObject TWordFrame::PartOfSpeech() const {
  return fvLanguage_.Obj("PartsOfSpeech").Obj("Item", static_cast<int32_t>(partOfSpeechIndex_));
}

void TWordFrame::ShowPage() { pageBrowser->ShowFile(pageFile_); }

// Takes one of three ways. The same language again only refreshes the library object and ignores
// the verb; a language below level 2 gets a fixed page and no verb panel; any other is set up in
// full, ending with the given verb conjugated or a page that asks for one.
void TWordFrame::SetLanguage(const QString& comobject, const QString& comstring, const QString& sil,
                             const QString& verb) {
  if (sil.isEmpty()) return;
  // All three parts must match, since one language code can be served by different library objects
  // or strings.
  if (sil == sil_ && comobject == comobject_ && comstring == comstring_) {
    // A language without inflections has no language object to fetch again.
    if (state_.language.root && languageIndex_ >= 0) {
      try {
        fvLanguage_ = state_.language.root.Obj("Item", static_cast<int32_t>(languageIndex_));
      } catch (const std::exception&) {
        ReportFatalError(state_, QStringLiteral("Error in setting fvLanguage in WordFrame"), 1,
                         2001, this);
      }
    }
    return;
  }
  // The list is about to change.
  StopSearch();
  // Remembered for the check above and for WordListInitNode, which compares them with the program
  // state before it reads an entry.
  sil_ = sil;
  comobject_ = comobject;
  comstring_ = comstring;
  lblVerbType->clear();  // the type of the last language's verb
  VerbPanel->setEnabled(state_.language.infoLevel >= 2);
  // Cleared before the branches below, so that a language without inflections does not keep the
  // last one's object and index.
  languageIndex_ = -1;
  fvLanguage_.Reset();

  if (state_.language.infoLevel < 2) {
    morphologyBox->SetLanguage(AutoObject());
    pageWriter_.WriteNoInflectionsPage(pageFile_);
    ShowPage();
    ClearTranslationsCombo(cmbTranslations);
    partOfSpeechBar->setVisible(false);
    // The listeners still hear of the verb, with type 0 because nothing was conjugated.
    if (OnWordConjugated) OnWordConjugated(this, verb, 0);
    return;
  }

  languageIndex_ = state_.language.index;
  // With no index there is no library item to fetch, so the set-up ends here, with the language
  // object still empty.
  if (languageIndex_ == -1) return;

  try {
    fvLanguage_ = state_.language.root.Obj("Item", static_cast<int32_t>(languageIndex_));
  } catch (const std::exception&) {
    ReportFatalError(state_, QStringLiteral("Error in setting fvLanguage in WordFrame"), 1, 2001,
                     this);
  }

  morphologyBox->SetLanguage(fvLanguage_);

  // A library that does not answer isRTL is taken to write from left to right.
  bool rightToLeft = false;
  try {
    rightToLeft = fvLanguage_.Get("isRTL").AsBool();
  } catch (const std::exception&) {
    rightToLeft = false;
  }
  const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
  WordList->setLayoutDirection(direction);
  WordEdit->setLayoutDirection(direction);

  // The locale has to be known before SetPartOfSpeechIndex below, which may sort the list by it.
  locale_ = LocaleFromLanguageId(fvLanguage_.Get("NLSlangid").AsInt32(),
                                 fvLanguage_.Get("NLSsublangid").AsInt32(),
                                 fvLanguage_.Get("NLSsortid").AsInt32());

  const AutoObject parts = fvLanguage_.Obj("PartsOfSpeech");
  partOfSpeechCount_ = parts.Get("Count").AsInt32();
  // Marks the part of speech as unset. Otherwise the call with 0 below would see no change from an
  // earlier 0 and leave the last language's words in the list.
  partOfSpeechIndex_ = -1;
  PartOfSpeechList->clear();
  for (int i = 0; i < partOfSpeechCount_; ++i)
    PartOfSpeechList->addItem(Str(parts.Obj("Item", static_cast<int32_t>(i)).Get("Name")));
  UpdateToolBar();

  SetPartOfSpeechIndex(0);

  pageWriter_.SetLanguageName(state_.language.name);
  pageWriter_.rightToLeft = rightToLeft;

  // Set only now, because SetPartOfSpeechIndex empties the box.
  WordEdit->setText(verb);
  if (verb.isEmpty()) {
    if (OnWordConjugated) OnWordConjugated(this, verb, 0);
    pageWriter_.WriteSelectWordPage(pageFile_);
    ShowPage();
  } else {
    Button1Click();
  }
}

// Switches the part of speech in the combo, the program state, the page writer and the library,
// then reloads the list and empties the verb box. The same index again does nothing, so a caller
// that needs a reload must first set the stored index to -1.
void TWordFrame::SetPartOfSpeechIndex(int index) {
  if (index == partOfSpeechIndex_) return;
  partOfSpeechIndex_ = index;
  PartOfSpeechList->setCurrentIndex(index);
  state_.language.partOfSpeech = PartOfSpeechList->itemText(index);
  pageWriter_.SetPartOfSpeechName(state_.language.partOfSpeech);

  // The active word must know the part of speech, because Button1Click conjugates through it.
  ActiveWord().Put("partofspeechid", static_cast<int32_t>(index));
  CountWords();

  bool sorted = true;
  try {
    sorted = fvLanguage_.Get("issorted").AsBool();
  } catch (const std::exception&) {
    sorted = true;  // keep the library's order; the entries stay unread
  }
  if (!sorted) {
    StopSearch();
    const QLocale locale = locale_;
    settingList_ = true;
    // The order follows the language's own locale, not the system's. Sorting can move the current
    // row, and the raised flag keeps that from starting a conjugation.
    model_->Sort([locale](const QString& a, const QString& b) {
      return CompareTextWideLocale(a, b, locale) < 0;
    });
    settingList_ = false;
  }
  WordEdit->clear();

  // The box and its button show unless the library says no to heuristic; a failed read counts as
  // yes, so typing stays possible.
  bool heuristic = true;
  try {
    heuristic = PartOfSpeech().Get("heuristic").AsBool();
  } catch (const std::exception&) {
    heuristic = true;
  }
  verbEntryPanel->setVisible(heuristic);
}

void TWordFrame::CountWords() {
  // A running search would return a row of the old list, so it is finished before the rows change.
  StopSearch();
  settingList_ = true;
  // The list is emptied before the library is asked, so a failed count leaves no rows of the
  // previous part of speech behind.
  model_->Reset(0);
  settingList_ = false;
  try {
    const int count = PartOfSpeech().Obj("Words").Get("Count").AsInt32();
    settingList_ = true;
    model_->Reset(count);
    settingList_ = false;
    lblVerbCount->setText(QStringLiteral("%1 verbs ").arg(count));
  } catch (const std::exception&) {
    // The failure may have come while the flag was raised; left up, it would make the list ignore
    // every later click.
    settingList_ = false;
    ReportFatalError(
        state_,
        QStringLiteral("Could not read fvlanguage.partsofspeech.item[fpartofspeechindex]"
                       ".words.count in WordFrame"),
        1, 2002, this);
  }
}

void TWordFrame::PartOfSpeechListChange(int index) {
  if (index < 0) return;
  // Choosing the current part of speech again changes nothing here, yet the page is still replaced
  // and the listeners are still told.
  SetPartOfSpeechIndex(index);
  state_.language.partOfSpeech = PartOfSpeechList->itemText(partOfSpeechIndex_);
  pageWriter_.WriteSelectWordPage(pageFile_);
  ShowPage();
  if (OnPartOfSpeechChanged) OnPartOfSpeechChanged(this);
}

void TWordFrame::WordListInitNode(int row, TWordRecord& record) {
  if (!listError_) {
    // One digit for each of language code, library object and string, 1 where the program state
    // has moved on from this frame: "010" means that only the library object differs. Rows read in
    // that state would mix two languages.
    const QString flags = QString::number(state_.language.sil != sil_ ? 1 : 0) +
                          QString::number(state_.language.comobject != comobject_ ? 1 : 0) +
                          QString::number(state_.language.comstring != comstring_ ? 1 : 0);
    if (flags != QLatin1String("000")) {
      // Raised before the question is shown, since its dialog can make the list repaint and call
      // this again. It also keeps the mismatch from being reported once per row.
      listError_ = true;
      ReportFatalError(state_, QStringLiteral("Error in populating wordlist in WordFrame"), 0, 2003,
                       this);
      record.name = QStringLiteral("Error: ") + flags +
                    QStringLiteral(" part of speech (%1)").arg(partOfSpeechIndex_);
      record.nameW = QStringLiteral("<Error>");
      return;
    }
  }
  try {
    const AutoObject word = PartOfSpeech().Obj("Words").Obj("Item", static_cast<int32_t>(row));
    // The fields are filled in this order, so a failed read leaves the later ones at their
    // defaults. The name goes to the verb box and the library, and nameW is what the search
    // compares.
    record.index = row;
    record.name = Str(word.Get("Name"));
    record.nameW = Str(word.Get("NameW"));
    record.ty = word.Get("ty").AsInt32();
    record.IsCommon = word.Get("IsCommon").AsBool();
    record.extra = pageWriter_.GetExtraData(sil_, record.name);
  } catch (const std::exception&) {
    // The entry stays as far as it was filled.
  }
}

void TWordFrame::WordListFocusChanged(const QModelIndex& current) {
  // The current row also moves when the list is reset, sorted or searched; only the user's move
  // may conjugate.
  if (settingList_) return;
  const TWordRecord* r = model_->Record(current);
  // Headings are rows without a verb, and an invalid index has no record.
  if (!r || TWordListModel::IsHeading(*r)) return;
  WordEdit->setText(r->name);
  Button1Click();
}

namespace {

// The reflexive spellings a typed infinitive may carry: the particle after it
// ("lavarse", "lavarsi", "lavar-se") or before it ("se laver", "s'habiller",
// "sich waschen").
const char* const kReflexiveSuffixes[] = {"-se", "se", "si"};
// "se " and "sich " include their blank, so a verb that merely begins with those letters is not
// split; "s'" needs none.
const char* const kReflexivePrefixes[] = {"se ", "s'", "sich "};

// The infinitives a reflexive spelling may stand for, longest particle first.
QStringList ReflexiveBases(const QString& word) {
  QStringList bases;
  for (const char* p : kReflexiveSuffixes) {
    const QString particle = QString::fromLatin1(p);
    // At least two letters must remain: "irse" gives "ir", but "ese" gives nothing. One word can
    // match twice, as "lavar-se" gives "lavar" and then "lavar-"; the caller tries them in turn.
    if (word.size() > particle.size() + 1 && word.endsWith(particle, Qt::CaseInsensitive))
      bases << word.left(word.size() - particle.size());
  }
  for (const char* p : kReflexivePrefixes) {
    const QString particle = QString::fromLatin1(p);
    // The same limit holds in front: "s'habiller" gives "habiller".
    if (word.size() > particle.size() + 1 && word.startsWith(particle, Qt::CaseInsensitive))
      bases << word.mid(particle.size());
  }
  return bases;
}

}  // namespace

// Asking changes the active word, which keeps the name that was tried. The caller must put the
// wanted name back before reading anything else from it.
bool TWordFrame::NameIsListed(const AutoObject& word, const QString& name) {
  word.Put("Name", Wide(name));
  return word.Get("VerbExists").AsBool();
}

// Tells whether a reflexive spelling belongs to a listed verb, so that "lavarse" passes without a
// warning when "lavar" is listed and both have the same type id.
bool TWordFrame::ReflexiveOfListedVerb(const AutoObject& word, const QString& name, int typeId) {
  bool listed = false;
  for (const QString& base : ReflexiveBases(name)) {
    // A base counts only when the library conjugates it like the reflexive.
    if (NameIsListed(word, base) && word.Get("typeid").AsInt32() == typeId) {
      listed = true;
      break;
    }
  }
  // The tries above left a base in the active word; the full spelling must return before the page
  // is made from it.
  word.Put("Name", Wide(name));
  return listed;
}

// Every way to a conjugation ends here, with the verb taken from the edit box. The word is
// trimmed, offered to the library, corrected for capitals and accents, and checked for a type and
// a place in the list; each refusal returns before the page is touched. Later steps read the
// active word, so each change to the box is followed by a new Put of the name.
void TWordFrame::Button1Click() {
  const AutoObject word = ActiveWord();
  // Blanks around the typed word are never part of it.
  if (const QString trimmed = WordEdit->text().trimmed(); trimmed != WordEdit->text())
    WordEdit->setText(trimmed);
  // A word with a letter the language has no place for is refused with the
  // library's reason (the letter, and how the language is typed).
  try {
    // This first Put only tests whether the library accepts the letters, so that its refusal
    // becomes a message and the old page stays.
    word.Put("Name", Wide(WordEdit->text()));
  } catch (const AutomationError& e) {
    Message(this, PromptKind::Information, PromptButtons::Ok,
            QString::fromStdU16String(e.info().description));
    return;
  }
  // A capitalised word ("Tener") that is no verb stands for its lower-case
  // form when that one is listed.
  if (const QString lower = WordEdit->text().toLower(); lower != WordEdit->text() &&
                                                        !NameIsListed(word, WordEdit->text()) &&
                                                        NameIsListed(word, lower))
    WordEdit->setText(lower);
  // The tries above may have left another spelling in the active word. For "Tener" the box now
  // says "tener"; for an unknown "Xyz" the last try was "xyz", and this puts "Xyz" back.
  word.Put("Name", Wide(WordEdit->text()));
  const QString name = Str(word.Get("Name"));

  // The library may give the name back in another spelling, such as with its accents. No keeps the
  // typed spelling and goes on with it.
  if (name != WordEdit->text()) {
    const QString text = QStringLiteral(
                             "You did not enter a verb correctly.\nDid you try to conjugate: "
                             "%1?\nThe accents are an "
                             "essecial part of the letters\nand should not be forgotten!\nPress "
                             "'yes' to conjugate %1.")
                             .arg(name);
    if (Message(this, PromptKind::Information, PromptButtons::YesNo, text) == PromptAnswer::Yes) {
      WordEdit->setText(name);
      word.Put("Name", Wide(WordEdit->text()));
    }
  }

  // Read only after the spelling is settled, since the type belongs to the name the active word
  // holds now.
  const int typeId = word.Get("typeid").AsInt32();
  if (typeId <= 0) {
    const QString language = state_.language.name;
    const QString text =
        name.trimmed().isEmpty()
            ? QStringLiteral(
                  "Type a verb in the box above the list and press Enter, or pick a "
                  "verb from the list.")
            : QStringLiteral(
                  "Can't conjugate '%1': Tamlor does not know it as a verb%2.\n\n"
                  "Check the spelling, or pick a verb from the list.")
                  .arg(name, language.isEmpty() ? QString() : QStringLiteral(" of ") + language);
    Message(this, PromptKind::Information, PromptButtons::Ok, text);
    return;
  }
  // The cheap setting is tested first, so with warnings off the library is not asked. The
  // reflexive check comes last because it tries other names in the active word, which it then
  // restores.
  if (state_.settings.warnnonexistent && !word.Get("VerbExists").AsBool() &&
      !ReflexiveOfListedVerb(word, WordEdit->text(), typeId)) {
    const QString text =
        QStringLiteral(
            "'%1' is not in Tamlor's list of verbs. Check the spelling, or pick a verb "
            "from the list.\n\nConjugate it anyway as a regular verb?")
            .arg(WordEdit->text());
    if (Message(this, PromptKind::Warning, PromptButtons::YesNo, text) == PromptAnswer::No) return;
  }

  {
    // The hourglass covers only this block, and no question is asked inside it; WritePage sets its
    // own.
    WaitCursor wait;
    pageWriter_.highlight = morphologyBox->HighlightText();
    pageWriter_.SetWord(WordEdit->text(), Variant(fvLanguage_.get()));
    // The lists belong to the word before, so they are marked as not yet built for this one.
    pageWriter_.listsBuilt = false;
    lblVerbType->setText(QStringLiteral("Verb type id: %1  ").arg(word.Get("typeid").AsInt32()));
  }
  WritePage();
  // Told last, when the page is already written and shown.
  if (OnWordConjugated) OnWordConjugated(this, name, word.Get("typeid").AsInt32());
}

// Writes the page for the active word, from the library's own page where it has one and otherwise
// from tables of its tenses. The active word and the page writer must already hold the verb.
void TWordFrame::WritePage() {
  WaitCursor wait;
  // The translations belong to the verb before and go before the bar is updated, which counts
  // them. New ones come later through SetTranslations.
  ClearTranslationsCombo(cmbTranslations);
  UpdateToolBar();
  const AutoObject word = ActiveWord();
  if (word.Get("pageexist").AsBool()) {
    pageWriter_.pageMode = TPageWriter::kLibraryPage;
    pageWriter_.AddCorePage(Str(word.Get("page")), !comstring_.isEmpty());
  } else {
    pageWriter_.pageMode = TPageWriter::kTablePage;
    // The upper bound is the number of tense names plus 2, so 10 names give the range 1 to 12.
    pageWriter_.WriteTenses(1, word.Obj("TenseNames").Get("Count").AsInt32() + 2);
  }
  pageWriter_.WritePage(pageFile_);
  ShowPage();
}

// A link without "$" is a verb to conjugate. One that starts with "$Action" goes to the listener
// without its dollar signs: "$ActionPrint$" gives "ActionPrint", and a missing closing sign means
// all of the rest. Other "$" links do nothing.
void TWordFrame::BrowserLink(const QString& link) {
  if (!link.startsWith(QLatin1Char('$'))) {
    WordEdit->setText(link);
    Button1Click();
  } else if (link.mid(1, 6) == QLatin1String("Action")) {
    const int end = link.indexOf(QLatin1Char('$'), 1);
    if (OnAction) OnAction(this, end < 0 ? link.mid(1) : link.mid(1, end - 1));
  }
}

// The tool bar shows when there is a part of speech to choose or a
// translation to pick.
void TWordFrame::UpdateToolBar() {
  // A single part of speech leaves nothing to choose, so the combo goes, while the bar itself
  // stays if there are translations.
  partOfSpeechAction_->setVisible(partOfSpeechCount_ > 1);
  partOfSpeechBar->setVisible(partOfSpeechCount_ > 1 || cmbTranslations->count() > 0);
}

void TWordFrame::SetTranslations(const std::string& message) {
  FillTranslationsCombo(cmbTranslations, message,
                        state_.folders.data + QStringLiteral("languages.xml"));
  // Showing the first translation does not conjugate it, because only the user's choice sends
  // activated.
  if (cmbTranslations->count() > 0) cmbTranslations->setCurrentIndex(0);
  // The bar was last updated with an empty combo and may be hidden, so it is checked again now.
  UpdateToolBar();
}

void TWordFrame::TranslationChosen(int index) {
  if (index < 0 || index >= cmbTranslations->count()) return;
  // The stored code and conjugated form are used, not the shown text, which is meant for reading.
  const QString sil = cmbTranslations->itemData(index, kTranslationSilRole).toString();
  const QString ansi = cmbTranslations->itemData(index, kTranslationAnsiRole).toString();
  if (OnLanguageAndWordChosen) OnLanguageAndWordChosen(this, sil, ansi);
}

void TWordFrame::ConjugateWord(const QString& name) {
  WordEdit->setText(name);
  Button1Click();
}

// Starts a new background search for the typed text and tints the list until the result is in. One
// search runs at a time.
void TWordFrame::StartSearch(const QString& text) {
  WaitCursor wait;
  // The old search must end before the palette is saved below: ending it restores the normal
  // colours, and otherwise the tint would be saved as the normal palette.
  StopSearch();
  // The thread compares texts copied here; reading them loads every entry.
  QStringList entries;
  entries.reserve(model_->EntryCount());
  for (int row = 0; row < model_->EntryCount(); ++row) {
    const TWordRecord* r = model_->Record(model_->index(row, 0));
    // A row without a record still adds an empty text, because the search's result is a position
    // in this list and is used as a row of the model.
    entries.append(r ? r->nameW : QString());
  }
  listPalette_ = WordList->palette();
  QPalette pal = listPalette_;
  pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
  WordList->setPalette(pal);
  search_ = new TMyThread(this);
  // Lowered for the new search, so that its result can be applied once.
  searchApplied_ = false;
  search_->SetSearch(std::move(entries), text, locale_);
  // A notification of an older search may still be on its way: it carries
  // its own number.
  const quint64 serial = ++searchSerial_;
  // The signal is sent from the search's thread and handled later in this one. If search 4
  // finishes just as search 5 starts, its signal arrives with 4 while the counter says 5 and is
  // dropped.
  connect(search_, &QThread::finished, this, [this, serial] {
    if (serial == searchSerial_) RunGuarded(this, [this] { SearchThreadDone(); });
  });
  search_->start();
}

// Ends the search and waits for the thread, so on return nothing runs and the list has its normal
// colours. Without a search it does nothing, which lets callers use it freely before changing the
// list.
void TWordFrame::StopSearch() {
  if (!search_) return;
  search_->requestInterruption();
  search_->wait();
  // The finished signal may not have been handled yet, so the result is applied here. This must
  // come before search_ is cleared, as SearchThreadDone does nothing without it.
  if (!searchApplied_) SearchThreadDone();
  // A QThread must not be destroyed while it runs, hence the wait above.
  delete search_;
  search_ = nullptr;
}

void TWordFrame::SearchThreadDone() {
  // Both the finished signal and StopSearch lead here, and whichever comes first applies the
  // result.
  if (!search_ || searchApplied_) return;
  searchApplied_ = true;
  bool exact = false;
  const int row = search_->GetResult(exact);
  // A row outside the list means nothing to show; the colours are still restored below.
  if (row >= 0 && row < model_->EntryCount()) {
    const QModelIndex index = model_->index(row, 0);
    // A near match is only scrolled into view, and the selection stays where it was; an exact one
    // is also selected.
    WordList->scrollTo(index, QAbstractItemView::EnsureVisible);
    if (exact) {
      // Selecting does not conjugate.
      settingList_ = true;
      WordList->selectionModel()->setCurrentIndex(
          index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      settingList_ = false;
    }
  }
  WordList->setPalette(listPalette_);
}

// Applies the eighth font of the settings to the list, its model and the verb box. A font text
// that cannot be read gives the default font, so a damaged setting does not stop the frame.
void TWordFrame::ApplyFonts() {
  TFontSpec font8;
  try {
    font8 = TextToFont(state_.settings.fonts[7]);
  } catch (const std::exception&) {
    font8 = TFontSpec();
  }
  const QFont font = FontSpecToQFont(font8);
  WordList->setFont(font);
  model_->SetBaseFont(font);
  WordEdit->setFont(font);
  // Starts from the label's present font, so only the size changes and the family stays.
  QFont small = lblVerbCount->font();
  small.setPointSize(6);
  lblVerbCount->setFont(small);
  lblVerbType->setFont(small);
}

}  // namespace tamlor
