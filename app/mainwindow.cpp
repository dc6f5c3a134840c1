/*
 * Builds the main window and steers the program between its language strip, verb frame and plug-in
 * tabs. The constructor makes the widgets and connects them, then TntFormCreate loads the settings
 * and StartUp prepares the folders, pages, languages and tabs in that order. From then on a
 * language choice arrives through LanguageChanged and a verb through WordConjugated; both pass it
 * by SetLanguage to the verb frame and the tab host. The frames share state_, which has to hold
 * the chosen language before these handlers read it. TntFormDestroy saves the settings before it
 * releases the language and the plug-ins.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/aboutbox.h"
#include "app/apperror.h"
#include "app/installfiles.h"
#include "app/languageextensionwizard.h"
#include "app/languageoptionsform.h"
#include "app/languagesframe.h"
#include "app/logo.h"
#include "app/optionsform.h"
#include "app/pagewriter.h"
#include "app/settings.h"
#include "app/statuswindow.h"
#include "app/tabhost.h"
#include "app/technicalinfo.h"
#include "app/viewtabsdialog.h"
#include "app/wordframe.h"
#include "platform/automation/registry.h"
#include "ui/browserframe.h"
#include "ui/helptopics.h"
#include "ui/languagexml.h"
#include "ui/prompter.h"
#include "ui/sysenv.h"

namespace tamlor {

// Qt separates the entries of a file filter by ";;" and offers the first one at the start, so the
// entry covering both file types stands first.
const char* const TTamlor8MainForm::kOpenFilter =
    "Any Tamlor language extension (*.xml *.vlx);;Tamlor XML language extension (*.xml);;"
    "Tamlor Visual Language Extension (*.vlx)";

// The order matters: the add-on folder is set before the verb frame is made, and every connection
// stands before TntFormCreate, so that whatever the frames signal during the start-up already
// reaches this window.
TTamlor8MainForm::TTamlor8MainForm(TProgramState& state, QWidget* parent)
    : QMainWindow(parent), state_(state) {
  setObjectName(QStringLiteral("Tamlor8MainForm"));
  resize(783, 540);
  // The page writer reads the add-on catalogue when the verb frame is made.
  if (state_.folders.addOn.isEmpty())
    state_.folders.addOn = GetDataFolder() + QStringLiteral("addon/");

  CreateActions();

  mainpanel = new QWidget(this);
  mainpanel->setObjectName(QStringLiteral("mainpanel"));
  auto* layout = new QVBoxLayout(mainpanel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnlLanguages = new QWidget(mainpanel);
  pnlLanguages->setObjectName(QStringLiteral("pnlLanguages"));
  auto* langLayout = new QVBoxLayout(pnlLanguages);
  langLayout->setContentsMargins(0, 0, 0, 0);
  languagesFrame = new TLanguagesFrame(state_, pnlLanguages);
  langLayout->addWidget(languagesFrame);
  // The strip has a fixed height taken from its frame; the heightChanged connection in
  // ConnectLanguagesFrame keeps it in step later.
  pnlLanguages->setFixedHeight(languagesFrame->height());
  layout->addWidget(pnlLanguages);
  pnlTabs = new QWidget(mainpanel);
  pnlTabs->setObjectName(QStringLiteral("pnlTabs"));
  auto* tabsLayout = new QVBoxLayout(pnlTabs);
  tabsLayout->setContentsMargins(0, 0, 0, 0);
  // The tab host: the fixed page first, plug-in tabs after it.
  pgcMediaTabs = new QTabWidget(pnlTabs);
  pgcMediaTabs->setObjectName(QStringLiteral("pgcMediaTabs"));
  wordFrame = new TWordFrame(state_, pgcMediaTabs);
  pgcMediaTabs->addTab(wordFrame, QStringLiteral("&Conjugations"));
  // The tabs stay hidden until LanguageChanged(true) shows them. FocusForTyping reads this same
  // flag to learn whether a language is in use.
  pgcMediaTabs->hide();
  TabHost = new TPluginTabHost(pgcMediaTabs, this);
  // Connected only after the verb page was added, because a QTabWidget reports a current-page
  // change for its first page, and after TabHost was made, because the handler uses it.
  connect(pgcMediaTabs, &QTabWidget::currentChanged, this,
          [this](int index) { RunGuarded(this, [=, this] { TabHost->TabChanged(index); }); });
  TabHost->OnLanguageAndVerb = [this](const QString& sil, const QString& verb) {
    RunGuarded(this, [&] { SwitchLanguageAndVerb(sil, verb); });
  };
  // A line from the page disappears after kStatusMessageTime, 4000 milliseconds. A line from the
  // tab host, below, has no time limit and stays until another message replaces it.
  wordFrame->pageBrowser->OnStatus = [this](const QString& line) {
    statusBar()->showMessage(line, kStatusMessageTime);
  };
  TabHost->OnTranslations = [this](const std::string& message) {
    RunGuarded(this, [&] { wordFrame->SetTranslations(message); });
  };
  TabHost->OnStatus = [this](const QString& line) {
    // InitForm is null except while the start-up runs, so plug-in messages reach the status window
    // only then.
    if (InitForm) InitForm->ShowStatus(line);
    statusBar()->showMessage(line);
  };
  tabsLayout->addWidget(pgcMediaTabs);
  startPage = new QTextBrowser(pnlTabs);
  startPage->setObjectName(QStringLiteral("startPage"));
  // The browser must not follow a clicked link by itself, or the welcome text would be replaced by
  // the link's target.
  startPage->setOpenLinks(false);
  tabsLayout->addWidget(startPage);
  layout->addWidget(pnlTabs, 1);
  // The window holds the language strip and the tabs, or, when the libraries
  // offer no language at all, a notice saying why and what to do.
  auto* central = new QWidget(this);
  auto* centralLayout = new QVBoxLayout(central);
  centralLayout->setContentsMargins(0, 0, 0, 0);
  centralLayout->addWidget(mainpanel, 1);
  lblNoLanguages = new QLabel(central);
  lblNoLanguages->setObjectName(QStringLiteral("lblNoLanguages"));
  lblNoLanguages->setWordWrap(true);
  lblNoLanguages->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblNoLanguages->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNoLanguages->setContentsMargins(16, 16, 16, 16);
  lblNoLanguages->hide();
  centralLayout->addWidget(lblNoLanguages, 1);
  setCentralWidget(central);
  statusBar()->setObjectName(QStringLiteral("TntStatusBar1"));
  ConnectLanguagesFrame();
  // The filter sees the combo's key presses before the combo does, which is how FocusForTyping can
  // tell a choice made by typing from one made by mouse.
  languagesFrame->cmbLanguages->installEventFilter(this);
  comboTypingDone_.setSingleShot(true);
  comboTypingDone_.setInterval(kComboTypingPause);
  // The timer moves the focus only if it is still in the combo; a user who has gone elsewhere in
  // the meantime is left there. By now keyInCombo_ has been cleared, so FocusForTyping does not
  // start the timer again.
  connect(&comboTypingDone_, &QTimer::timeout, this, [this] {
    if (focusWidget() == languagesFrame->cmbLanguages) FocusForTyping();
  });

  TntFormCreate();
}

// The clean-up runs in the destructor's body, while the child widgets still exist; QWidget's own
// destructor deletes them afterwards.
TTamlor8MainForm::~TTamlor8MainForm() { TntFormDestroy(); }

void TTamlor8MainForm::closeEvent(QCloseEvent* event) {
  CloseHelpWindows();
  QMainWindow::closeEvent(event);
}

void TTamlor8MainForm::CreateActions() {
  auto action = [this](const char* text, const char* name) {
    auto* a = new QAction(QString::fromLatin1(text), this);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  // Connects an action to a void method of the window, run inside RunGuarded. Handlers of another
  // shape, such as FileOpen1Execute, which returns bool, do not fit this pointer type and get a
  // lambda of their own.
  auto guarded = [this](QAction* a, void (TTamlor8MainForm::*handler)()) {
    connect(a, &QAction::triggered, this,
            [this, handler] { RunGuarded(this, [=, this] { (this->*handler)(); }); });
  };

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  actFileNew = action("&New", "Action1");
  actFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  guarded(actFileNew, &TTamlor8MainForm::Action1Execute);
  actFileOpen = action("&Open...", "FileOpen1");
  actFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(actFileOpen, &QAction::triggered, this,
          [this] { RunGuarded(this, [this] { FileOpen1Execute(); }); });
  actFileExit = action("E&xit", "FileExit1");
  connect(actFileExit, &QAction::triggered, this, &QWidget::close);
  file->addAction(actFileNew);
  file->addAction(actFileOpen);
  file->addSeparator();
  file->addAction(actFileExit);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  actPlugin = action("&Tabs...", "actPlugin");
  // Disabled until a language is chosen; LanguageChanged switches it from then on.
  actPlugin->setEnabled(false);
  guarded(actPlugin, &TTamlor8MainForm::actPluginExecute);
  view->addAction(actPlugin);

  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  actRefresh = action("&Refresh", "Action2");
  actRefresh->setShortcut(QKeySequence(Qt::Key_F5));
  connect(actRefresh, &QAction::triggered, this,
          [this] { RunGuarded(this, [this] { languagesFrame->Refresh(); }); });
  actToolsOptions = action("&Options...", "ToolsOptions1");
  guarded(actToolsOptions, &TTamlor8MainForm::ToolsOptions1Execute);
  actLanguageOptions = action("&Language Options...", "actLanguageOptions");
  guarded(actLanguageOptions, &TTamlor8MainForm::actLanguageOptionsExecute);
  tools->addAction(actRefresh);
  tools->addSeparator();
  tools->addAction(actToolsOptions);
  tools->addAction(actLanguageOptions);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  // The help is a set of pages opened in the desktop's browser: the contents,
  // the index, and a page of the pages that hold the words searched for.
  HelpContents = action("&Contents", "HelpContents");
  HelpIndex = action("&Index", "HelpIndex");
  HelpSearch = action("&Search", "HelpSearch");
  // The help folder is worked out at each click and not here, because StartUp fills in
  // folders.html only after the menus are made.
  connect(HelpContents, &QAction::triggered, this,
          [this] { ShowHelp(this, kHelpContents, HelpFolder(state_.folders.html)); });
  connect(HelpIndex, &QAction::triggered, this,
          [this] { ShowHelp(this, kHelpIndex, HelpFolder(state_.folders.html)); });
  connect(HelpSearch, &QAction::triggered, this,
          [this] { ShowHelpSearch(this, HelpFolder(state_.folders.html), AskHelpSearch); });
  HelpSendErrorReport = action("S&end Error Report", "HelpSendErrorReport");
  guarded(HelpSendErrorReport, &TTamlor8MainForm::HelpSendErrorReportExecute);
  HelpAbout = action("&About...", "HelpAbout");
  guarded(HelpAbout, &TTamlor8MainForm::HelpAboutExecute);
  help->addAction(HelpContents);
  help->addAction(HelpIndex);
  help->addAction(HelpSearch);
  help->addSeparator();
  help->addAction(HelpSendErrorReport);
  help->addSeparator();
  help->addAction(HelpAbout);
}

void TTamlor8MainForm::ConnectLanguagesFrame() {
  connect(languagesFrame, &TLanguagesFrame::languageListLoaded, this,
          [this](bool hasLanguages) { LanguageListLoaded(hasLanguages); });
  connect(languagesFrame, &TLanguagesFrame::languageChanged, this,
          [this](bool chosen) { LanguageChanged(chosen); });
  connect(languagesFrame, &TLanguagesFrame::heightChanged, pnlLanguages, &QWidget::setFixedHeight);
  // Runs inside the frame's button handler, whose guard reports an error.
  connect(languagesFrame, &TLanguagesFrame::extensionFileRequested, this,
          [this] { FileOpen1Execute(); });
}

// Shows either the working panel or the notice, so exactly one of the two takes up the window. The
// notice is written anew each time the list comes up empty.
void TTamlor8MainForm::LanguageListLoaded(bool hasLanguages) {
  mainpanel->setVisible(hasLanguages);
  lblNoLanguages->setVisible(!hasLanguages);
  if (hasLanguages) return;
  // The label shows rich text, so both paths are escaped. They go into one arg call, which fills
  // %1 and %2 together; with two calls, a "%2" inside the first path would be taken for a
  // placeholder.
  lblNoLanguages->setText(
      QStringLiteral("<h3>No language was found</h3>"
                     "<p>Tamlor found no core library offering a language. It looks for its "
                     "libraries in the class registry that comes with the program (the file "
                     "class-registry beside the program in the build tree, or "
                     "../lib/tamlor/class-registry of an installed tree), then in %1 and in "
                     "the system's tamlor/classes files, or in the one file that "
                     "TAMLOR_CLASS_REGISTRY names.</p>"
                     "<p>Build or install Tamlor with its core library (see README.md), then "
                     "delete the language list %2 (it is kept until it is deleted) and start "
                     "Tamlor again.</p>")
          .arg(QString::fromStdString(ClassRegistry::WritableFile().string()).toHtmlEscaped(),
               (state_.folders.data + QStringLiteral("tamlorlanguages.xml")).toHtmlEscaped()));
}

// Swaps the start page and the tabs. When a language is chosen, state_.language must already
// describe it, since its fields are handed on from here with an empty verb; the verb follows
// through WordConjugated once one is conjugated.
void TTamlor8MainForm::LanguageChanged(bool chosen) {
  pgcMediaTabs->setVisible(chosen);
  if (!chosen)
    startPage->setHtml(QStringLiteral("<h1>Welcome to Tamlor</h1>"
                                      "<p>Tamlor conjugates the verbs of many languages and "
                                      "finds the verb of any inflected form.</p>") +
                       StartHelpHtml(&state_.settings));
  startPage->setVisible(!chosen);
  actPlugin->setEnabled(chosen && PluginDialogAvailable());
  if (chosen)
    SetLanguage(state_.language.comobject, state_.language.comstring, state_.language.sil,
                QString());
  SetCaption();
  FocusForTyping();
}

void TTamlor8MainForm::FocusForTyping() {
  // Typing goes where it is meant: a verb once a language is shown, else the
  // choice of a language.
  QComboBox* combo = languagesFrame->cmbLanguages;
  // isHidden looks at the tabs' own flag, not at whether they are on the screen. It therefore
  // gives the right answer during the start-up too, when the main window has not been shown yet.
  if (pgcMediaTabs->isHidden() || !wordFrame->WordEdit->isEnabled()) {
    combo->setFocus();
    return;
  }
  // A name being typed into the closed combo ("Spanish") chooses a language
  // at its first letters: the focus moves once the user stops typing it.
  if (keyInCombo_) {
    // If the "S" of "Spanish" already selects a language, the focus stays in the combo and the
    // timer starts. Each further key restarts it in eventFilter, so the focus moves 1000
    // milliseconds after the last key and the remaining letters do not land in the verb field.
    comboTypingDone_.start();
    return;
  }
  wordFrame->WordEdit->setFocus();
}

bool TTamlor8MainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == languagesFrame->cmbLanguages && event->type() == QEvent::KeyPress) {
    // The combo handles the key right after this returns, before any timer.
    keyInCombo_ = true;
    // A zero timer fires when control is back in the event loop. The flag thus covers the whole
    // handling of this key, including a language change it causes, and no later mouse choice.
    QTimer::singleShot(0, this, [this] { keyInCombo_ = false; });
    // Only a running timer is restarted. Keys that have not led to a language change do not
    // schedule a move of the focus.
    if (comboTypingDone_.isActive()) comboTypingDone_.start();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TTamlor8MainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; the focus then stays where the user had it.
  if (!event->spontaneous()) FocusForTyping();
}

// Loads the settings, then runs StartUp under the status window. If StartUp throws, the error is
// shown and the window stays open in whatever state was reached, so code called later cannot count
// on the folders or a language being set.
void TTamlor8MainForm::TntFormCreate() {
  const QString vista = GetVistaFont();
  if (!vista.isEmpty()) {
    QFont f = font();
    f.setFamily(vista);
    setFont(f);
  }
  // Counted before any plug-in is loaded, so it covers just the tabs the window made itself; the
  // tab host needs the number before StartUp calls LoadPluginList.
  FixedTabCount = pgcMediaTabs->count();
  TabHost->FixedTabCount = FixedTabCount;
  QCoreApplication::setApplicationName(GetApplicationTitle());
  // The key has to be set before LoadSettings, and it contains the version key, so the settings
  // are kept under a version's own name.
  SetSettingsKey(QStringLiteral("\\Software\\Tamlor\\Tamlor\\") + GetVersionKey());
  LoadSettings(state_.settings);
  if (SettingsFile().isEmpty())
    Ask(this, {PromptKind::Warning, PromptButtons::Ok, QCoreApplication::applicationName(),
               QStringLiteral("There is no home folder (HOME is not set), so Tamlor neither reads "
                              "nor saves its settings in this session.")});

  InitForm = new TInitForm();
  InitForm->show();
  try {
    StartUp();
  } catch (const std::exception& e) {
    // The status window goes before the error is shown. Clearing the pointer makes the second
    // delete below harmless and stops OnStatus from using a deleted form.
    delete InitForm;
    InitForm = nullptr;
    ShowApplicationError(this, e);
  }
  delete InitForm;
  InitForm = nullptr;
  languagesFrame->btnMoreClick();
  FocusForTyping();
}

// Each step relies on the ones before it: the folders come first, then the files and style sheet
// written into them, then the languages, and last the tabs. An exception ends the sequence and is
// shown by TntFormCreate.
void TTamlor8MainForm::StartUp() {
  InitForm->ShowStatus(QStringLiteral("Set window"));
  move(state_.settings.windowLeft, state_.settings.windowTop);
  resize(state_.settings.windowWidth, state_.settings.windowHeight);

  InitForm->ShowStatus(QStringLiteral("Create directories"));
  TProgramFolders& folders = state_.folders;
  folders.data = GetDataFolder();
  OpenDialogFolder = GetPersonalFolder() + QStringLiteral("/Tamlor files/Language Extensions/");
  // mkpath also succeeds when the folder is already there, so only a real failure throws. The
  // "html/" below is joined on without a separator, so folders.data has to end with one.
  if (!QDir().mkpath(folders.data))
    throw std::runtime_error("Cannot create " + folders.data.toStdString());
  folders.html = folders.data + QStringLiteral("html/");
  if (!QDir().mkpath(folders.html))
    throw std::runtime_error("Cannot create " + folders.html.toStdString());
  InstallHtmlFiles(folders.html);
  InstallLogoPictures(folders.html);
  WriteStyleSheet(state_.settings, folders.html);
  wordFrame->SetHTMLFile(folders.html + ProcessFileName(QStringLiteral("verb.html")));
  wordFrame->pageBrowser->SetHelpFolder(HelpFolder(state_.folders.html));
  // These handlers are set before the languages are loaded, so that a verb or language reported
  // from then on is not lost.
  wordFrame->OnWordConjugated = [this](TWordFrame*, const QString& verb, int typeId) {
    WordConjugated(verb, typeId);
  };
  wordFrame->OnLanguageAndWordChosen = [this](TWordFrame*, const QString& sil,
                                              const QString& verb) {
    SwitchLanguageAndVerb(sil, verb);
  };
  wordFrame->ApplyFonts();

  InitForm->ShowStatus(QStringLiteral("Doing 1st time initializations"));
  languagesFrame->LoadSystemLanguages();
  // A language of an extension file comes back with its file, unless the
  // file stopped the last start: the note made before opening is still there.
  const QString extensionFile = state_.settings.comstring;
  bool reopening = false;
  if (!extensionFile.isEmpty() && QFileInfo::exists(extensionFile)) {
    // The note works over two starts. The first writes the file's name, opens the file and erases
    // the name at the end of the language step. If the program dies in between, the next start
    // finds the same name here, erases it, warns the user and skips the file.
    if (OpeningExtensionFile() == extensionFile) {
      SetOpeningExtensionFile({});
      Ask(this, {PromptKind::Warning, PromptButtons::Ok, QCoreApplication::applicationName(),
                 QStringLiteral("The language file %1 did not finish opening when Tamlor last "
                                "started, so it is not opened again now. Open it with File, Open "
                                "when you want it.")
                     .arg(extensionFile)});
    } else {
      // An empty result means the note was written; only then is there one to erase further down.
      // The file is opened either way.
      reopening = SetOpeningExtensionFile(extensionFile).isEmpty();
      QString why;
      try {
        if (!languagesFrame->OpenExtensionFile(extensionFile)) why = QStringLiteral("no language");
      } catch (const std::exception& e) {
        why = QString::fromStdString(e.what());
        // An exception may have come halfway through opening, so the system languages are loaded
        // again to give the strip a complete list.
        languagesFrame->LoadSystemLanguages();
      }
      if (!why.isEmpty())
        Ask(this, {PromptKind::Warning, PromptButtons::Ok, QCoreApplication::applicationName(),
                   QStringLiteral("The language file %1 could not be opened (%2). It is not opened "
                                  "at the next start; open it with File, Open when it is mended.")
                       .arg(extensionFile, why)});
    }
  }
  // The stored code is lowered before the search, as in SwitchLanguageAndVerb. If no listed
  // language has it, nothing is selected, but the frame's LanguageChanged below still runs.
  if (languagesFrame->SelectLanguageBySil(state_.settings.silcode.toLower()))
    languagesFrame->LanguageComboChange();
  languagesFrame->LanguageChanged();
  // Erased only after the language has been selected and announced, so a file that brings the
  // program down in those steps is also caught by the note.
  if (reopening) SetOpeningExtensionFile({});

  InitForm->ShowStatus(QStringLiteral("Loading tabs"));
  TabHost->LoadPluginList(state_.settings.plugins);
  // Tabs loaded after the language was reselected learn it now.
  if (!state_.language.sil.isEmpty())
    TabHost->SendLanguageChange(state_.language.comobject, state_.language.comstring,
                                state_.language.sil, state_.language.verb, state_.language.name);
}

void TTamlor8MainForm::TntFormDestroy() {
  // The settings keep the language in use and the tab list, so they are saved before either is let
  // go.
  state_.settings.plugins = TabHost->PluginListSetting();
  // The window comes back where the user left it (the normal bounds when it
  // is maximised or minimised).
  const bool normal = !(isMaximized() || isMinimized()) || !normalGeometry().isValid();
  // pos() and size() match the move() and resize() of StartUp. A maximised window whose normal
  // bounds are 783 by 540 is saved with those and not with the screen's size; if Qt knows no valid
  // normal bounds, the current ones are used.
  const QRect bounds = normal ? QRect(pos(), size()) : normalGeometry();
  state_.settings.windowLeft = bounds.x();
  state_.settings.windowTop = bounds.y();
  state_.settings.windowWidth = bounds.width();
  state_.settings.windowHeight = bounds.height();
  const QString saveError = SaveSettings(state_.settings, state_.language);
  if (!saveError.isEmpty())
    Ask(this,
        {PromptKind::Error, PromptButtons::Ok, QCoreApplication::applicationName(), saveError});
  languagesFrame->ClearLanguageList();
  // This runs inside the window's destructor, where an escaping exception would end the program
  // before the plug-ins are unloaded.
  try {
    state_.language.root.Reset();
  } catch (const std::exception&) {
    // A library that fails to let go of its root changes nothing here.
  }
  TabHost->UnloadPlugins();
}

// Tells the verb frame first and the tabs second. The language's name is not a parameter but is
// read from state_, so state_ must already describe the same language.
void TTamlor8MainForm::SetLanguage(const QString& comobject, const QString& comstring,
                                   const QString& sil, const QString& verb) {
  wordFrame->SetLanguage(comobject, comstring, sil, verb);
  TabHost->SendLanguageChange(comobject, comstring, sil, verb, state_.language.name);
}

void TTamlor8MainForm::SetCaption() {
  const TTamlorLanguage& l = state_.language;
  // Before a language is chosen (and after its file was closed) the window
  // is just the program's.
  if (l.sil.isEmpty() || l.name.isEmpty()) {
    setWindowTitle(QStringLiteral("Tamlor"));
    return;
  }
  // A comstring means the language came from a file, and the title then also shows that file's
  // name without its folder: "/home/me/my.vlx" appears as "my.vlx".
  if (!l.comstring.isEmpty()) {
    setWindowTitle(QString::asprintf(kCaptionFormat4, qUtf8Printable(GetVersionKey()),
                                     qUtf8Printable(QFileInfo(l.comstring).fileName()),
                                     qUtf8Printable(l.name), qUtf8Printable(l.verb)));
  } else {
    setWindowTitle(QString::asprintf(kCaptionFormat3, qUtf8Printable(GetVersionKey()),
                                     qUtf8Printable(l.name), qUtf8Printable(l.verb)));
  }
}

// The verb is stored in state_ before SetCaption, which reads it from there; the frame and the
// tabs receive it as an argument.
void TTamlor8MainForm::WordConjugated(const QString& verb, int) {
  SetLanguage(state_.language.comobject, state_.language.comstring, state_.language.sil, verb);
  state_.language.verb = verb;
  SetCaption();
}

// Tries the nearest source first: the language in use, then the strip's list, then the known
// languages in languages.xml. If none of them leads to the language, it returns without a message
// and leaves the verb field unchanged.
void TTamlor8MainForm::SwitchLanguageAndVerb(const QString& silIn, const QString& verb) {
  const QString sil = silIn.toLower();
  if (sil != state_.language.sil) {
    if (languagesFrame->SelectLanguageBySil(sil)) {
      languagesFrame->LanguageComboChange();
    } else {
      TLanguageXML store(state_.folders.data + QStringLiteral("languages.xml"));
      store.Select(sil);
      // Without a library's name the entry cannot lead to a language, so it counts as not found.
      if (store.NotFound() || store.GetComObject().isEmpty()) return;
      const QString file = store.GetComString();
      // An entry with a file needs that file opened. One without belongs to the system list, which
      // is loaded again because the strip may be showing the languages of an extension file.
      if (!file.isEmpty()) {
        if (!QFileInfo::exists(file)) return;
        if (!languagesFrame->OpenExtensionFile(file)) return;
      } else if (!languagesFrame->LoadSystemLanguages()) {
        return;
      }
      // The strip's list has just been replaced, so the code is looked up a second time before the
      // choice is carried out.
      if (!languagesFrame->SelectLanguageBySil(sil)) return;
      languagesFrame->LanguageComboChange();
    }
  }
  // With the language settled, the verb takes the same way as one typed by the user: into the
  // field, then the button's handler.
  wordFrame->WordEdit->setText(verb);
  wordFrame->Button1Click();
}

// True means that a file was chosen, even if it then could not be opened; FileOpen1Accept has told
// the user about that itself. False means the dialog was cancelled.
bool TTamlor8MainForm::FileOpen1Execute() {
  QString folder = OpenDialogFolder;
  if (!QDir(folder).exists()) {
    // A new user has no extension folder yet: start where the XML library
    // keeps its example language files.
    try {
      if (const auto record = ClassRegistry::Load().FindProgId("selvan8xml.languages")) {
        // The examples are looked for beside the library: a server file "/opt/lib/x.so" gives
        // "/opt/lib/selvan8xml". If that folder does not exist, the dialog keeps the folder it
        // had.
        const QString examples =
            QString::fromStdString((record->server.parent_path() / "selvan8xml").string());
        if (QDir(examples).exists()) folder = examples;
      }
    } catch (const std::exception&) {
      // An unreadable registry only costs the starting folder.
    }
  }
  QFileDialog dialog(this, QStringLiteral("Open"), folder, QString::fromLatin1(kOpenFilter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileOpen1Accept(dialog.selectedFiles().first());
  return true;
}

void TTamlor8MainForm::FileOpen1Accept(const QString& fileName) {
  if (languagesFrame->OpenExtensionFile(fileName)) {
    // A newly opened file starts with its first language. The change is carried out by a direct
    // call, because a combo box signals nothing when its index was 0 already.
    languagesFrame->cmbLanguages->setCurrentIndex(0);
    languagesFrame->LanguageComboChange();
    return;
  }
  // The languages listed before stay; the user learns what was wrong.
  Prompt p;
  p.kind = PromptKind::Error;
  p.caption = GetApplicationTitle();
  p.text = QStringLiteral("%1 could not be opened as a language extension file.\r\n%2")
               .arg(QDir::toNativeSeparators(fileName), languagesFrame->LastOpenError());
  Ask(this, p);
}

void TTamlor8MainForm::Action1Execute() {
  TLanguageExtensionWizardForm wizard(this);
  wizard.SetHelpFolder(HelpFolder(state_.folders.html));
  wizard.ExtensionFolder = OpenDialogFolder;
  wizard.exec();
  // An empty name means the wizard ended without saving, whatever way it was closed, so there is
  // nothing to offer.
  if (wizard.SavedFileName.isEmpty()) return;
  Prompt p;
  p.kind = PromptKind::Question;
  p.buttons = PromptButtons::YesNo;
  p.caption = windowTitle();
  p.text = QStringLiteral("The language was saved as %1.\nOpen it now?")
               .arg(QDir::toNativeSeparators(wizard.SavedFileName));
  // A Yes opens the file as File / Open does, with the same error message if it fails.
  if (Ask(this, p) == PromptAnswer::Yes) FileOpen1Accept(wizard.SavedFileName);
}

void TTamlor8MainForm::HelpSendErrorReportExecute() { WriteErrorReport(state_, QString(), 0); }

void TTamlor8MainForm::ToolsOptions1Execute() {
  TOptionsForm form(state_, this);
  if (form.exec() != QDialog::Accepted) return;
  // Every font applies at once: the list font to the lists, the table fonts
  // through a new style sheet to the page shown.
  wordFrame->ApplyFonts();
  // The folder is still empty if the start-up failed before making it; then there is no place for
  // a style sheet. Otherwise the sheet is written before the reload, so that the page picks up the
  // new fonts.
  if (!state_.folders.html.isEmpty()) {
    WriteStyleSheet(state_.settings, state_.folders.html);
    wordFrame->pageBrowser->Reload();
  }
  // The start page is built from the settings too, so it is made again. It is visible only while
  // no language is chosen, which is why false is the right argument.
  if (startPage->isVisible()) LanguageChanged(false);
}

void TTamlor8MainForm::actLanguageOptionsExecute() {
  TLanguageOptionsForm form(state_, this);
  form.exec();
}

void TTamlor8MainForm::actPluginExecute() {
  // The dialog works directly on the window's own tab host, so it must not outlive it; being modal
  // and local, it is gone when this returns.
  TPluginForm dialog(*TabHost, this);
  dialog.exec();
}

void TTamlor8MainForm::HelpAboutExecute() {
  Taboutbox box(state_, this);
  box.exec();
}

}  // namespace tamlor
