/*
 * Drives the language extension wizard through its own widgets and buttons, and checks when Next
 * is allowed, which messages appear and what XML is written. The fixture replaces the message box
 * and the file dialog: messages collect in prompts_, and the save path is whatever fileName_ holds
 * when Finish is clicked. The helpers must run in page order: FillUpToForms ends on the forms
 * page, Type fills a grid there, and Finish goes to the last page, saves and parses the result.
 * One test goes on to load the written file in the XML library and conjugate other verbs with it.
 */
#include "app/languageextensionwizard.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kernel/code_pages.h"
#include "platform/automation/automation.h"
#include "tests/app/test_application.h"
#include "tests/common/scoped_env.h"
#include "tools/tamlor-forms/library_forms.h"
#include "ui/prompter.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;
using Wizard = TLanguageExtensionWizardForm;
using Forms = std::vector<std::pair<QString, QString>>;  // pronoun, inflected form

// Without "parl" these leave e, es, e, ons, ez and ent, the suffixes expected in the root rewrites
// of the sample test.
const Forms kParler = {{"je", "parle"},     {"tu", "parles"},   {"il", "parle"},
                       {"nous", "parlons"}, {"vous", "parlez"}, {"ils", "parlent"}};

class LanguageExtensionWizard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Each message is recorded and answered Ok at once, so no dialog waits for a click and a test
    // can count the refusals.
    SetPrompter([this](QWidget*, const Prompt& p) {
      prompts_.push_back(p.text);
      return PromptAnswer::Ok;
    });
    // The member is read when the wizard asks for a name, so a test can change fileName_ just
    // before Finish. An empty string stands for a cancelled dialog.
    wizard_.ChooseFileName = [this](QWidget*) { return fileName_; };
    wizard_.show();
  }
  // The handler captures this fixture but is held outside it, so it has to be replaced before the
  // fixture is destroyed. Otherwise a prompt in a later test would write to a dead prompts_.
  void TearDown() override { SetPrompter({}); }

  // QWizard sets this button from the current page's isComplete, so the page's requirements can be
  // read without leaving it.
  bool NextEnabled() { return wizard_.button(QWizard::NextButton)->isEnabled(); }

  void FillBasics(const QString& family = QStringLiteral("Romance")) {
    wizard_.edtLanguageName->setText(QStringLiteral("Parlish"));
    wizard_.edtSIL->setText(QStringLiteral("prl"));
    wizard_.edtFamily->setText(family);
    wizard_.edtFirstname->setText(QStringLiteral("Ada"));
    wizard_.edtLastName->setText(QStringLiteral("Lovel"));
    wizard_.edtEmail->setText(QStringLiteral("ada@example.org"));
  }
  // click() does nothing on a disabled button. A call that leaves the button disabled therefore
  // adds no tense and raises no message, so callers check the list themselves.
  void AddTense(const QString& name, const QString& forms) {
    wizard_.edtTenseName->setText(name);
    wizard_.edtNumberOfForms->setText(forms);
    wizard_.btnAddTense->click();
  }
  // Fills a whole grid: forms needs one pair per row, and the number of rows is the count given to
  // AddTense. The grid owns the items passed to setItem and deletes those they replace. A failed
  // ASSERT here returns only from this helper, so the calling test runs on.
  void Type(int tense, const Forms& forms) {
    QTableWidget* grid = wizard_.FormGrid(tense);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), static_cast<int>(forms.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
      grid->setItem(r, 0, new QTableWidgetItem(forms[static_cast<size_t>(r)].first));
      grid->setItem(r, 1, new QTableWidgetItem(forms[static_cast<size_t>(r)].second));
    }
  }
  // A cell that was never filled has no item and reads as an empty string, the same as a cell with
  // empty text. Column 0 is the pronoun, column 1 the form.
  QString Typed(int tense, int row, int column) {
    const QTableWidgetItem* item = wizard_.FormGrid(tense)->item(row, column);
    return item ? item->text() : QString();
  }
  // The pages as a user fills them, up to the forms page.
  void FillUpToForms(const QString& root, const QString& ending, int forms = 6) {
    // The first next() leaves the welcome page. The forms count fixes both the rows of the grid
    // and the length of the masks in the file, so Type must later be given exactly that many
    // pairs.
    wizard_.next();
    FillBasics();
    wizard_.next();
    wizard_.edtRoot->setText(root);
    wizard_.edtSuffix->setText(ending);
    wizard_.next();
    AddTense(QStringLiteral("Present"), QString::number(forms));
    wizard_.next();
  }
  // Finish on the last page; the written file parsed (its bytes are Windows-1252).
  pugi::xml_document Finish() {
    wizard_.next();
    EXPECT_EQ(wizard_.currentId(), Wizard::ReadyPage);
    wizard_.button(QWizard::FinishButton)->click();
    pugi::xml_document doc;
    QFile file(fileName_);
    // ASSERT macros can't be used in a function that returns a value, so the failure is recorded
    // by hand. Lookups in the empty document give empty nodes and strings, so the caller fails its
    // checks and doesn't crash.
    if (!file.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "no file";
      return doc;
    }
    // The raw bytes are kept because the parser hides the line ends, which one test checks.
    bytes_ = file.readAll();
    // The parser gets UTF-8 with the encoding named outright, since the declaration inside the
    // text still says Windows-1252.
    const std::string utf8 = Win1252ToUtf8(std::string_view(bytes_.constData(), bytes_.size()));
    const pugi::xml_parse_result r =
        doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    EXPECT_TRUE(r) << r.description();
    return doc;
  }
  // Gives the code items in file order as tense, mask, command and text, so that one comparison
  // covers both content and order. A missing attribute becomes an empty string, and a document
  // without a code node gives an empty list. The type attribute is left out.
  static std::vector<std::vector<std::string>> CodeItems(const pugi::xml_document& doc) {
    std::vector<std::vector<std::string>> items;
    for (const pugi::xml_node item :
         doc.select_node("/languages/language/words/verbs/code").node().children())
      items.push_back({item.attribute("tense").value(), item.attribute("mask").value(),
                       item.attribute("command").value(), item.text().get()});
    return items;
  }

  // Members are initialised in the order they are declared, so this line must stay above wizard_,
  // and dir_ above fileName_, whose path is built from it.
  const bool app_ = (EnsureApplication(), true);  // before any widget
  QTemporaryDir dir_;
  QString fileName_ = dir_.filePath(QStringLiteral("parlish.xml"));
  Wizard wizard_;
  std::vector<QString> prompts_;
  QByteArray bytes_;
};

