// The plug-in tabs: the control host, loading and unloading the test
// plug-ins, the order kept in the settings, the messages to the plug-ins and
// back, and the "View tabs" dialog; last the whole program with both.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/applethost.h"
#include "app/mainwindow.h"
#include "app/tabhost.h"
#include "app/viewtabsdialog.h"
#include "app/wordframe.h"
#include "messages/host_messages.h"
#include "platform/automation/server.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/common/test_plugins.h"

namespace tamlor {
namespace {

// What the test plug-ins received, in order, and forgets it.
QStringList TakeLog() {
  // The log lives in a property of the application object, so the plug-in libraries and the tests
  // share it without linking to each other, and it outlasts a single test.
  const QStringList log = qApp->property("tamlor.testtab.log").toStringList();
  qApp->setProperty("tamlor.testtab.log", QStringList());
  return log;
}

// The index counts loaded plug-ins from 0 and leaves out the built-in page, so it is not a tab
// index. at() throws for an index past the last plug-in.
QWidget* PluginWidget(TPluginTabHost& host, int index) {
  return host.PluginFrames.at(index)->appletHost->ControlWidget();
}

// This fills in the two fields and sends nothing. The reply goes out when btnSend is clicked or,
// with chkAnswer checked, when a message arrives. findChild goes by object name and gives null for
// an unknown one, so the names must match those in the test plug-in.
void Reply(QWidget* plugin, const QString& sil, const QString& verb) {
  plugin->findChild<QLineEdit*>("edtSil")->setText(sil);
  plugin->findChild<QLineEdit*>("edtVerb")->setText(verb);
}

class TabHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt cannot make a widget before the application object exists, so this comes before the tab
    // widget.
    EnsureApplication();
    ASSERT_TRUE(dir_.isValid());
    // The registry path has to be set before RegisterTestPlugin, so that the registration lands in
    // this test's temporary folder.
    env_.Set("TAMLOR_CLASS_REGISTRY", dir_.filePath("class-registry").toStdString());
    RegisterTestPlugin(kTestTab);  // the second one stays unregistered
    tabsOwner_ = std::make_unique<QTabWidget>();
    tabs_ = tabsOwner_.get();
    // The built-in page takes index 0, so the plug-in tabs in these tests start at index 1.
    tabs_->addTab(new QWidget, "&Conjugations");
    host_ = std::make_unique<TPluginTabHost>(tabs_);
    host_->Folders = {TestPluginFolder()};
    host_->OnStatus = [this](const QString& line) { status_ << line; };
    // Entries left by an earlier test are dropped here, because the application and its log are
    // shared by the whole run.
    TakeLog();
  }

  ScopedEnv env_;
  QTemporaryDir dir_;
  std::unique_ptr<QTabWidget> tabsOwner_;
  QTabWidget* tabs_ = nullptr;
  std::unique_ptr<TPluginTabHost> host_;  // goes before the tabs
  QStringList status_;
};

