// The verb entry frame of the "&Conjugations" tab: the verb box with its
// button, the verb list of the current language and part of speech, the
// part-of-speech selector, the page viewer and the verb-type line. It binds to
// the language object of the chosen core library, conjugates through the
// library's active word, has the page writer write the page and shows it.
#pragma once

#include <QLocale>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "app/pagewriter.h"
#include "platform/automation/client.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QToolBar;
class QTreeView;

namespace tamlor {

class Tbrowserframe;
class TMorphology;
class TMyThread;
class TframeTranslations;
class TWordListModel;
struct TWordRecord;

class TWordFrame : public QWidget {
  Q_OBJECT
 public:
  explicit TWordFrame(TProgramState& state, QWidget* parent = nullptr);
  ~TWordFrame() override;

  void SetHTMLFile(const QString& fileName) { pageFile_ = fileName; }
  const QString& HTMLFile() const { return pageFile_; }

  // Binds the frame to the language and shows the verb's page (or the
  // word-selection page for an empty verb).
  void SetLanguage(const QString& comobject, const QString& comstring, const QString& sil,
                   const QString& verb);
  void SetPartOfSpeechIndex(int index);
  void CountWords();
  // Conjugates the text of the verb box.
  void Button1Click();
  void WritePage();
  void ApplyFonts();
  void ConjugateWord(const QString& name);
  void BrowserLink(const QString& link);
  // A "gettranslations" message of the translations tab: fills the
  // translations combo and selects its first item.
  void SetTranslations(const std::string& message);

  // The incremental search of the verb list (see wordsearch.h). StartSearch
  // stops the running search first; StopSearch ends it and applies its
  // result if it had not been applied yet.
  void StartSearch(const QString& text);
  void StopSearch();
  void SearchThreadDone();
  // The running or last search thread, null when none.
  TMyThread* SearchThread() const { return search_; }

  // Raised after every conjugation (and with an empty verb when a language is set).
  std::function<void(TWordFrame* sender, const QString& verb, int typeId)> OnWordConjugated;
  std::function<void(TWordFrame* sender, const QString& sil, const QString& verb)>
      OnLanguageAndWordChosen;
  std::function<void(TWordFrame* sender, const QString& text)> OnAction;
  std::function<void(TWordFrame* sender)> OnPartOfSpeechChanged;

  // The state the frame is bound to.
  const QString& Sil() const { return sil_; }
  int PartOfSpeechCount() const { return partOfSpeechCount_; }
  int PartOfSpeechIndex() const { return partOfSpeechIndex_; }
  const AutoObject& Language() const { return fvLanguage_; }
  const QLocale& ComparisonLocale() const { return locale_; }
  TPageWriter& PageWriter() { return pageWriter_; }
  TWordListModel* WordListModel() const { return model_; }

  // Form objects.
  QWidget* VerbPanel = nullptr;
  QGroupBox* EnterVerb = nullptr;
  QWidget* verbEntryPanel = nullptr;
  QLineEdit* WordEdit = nullptr;
  QPushButton* btnConjugate = nullptr;
  QTreeView* WordList = nullptr;
  QLabel* lblVerbCount = nullptr;
  TMorphology* morphologyBox = nullptr;
  QWidget* pagePanel = nullptr;
  QToolBar* partOfSpeechBar = nullptr;
  QComboBox* PartOfSpeechList = nullptr;
  TframeTranslations* translationsFrame = nullptr;
  QComboBox* cmbTranslations = nullptr;
  Tbrowserframe* pageBrowser = nullptr;
  QWidget* verbTypePanel = nullptr;
  QLabel* lblVerbType = nullptr;

 private:
  void PartOfSpeechListChange(int index);
  void WordListInitNode(int row, TWordRecord& record);
  void WordListFocusChanged(const QModelIndex& current);
  void ShowPage();
  void UpdateToolBar();
  void TranslationChosen(int index);
  AutoObject ActiveWord() const;
  // Puts name into the active word; true when the library lists it.
  static bool NameIsListed(const AutoObject& word, const QString& name);
  // True when name is the reflexive spelling of a listed verb of the same
  // type; name is the active word again afterwards.
  static bool ReflexiveOfListedVerb(const AutoObject& word, const QString& name, int typeId);
  AutoObject PartOfSpeech() const;

  TProgramState& state_;
  QString pageFile_;
  QString sil_;
  QString comobject_;
  QString comstring_;
  int languageIndex_ = -1;
  int partOfSpeechCount_ = 0;
  int partOfSpeechIndex_ = -1;
  bool listError_ = false;
  bool settingList_ = false;
  QAction* partOfSpeechAction_ = nullptr;
  AutoObject fvLanguage_;
  QLocale locale_;
  TPageWriter pageWriter_;
  TWordListModel* model_ = nullptr;
  TMyThread* search_ = nullptr;
  bool searchApplied_ = false;
  quint64 searchSerial_ = 0;
  QPalette listPalette_;
};

// The locale of a platform locale id made of a primary language, a
// sublanguage and a sort id (the id the libraries give for their languages);
// the default locale when the language is unknown.
QLocale LocaleFromLanguageId(int primary, int sublanguage, int sortId);

}  // namespace tamlor