TEST_F(LanguageExtensionWizard, NextFollowsWhatEachPageNeeds) {
  EXPECT_TRUE(NextEnabled());
  wizard_.next();
  ASSERT_EQ(wizard_.currentId(), Wizard::BasicsPage);
  EXPECT_FALSE(NextEnabled());
  FillBasics();
  EXPECT_TRUE(NextEnabled());
  // Only the name is required, and only it is marked.
  for (QLineEdit* e : {wizard_.edtSIL, wizard_.edtFamily, wizard_.edtFirstname, wizard_.edtLastName,
                       wizard_.edtEmail})
    e->clear();
  EXPECT_TRUE(NextEnabled());
  // Blanks alone don't count as a name.
  wizard_.edtLanguageName->setText(QStringLiteral("  "));
  EXPECT_FALSE(NextEnabled());
  wizard_.edtLanguageName->setText(QStringLiteral("Parlish"));
  EXPECT_TRUE(NextEnabled());
  const QList<QLabel*> labels = wizard_.page(Wizard::BasicsPage)->findChildren<QLabel*>();
  int marked = 0;
  // The star at the end of a label marks a required field, so one marked label matches the single
  // required entry.
  for (const QLabel* l : labels) marked += l->text().endsWith(QLatin1String(": *")) ? 1 : 0;
  EXPECT_EQ(marked, 1);
  // The description's hint is no text of its own.
  EXPECT_TRUE(wizard_.memDescription->toPlainText().isEmpty());
  EXPECT_EQ(wizard_.memDescription->placeholderText(), "Describe the language here...");
  wizard_.next();

  EXPECT_FALSE(NextEnabled());
  EXPECT_FALSE(wizard_.chkHeuristic->isEnabled());
  wizard_.edtSuffix->setText(QStringLiteral("er"));
  EXPECT_TRUE(wizard_.chkHeuristic->isEnabled());
  wizard_.chkHeuristic->setChecked(true);
  // Clearing the ending disables the box without unticking it, so its checked state alone doesn't
  // tell whether the option applies.
  wizard_.edtSuffix->clear();
  EXPECT_FALSE(wizard_.chkHeuristic->isEnabled());
  EXPECT_TRUE(wizard_.chkHeuristic->isChecked());  // the tick stays
  wizard_.edtRoot->setText(QStringLiteral("parl"));
  EXPECT_TRUE(NextEnabled());
  wizard_.next();

  ASSERT_EQ(wizard_.currentId(), Wizard::TensesPage);
  EXPECT_FALSE(NextEnabled());
  // The entry fields already hold a usable tense, yet Next is disabled: only tenses added to the
  // list count.
  EXPECT_EQ(wizard_.edtTenseName->text(), "Present");
  EXPECT_EQ(wizard_.edtNumberOfForms->text(), "6");
  for (QPushButton* b : {wizard_.btnRemoveTense, wizard_.btnMoveUp, wizard_.btnMoveDown})
    EXPECT_FALSE(b->isEnabled());
  AddTense(QStringLiteral("Present"), QStringLiteral("6"));
  AddTense(QStringLiteral("Past"), QStringLiteral("6"));
  AddTense(QStringLiteral("Future"), QStringLiteral("6"));
  EXPECT_TRUE(NextEnabled());

  // Move up and down keep the entry selected; Remove drops it.
  QTreeWidget* list = wizard_.lstTenses;
  // The order is Present, Past, Future. Two moves up give Future, Present, Past; the second click
  // works only because the selection moved with the entry. One move down gives Present, Future,
  // Past, and Remove then takes Future from the middle and leaves nothing selected.
  list->setCurrentItem(list->topLevelItem(2));
  EXPECT_TRUE(wizard_.btnMoveUp->isEnabled());
  EXPECT_FALSE(wizard_.btnMoveDown->isEnabled());
  wizard_.btnMoveUp->click();
  wizard_.btnMoveUp->click();
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Future");
  EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0);
  EXPECT_FALSE(wizard_.btnMoveUp->isEnabled());
  EXPECT_TRUE(wizard_.btnMoveDown->isEnabled());
  wizard_.btnMoveDown->click();
  EXPECT_EQ(list->topLevelItem(1)->text(0), "Future");
  wizard_.btnRemoveTense->click();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Present");
  EXPECT_EQ(list->topLevelItem(1)->text(0), "Past");
  EXPECT_FALSE(wizard_.btnRemoveTense->isEnabled());
  EXPECT_TRUE(prompts_.empty());
}