TEST_F(TabHostTest, ControlHostFindsTheClassAndSaysWhatIsMissing) {
  TpsvAppletHost h;
  h.SetFolder(TestPluginFolder());
  h.SetFileName("TamlorTestTab");  // the default extension is added
  EXPECT_EQ(h.FileName(), "TamlorTestTab.so");
  EXPECT_EQ(h.GUID(), "{2D7A95C1-6B3E-4F08-A1C4-58E3B0D9F611}");
  h.SetActive(true);
  ASSERT_TRUE(h.Active());
  EXPECT_NE(h.ControlWidget(), nullptr);
  // The file name is fixed while the control is active; a change is refused with an exception.
  EXPECT_THROW(h.SetFileName("Other.so"), std::runtime_error);
  try {
    h.GetDispIDOfName("Nothing");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Method Nothing not supporrted");
  }
  EXPECT_EQ(h.GetDispIDOfName("setmessage"), 18);
  // Deactivating gives up the control, so a widget pointer taken before this line must not be used
  // after it.
  h.SetActive(false);
  EXPECT_EQ(h.ControlWidget(), nullptr);

  struct Case {
    QString folder, file, message;
  };
  // The slash is part of the folder because the expected text for Missing.so quotes the folder
  // with it.
  const QString folder = dir_.path() + "/";
  // The cases stop at different points: the file is absent, the file is there but its class is not
  // registered, and no file name was given at all.
  const Case cases[] = {
      {folder, "Missing.so", "File Missing.so not exists in " + folder},
      {TestPluginFolder(), kTestTab2, "Applet not registered"},
      {folder, "", "File name missing"},
  };
  // A fresh host for each case keeps a failed activation from influencing the next one.
  for (const Case& c : cases) {
    TpsvAppletHost host;
    host.SetFolder(c.folder);
    host.SetFileName(c.file);
    try {
      host.SetActive(true);
      ADD_FAILURE() << c.message.toStdString();
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(QString::fromStdString(e.what()), c.message);
    }
    EXPECT_FALSE(host.Active());
  }
}

TEST_F(TabHostTest, FailedPluginLeavesNoTabAndTheOthersLoad) {
  // Only the first test plug-in is registered (SetUp).
  host_->LoadPluginList("TamlorTestTab.so\r\nTamlorTestTab2.so\r\nGone.so\r\n");
  // Of the three names one gives a frame, so the tab widget holds the built-in page and one more,
  // two in all.
  ASSERT_EQ(host_->PluginFrames.size(), 1u);
  EXPECT_EQ(tabs_->count(), 2);
  EXPECT_EQ(tabs_->tabText(1), "&Test tab");
  EXPECT_FALSE(tabs_->tabIcon(1).isNull());
  EXPECT_EQ(tabs_->tabToolTip(1), "This plugin lists the messages it receives.");
  // The missing file is skipped silently; the unregistered one says why.
  EXPECT_EQ(status_,
            QStringList{"The tab of TamlorTestTab2.so was not loaded: Applet not registered"});
}

// Whether a file of that path is mapped into this process.
bool Mapped(const QString& path) {
  // On Linux this file lists the mapped regions of the process with the paths behind them, so a
  // loaded library shows up under its full path.
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(path.toUtf8());
}

TEST_F(TabHostTest, OnlyTheFileTheRegistryNamesIsLoaded) {
  // A file planted under a registered plug-in's name in a folder searched
  // first, and an unregistered one: neither is loaded, so no code of theirs runs.
  QTemporaryDir planted;
  // The copy has the file name of the registered plug-in but the content of the other one and a
  // different path. Name and path therefore disagree, which is what the host has to notice.
  ASSERT_TRUE(QFile::copy(TestPluginFolder() + kTestTab2, planted.filePath(kTestTab)));
  // The planted folder comes first, so a search by name meets the copy before the real file. The
  // host does not go on to the second folder after refusing it: no frame appears, and the two
  // names give two status lines.
  host_->Folders = {planted.path() + "/", TestPluginFolder()};
  host_->LoadPluginList(QStringLiteral("%1\r\n%2\r\n").arg(kTestTab, kTestTab2));
  EXPECT_TRUE(host_->PluginFrames.empty());
  EXPECT_EQ(status_.size(), 2);
  EXPECT_FALSE(Mapped(planted.filePath(kTestTab)));
  // The map covers the whole process, so a library kept loaded by anything earlier in the run
  // would show here too.
  EXPECT_FALSE(Mapped(TestPluginFolder() + kTestTab2));
  TpsvAppletHost h;
  h.SetFolder(planted.path());
  h.SetFileName(kTestTab);
  // The same rule holds for a single control host: a file the registry does not name has no class
  // id, and activating it throws before the library is mapped.
  EXPECT_EQ(h.GUID(), "");
  EXPECT_THROW(h.SetActive(true), std::runtime_error);
  EXPECT_FALSE(Mapped(planted.filePath(kTestTab)));
}

