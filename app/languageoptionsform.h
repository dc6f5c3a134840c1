// The "Language Options" dialog: two general settings of the program, and one
// tab per core library that publishes a configuration, where the options its
// "[items]" section describes are shown in a property grid. OK writes the
// chosen values into the program's copy of the library's configuration
// ("<ProgID>.ini" in the data folder) and hands the whole text back to the
// library, which knows what each option does.
#pragma once

#include <QStringList>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

#include "app/basemodalform.h"
#include "app/settings.h"
#include "platform/automation/client.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tamlor {

class TVirtualPropertyTree;

// The option-description lines of a configuration: the lines after the line
// that is exactly "[items]", up to the first empty line or line beginning
// with "["; none without such a line.
QStringList ReadItemsSection(const QStringList& lines);

// The configuration text read as an ini file: sections and keys without
// regard to case, blanks around them and around the value ignored, lines
// beginning with ";" ignored. The integer under the key; nothing when the
// section or key is missing or the value is not a decimal integer.
std::optional<int> ReadIniInteger(const QStringList& lines, const QString& section,
                                  const QString& key);
// Sets the key's value and leaves every other line as it was: the key's line
// keeps what stands before its value; a missing key is added at the end of its
// section, a missing section at the end of the text.
void WriteIniValue(QStringList& lines, const QString& section, const QString& key,
                   const QString& value);

// The text's lines (CR LF, CR or LF end a line; a final line break makes no
// empty last line).
QStringList TextLines(const QString& text);
// The options file of a library: the data folder (the user's when dataFolder
// is empty), the ProgID (characters that could leave the folder replaced by
// "_") and ".ini".
QString OptionsFileName(const QString& dataFolder, const QString& progId);
// Writes the lines, each followed by CR LF, as UTF-8 through a temporary file
// that replaces the old one only when complete. False when that failed; the
// old file then stays.
bool WriteOptionsFile(const QString& fileName, const QStringList& lines);
bool ReadOptionsFile(const QString& fileName, QStringList* lines);

// The library's object: the root object of the language in use when the
// ProgID is its library's, else a new object of the library. An empty object
// when it cannot be had.
AutoObject LibraryObject(const TTamlorLanguage& language, const QString& progId);

// One library's tab: its options in a property grid.
class Toptionsframe : public QWidget {
  Q_OBJECT
 public:
  Toptionsframe(const QString& optionsFile, const QString& progId, QWidget* parent = nullptr);

  // Fills the grid from the options file.
  void ReadValues();
  void AddItem(const QString& caption, const QString& category, const QString& choices,
               const QString& sectionAndKey);

  TVirtualPropertyTree* propertyTree = nullptr;
  QString OptionsFile;
  QString ProgID;
  int ItemCount = 0;

  // The values the options file held when read (what OK leaves alone unless
  // the user changed it).
  int32_t ReadValue(int item) const { return read_[static_cast<size_t>(item)]; }

 private:
  QStringList lines_;           // the options file while it is read
  std::deque<int32_t> values_;  // the grid's storage, one per option
  std::vector<int32_t> read_;
};

// Writes the values the user changed into the frame's options file and hands
// the whole text to the library. Tells the user (owner) and returns false
// when the file cannot be written or the library cannot take the text; the
// library then keeps its configuration.
bool SaveLanguageOptions(Toptionsframe* frame, const TTamlorLanguage& language, QWidget* owner);

class TLanguageOptionsForm : public TbaseModalForm {
  Q_OBJECT
 public:
  explicit TLanguageOptionsForm(TProgramState& state, QWidget* parent = nullptr);
  ~TLanguageOptionsForm() override;

  // Finds the core libraries and adds a tab for each that publishes options.
  void LoadLibraries();
  void AddOptionsTab(const QString& optionsFile, const QString& progId);
  // OK: every library's options saved (last tab first), then the general
  // settings taken.
  void ToolButton1Click();

  QTabWidget* libraryTabs = nullptr;
  QWidget* tabGeneral = nullptr;
  QCheckBox* chkWarnNonexistent = nullptr;
  QLineEdit* edtSameCount = nullptr;
  QPushButton* btnOk = nullptr;      // OK
  QPushButton* btnCancel = nullptr;  // Cancel

  std::vector<QWidget*> Tabs;
  std::vector<Toptionsframe*> Frames;
  int FrameCount() const { return static_cast<int>(Frames.size()); }

 private:
  TProgramState& state_;
};

}  // namespace tamlor