// A count of forms that is no number, not positive or beyond the grid's
// reach is refused with a message and adds nothing.
TEST_F(LanguageExtensionWizard, AddRefusesBadNumbersOfForms) {
  // 101 is one past the upper limit. The last assertion on prompts_ also shows that each refusal
  // gives one message, not several.
  for (const char* bad : {"0", "-2", "six", "1.5", "101"}) {
    AddTense(QStringLiteral("Present"), QString::fromLatin1(bad));
    EXPECT_EQ(wizard_.lstTenses->topLevelItemCount(), 0) << bad;
  }
  EXPECT_EQ(prompts_.size(), 5u);
  EXPECT_EQ(prompts_.front(),
            "The number of inflected forms must be a whole number from 1 to 100.");
  // An empty count is stopped earlier than a bad one: the button is disabled, so no message is
  // needed.
  wizard_.edtNumberOfForms->clear();
  EXPECT_FALSE(wizard_.btnAddTense->isEnabled());
  // Blanks around the number are accepted, and the list shows the plain number.
  AddTense(QStringLiteral("Present"), QStringLiteral(" 3 "));
  ASSERT_EQ(wizard_.lstTenses->topLevelItemCount(), 1);
  EXPECT_EQ(wizard_.lstTenses->topLevelItem(0)->text(1), "3");
}

TEST_F(LanguageExtensionWizard, TypedFormsSurviveGoingBack) {
  wizard_.next();
  FillBasics();
  wizard_.next();
  wizard_.edtRoot->setText(QStringLiteral("parl"));
  wizard_.next();
  AddTense(QStringLiteral("Present"), QStringLiteral("6"));
  AddTense(QStringLiteral("Past"), QStringLiteral("2"));
  wizard_.next();
  ASSERT_EQ(wizard_.formPages->count(), 2);
  EXPECT_EQ(wizard_.formPages->tabText(1), "Past");
  EXPECT_EQ(wizard_.FormGrid(0)->horizontalHeaderItem(0)->text(), "(Pronoun)");
  EXPECT_EQ(wizard_.FormGrid(0)->horizontalHeaderItem(1)->text(), "Inflected form");
  Type(0, kParler);
  // The second tense gets only two rows, so the two grids differ in size as well as in content.
  Type(1, {{"je", "parlai"}, {"tu", "parlas"}});

  // From the last page back: nothing is rebuilt.
  wizard_.next();
  wizard_.back();
  EXPECT_EQ(Typed(1, 1, 1), "parlas");

  // Back to the tenses: the first is removed, one is added; the forms of the
  // tense that is still there come back.
  wizard_.back();
  // Removing Present moves Past from index 1 to index 0, and Future becomes index 1. The forms
  // must follow the tense and not its position: kept by index, Past would show "parles" in its
  // second row where "parlas" is expected, and the new Future would take over forms typed for
  // another tense.
  wizard_.lstTenses->setCurrentItem(wizard_.lstTenses->topLevelItem(0));
  wizard_.btnRemoveTense->click();
  AddTense(QStringLiteral("Future"), QStringLiteral("1"));
  wizard_.next();
  ASSERT_EQ(wizard_.formPages->count(), 2);
  EXPECT_EQ(wizard_.formPages->tabText(0), "Past");
  EXPECT_EQ(Typed(0, 0, 0), "je");
  EXPECT_EQ(Typed(0, 1, 1), "parlas");
  EXPECT_EQ(Typed(1, 0, 1), "");
}