TEST_F(TabHostTest, SettingKeepsTheTabOrderAndAcceptsOnlyFileNames) {
  RegisterTestPlugin(kTestTab2);
  const QString setting = "TamlorTestTab.so\r\nTamlorTestTab2.so\r\n";  // last tab first
  // The two added entries contain slashes. They are dropped without a status line, and the
  // plug-ins named before them still load.
  host_->LoadPluginList(setting + "../TamlorTestTab.so\n/etc/passwd\n");
  ASSERT_EQ(tabs_->count(), 3);
  EXPECT_EQ(tabs_->tabText(1), "Second test tab");
  EXPECT_EQ(tabs_->tabText(2), "&Test tab");
  // The setting is rebuilt from the loaded tabs, so the refused entries are gone from it while the
  // order of the others is kept.
  EXPECT_EQ(host_->PluginListSetting(), setting);
  EXPECT_TRUE(status_.isEmpty());

  // The tab widget is declared before its host so that the host is destroyed first.
  QTabWidget otherTabs;
  TPluginTabHost again(&otherTabs);
  again.Folders = host_->Folders;
  // A round trip must not turn the order around, which would happen if reading and writing ran
  // through the tabs in the same direction.
  again.LoadPluginList(host_->PluginListSetting());
  EXPECT_EQ(again.PluginListSetting(), setting);

  host_->UnloadPlugins();
  EXPECT_EQ(tabs_->count(), 1);
  EXPECT_TRUE(host_->PluginFrames.empty());
  // With no plug-ins loaded the call leaves the caller's list as it was; it does not clear it
  // first.
  QStringList names{"kept"};
  host_->GetPluginFileNames(names);
  EXPECT_EQ(names, QStringList{"kept"});
}

TEST_F(TabHostTest, LanguageChangeReachesEveryPluginInTabOrderThenTheVisibleOne) {
  RegisterTestPlugin(kTestTab2);
  host_->LoadPluginList("TamlorTestTab.so\r\nTamlorTestTab2.so\r\n");
  // Whatever loading may have logged is dropped, so the next check sees the language change alone.
  TakeLog();
  // Cyrillic letters show that the verb survives the way into the message and out again in the
  // plug-in.
  const QString verb = QString::fromUtf16(u"\u0447\u0438\u0442\u0430\u0442\u044C");
  // TamlorTestTab2 stands on tab 1 and is told first, although the setting names it last. The
  // built-in page is in front, so no "selecttab" follows.
  host_->SendLanguageChange("selvan8.languages", "", "rus", verb, "Russian");
  EXPECT_EQ(TakeLog(),
            (QStringList{
                "TamlorTestTab2 languagechange rus " + verb + " selvan8.languages Russian",
                "TamlorTestTab languagechange rus " + verb + " selvan8.languages Russian",
            }));
  tabs_->setCurrentIndex(2);
  // In this fixture changing the current page does not reach the host by itself, so the test
  // reports it. Tab 2 belongs to TamlorTestTab, and that plug-in alone is told.
  host_->TabChanged(2);
  EXPECT_EQ(TakeLog(), QStringList{"TamlorTestTab selecttab"});
  host_->SendLanguageChange("c", "", "eng", "go", "English");
  EXPECT_EQ(TakeLog(), (QStringList{"TamlorTestTab2 languagechange eng go c English",
                                    "TamlorTestTab languagechange eng go c English",
                                    "TamlorTestTab selecttab"}));
  // Two plug-ins are loaded, so indexes 0 and 1 are valid and 2 is the first one out of range.
  EXPECT_THROW(host_->SendToPlugins(ComposeSelectTab(""), 2), std::out_of_range);
}

