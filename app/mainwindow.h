// The main window: the menus, the language strip, the tab with the verb entry
// frame and the status bar. Its creation runs the program's start-up (with a
// status window); its destruction saves the settings.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <functional>

class QAction;
class QFileDialog;
class QLabel;
class QTabWidget;
class QTextBrowser;

namespace tamlor {

class TInitForm;
struct TProgramState;
class TLanguagesFrame;
class TPluginTabHost;
class TWordFrame;

// The main window works on the state it is given: its settings are loaded
// into it, its folders made in it and its language chosen in it; the frames
// and forms the window makes share it.
class TTamlor8MainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TTamlor8MainForm(TProgramState& state, QWidget* parent = nullptr);
  ~TTamlor8MainForm() override;

  // Hands the language and verb to the verb entry frame.
  void SetLanguage(const QString& comobject, const QString& comstring, const QString& sil,
                   const QString& verb);
  void SetCaption();
  void WordConjugated(const QString& verb, int typeId);
  // Selects a language by SIL code, opening what the code needs, and
  // conjugates the verb in it.
  void SwitchLanguageAndVerb(const QString& sil, const QString& verb);
  // The open dialog; true when a file was chosen (and opened).
  bool FileOpen1Execute();
  void FileOpen1Accept(const QString& fileName);
  // File / New: the language-extension wizard, run modally.
  void Action1Execute();
  void HelpSendErrorReportExecute();
  void HelpAboutExecute();
  // Tools / Options... and Tools / Language Options...
  void ToolsOptions1Execute();
  void actLanguageOptionsExecute();
  // Whether the dialog of "Tabs..." is part of the program yet.
  static bool PluginDialogAvailable() { return true; }
  // The "View tabs" dialog.
  void actPluginExecute();

  int FixedTabCount = 0;
  // Where the open dialog starts.
  QString OpenDialogFolder;

  // Form objects.
  QWidget* mainpanel = nullptr;
  QLabel* lblNoLanguages = nullptr;  // shown instead of mainpanel without languages
  QWidget* pnlLanguages = nullptr;
  TLanguagesFrame* languagesFrame = nullptr;
  QWidget* pnlTabs = nullptr;
  QTabWidget* pgcMediaTabs = nullptr;
  // Shown in the tabs' place until a language is chosen: how to start and
  // what a page's colours mean.
  QTextBrowser* startPage = nullptr;
  TWordFrame* wordFrame = nullptr;
  TPluginTabHost* TabHost = nullptr;  // the plug-in tabs of pgcMediaTabs
  TInitForm* InitForm = nullptr;      // only while the start-up runs

  QAction* actFileNew = nullptr;  // File / New
  QAction* actFileOpen = nullptr;
  QAction* actFileExit = nullptr;
  QAction* actPlugin = nullptr;
  QAction* actRefresh = nullptr;  // Tools / Refresh
  QAction* actToolsOptions = nullptr;
  QAction* actLanguageOptions = nullptr;
  QAction* HelpContents = nullptr;
  QAction* HelpIndex = nullptr;
  QAction* HelpSearch = nullptr;
  QAction* HelpSendErrorReport = nullptr;
  QAction* HelpAbout = nullptr;

  static const char* const kOpenFilter;
  // Asks Help > Search's words; a dialog unless a test answers.
  std::function<QString(QWidget*)> AskHelpSearch;
  // How long a status message (such as "Copied to the clipboard.") stays.
  static constexpr int kStatusMessageTime = 4000;

 protected:
  // Closing the main window closes the help window too.
  void closeEvent(QCloseEvent* event) override;
  // Showing the window puts the focus where typing is meant to go.
  void showEvent(QShowEvent* event) override;
  // Notes the keys typed into the language combo.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TProgramState& state_;

  void CreateActions();
  // Follows the language strip's signals.
  void ConnectLanguagesFrame();
  void LanguageListLoaded(bool hasLanguages);
  void FocusForTyping();

  // How long typing into the language combo pauses before the focus moves on.
  static constexpr int kComboTypingPause = 1000;
  bool keyInCombo_ = false;  // the language combo is handling a key press
  QTimer comboTypingDone_;   // moves the focus when typing into the combo stops
  void LanguageChanged(bool chosen);
  void TntFormCreate();
  void StartUp();
  void TntFormDestroy();
};

}  // namespace tamlor