// The sample "parl" + "er": the ending becomes the classifying rule, every
// form a root rewrite, one code pair per form with its own mask.
TEST_F(LanguageExtensionWizard, SampleWithEndingWritesRootRewrites) {
  FillUpToForms(QStringLiteral("parl"), QStringLiteral("er"));
  // With the box ticked the verbs node has no heuristic attribute; the tests that leave it
  // unticked expect heuristic="no".
  wizard_.chkHeuristic->setChecked(true);
  Type(0, kParler);
  const pugi::xml_document doc = Finish();
  EXPECT_EQ(wizard_.SavedFileName, fileName_);
  EXPECT_FALSE(wizard_.isVisible());

  const pugi::xml_node verbs = doc.select_node("/languages/language/words/verbs").node();
  ASSERT_TRUE(verbs);
  EXPECT_FALSE(verbs.attribute("heuristic"));
  EXPECT_STREQ(verbs.attribute("published").value(), "yes");
  const pugi::xml_node rule = verbs.child("rules").child("check").child("rule");
  EXPECT_STREQ(rule.text().get(), "*{er:}");
  EXPECT_STREQ(rule.attribute("replace").value(), "1");
  EXPECT_STREQ(rule.attribute("resulttype").value(), "1");
  const pugi::xml_node tense = verbs.child("tenses").child("item");
  EXPECT_STREQ(tense.text().get(), "Present");
  EXPECT_STREQ(tense.attribute("id").value(), "0");
  EXPECT_STREQ(tense.attribute("forms").value(), "6");
  // The sample word is root and ending joined: "parl" + "er".
  EXPECT_STREQ(verbs.child("items").child("item").text().get(), "parler");
  EXPECT_STREQ(verbs.child("items").child("item").attribute("type").value(), "1");

  // Each row of the grid gives two items with the same mask, whose single 1 stands at the row's
  // position: first the pronoun with the tab mark, then the rewrite of the root. Row two, "tu" and
  // "parles", has mask 010000, and "parles" without "parl" leaves "es", hence *{:es}.
  const std::vector<std::vector<std::string>> expected = {
      {"0", "100000", "add", "je%tab%"},   {"0", "100000", "roottransducer", "*{:e}"},
      {"0", "010000", "add", "tu%tab%"},   {"0", "010000", "roottransducer", "*{:es}"},
      {"0", "001000", "add", "il%tab%"},   {"0", "001000", "roottransducer", "*{:e}"},
      {"0", "000100", "add", "nous%tab%"}, {"0", "000100", "roottransducer", "*{:ons}"},
      {"0", "000010", "add", "vous%tab%"}, {"0", "000010", "roottransducer", "*{:ez}"},
      {"0", "000001", "add", "ils%tab%"},  {"0", "000001", "roottransducer", "*{:ent}"},
  };
  EXPECT_EQ(CodeItems(doc), expected);
  EXPECT_STREQ(
      doc.select_node("/languages/language/info/status").node().attribute("percentage").value(),
      "1");
  EXPECT_TRUE(
      bytes_.startsWith("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n<languages>\r\n"));
  // The two checks belong together: the first rules out a CR doubled by newline translation on
  // writing, the second a bare LF.
  EXPECT_FALSE(bytes_.contains("\r\r")) << "lines end in CR LF once";
  EXPECT_EQ(bytes_.count('\n'), bytes_.count("\r\n"));
}

TEST_F(LanguageExtensionWizard, SampleWithoutEndingRewritesTheWholeWord) {
  FillUpToForms(QStringLiteral("parler"), QString(), 1);
  // With no ending there is no root to build on, so the rule names the whole word and the command
  // is transducer. "parler" and "parlons" share "parl", which leaves "er" to be replaced by "ons".
  // One form gives a mask of one digit.
  Type(0, {{"nous", "parlons"}});
  const pugi::xml_document doc = Finish();
  const pugi::xml_node verbs = doc.select_node("/languages/language/words/verbs").node();
  EXPECT_STREQ(verbs.attribute("heuristic").value(), "no");
  const pugi::xml_node rule = verbs.child("rules").child("check").child("rule");
  EXPECT_STREQ(rule.text().get(), "{parler:parler}");
  EXPECT_STREQ(rule.attribute("replace").value(), "0");
  const std::vector<std::vector<std::string>> expected = {{"0", "1", "add", "nous%tab%"},
                                                          {"0", "1", "transducer", "*{er:ons}"}};
  EXPECT_EQ(CodeItems(doc), expected);
}

