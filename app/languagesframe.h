// The language strip at the top of the main window: the language combo, the
// filter by what a language offers, and the opening and closing of
// language-extension files. It owns the choice of the current language: it
// fills SelectedLanguage, holds the one root object of the chosen core
// library and tells the main window when the language changed.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace tamlor {

class TTamlor8MainForm;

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
  explicit TLanguagesFrame(QWidget* parent = nullptr);

  // The main window whose panels, tabs and caption the frame keeps up to date.
  void SetMainForm(TTamlor8MainForm* form) { mainForm_ = form; }

  void ClearLanguageList();
  void AddLanguageItem(const TLanguageListItem& item);
  void FillLanguageList(const std::string& document);
  bool LoadSystemLanguages();
  bool OpenExtensionFile(const QString& fileName);
  void CloseExtensionFile();
  bool ReleaseLanguage();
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
  QComboBox* cmbLanguages = nullptr;
  QToolButton* btnMore = nullptr;
  QGroupBox* grpLanguages = nullptr;
  QGroupBox* radLanguageFilter = nullptr;
  QButtonGroup* filterButtons = nullptr;
  QGroupBox* grpLanguageExtensions = nullptr;
  QPushButton* btnOpenClose = nullptr;

 private:
  void UpdateHeight();

  TTamlor8MainForm* mainForm_ = nullptr;
  std::vector<TLanguageListItem> items_;  // in display order, as the combo's rows
  std::string document_;
  QString extensionFile_;
};

}  // namespace tamlor
