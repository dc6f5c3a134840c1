// The "XML Language Extension Wizard": asks for a new language's basic data,
// one sample verb, its tenses and every inflected form of the sample, and
// writes a language-extension file for the XML language-definition library,
// one rewrite pattern per form.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QWizard>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace tamlor {

class TLanguageExtensionWizardForm : public QWizard {
  Q_OBJECT
 public:
  enum PageId { WelcomePage, BasicsPage, SampleVerbPage, TensesPage, FormsPage, ReadyPage };
  // The most forms a tense may have.
  static constexpr int kMaxForms = 100;

  explicit TLanguageExtensionWizardForm(QWidget* parent = nullptr);
  // Where the help button finds the help pages (none while empty).
  void SetHelpFolder(const QString& folder) { helpFolder_ = folder; }

  // The parts of the file.
  QString TensesXml() const;
  QString RulesXml() const;
  QString CodeXml() const;
  // The whole file for the date, lines ended by CR LF.
  QString LanguageExtensionText(const QDate& date) const;
  // Windows-1252 bytes of the text; a character the code page cannot hold is
  // written as a numeric character reference.
  static QByteArray ToWindows1252(const QString& text);

  // Finish: asks for the file name, writes the file and closes. A failed
  // write is reported and keeps the wizard open, so nothing typed is lost.
  void accept() override;
  // Chooses the file Finish writes (empty: cancelled); a save dialog unless a
  // caller installs its own.
  std::function<QString(QWidget* parent)> ChooseFileName;
  // The file Finish wrote; empty when none was.
  QString SavedFileName;

  // Page 1.
  QLineEdit* edtLanguageName = nullptr;
  QLineEdit* edtSIL = nullptr;
  QLineEdit* edtFamily = nullptr;
  QLineEdit* edtFirstname = nullptr;
  QLineEdit* edtLastName = nullptr;
  QLineEdit* edtEmail = nullptr;
  QPlainTextEdit* memDescription = nullptr;
  // Page 2.
  QLineEdit* edtRoot = nullptr;
  QLineEdit* edtSuffix = nullptr;
  QCheckBox* chkHeuristic = nullptr;
  // Page 3: one row per tense, its name and number of forms.
  QTreeWidget* lstTenses = nullptr;
  QLineEdit* edtTenseName = nullptr;
  QLineEdit* edtNumberOfForms = nullptr;
  QPushButton* btnAddTense = nullptr;
  QPushButton* btnRemoveTense = nullptr;
  QPushButton* btnMoveUp = nullptr;
  QPushButton* btnMoveDown = nullptr;
  // Page 4: one tab per tense, each a grid of pronoun and inflected form.
  QTabWidget* formPages = nullptr;

  // The grid of a tense (nullptr when there is none).
  QTableWidget* FormGrid(int tense) const;

 public slots:
  void Page1EditChange();
  void Page2EditChange();
  void edtSuffixChange();
  void btnAddTenseClick();
  void btnRemoveTenseClick();
  void btnMoveUpClick();
  void btnMoveDownClick();
  void lstTensesClick();
  void UpdateTenseButtons();
  void JvWizardInteriorPage4EnterPage();
  void JvWizardInteriorPage5FinishButtonClick();
  // "To Start Page" and "To Last Page".
  void ToStartPage();
  void ToLastPage();

 private:
  void CreatePages();
  void ArrangeButtons(int id);
  void SwapTenses(int a, int b);

  QString helpFolder_;
};

}  // namespace tamlor