// The whole file of a small language, line by line: template, indents, the
// empty line after each generated block.
TEST_F(LanguageExtensionWizard, FileFollowsTheTemplate) {
  FillUpToForms(QStringLiteral("parl"), QStringLiteral("er"), 2);
  wizard_.memDescription->setPlainText(QStringLiteral("Two lines\nof text"));
  // The blank second row keeps its place in the file: its pronoun item holds just %tab%, and its
  // form becomes {parl:}, which replaces the whole root with nothing.
  Type(0, {{"je", "parle"}, {"", ""}});
  const QString expected = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\n"
      "<languages>\n"
      "\t<file>\n"
      "\t\t<created format=\"dd.MM.yyyy\">5.3.2026</created>\n"
      "\t\t<modified format=\"dd.MM.yyyy\">5.3.2026</modified>\n"
      "\t\t<creator>\n"
      "\t\t\t<firstname>Ada</firstname>\n"
      "\t\t\t<lastname>Lovel</lastname>\n"
      "\t\t\t<email>ada@example.org</email>\n"
      "\t\t</creator>\n"
      "\t</file>\n"
      "\t<language>\n"
      "\t\t<info>\n"
      "\t\t\t<name>Parlish</name>\n"
      "\t\t\t<code>prl</code>\n"
      "\t\t\t<family>Romance</family>\n"
      "\t\t\t<created format=\"dd.MM.yyyy\">5.3.2026</created>\n"
      "\t\t\t<modified format=\"dd.MM.yyyy\">5.3.2026</modified>\n"
      "\t\t\t<status percentage=\"1\">Under construction</status>\n"
      "\t\t\t<parser>\n"
      "\t\t\t\t<name>TamlorXML</name>\n"
      "\t\t\t\t<version>\n"
      "\t\t\t\t\t<major>1</major>\n"
      "\t\t\t\t\t<minor>0</minor>\n"
      "\t\t\t\t\t<sub>1</sub>\n"
      "\t\t\t\t</version>\n"
      "\t\t\t</parser>\n"
      "\t\t\t<extrainfo>\n"
      "\t\t\t\t<item name=\"Comments\">Two lines\nof text</item>\n"
      "\t\t\t</extrainfo>\n"
      "\t\t</info>\n"
      "\t\t<words>\n"
      "\t\t\t<verbs heuristic=\"no\" published=\"yes\" id=\"0\" sign=\"V\">\n"
      "\t\t\t\t<tenses>\n"
      "\t\t\t\t\t<item id=\"0\" forms=\"2\">Present</item>\n"
      "\n"
      "\t\t\t\t</tenses>\n"
      "\t\t\t\t<rules>\n"
      "\t\t\t\t\t<check>\n"
      "\t\t\t\t\t\t<rule id=\"1\" resulttype=\"1\" replace=\"1\">*{er:}</rule>\n"
      "\t\t\t\t\t</check>\n"
      "\t\t\t\t</rules>\n"
      "\t\t\t\t<code>\n"
      "\t\t\t\t\t<item type=\"1\" tense=\"0\" mask=\"10\" command=\"add\">je%tab%</item>\n"
      "\t\t\t\t\t<item type=\"1\" tense=\"0\" mask=\"10\" command=\"roottransducer\">*{:e}</item>\n"
      "\t\t\t\t\t<item type=\"1\" tense=\"0\" mask=\"01\" command=\"add\">%tab%</item>\n"
      "\t\t\t\t\t<item type=\"1\" tense=\"0\" mask=\"01\" "
      "command=\"roottransducer\">{parl:}</item>\n"
      "\n"
      "\t\t\t\t</code>\n"
      "\t\t\t\t<items>\n"
      "\t\t\t\t\t<item type=\"1\">parler</item>\n"
      "\t\t\t\t</items>\n"
      "\t\t\t</verbs>\n"
      "\t\t</words>\n"
      "\t</language>\n"
      "</languages>\n");
  // The date is passed in, so the text doesn't depend on the day of the run. Splitting at CR LF
  // also proves the line ends: a bare LF, even inside the description, would join two lines and
  // change the count.
  const QStringList written =
      wizard_.LanguageExtensionText(QDate(2026, 3, 5)).split(QStringLiteral("\r\n"));
  const QStringList lines = expected.split(QLatin1Char('\n'));
  // Equal sizes keep the index below in range for both lists. The final line end gives an empty
  // last entry on both sides, so it is compared too.
  ASSERT_EQ(written.size(), lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    EXPECT_EQ(written[i].toStdString(), lines[i].toStdString());
}

