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
  // Where the save dialog starts (made when missing); the current folder
  // while empty.
  QString ExtensionFolder;

  // What a text may hold depends on where the file puts it.
  enum class FieldKind {
    Line,       // names, codes, author data, tense names: one line of text
    MultiLine,  // the description: line breaks and TABs too
    Pronoun,    // the text written before a form
    Word        // the root, the ending and the forms, which become rewrite patterns
  };
  // Empty when the text can be written exactly as typed; otherwise a message
  // that names the first character the file cannot hold there, and why.
  static QString RefusedCharacter(const QString& text, FieldKind kind, const QString& field);
  // The language code written for the typed one: the typed code, or, when
  // none was typed, the first three letters of the name in lower case.
  QString LanguageCode() const;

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
  // The message for the first text of the page that the file cannot hold;
  // empty when every text can be written.
  QString BasicsRefused() const;
  QString SampleRefused() const;
  QString FormsRefused() const;
  void SwapTenses(int a, int b);

  QString helpFolder_;
};

}  // namespace tamlor
