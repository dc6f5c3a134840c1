/*
 * Builds a wizard that collects a language's basic data, one sample verb, its tenses and its
 * inflected forms, and writes them as an XML file in Windows-1252. CreatePages makes the widgets
 * and gives the pages small functions that decide whether Next is enabled, whether a page may be
 * left and what happens on entering it. The tense list determines the form grids, which are
 * rebuilt when the forms page is entered going forward, so list positions and tab positions number
 * the same tenses. On Finish the texts are checked again, LanguageExtensionText fills a fixed
 * template, and ToWindows1252 encodes the result for the file.
 */
#include "app/languageextensionwizard.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWizardPage>
#include <map>
#include <utility>
#include <vector>

#include "app/lcs.h"
#include "kernel/code_pages.h"
#include "ui/helptopics.h"
#include "ui/prompter.h"
#include "ui/texthelpers.h"

namespace tamlor {
namespace {

// A page whose Next button follows a condition and that may act when entered
// going forward.
class WizardPage : public QWizardPage {
 public:
  // When unset, the page counts as complete. The function reads the widgets as they are at that
  // moment, so code that changes such a widget must call Changed() to make the wizard ask again.
  std::function<bool()> complete;
  std::function<void()> enter;
  // A message when a text of the page cannot be written; the page then stays.
  std::function<QString()> refused;
  bool isComplete() const override { return complete ? complete() : true; }
  // QWizard::next() calls this before it leaves the page, and false keeps the page open. An unset
  // function and an empty message both mean that nothing stands in the way.
  bool validatePage() override {
    const QString message = refused ? refused() : QString();
    if (message.isEmpty()) return true;
    Ask(this, {PromptKind::Error, PromptButtons::Ok, wizard()->windowTitle(), message});
    return false;
  }
  // Qt calls this when the page is reached through next(), not through back(), so stepping back to
  // a page leaves what it holds untouched.
  void initializePage() override {
    if (enter) enter();
  }
  // QWizard listens to completeChanged and then asks isComplete() again to enable or disable its
  // buttons. The signal carries no answer of its own, so emitting it once too often does no harm.
  void Changed() { emit completeChanged(); }
};

// The file name offered for a language: its name without the characters a
// file name cannot hold, and ".xml".
QString SuggestedFileName(const QString& name) {
  // Control characters and the listed signs are dropped, not replaced: ".A/B?" first becomes
  // ".AB", then loses its leading dot and ends as "AB.xml".
  QString base;
  for (const QChar c : name.trimmed())
    if (c.unicode() >= 0x20 && !QStringLiteral("/\\:*?\"<>|").contains(c)) base += c;
  // A second trim is needed because dropping a character can leave a blank at the edge: "Foo ?"
  // becomes "Foo " and only here "Foo".
  base = base.trimmed();
  while (base.startsWith(QLatin1Char('.'))) base.remove(0, 1);
  return (base.isEmpty() ? QStringLiteral("language") : base) + QStringLiteral(".xml");
}

// The cast is unchecked and holds because CreatePages makes each page as a WizardPage. That class
// has no Q_OBJECT macro, so qobject_cast cannot be used for it. The id must belong to a page
// already added with setPage.
WizardPage* Page(QWizard* wizard, int id) { return static_cast<WizardPage*>(wizard->page(id)); }

// The edit is made without a parent. It gets one from the form layout, at once or when that layout
// is itself put into a widget's layout, and is then deleted with that widget.
QLineEdit* Edit(const char* name, QFormLayout* form, const char* label) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  form->addRow(QString::fromLatin1(label), edit);
  return edit;
}

// A table widget has no item for a cell that was never filled, so a missing item reads as empty
// text.
QString Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

// "1" at the form's place (1-based) among n, "0" elsewhere.
QString FormMask(int form, int n) {
  // Form 2 of 6 gives "010000". The form must lie between 1 and n, since the index below is not
  // checked.
  QString mask(n, QLatin1Char('0'));
  mask[form - 1] = QLatin1Char('1');
  return mask;
}

// The tense and code blocks have many lines, so each of their lines brings its own indentation;
// the template rows that hold these blocks therefore have zero TABs.
const QString kFiveTabs = QStringLiteral("\t\t\t\t\t");

// The file's template, one line per entry: the number of TABs and the line.
const std::pair<int, const char*> kTemplate[] = {
    {0, "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>"},
    {0, "<languages>"},
    {1, "<file>"},
    {2, "<created format=\"dd.MM.yyyy\">#DATE#</created>"},
    {2, "<modified format=\"dd.MM.yyyy\">#DATE#</modified>"},
    {2, "<creator>"},
    {3, "<firstname>#FIRSTNAME#</firstname>"},
    {3, "<lastname>#LASTNAME#</lastname>"},
    {3, "<email>#EMAIL#</email>"},
    {2, "</creator>"},
    {1, "</file>"},
    {1, "<language>"},
    {2, "<info>"},
    {3, "<name>#NAME#</name>"},
    {3, "<code>#SIL#</code>"},
    {3, "<family>#FAMILY#</family>"},
    {3, "<created format=\"dd.MM.yyyy\">#DATE#</created>"},
    {3, "<modified format=\"dd.MM.yyyy\">#DATE#</modified>"},
    {3, "<status percentage=\"1\">Under construction</status>"},
    {3, "<parser>"},
    {4, "<name>TamlorXML</name>"},
    {4, "<version>"},
    {5, "<major>1</major>"},
    {5, "<minor>0</minor>"},
    {5, "<sub>1</sub>"},
    {4, "</version>"},
    {3, "</parser>"},
    {3, "<extrainfo>"},
    {4, "<item name=\"Comments\">#DESCRIPTION#</item>"},
    {3, "</extrainfo>"},
    {2, "</info>"},
    {2, "<words>"},
    {3, "<verbs #HEURISTIC# published=\"yes\" id=\"0\" sign=\"V\">"},
    {4, "<tenses>"},
    {0, "#TENSES#"},
    {4, "</tenses>"},
    {4, "<rules>"},
    {5, "<check>"},
    {6, "#RULES#"},
    {5, "</check>"},
    {4, "</rules>"},
    {4, "<code>"},
    {0, "#CODE#"},
    {4, "</code>"},
    {4, "<items>"},
    {5, "<item type=\"1\">#VERB#</item>"},
    {4, "</items>"},
    {3, "</verbs>"},
    {2, "</words>"},
    {1, "</language>"},
    {0, "</languages>"},
};

// Lines of any ending joined by LF; the file's CR LF are put in last.
QString Lines(const QString& text) {
  // The pair CR LF must come first in the pattern. Were a lone CR tried first, "a\r\nb" would
  // count as two breaks and gain an empty line.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return text.split(breaks).join(QLatin1Char('\n'));
}

}  // namespace