// What a user types is written exactly: markup characters are escaped, and a
// text that reads like one of the file's placeholders stays as typed.
TEST_F(LanguageExtensionWizard, TypedTextIsKeptExactly) {
  wizard_.next();
  // Texts such as #VERB# and #CODE# would be filled in a second time if the values were put into
  // the template by one replacement after another.
  FillBasics(QStringLiteral("#VERB#"));
  const QString name = QStringLiteral("<new> & \"old\" 'x' #CODE# %root% {a/b} \u20ac");
  wizard_.edtLanguageName->setText(name);
  // With no code entered, one is made from the name. The name starts with "<new>", and the "<" is
  // passed over, which gives "new".
  wizard_.edtSIL->clear();
  wizard_.memDescription->setPlainText(QStringLiteral("Line one\n\t#TENSES# & <b>"));
  wizard_.next();
  wizard_.edtRoot->setText(QStringLiteral("a&b"));
  wizard_.edtSuffix->setText(QStringLiteral("<"));
  wizard_.next();
  AddTense(QStringLiteral("Now & then #RULES# / %tab%"), QStringLiteral("2"));
  wizard_.next();
  // Root "a&b" taken from "a&bc<" leaves "c<", and from "a&b\"" leaves the quote, so the split is
  // made on the typed characters and not on their escaped form.
  Type(0, {{"\"we\" <&", "a&bc<"}, {"you'", "a&b\""}});
  const pugi::xml_document doc = Finish();
  // The message is evaluated only when the assertion fails, and then there is a first prompt to
  // show.
  ASSERT_TRUE(prompts_.empty()) << prompts_.front().toStdString();
  const pugi::xml_node info = doc.select_node("/languages/language/info").node();
  EXPECT_EQ(QString::fromUtf8(info.child("name").text().get()), name);
  EXPECT_STREQ(info.child("family").text().get(), "#VERB#");
  EXPECT_STREQ(info.child("code").text().get(), "new") << "the name's first letters";
  // pugixml's default parsing turns CR LF into LF, so the description matches the single LF it was
  // typed with.
  EXPECT_EQ(QString::fromUtf8(info.child("extrainfo").child("item").text().get()),
            "Line one\n\t#TENSES# & <b>");
  const pugi::xml_node verbs = doc.select_node("/languages/language/words/verbs").node();
  EXPECT_STREQ(verbs.child("rules").child("check").child("rule").text().get(), "*{<:}");
  EXPECT_STREQ(verbs.child("tenses").child("item").text().get(), "Now & then #RULES# / %tab%");
  EXPECT_STREQ(verbs.child("items").child("item").text().get(), "a&b<");
  const std::vector<std::vector<std::string>> expected = {{"0", "10", "add", "\"we\" <&%tab%"},
                                                          {"0", "10", "roottransducer", "*{:c<}"},
                                                          {"0", "01", "add", "you'%tab%"},
                                                          {"0", "01", "roottransducer", "*{:\"}"}};
  EXPECT_EQ(CodeItems(doc), expected);
}