TEST_F(TabHostTest, RepliesDuringADeliveryAreQueued) {
  host_->LoadPluginList("TamlorTestTab.so\r\n");
  std::vector<QString> switched;
  // The callback captures a local by reference while the host belongs to the fixture, so no
  // message may be delivered after the test body has returned.
  host_->OnLanguageAndVerb = [&](const QString& sil, const QString& verb) {
    switched.push_back(sil + " " + verb);
    // The real host conjugates, which tells the plug-ins again.
    host_->SendLanguageChange("c", "", sil, verb, "");
  };
  QWidget* plugin = PluginWidget(*host_, 0);
  Reply(plugin, "fin", "olla");
  // A reply outside any delivery is handled at once.
  plugin->findChild<QPushButton*>("btnSend")->click();
  EXPECT_EQ(switched, std::vector<QString>{"fin olla"});

  // From here on the plug-in answers from inside the delivery of a language change, while the host
  // is still sending.
  plugin->findChild<QCheckBox*>("chkAnswer")->setChecked(true);
  Reply(plugin, "swe", "vara");
  TakeLog();
  // The send of "eng be" brings the answer "swe vara" before it returns. The answer waits in the
  // queue, so the callback has still run once.
  host_->SendLanguageChange("c", "", "eng", "be", "");
  EXPECT_EQ(switched.size(), 1u) << "the reply was handled inside the delivery";
  EXPECT_EQ(host_->PendingCount(), 1u);
  // The event loop takes the waiting answer. The callback then sends "swe vara", which is why the
  // log shows the change to "eng" first and the one to "swe" after it.
  QApplication::processEvents();
  EXPECT_EQ(switched, (std::vector<QString>{"fin olla", "swe vara"}));
  EXPECT_EQ(TakeLog(), (QStringList{"TamlorTestTab languagechange eng be c ",
                                    "TamlorTestTab languagechange swe vara c "}));
}

TEST_F(TabHostTest, MessagesFromPluginsAreReadByCountAndCheckedFirst) {
  std::vector<QString> switched;
  std::vector<std::string> translations;
  host_->OnLanguageAndVerb = [&](const QString& sil, const QString& verb) {
    switched.push_back(sil + " " + verb);
  };
  host_->OnTranslations = [&](const std::string& m) { translations.push_back(m); };
  const std::string change = ComposeLanguageChange("Translations", "", "", u"fin", u"olla", u"");
  const std::string buffer = change + "garbage that is not read";
  // The view ends before the extra text, so the host must go by the length given and not look for
  // a terminator in the buffer.
  host_->Receive(std::string_view(buffer.data(), change.size()));
  host_->Receive(ComposeLanguageChange("", "", "", u"eng", u"x", u""));  // no sender: ignored
  host_->Receive("<message type=\"selecttab\" sender=\"p\"/>");          // nothing to do
  const std::string tr = "<message type=\"gettranslations\" sender=\"Translations\"></message>";
  // Here the length includes the terminating null character, and the callback still has to get the
  // text without it.
  host_->Receive(std::string_view(tr.c_str(), tr.size() + 1));
  host_->Receive("<message");
  EXPECT_EQ(switched, std::vector<QString>{"fin olla"});
  EXPECT_EQ(translations, std::vector<std::string>{tr});
  // The unfinished message is reported and does not throw. The ignored ones leave no status line.
  ASSERT_EQ(status_.size(), 1);
  EXPECT_TRUE(status_[0].startsWith("A message from a plug-in was not understood"))
      << status_[0].toStdString();
}

TEST_F(TabHostTest, ViewTabsListsThePluginsAndRebuildsTheTabs) {
  RegisterTestPlugin(kTestTab2);
  host_->LoadPluginList("TamlorTestTab2.so\r\n");
  TPluginForm dialog(*host_);
  EXPECT_EQ(dialog.windowTitle(), "View tabs");
  QListWidget* list = dialog.chkPluginList;
  // The list shows the plug-ins found in the folders, loaded or not; the check mark tells which
  // are loaded.
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "TamlorTestTab.so");
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
  list->setCurrentRow(0);
  // The description can be read for a plug-in that has no tab yet.
  EXPECT_EQ(dialog.memInfo->toPlainText(), "This plugin lists the messages it receives.");
  list->item(0)->setCheckState(Qt::Checked);
  // The tabs are rebuilt in the order of the list, so row 0 becomes tab 1.
  dialog.btnOK->click();
  ASSERT_EQ(tabs_->count(), 3);
  EXPECT_EQ(tabs_->tabText(1), "&Test tab");
  EXPECT_EQ(tabs_->tabText(2), "Second test tab");
}

class PluginMainWindowTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_EQ(ServerLibrary::Load(TAMLOR_FAKECONJ).Register(), S_OK);
    RegisterTestPlugin(kTestTab);
    RegisterTestPlugin(kTestTab2);
    // The main window makes its own host, so the plug-in folder is passed through the environment
    // and has to be set before a form is built.
    env_.Set("TAMLOR_PLUGIN_PATH", TestPluginFolder().toStdString());
    TakeLog();
  }
};

TEST_F(PluginMainWindowTest, PluginTabsFollowTheProgramAndComeBackAfterARestart) {
  {
    // The form lives in its own block so that it is gone before the second one starts and has to
    // rely on what was saved.
    TTamlor8MainForm form(state_);
    EXPECT_EQ(form.pgcMediaTabs->count(), 1);
    ChooseLanguage(form, "spa");
    EXPECT_TRUE(form.actPlugin->isEnabled());
    {
      TPluginForm dialog(*form.TabHost, &form);
      for (int row = 0; row < dialog.chkPluginList->count(); ++row)
        dialog.chkPluginList->item(row)->setCheckState(Qt::Checked);
      dialog.btnOK->click();
    }
    ASSERT_EQ(form.pgcMediaTabs->count(), 3);
    EXPECT_TRUE(TakeLog().isEmpty()) << "loading sends no language change";

    // In the whole program changing the page is enough to send "selecttab"; the test does not call
    // TabChanged itself.
    form.pgcMediaTabs->setCurrentIndex(2);
    EXPECT_EQ(TakeLog(), QStringList{"TamlorTestTab2 selecttab"});
    TypeAndEnter(form, "tener");
    EXPECT_EQ(TakeLog(),
              (QStringList{
                  QString::fromUtf8(
                      "TamlorTestTab languagechange spa tener selvan8fakeconj.Languages Español"),
                  QString::fromUtf8(
                      "TamlorTestTab2 languagechange spa tener selvan8fakeconj.Languages Español"),
                  "TamlorTestTab2 selecttab"}));

    // A reply of a plug-in switches the language and conjugates.
    QWidget* plugin = PluginWidget(*form.TabHost, 0);
    // The code is given in capitals and arrives in the program's state as "frn".
    Reply(plugin, "FRN", "finir");
    plugin->findChild<QPushButton*>("btnSend")->click();
    EXPECT_EQ(state_.language.sil, "frn");
    EXPECT_TRUE(ReadPage().contains("Page of finir"));
    EXPECT_EQ(form.wordFrame->WordEdit->text(), "finir");
  }
  TakeLog();
  // Emptying the language in memory makes the new form take it from the saved settings. The verb
  // does not come back, which leaves two blanks after "frn" in the expected lines.
  state_.language = TTamlorLanguage();
  TTamlor8MainForm again(state_);
  ASSERT_EQ(again.pgcMediaTabs->count(), 3);
  EXPECT_EQ(again.pgcMediaTabs->tabText(1), "&Test tab");
  EXPECT_EQ(again.pgcMediaTabs->tabText(2), "Second test tab");
  // The tabs loaded at start learn the language the program came back with.
  EXPECT_EQ(TakeLog(),
            (QStringList{"TamlorTestTab languagechange frn  selvan8fakeconj.Languages French",
                         "TamlorTestTab2 languagechange frn  selvan8fakeconj.Languages French"}));
  EXPECT_TRUE(prompts_.empty());
}

}  // namespace
}  // namespace tamlor
