// The language strip at the top of the main window: the language combo, the
// filter by what a language offers, and the opening and closing of
// language-extension files. It owns the choice of the current language: it
// fills the language in use of the program state it is given and holds the
// one root object of the chosen core library. It drives no widget outside itself: what its owner
// (the main window) should follow it tells through its signals.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace tamlor {

struct TProgramState;

// One language of the combo.
struct TLanguageListItem {
  QString comobject;  // the library's ProgID
  QString string;     // the library's stringdata: the extension file, or empty
  QString text;       // the language name shown
  QString sil;        // lower-case SIL code
  int index = -1;     // position in the library's own list
  int info = 0;       // 0 nothing, 1 information, 2 conjugation
};

class TLanguagesFrame : public QWidget {
  Q_OBJECT
 public:
  explicit TLanguagesFrame(TProgramState& state, QWidget* parent = nullptr);

  void ClearLanguageList();
  void AddLanguageItem(const TLanguageListItem& item);
  void FillLanguageList(const std::string& document);
  bool LoadSystemLanguages();
  // Opens an extension file: its languages replace the list. False when the
  // file offers no language or cannot be read; the list then stays as it was
  // and LastOpenError says why.
  bool OpenExtensionFile(const QString& fileName);
  const QString& LastOpenError() const { return lastOpenError_; }
  void CloseExtensionFile();
  bool ReleaseLanguage();
  // An open extension file is read again; the system languages are built
  // again from the registered libraries.
  void Refresh();
  bool SelectLanguageBySil(const QString& sil);
  void LanguageComboChange();
  void LanguageChanged();

  void btnMoreClick();
  void radLanguageFilterClick();
  void btnOpenCloseClick();

  // The record of a combo row (rows are in display order); null when out of range.
  const TLanguageListItem* Item(int row) const;
  int ItemCount() const { return static_cast<int>(items_.size()); }
  const QString& ExtensionFile() const { return extensionFile_; }
  // The chosen filter item: -1 none, 0 all, 1 information, 2 conjugation.
  int FilterIndex() const;
  void SetFilterIndex(int index);

  // Form objects.
  QToolBar* tbrMain = nullptr;
  QLabel* lblLanguage = nullptr;  // "Language:" before the combo
  QComboBox* cmbLanguages = nullptr;
  QToolButton* btnMore = nullptr;
  QGroupBox* grpLanguages = nullptr;
  QGroupBox* radLanguageFilter = nullptr;
  QButtonGroup* filterButtons = nullptr;
  QGroupBox* grpLanguageExtensions = nullptr;
  QPushButton* btnOpenClose = nullptr;

 signals:
  // The system language list was loaded; hasLanguages is false when the
  // registered libraries offer none.
  void languageListLoaded(bool hasLanguages);
  // The language, the list or the extension file changed; chosen is true when
  // the list has languages and a library's root object is held
  // (the state's language tells which).
  void languageChanged(bool chosen);
  // The frame showed or hid its options and has a new height.
  void heightChanged(int height);
  // "Open..." was pressed: the owner asks for an extension file and opens it
  // with OpenExtensionFile.
  void extensionFileRequested();

 private:
  bool LoadSystemLanguagesFrom(bool rebuild);
  void UpdateHeight();
  int GroupHeight() const;

  TProgramState& state_;
  std::vector<TLanguageListItem> items_;  // in display order, as the combo's rows
  std::string document_;
  QString extensionFile_;
  QString lastOpenError_;
};

}  // namespace tamlor