TLanguageExtensionWizardForm::TLanguageExtensionWizardForm(QWidget* parent) : QWizard(parent) {
  setObjectName(QStringLiteral("LanguageExtensionWizardForm"));
  setWindowTitle(QStringLiteral("XML Language Extension Wizard"));
  setWizardStyle(QWizard::ModernStyle);
  setOptions(QWizard::HaveHelpButton | QWizard::HaveCustomButton1 | QWizard::HaveCustomButton2 |
             QWizard::NoBackButtonOnStartPage);
  setButtonText(QWizard::CustomButton1, QStringLiteral("To &Start Page"));
  setButtonText(QWizard::CustomButton2, QStringLiteral("To &Last Page"));
  setButtonText(QWizard::BackButton, QStringLiteral("< &Back"));
  setButtonText(QWizard::NextButton, QStringLiteral("&Next >"));
  setButtonText(QWizard::FinishButton, QStringLiteral("&Finish"));
  setButtonText(QWizard::CancelButton, QStringLiteral("Cancel"));
  setButtonText(QWizard::HelpButton, QStringLiteral("&Help"));
  connect(this, &QWizard::customButtonClicked, this, [this](int which) {
    if (which == QWizard::CustomButton1) ToStartPage();
    if (which == QWizard::CustomButton2) ToLastPage();
  });
  // The folder is read when help is asked for, so SetHelpFolder may be called after the wizard has
  // been built.
  connect(this, &QWizard::helpRequested, this,
          [this] { ShowHelpContext(kHelpContents, helpFolder_); });
  // Connected before the wizard is first shown, so the first page gets its button row through this
  // signal too.
  connect(this, &QWizard::currentIdChanged, this, &TLanguageExtensionWizardForm::ArrangeButtons);
  // The default chooser. It captures this form and reads ExtensionFolder and the language name
  // when called, so both may change until then. A caller can replace it to supply a name without a
  // dialog.
  ChooseFileName = [this](QWidget* parent) {
    if (!ExtensionFolder.isEmpty()) QDir().mkpath(ExtensionFolder);
    QFileDialog dialog(parent, QString(), ExtensionFolder,
                       QStringLiteral("Tamlor XML language extension (*.xml)"));
    dialog.selectFile(SuggestedFileName(edtLanguageName->text()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog when the typed name has no ending of its own.
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // An empty string is the agreed sign for a cancelled choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
  };
  CreatePages();
  resize(640, 520);
}

void TLanguageExtensionWizardForm::CreatePages() {
  // The wizard owns the page after setPage. No page overrides nextId(), so Qt goes to the next
  // higher id, and the order of the PageId values is the order of the pages.
  auto page = [this](int id, const char* title, const char* subTitle) {
    auto* p = new WizardPage;
    p->setTitle(QString::fromLatin1(title));
    p->setSubTitle(QString::fromLatin1(subTitle));
    setPage(id, p);
    return p;
  };

  page(WelcomePage, "XML Language Extension Wizard",
       "This Wizard helps you to create an XML Language Extension file.");

  WizardPage* basics =
      page(BasicsPage, "Language basics", "Specify basic information of the language here.");
  {
    auto* layout = new QVBoxLayout(basics);
    auto* language = new QGroupBox(QStringLiteral("Language information:"));
    auto* languageForm = new QFormLayout(language);
    edtLanguageName = Edit("edtLanguageName", languageForm, "Language name: *");
    edtSIL = Edit("edtSIL", languageForm, "Language SIL code:");
    edtFamily = Edit("edtFamily", languageForm, "Language family:");
    auto* author = new QGroupBox(QStringLiteral("Author information:"));
    auto* authorForm = new QFormLayout(author);
    edtFirstname = Edit("edtFirstname", authorForm, "Author first name:");
    edtLastName = Edit("edtLastName", authorForm, "Author last name:");
    edtEmail = Edit("edtEmail", authorForm, "Author email:");
    memDescription = new QPlainTextEdit;
    memDescription->setPlaceholderText(QStringLiteral("Describe the language here..."));
    memDescription->setObjectName(QStringLiteral("memDescription"));
    auto* required = new QLabel(
        QStringLiteral("* required. Without a SIL code the first three letters of the name "
                       "are used."));
    required->setObjectName(QStringLiteral("lblRequired"));
    required->setWordWrap(true);
    layout->addWidget(language);
    layout->addWidget(author);
    layout->addWidget(memDescription);
    layout->addWidget(required);
    for (QLineEdit* e : {edtLanguageName, edtSIL, edtFamily, edtFirstname, edtLastName, edtEmail})
      connect(e, &QLineEdit::textChanged, this, &TLanguageExtensionWizardForm::Page1EditChange);
    // The name is trimmed first, so one made of blanks alone does not enable Next.
    basics->complete = [this] { return !edtLanguageName->text().trimmed().isEmpty(); };
    basics->refused = [this] { return BasicsRefused(); };
  }

  WizardPage* sample = page(SampleVerbPage, "Sample verb",
                            "Enter the information of one sample verb here. Optimal would be to "
                            "enter a fairly regular verb here.");
  {
    auto* layout = new QVBoxLayout(sample);
    auto* group = new QGroupBox(QStringLiteral("Sample verb (glossary lookup form):"));
    auto* groupLayout = new QVBoxLayout(group);
    // An edit with its explanation below it.
    const auto explained = [groupLayout](const char* name, const char* label, const char* text) {
      // The form layout starts without a parent; adding it to the group's layout below also gives
      // the edit and its label their parent widget.
      auto* form = new QFormLayout;
      QLineEdit* edit = Edit(name, form, label);
      groupLayout->addLayout(form);
      auto* explanation = new QLabel(QString::fromLatin1(text));
      explanation->setWordWrap(true);
      groupLayout->addWidget(explanation);
      return edit;
    };
    edtRoot = explained("edtRoot", "Verb root:",
                        "Verb root is the form from which all inflected forms can be created, "
                        "including the glossary lookup form.");
    edtSuffix = explained("edtSuffix", "Ending (suffix):",
                          "If you specify an ending here, you later only need to specify endings "
                          "for the inflected forms. Otherwise you need to specify the entire word "
                          "here.");
    chkHeuristic =
        new QCheckBox(QStringLiteral("All verbs ending like this are conjugated in the same way."));
    chkHeuristic->setObjectName(QStringLiteral("chkHeuristic"));
    // The ending is empty at first, and edtSuffixChange enables the box once there is one.
    chkHeuristic->setEnabled(false);
    layout->addWidget(group);
    layout->addWidget(chkHeuristic);
    layout->addStretch();
    connect(edtRoot, &QLineEdit::textChanged, this, &TLanguageExtensionWizardForm::Page2EditChange);
    connect(edtSuffix, &QLineEdit::textChanged, this,
            &TLanguageExtensionWizardForm::edtSuffixChange);
    sample->complete = [this] { return !edtRoot->text().isEmpty(); };
    sample->refused = [this] { return SampleRefused(); };
  }

  WizardPage* tenses = page(TensesPage, "Tenses",
                            "Specify the tenses and the numbers of inflected forms here. For "
                            "instance present tense often contains 6 forms (3 for singular and 3 "
                            "for plural).");
  {
    auto* layout = new QHBoxLayout(tenses);
    auto* left = new QVBoxLayout;
    lstTenses = new QTreeWidget;
    lstTenses->setObjectName(QStringLiteral("lstTenses"));
    lstTenses->setColumnCount(2);
    lstTenses->setHeaderHidden(true);
    lstTenses->setRootIsDecorated(false);
    lstTenses->setColumnWidth(0, 180);
    left->addWidget(lstTenses);
    auto* group = new QGroupBox(QStringLiteral("Add item:"));
    auto* form = new QFormLayout(group);
    edtTenseName = Edit("edtTenseName", form, "Tense name:");
    edtTenseName->setText(QStringLiteral("Present"));
    edtNumberOfForms = Edit("edtNumberOfForms", form, "Number of inflected forms:");
    // Both default texts are set before textChanged is connected further down. Otherwise this line
    // would run UpdateTenseButtons while the button pointers are still null.
    edtNumberOfForms->setText(QStringLiteral("6"));
    const auto button = [](const char* text, const char* name) {
      auto* b = new QPushButton(QString::fromLatin1(text));
      b->setObjectName(QString::fromLatin1(name));
      return b;
    };
    btnAddTense = button("Add...", "btnAddTense");
    form->addRow(QString(), btnAddTense);
    left->addWidget(group);
    auto* buttons = new QVBoxLayout;
    btnRemoveTense = button("Remove", "btnRemoveTense");
    btnMoveUp = button("Move up", "btnMoveUp");
    btnMoveDown = button("Move down", "btnMoveDown");
    for (QPushButton* b : {btnRemoveTense, btnMoveUp, btnMoveDown}) {
      b->setEnabled(false);
      buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    connect(btnAddTense, &QPushButton::clicked, this,
            &TLanguageExtensionWizardForm::btnAddTenseClick);
    connect(btnRemoveTense, &QPushButton::clicked, this,
            &TLanguageExtensionWizardForm::btnRemoveTenseClick);
    connect(btnMoveUp, &QPushButton::clicked, this, &TLanguageExtensionWizardForm::btnMoveUpClick);
    connect(btnMoveDown, &QPushButton::clicked, this,
            &TLanguageExtensionWizardForm::btnMoveDownClick);
    // Fires for clicks, keys and selection changes made by code, so the buttons also follow a
    // selection that was moved without the mouse.
    connect(lstTenses, &QTreeWidget::itemSelectionChanged, this,
            &TLanguageExtensionWizardForm::lstTensesClick);
    connect(edtNumberOfForms, &QLineEdit::textChanged, this,
            &TLanguageExtensionWizardForm::UpdateTenseButtons);
    tenses->complete = [this] { return lstTenses->topLevelItemCount() > 0; };
  }

  WizardPage* forms = page(FormsPage, "Enter inflected forms",
                           "Specify the full inflected forms of the sample verb.");
  {
    auto* layout = new QVBoxLayout(forms);
    formPages = new QTabWidget;
    formPages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(formPages);
    // The grids are made on entry and not here, because the tenses and their numbers of forms are
    // not known until the page before has been filled in.
    forms->enter = [this] { JvWizardInteriorPage4EnterPage(); };
    forms->refused = [this] { return FormsRefused(); };
  }

  page(ReadyPage, "Ready",
       "Congratulations! You've entered all information needed to create a XML Language Extension "
       "file. Click 'Finish' to create the file.");
  // Comes last because it uses the tense list, its buttons and the tenses page. It also enables
  // "Add..." for the default number of forms.
  UpdateTenseButtons();
}

// setButtonLayout replaces the row that Qt would derive from the wizard options, so a button
// missing from a list here is not shown on that page, even if its option is set. The two jump
// buttons and Help thus appear on the middle pages alone.
void TLanguageExtensionWizardForm::ArrangeButtons(int id) {
  if (id == WelcomePage)
    setButtonLayout({QWizard::Stretch, QWizard::NextButton, QWizard::CancelButton});
  else if (id == ReadyPage)
    setButtonLayout(
        {QWizard::Stretch, QWizard::BackButton, QWizard::FinishButton, QWizard::CancelButton});
  else
    setButtonLayout({QWizard::CustomButton1, QWizard::CustomButton2, QWizard::Stretch,
                     QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton,
                     QWizard::HelpButton});
}

// An id of -1 means that no page is current. back() would then do nothing, and without the second
// test the loop would not end.
void TLanguageExtensionWizardForm::ToStartPage() {
  while (currentId() != WelcomePage && currentId() != -1) back();
}

// Goes forward as far as what has been entered allows.
void TLanguageExtensionWizardForm::ToLastPage() {
  while (currentId() != ReadyPage && currentPage() && currentPage()->isComplete()) next();
}

void TLanguageExtensionWizardForm::Page1EditChange() { Page(this, BasicsPage)->Changed(); }

void TLanguageExtensionWizardForm::Page2EditChange() { Page(this, SampleVerbPage)->Changed(); }

// The text of the box speaks of verbs "ending like this", so it can be ticked only while an ending
// is entered.
void TLanguageExtensionWizardForm::edtSuffixChange() {
  chkHeuristic->setEnabled(!edtSuffix->text().isEmpty());
}

void TLanguageExtensionWizardForm::UpdateTenseButtons() {
  // An item can stay current without being selected, so both are tested. The value -1, for no
  // selection, turns off all three buttons below.
  const int selected = lstTenses->currentItem() && lstTenses->currentItem()->isSelected()
                           ? lstTenses->indexOfTopLevelItem(lstTenses->currentItem())
                           : -1;
  const int count = lstTenses->topLevelItemCount();
  btnRemoveTense->setEnabled(selected >= 0);
  btnMoveUp->setEnabled(selected > 0);
  // With three tenses, row 0 can move down but not up, and row 2 can move up but not down, because
  // 2 < 3 - 1 is false.
  btnMoveDown->setEnabled(selected >= 0 && selected < count - 1);
  // Whether the number is one is told by "Add..." itself.
  btnAddTense->setEnabled(!edtNumberOfForms->text().trimmed().isEmpty());
  // The page is complete while the list has an entry, so Next must be judged again after an item
  // is added or removed.
  Page(this, TensesPage)->Changed();
}

void TLanguageExtensionWizardForm::btnAddTenseClick() {
  bool ok = false;
  // The conversion fails for "six", "2.5" and an empty text, and ok then stays false; the range
  // test that follows turns away 0, negative numbers and anything above kMaxForms.
  const int forms = edtNumberOfForms->text().trimmed().toInt(&ok);
  if (!ok || forms < 1 || forms > kMaxForms) {
    Ask(this, {PromptKind::Error, PromptButtons::Ok, windowTitle(),
               QStringLiteral("The number of inflected forms must be a whole number from 1 to %1.")
                   .arg(kMaxForms)});
    return;
  }
  // The name is checked before it enters the list, since the tenses page has no refused function
  // to do so when it is left. An empty name passes, because there is no character to refuse.
  if (const QString message =
          RefusedCharacter(edtTenseName->text(), FieldKind::Line, QStringLiteral("Tense name"));
      !message.isEmpty()) {
    Ask(this, {PromptKind::Error, PromptButtons::Ok, windowTitle(), message});
    return;
  }
  auto* item = new QTreeWidgetItem({edtTenseName->text(), QString::number(forms)});
  // The number is kept twice: this integer sizes the grid, while the text of column 1 goes into
  // the XML. Code that changes one must change the other as well.
  item->setData(1, Qt::UserRole, forms);
  lstTenses->addTopLevelItem(item);
  UpdateTenseButtons();
}

void TLanguageExtensionWizardForm::btnRemoveTenseClick() {
  const int selected = lstTenses->indexOfTopLevelItem(lstTenses->currentItem());
  if (selected < 0) return;
  // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
  delete lstTenses->takeTopLevelItem(selected);
  lstTenses->clearSelection();
  // Qt may make a neighbouring row current after a removal. Clearing it leaves nothing marked, so
  // another removal needs a new choice by the user.
  lstTenses->setCurrentItem(nullptr);
  UpdateTenseButtons();
}

// Takes the item at a out and puts it back at b, which is a swap for neighbours only: from P, Q, R
// with a = 0 and b = 1, taking P leaves Q, R, and inserting at 1 gives Q, P, R. Positions outside
// the list do nothing, which covers a missing selection and a move past either end.
void TLanguageExtensionWizardForm::SwapTenses(int a, int b) {
  if (a < 0 || b < 0 || a >= lstTenses->topLevelItemCount() || b >= lstTenses->topLevelItemCount())
    return;
  QTreeWidgetItem* item = lstTenses->takeTopLevelItem(a);
  lstTenses->insertTopLevelItem(b, item);
  lstTenses->setCurrentItem(item);
  item->setSelected(true);
  // Called once more at the end because taking the item out can change the selection and update
  // the buttons while the list is one row short.
  UpdateTenseButtons();
}

void TLanguageExtensionWizardForm::btnMoveUpClick() {
  const int selected = lstTenses->indexOfTopLevelItem(lstTenses->currentItem());
  SwapTenses(selected, selected - 1);
}

void TLanguageExtensionWizardForm::btnMoveDownClick() {
  const int selected = lstTenses->indexOfTopLevelItem(lstTenses->currentItem());
  if (selected >= 0) SwapTenses(selected, selected + 1);
}

void TLanguageExtensionWizardForm::lstTensesClick() { UpdateTenseButtons(); }

// One tab per tense, in list order. The forms already typed for a tense of the
// same name (and the same place among tenses of that name) are kept.
void TLanguageExtensionWizardForm::JvWizardInteriorPage4EnterPage() {
  // The key is the tense name and its count among equal names, so two tenses called "Past" are
  // kept apart as ("Past", 0) and ("Past", 1). The value holds the pronoun and form of each row.
  std::map<std::pair<QString, int>, std::vector<std::pair<QString, QString>>> typed;
  std::map<QString, int> seen;
  for (int t = 0; t < formPages->count(); ++t) {
    const QTableWidget* grid = FormGrid(t);
    // The name comes from the property and not from the tab's caption, where "&" has been doubled.
    const QString name = grid->property("tense").toString();
    auto& rows = typed[{name, seen[name]++}];
    for (int r = 0; r < grid->rowCount(); ++r)
      rows.emplace_back(Cell(grid, r, 0), Cell(grid, r, 1));
  }
  // Runs after all grids have been read, since it destroys them. removeTab takes the page out of
  // the tabs without deleting it, hence the delete.
  while (formPages->count() > 0) {
    QWidget* w = formPages->widget(0);
    formPages->removeTab(0);
    delete w;
  }
  // The counters start again so that the new tenses are numbered by the same rule as the old ones
  // and find their rows.
  seen.clear();
  for (int t = 0; t < lstTenses->topLevelItemCount(); ++t) {
    const QTreeWidgetItem* entry = lstTenses->topLevelItem(t);
    const QString name = entry->text(0);
    const int n = entry->data(1, Qt::UserRole).toInt();
    auto* grid = new QTableWidget(n, 2);
    grid->setProperty("tense", name);
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("(Pronoun)"), QStringLiteral("Inflected form")});
    grid->verticalHeader()->setMinimumWidth(32);
    grid->setColumnWidth(0, 150);
    grid->setColumnWidth(1, 300);
    // For a tense without earlier rows the map creates an empty list, and its grid starts blank.
    const auto& rows = typed[{name, seen[name]++}];
    // Stops at the shorter of the two. If "Present" with 6 forms is removed and added again with
    // 4, the first four rows return and the last two are dropped; with 8, the last two rows stay
    // blank.
    for (int r = 0; r < n && r < static_cast<int>(rows.size()); ++r) {
      grid->setItem(r, 0, new QTableWidgetItem(rows[static_cast<size_t>(r)].first));
      grid->setItem(r, 1, new QTableWidgetItem(rows[static_cast<size_t>(r)].second));
    }
    QString caption = name;
    // A single "&" in a tab caption marks a shortcut key and is not shown; a doubled one appears
    // as the sign itself.
    formPages->addTab(grid, caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
  }
}

QTableWidget* TLanguageExtensionWizardForm::FormGrid(int tense) const {
  return qobject_cast<QTableWidget*>(formPages->widget(tense));
}

// The id is the position in the list, counted from 0. CodeXml writes tab positions as tense
// numbers, and the two agree because the tabs are built in list order.
QString TLanguageExtensionWizardForm::TensesXml() const {
  QString xml;
  for (int i = 0; i < lstTenses->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* entry = lstTenses->topLevelItem(i);
    // The number of forms and the name go in with a single arg call, which does not search
    // inserted text for markers. A tense name may contain "%", so chained calls could replace part
    // of it.
    xml += kFiveTabs + QStringLiteral("<item id=\"%1\" forms=\"%2\">%3</item>\r\n")
                           .arg(i)
                           .arg(entry->text(1), HtmlEscape(entry->text(0)));
  }
  return xml;
}

// The ending decides the kind of rule. With the ending "en" the rule text is "*{en:}" and replace
// is 1; without an ending, the root "go" gives "{go:go}" and replace is 0.
QString TLanguageExtensionWizardForm::RulesXml() const {
  if (!edtSuffix->text().isEmpty())
    return QStringLiteral("<rule id=\"1\" resulttype=\"1\" replace=\"1\">*{%1:}</rule>")
        .arg(HtmlEscape(edtSuffix->text()));
  const QString root = HtmlEscape(edtRoot->text());
  return QStringLiteral("<rule id=\"1\" resulttype=\"1\" replace=\"0\">{%1:%2}</rule>")
      .arg(root, root);
}

// Two commands per form: the pronoun and a column break, then the form as a
// rewrite of the root. The pattern is taken from the raw root and form, with
// braces for its groups, and only then escaped for XML.
QString TLanguageExtensionWizardForm::CodeXml() const {
  // The choice depends on the ending, as in RulesXml, so rule and commands switch together.
  const QString command =
      edtSuffix->text().isEmpty() ? QStringLiteral("transducer") : QStringLiteral("roottransducer");
  QString xml;
  for (int t = 0; t < formPages->count(); ++t) {
    const QTableWidget* grid = FormGrid(t);
    const int n = grid->rowCount();
    // r counts from 1 for the mask, while grid rows count from 0, hence r - 1 in the cell lookups.
    // Rows with empty cells are written as well.
    for (int r = 1; r <= n; ++r) {
      const QString mask = FormMask(r, n);
      // For the second of three forms in the first tense this gives tense="0" and mask="010". The
      // "%tab%" at the end is left alone by arg because no digit follows its percent sign.
      xml += kFiveTabs +
             QStringLiteral(
                 "<item type=\"1\" tense=\"%1\" mask=\"%2\" command=\"add\">%3%tab%</item>\r\n")
                 .arg(QString::number(t), mask, HtmlEscape(Cell(grid, r - 1, 0)));
      const QString pattern =
          TaaStringLCS::RootPattern(edtRoot->text(), Cell(grid, r - 1, 1), U'{', U'}');
      xml +=
          kFiveTabs +
          QStringLiteral("<item type=\"1\" tense=\"%1\" mask=\"%2\" command=\"%3\">%4</item>\r\n")
              .arg(QString::number(t), mask, command, HtmlEscape(pattern));
    }
  }
  return xml;
}

QString TLanguageExtensionWizardForm::LanguageExtensionText(const QDate& date) const {
  // Every placeholder of the template is filled once; what a user typed is
  // never searched for placeholders again, so a name such as "#CODE#" stays
  // as it was typed.
  const std::map<QString, QString> values = {
      {QStringLiteral("#DATE#"), date.toString(QStringLiteral("d.M.yyyy"))},
      {QStringLiteral("#FIRSTNAME#"), HtmlEscape(edtFirstname->text())},
      {QStringLiteral("#LASTNAME#"), HtmlEscape(edtLastName->text())},
      {QStringLiteral("#EMAIL#"), HtmlEscape(edtEmail->text())},
      {QStringLiteral("#NAME#"), HtmlEscape(edtLanguageName->text())},
      {QStringLiteral("#SIL#"), HtmlEscape(LanguageCode())},
      {QStringLiteral("#FAMILY#"), HtmlEscape(edtFamily->text())},
      {QStringLiteral("#DESCRIPTION#"), HtmlEscape(memDescription->toPlainText())},
      {QStringLiteral("#VERB#"), HtmlEscape(edtRoot->text() + edtSuffix->text())},
      {QStringLiteral("#TENSES#"), TensesXml()},
      {QStringLiteral("#RULES#"), RulesXml()},
      {QStringLiteral("#CODE#"), CodeXml()},
      {QStringLiteral("#HEURISTIC#"),
       chkHeuristic->isChecked() ? QString() : QStringLiteral("heuristic=\"no\"")},
  };
  // Matches capital letters between two "#" signs, so a new template placeholder must keep to that
  // form and needs an entry in the map above.
  static const QRegularExpression placeholder(QStringLiteral("#[A-Z]+#"));
  QString text;
  // Searches the constant template row and never the text built so far, which is why inserted
  // values are not expanded again.
  for (const auto& [tabs, line] : kTemplate) {
    const QString row = QString::fromLatin1(line);
    QString filled = QString(tabs, QLatin1Char('\t'));
    // The end of the last match. For the row with #HEURISTIC#, "<verbs " is copied first, then the
    // value, and the rest of the row after the loop.
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(row); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      filled += row.mid(at, m.capturedStart() - at);
      const auto value = values.find(m.captured());
      // A placeholder without an entry in the map is written out as it stands.
      filled += value != values.end() ? Lines(value->second) : m.captured();
      at = m.capturedEnd();
    }
    filled += row.mid(at);
    text += filled + QLatin1Char('\n');
  }
  // Works because Lines has reduced the breaks inside the values to LF. A CR LF left in a value,
  // such as those from TensesXml, would otherwise turn into CR CR LF here.
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

QString TLanguageExtensionWizardForm::LanguageCode() const {
  const QString typed = edtSIL->text().trimmed();
  if (!typed.isEmpty()) return edtSIL->text();
  QString code;
  // Takes ASCII letters and passes over the rest: "Kiswahili" gives "kis", and "Élan" gives "lan"
  // because É lies outside ASCII. A short name gives a short code, "Yi" becoming "yi", and a name
  // without any ASCII letter gives "xxx".
  for (const QChar c : edtLanguageName->text())
    if (code.size() < 3 && c.unicode() < 128 && c.isLetter()) code += c.toLower();
  return code.isEmpty() ? QStringLiteral("xxx") : code;
}

QString TLanguageExtensionWizardForm::RefusedCharacter(const QString& text, FieldKind kind,
                                                       const QString& field) {
  // Characters with a meaning of their own where the file puts the text:
  // "/" ends a command, "}" its text and ">" the part a command reads; ";"
  // separates alternative forms, "#" starts a variable, "%" a macro, and the
  // rest are the rewrite patterns' own signs.
  static const QString kPronoun = QStringLiteral("/;#%{}>");
  static const QString kWord = QStringLiteral("/;#%{}()[]:*?|>");
  // For single-line and multi-line text the set is empty, so no sign is refused for its meaning.
  // The reference may bind to the temporary result, which then lives as long as the reference.
  const QString& special = kind == FieldKind::Pronoun ? kPronoun
                           : kind == FieldKind::Word  ? kWord
                                                      : QString();
  // Whole code points are checked, so a character stored as two UTF-16 units is reported once and
  // shown whole.
  const std::u32string letters = text.toStdU32String();
  for (const char32_t c : letters) {
    const QString shown = QString::fromStdU32String(std::u32string(1, c));
    // The number has at least four hexadecimal digits, so a TAB is shown as U+0009.
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    const bool breakOrTab = c == U'\n' || c == U'\r' || c == U'\t';
    // Must come before the next test, which would refuse these characters as control characters.
    if (breakOrTab && kind == FieldKind::MultiLine) continue;
    // Covers the control characters below the blank, DEL and the range U+0080 to U+009F. The euro
    // sign is not caught, although its Windows-1252 byte is 0x80, because its code point is
    // U+20AC.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
      const QString name = c == U'\t'                 ? QStringLiteral("TAB")
                           : c == U'\n' || c == U'\r' ? QStringLiteral("line break")
                                                      : QStringLiteral("control character");
      return QStringLiteral(
                 "%1 holds a %2 (%3), which a language extension file cannot keep "
                 "there. Please remove it.")
          .arg(field, name, code);
    }
    unsigned char byte = 0;
    // The size test must come first. The cast keeps 16 bits, so U+10041 would turn into U+0041 and
    // pass as the letter "A".
    if (c >= 0x10000 || !CharToWin1252(static_cast<char16_t>(c), byte))
      return QStringLiteral(
                 "%1 holds the letter \"%2\" (%3). A language extension file "
                 "holds only the letters of Windows-1252 (Western European); "
                 "please write the text in those letters.")
          .arg(field, shown, code);
    if (special.contains(shown))
      return QStringLiteral(
                 "%1 holds the character \"%2\", which has a meaning of its own "
                 "in a language extension file and cannot be written there. "
                 "Please remove it.")
          .arg(field, shown);
  }
  return {};
}

// The fields are checked in the order they have on the page, and the first message found is
// returned, so the user is told of one problem at a time.
QString TLanguageExtensionWizardForm::BasicsRefused() const {
  const std::pair<const QLineEdit*, const char*> lines[] = {
      {edtLanguageName, "Language name"}, {edtSIL, "Language SIL code"},
      {edtFamily, "Language family"},     {edtFirstname, "Author first name"},
      {edtLastName, "Author last name"},  {edtEmail, "Author email"}};
  for (const auto& [edit, field] : lines)
    if (QString m = RefusedCharacter(edit->text(), FieldKind::Line, QString::fromLatin1(field));
        !m.isEmpty())
      return m;
  return RefusedCharacter(memDescription->toPlainText(), FieldKind::MultiLine,
                          QStringLiteral("The description"));
}

QString TLanguageExtensionWizardForm::SampleRefused() const {
  if (QString m = RefusedCharacter(edtRoot->text(), FieldKind::Word, QStringLiteral("Verb root"));
      !m.isEmpty())
    return m;
  // An empty ending passes, as it is optional; an empty root also passes here and is held back by
  // the page's complete function.
  return RefusedCharacter(edtSuffix->text(), FieldKind::Word, QStringLiteral("Ending (suffix)"));
}

QString TLanguageExtensionWizardForm::FormsRefused() const {
  for (int t = 0; t < formPages->count(); ++t) {
    const QTableWidget* grid = FormGrid(t);
    const QString tense = grid->property("tense").toString();
    for (int r = 0; r < grid->rowCount(); ++r) {
      // Gives a place such as " 2 of Past", so a message begins with "Inflected form 2 of Past".
      // The number is filled in first and the tense name last, so a "%" in the name is not taken
      // for a marker.
      const QString where = QStringLiteral(" %1 of %2").arg(r + 1).arg(tense);
      if (QString m = RefusedCharacter(Cell(grid, r, 0), FieldKind::Pronoun,
                                       QStringLiteral("Pronoun") + where);
          !m.isEmpty())
        return m;
      if (QString m = RefusedCharacter(Cell(grid, r, 1), FieldKind::Word,
                                       QStringLiteral("Inflected form") + where);
          !m.isEmpty())
        return m;
    }
  }
  return {};
}

// A character outside the code page becomes a decimal reference made of ASCII characters: U+0142
// is written as "&#322;". As in RefusedCharacter, the size test guards the cast to 16 bits.
QByteArray TLanguageExtensionWizardForm::ToWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const char32_t c : text.toStdU32String()) {
    unsigned char byte = 0;
    if (c < 0x10000 && CharToWin1252(static_cast<char16_t>(c), byte))
      bytes += static_cast<char>(byte);
    else
      bytes += "&#" + QByteArray::number(static_cast<uint>(c)) + ';';
  }
  return bytes;
}