// Each character the file cannot hold in a field is refused with a message
// that names it, and the wizard stays on the page; nothing is written.
TEST_F(LanguageExtensionWizard, RefusesCharactersTheFileCannotHold) {
  using Kind = Wizard::FieldKind;
  // The member named is the wording by which the message must identify the refused character.
  struct Case {
    Kind kind;
    QString text, named;
  };
  std::vector<Case> cases;
  for (const char* c : {"/", ";", "#", "%", "{", "}", "(", ")", "[", "]", ":", "*", "?", "|", ">"})
    cases.push_back({Kind::Word, QStringLiteral("ab") + QLatin1String(c), QLatin1String(c)});
  // Pronouns refuse fewer characters than words: brackets, colon, asterisk, question mark and bar
  // stay allowed, so that "il (elle)" can be entered.
  for (const char* c : {"/", ";", "#", "%", "{", "}", ">"})
    cases.push_back({Kind::Pronoun, QLatin1String(c) + QStringLiteral("me"), QLatin1String(c)});
  // MultiLine is absent here because it keeps tabs and line breaks.
  for (const Kind k : {Kind::Line, Kind::Pronoun, Kind::Word}) {
    cases.push_back({k, QStringLiteral("a\tb"), QStringLiteral("TAB")});
    cases.push_back({k, QStringLiteral("a\nb"), QStringLiteral("line break")});
  }
  for (const Kind k : {Kind::Line, Kind::MultiLine, Kind::Pronoun, Kind::Word}) {
    cases.push_back({k, QStringLiteral("\u03c6ilo"), QStringLiteral("\"\u03c6\" (U+03C6)")});
    // This character takes two UTF-16 units in a QString, and the message must give the one code
    // point, not a half of the pair.
    cases.push_back({k, QStringLiteral("x\U0001F600"), QStringLiteral("U+1F600")});
    cases.push_back({k, QStringLiteral("a\x01"), QStringLiteral("control character")});
  }
  for (const Case& c : cases) {
    // The check is a static function, so it runs here without filling any page. It returns an
    // empty string for a text it accepts, and otherwise a message that starts with the field's
    // name.
    const QString m = Wizard::RefusedCharacter(c.text, c.kind, QStringLiteral("Field"));
    EXPECT_TRUE(m.startsWith("Field holds") && m.contains(c.named))
        << c.text.toStdString() << ": " << m.toStdString();
  }
  // What each kind keeps.
  EXPECT_EQ(Wizard::RefusedCharacter("a/b;c#d%e{f}(g)[h]:*?|", Kind::Line, "F"), "");
  EXPECT_EQ(Wizard::RefusedCharacter("a\r\n\tb #1 / {x}", Kind::MultiLine, "F"), "");
  EXPECT_EQ(Wizard::RefusedCharacter("il (elle): <x & 'y' *?", Kind::Pronoun, "F"), "");
  EXPECT_EQ(Wizard::RefusedCharacter(QString::fromUtf8("ça & <d'é\" \u20ac"), Kind::Word, "F"), "");

  // In the wizard: the page stays, the message names the character.
  wizard_.next();
  FillBasics();
  wizard_.edtFamily->setText(QStringLiteral("a\tb"));
  // A page's texts are checked when it is left with next(). Next is enabled in these cases, so the
  // message is what stops the user.
  wizard_.next();
  EXPECT_EQ(wizard_.currentId(), Wizard::BasicsPage);
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_TRUE(prompts_[0].startsWith("Language family holds a TAB")) << prompts_[0].toStdString();
  wizard_.edtFamily->setText(QStringLiteral("Romance"));
  wizard_.next();
  wizard_.edtRoot->setText(QStringLiteral("par*l"));
  wizard_.next();
  EXPECT_EQ(wizard_.currentId(), Wizard::SampleVerbPage);
  ASSERT_EQ(prompts_.size(), 2u);
  EXPECT_TRUE(prompts_[1].contains("Verb root holds the character \"*\""))
      << prompts_[1].toStdString();
  wizard_.edtRoot->setText(QStringLiteral("parl"));
  wizard_.next();
  // The tense name is checked by the Add button, before it reaches the list, and not on leaving
  // the page.
  AddTense(QStringLiteral("Pres\tent"), QStringLiteral("2"));
  EXPECT_EQ(wizard_.lstTenses->topLevelItemCount(), 0);
  ASSERT_EQ(prompts_.size(), 3u);
  EXPECT_TRUE(prompts_[2].startsWith("Tense name holds a TAB"));
  AddTense(QStringLiteral("Present"), QStringLiteral("2"));
  wizard_.next();
  Type(0, {{"je", "parle"}, {"tu", "parl/es"}});
  wizard_.next();
  EXPECT_EQ(wizard_.currentId(), Wizard::FormsPage);
  ASSERT_EQ(prompts_.size(), 4u);
  // The message counts rows from 1, so "parl/es" in row index 1 is form 2.
  EXPECT_TRUE(prompts_[3].startsWith("Inflected form 2 of Present holds the character \"/\""))
      << prompts_[3].toStdString();
  EXPECT_FALSE(QFile::exists(fileName_));
}

// The file the wizard writes loads in the XML library, and its rules give
// every verb of the sample's ending the sample's forms: only the ending
// changes, whatever letters the ending shares with the root. The texts hold
// every character the file keeps for the user.
TEST_F(LanguageExtensionWizard, WrittenFileLoadsAndConjugatesEveryVerbOfTheEnding) {
  fs::path registry = fs::path(dir_.path().toStdString()) / "classes";
  ScopedEnv env;
  // Set before Register and before any object is created, so that the registration made for this
  // test stays in the temporary folder.
  env.Set("TAMLOR_CLASS_REGISTRY", registry.string());
  ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8XML_SERVER_FILE).Register()));

  wizard_.next();
  FillBasics(QStringLiteral("#VERB# & <Fam> \"q\" 'a' %root% / {x} ;"));
  wizard_.edtLanguageName->setText(QStringLiteral("Kantish #CODE# & <b> \u20ac"));
  wizard_.edtSIL->setText(QStringLiteral("kan"));
  wizard_.memDescription->setPlainText(QStringLiteral("#CODE#\n%tab% / {a:b} & <i>"));
  wizard_.next();
  wizard_.edtRoot->setText(QStringLiteral("kant"));
  wizard_.edtSuffix->setText(QStringLiteral("ar"));
  wizard_.chkHeuristic->setChecked(true);
  wizard_.next();
  AddTense(QStringLiteral("Present & <now> #RULES# / %tab% {x}"), QStringLiteral("6"));
  wizard_.next();
  // Without "kant" these leave o, as, at, am, atis and isat. Put after "pel", they give the line
  // expected for "pelar" below.
  Type(0, {{"mi", "kanto"},
           {"vi", "kantas"},
           {"li (\"he\") <&'", "kantat"},
           {"ni", "kantam"},
           {"vu", "kantatis"},
           {"ili", "kantisat"}});
  Finish();
  ASSERT_TRUE(prompts_.empty()) << prompts_.front().toStdString();

  // Runs the forms tool inside the test process on the file just written. The language is picked
  // by "kan", the code typed above, and the tool's error text is shown if its status isn't 0.
  const auto forms = [this](const char* verb) {
    std::ostringstream out, err;
    const int status = RunLibraryForms(
        {"--library", "Selvan8xml.Languages", "--data", fileName_.toStdString(), "kan", verb}, out,
        err);
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
  };
  EXPECT_EQ(forms("pelar"),
            "\tPresent & <now> #RULES# / %tab% {x}\tmi pelo / vi pelas / li (\"he\") <&' pelat / "
            "ni pelam / vu pelatis / ili pelisat\n");
  EXPECT_NE(forms("kantar").find("li (\"he\") <&' kantat / ni kantam / vu kantatis / ili kantisat"),
            std::string::npos);
  // In "tatar" the root repeats letters that also occur in the ending and the forms. Only the
  // final "ar" may be cut, so "tat" + "atis" gives "tatatis".
  EXPECT_NE(forms("tatar").find("vu tatatis / ili tatisat"), std::string::npos);

  AutoObject root = AutoObject::Create("Selvan8xml.Languages");
  root.Put("stringdata", fileName_.toStdU16String());
  Variant xml;
  root.Call("GetXML", Variant::ByRef(&xml));
  // GetXML gives markup and not parsed text, so the name is searched for in its escaped form.
  EXPECT_NE(QString::fromStdU16String(xml.AsString()).indexOf("Kantish #CODE# &amp; &lt;b&gt;"), -1)
      << Utf16ToUtf8(xml.AsString());
}

TEST_F(LanguageExtensionWizard, CancelledSaveClosesWithoutFile) {
  FillUpToForms(QStringLiteral("parl"), QStringLiteral("er"), 1);
  wizard_.next();
  // Cleared only now, after the pages are filled, because the name is asked for at the click
  // below. With no file name left to test, the folder itself is checked for files.
  fileName_.clear();
  wizard_.button(QWizard::FinishButton)->click();
  EXPECT_FALSE(wizard_.isVisible());
  EXPECT_TRUE(wizard_.SavedFileName.isEmpty());
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LanguageExtensionWizard, FailedWriteIsReportedAndKeepsTheWizardOpen) {
  FillUpToForms(QStringLiteral("parl"), QStringLiteral("er"), 1);
  wizard_.next();
  // A missing folder makes the write fail for any user, while a read-only file might still be
  // writable for an administrator.
  fileName_ = dir_.filePath(QStringLiteral("no such folder/parlish.xml"));
  wizard_.button(QWizard::FinishButton)->click();
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_TRUE(prompts_[0].startsWith("Cannot write " + fileName_)) << prompts_[0].toStdString();
  EXPECT_TRUE(wizard_.isVisible());
  EXPECT_EQ(wizard_.currentId(), Wizard::ReadyPage);
  EXPECT_TRUE(wizard_.SavedFileName.isEmpty());
}

// "To Last Page" goes as far as the entered data allows, "To Start Page" back
// to the welcome page.
TEST_F(LanguageExtensionWizard, StartAndLastPageButtons) {
  wizard_.next();
  FillBasics();
  // No root is entered yet, so the jump stops at the first page that isn't complete. The next jump
  // stops at the tenses page, whose list is still empty.
  wizard_.button(QWizard::CustomButton2)->click();
  EXPECT_EQ(wizard_.currentId(), Wizard::SampleVerbPage);
  wizard_.edtRoot->setText(QStringLiteral("parl"));
  wizard_.button(QWizard::CustomButton2)->click();
  EXPECT_EQ(wizard_.currentId(), Wizard::TensesPage);
  AddTense(QStringLiteral("Present"), QStringLiteral("6"));
  wizard_.button(QWizard::CustomButton2)->click();
  EXPECT_EQ(wizard_.currentId(), Wizard::ReadyPage);
  // The grid exists although the forms page wasn't shown to the user: the jump prepares each page
  // on its way. Its cells are blank, which doesn't hold the wizard back.
  EXPECT_EQ(wizard_.formPages->count(), 1);
  wizard_.back();
  wizard_.button(QWizard::CustomButton1)->click();
  EXPECT_EQ(wizard_.currentId(), Wizard::WelcomePage);
  // QWizard's default cleanup on going back resets registered fields, so this makes sure that the
  // typed root survives the return to the start.
  EXPECT_EQ(wizard_.edtRoot->text(), "parl");
}

}  // namespace
}  // namespace tamlor