// The Finish button ends in accept(), so overriding it lets the file be written before the wizard
// closes.
void TLanguageExtensionWizardForm::accept() { JvWizardInteriorPage5FinishButtonClick(); }

void TLanguageExtensionWizardForm::JvWizardInteriorPage5FinishButtonClick() {
  // Pages reached with "To Last Page" were not checked on the way.
  for (const QString& message : {BasicsRefused(), SampleRefused(), FormsRefused()}) {
    // All three checks have already run when the loop starts; the first message that is not empty
    // is shown, and the wizard stays open.
    if (message.isEmpty()) continue;
    Ask(this, {PromptKind::Error, PromptButtons::Ok, windowTitle(), message});
    return;
  }
  const QString fileName = ChooseFileName ? ChooseFileName(this) : QString();
  // An empty name skips the writing, but the wizard still closes as accepted. A caller therefore
  // learns from SavedFileName, not from the dialog's result, whether a file was written.
  if (!fileName.isEmpty()) {
    QFile file(fileName);
    const QByteArray bytes = ToWindows1252(LanguageExtensionText(QDate::currentDate()));
    // The order matters: write is tried only after a successful open. QFile buffers its output, so
    // flush is needed to bring out an error such as a full disk while it can still be reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
      Ask(this, {PromptKind::Error, PromptButtons::Ok, windowTitle(),
                 QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString())});
      return;
    }
    // Set only after the flush has succeeded, so a failed attempt does not leave its name here.
    SavedFileName = fileName;
  }
  // The base class is named because a plain accept() would call the override above and start this
  // method again.
  QWizard::accept();
}

}  // namespace tamlor
