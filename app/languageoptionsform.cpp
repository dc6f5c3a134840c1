/*
 * Loads the configuration text of each library found, keeps it as an ini file on disk and edits
 * its integer options through a property grid. The path runs from LoadLibraries, which asks a
 * library for its text and writes the file, to a frame that reads the file back into grid fields,
 * and on OK to SaveLanguageOptions, which merges changed values into the file's lines and hands
 * the result to the library. FindKey is the shared lookup under both the ini reader and the ini
 * writer, so the two agree on which line holds a key. The free functions work on plain line lists
 * and keep no state.
 */
#include "app/languageoptionsform.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/apperror.h"
#include "app/library_finder.h"
#include "app/propertygrid.h"
#include "app/settings.h"
#include "kernel/text.h"
#include "ui/prompter.h"
#include "ui/sysenv.h"

namespace tamlor {

namespace {

// Looser than IsSection on purpose of ending a section: "[abc" without a closing bracket stops the
// scan in FindKey, although it matches no section name.
bool IsSectionHeader(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

// Blanks inside the brackets are dropped too, so "[ View ]" matches "view". The size test comes
// first because front() and back() must not be called on an empty string.
bool IsSection(const QString& line, const QString& section) {
  const QString t = line.trimmed();
  return t.size() >= 2 && t.front() == QLatin1Char('[') && t.back() == QLatin1Char(']') &&
         t.mid(1, t.size() - 2).trimmed().compare(section.trimmed(), Qt::CaseInsensitive) == 0;
}

// The index of the key's line in the section, or -1; *end receives the index
// after the section's last line.
int FindKey(const QStringList& lines, const QString& section, const QString& key, int* sectionAt,
            int* end) {
  *sectionAt = -1;
  *end = -1;
  // The first section with the name decides: a later section of the same name is not searched,
  // even when the key is missing from the first.
  for (int i = 0; i < lines.size(); ++i) {
    if (!IsSection(lines[i], section)) continue;
    *sectionAt = i;
    int j = i + 1;
    int found = -1;
    for (; j < lines.size() && !IsSectionHeader(lines[j]); ++j) {
      const QString& l = lines[j];
      // The scan goes on after a hit because *end must still reach the next header or the end of
      // the text. The found test makes the first of several equal keys win.
      if (found >= 0 || l.trimmed().startsWith(QLatin1Char(';'))) continue;
      const int eq = l.indexOf(QLatin1Char('='));
      if (eq >= 0 && l.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0)
        found = j;
    }
    *end = j;
    // A result of -1 here comes with *sectionAt set, which tells WriteIniValue that the section
    // exists and lacks just the key.
    return found;
  }
  return -1;
}

void Warn(QWidget* owner, const QString& text) {
  Ask(owner,
      Prompt{PromptKind::Warning, PromptButtons::Ok, QStringLiteral("Language Options"), text});
}

}  // namespace

QStringList ReadItemsSection(const QStringList& lines) {
  QStringList items;
  // An exact, case-sensitive match, unlike IsSection: "[Items]" or a header with blanks around it
  // yields no options.
  const int start = lines.indexOf(QStringLiteral("[items]"));
  if (start < 0) return items;
  for (int i = start + 1; i < lines.size(); ++i) {
    if (lines[i].isEmpty() || lines[i].startsWith(QLatin1Char('['))) break;
    items << lines[i];
  }
  return items;
}

std::optional<int> ReadIniInteger(const QStringList& lines, const QString& section,
                                  const QString& key) {
  int sectionAt = -1, end = -1;
  const int at = FindKey(lines, section, key, &sectionAt, &end);
  if (at < 0) return std::nullopt;
  const QString& l = lines[at];
  bool ok = false;
  // The whole trimmed rest of the line must be a number: "Depth = 12" gives 12, while "12 px",
  // "0x10", an empty value or one too large for an int gives nullopt.
  const int v = l.mid(l.indexOf(QLatin1Char('=')) + 1).trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return v;
}

void WriteIniValue(QStringList& lines, const QString& section, const QString& key,
                   const QString& value) {
  int sectionAt = -1, end = -1;
  const int at = FindKey(lines, section, key, &sectionAt, &end);
  if (at >= 0) {
    QString& l = lines[at];
    // Blanks after the equals sign are kept and the rest of the line is replaced. With "Depth = 3"
    // and the value 5, start moves from 7 to 8 and the result is "Depth = 5"; text after the old
    // value goes with it.
    int start = l.indexOf(QLatin1Char('=')) + 1;
    while (start < l.size() && (l[start] == QLatin1Char(' ') || l[start] == QLatin1Char('\t')))
      ++start;
    l = l.left(start) + value;
    return;
  }
  const QString line = key + QLatin1Char('=') + value;
  if (sectionAt >= 0) {
    // Steps back over blank lines so that the new key joins the section's other lines. With the
    // header at 4, one key at 5, a blank at 6 and the next header at 7, end is 7 and the line goes
    // in at 6, leaving the blank before the next header.
    int insertAt = end;
    while (insertAt > sectionAt + 1 && lines[insertAt - 1].trimmed().isEmpty()) --insertAt;
    lines.insert(insertAt, line);
    return;
  }
  // Separates the new section from the text above by one blank line, unless the text is empty or
  // already ends in a blank one.
  if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << QString();
  lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
}

QStringList TextLines(const QString& text) {
  QStringList lines;
  for (const std::u16string& l : SplitLines(text.toStdU16String()))
    lines << QString::fromStdU16String(l);
  return lines;
}

QString OptionsFileName(const QString& dataFolder, const QString& progId) {
  QString name = progId;
  for (QChar& c : name)
    if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') ||
          c == QLatin1Char('-')))
      c = QLatin1Char('_');
  // Runs after the replacement, so "../x" has become ".._x" and ends up as "_.._x". An empty
  // ProgID gives "_", so the file still has a name before its extension.
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QLatin1Char('_'));
  QString folder = dataFolder.isEmpty() ? GetDataFolder() : dataFolder;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder + name + QStringLiteral(".ini");
}

bool WriteOptionsFile(const QString& fileName, const QStringList& lines) {
  // The result needs no check: if the folder could not be made, opening the file below fails and
  // reports it.
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  QSaveFile out(fileName);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (const QString& l : lines) bytes += l.toUtf8() + "\r\n";
  // A short write must not reach commit(), which would put the truncated text in place of the old
  // file.
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

bool ReadOptionsFile(const QString& fileName, QStringList* lines) {
  QFile in(fileName);
  if (!in.open(QIODevice::ReadOnly)) return false;
  *lines = TextLines(QString::fromUtf8(in.readAll()));
  return true;
}

// Reusing the root object lets a new configuration reach the very object the program is working
// with. A failed creation becomes an empty object, so callers test the result instead of catching.
AutoObject LibraryObject(const TTamlorLanguage& language, const QString& progId) {
  if (language.root && language.comobject.compare(progId, Qt::CaseInsensitive) == 0)
    return language.root;
  // There is no table of running objects here: a new object of the library
  // stands for a running one.
  try {
    return AutoObject::Create(progId.toStdString());
  } catch (const std::exception&) {
    return {};
  }
}

// ---------------------------------------------------------------------------

Toptionsframe::Toptionsframe(const QString& optionsFile, const QString& progId, QWidget* parent)
    : QWidget(parent), OptionsFile(optionsFile), ProgID(progId) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  propertyTree = new TVirtualPropertyTree(this);
  propertyTree->setObjectName(QStringLiteral("VirtualPropertyTree1"));
  layout->addWidget(propertyTree);
}

// Rebuilds the grid from scratch, so it can be called again. A file that cannot be read leaves
// lines_ empty and the grid without options.
void Toptionsframe::ReadValues() {
  lines_.clear();
  ReadOptionsFile(OptionsFile, &lines_);
  const QStringList items = ReadItemsSection(lines_);
  // The fields go before values_ is cleared, because each field AddItem made points into that
  // storage.
  propertyTree->Fields.clear();
  propertyTree->Fields.reserve(static_cast<size_t>(items.size()));
  values_.clear();
  read_.clear();
  ItemCount = 0;
  for (const QString& line : items) {
    // Four tab-separated parts: caption, category, choices, and section with key. value() returns
    // an empty string for a part that is not there, so a short line does not fail.
    const QStringList f = line.split(QLatin1Char('\t'));
    AddItem(f.value(0), f.value(1), f.value(2), f.value(3));
  }
  lines_.clear();
  propertyTree->BuildCategories();
}

// Reads the current value from lines_, which ReadValues fills before its loop and empties after
// it; called at another time, it would find no value and use 0.
void Toptionsframe::AddItem(const QString& caption, const QString& category, const QString& choices,
                            const QString& sectionAndKey) {
  const int slash = sectionAndKey.indexOf(QLatin1Char('/'));
  TField field;
  field.name = caption;
  field.category = category;
  field.kind = fkChoice;
  field.choices = choices.split(QLatin1Char('/'));
  // The first slash divides: "View/Depth/Max" gives the section "View" and the key "Depth/Max".
  // Without a slash the key stays empty, and SaveLanguageOptions then skips the field.
  field.section = slash < 0 ? sectionAndKey : sectionAndKey.left(slash);
  field.key = slash < 0 ? QString() : sectionAndKey.mid(slash + 1);
  // A missing or non-numeric value shows as 0. The same 0 goes into read_, so an untouched option
  // is not written out as if the user had chosen 0.
  const int32_t value = ReadIniInteger(lines_, field.section, field.key).value_or(0);
  values_.push_back(value);
  read_.push_back(value);
  // The pointer stays good while more items are added because a deque does not move its elements
  // on push_back; a vector could.
  field.value = &values_.back();
  propertyTree->Fields.push_back(std::move(field));
  ++ItemCount;
}

// Starts from the file as it is now, since the frame dropped its own lines after reading. The file
// is written before the library is asked to take the text, so a failure in the library leaves the
// new values on disk.
bool SaveLanguageOptions(Toptionsframe* frame, const TTamlorLanguage& language, QWidget* owner) {
  const QString failed = QStringLiteral("The options of %1 could not be saved: %2");
  QStringList lines;
  if (!ReadOptionsFile(frame->OptionsFile, &lines)) {
    Warn(owner, failed.arg(frame->ProgID, QStringLiteral("cannot read ") + frame->OptionsFile));
    return false;
  }
  const std::vector<TField>& fields = frame->propertyTree->Fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    const TField& f = fields[i];
    if (f.section.isEmpty() || f.key.isEmpty()) continue;
    // Only fields backed by an int32_t can be saved here; get_if gives null for other kinds of
    // value.
    int32_t* const* stored = std::get_if<int32_t*>(&f.value);
    if (!stored || !*stored) continue;
    const int32_t value = **stored;
    // A value the user left alone stays as the file has it (a key the file
    // lacks keeps the library's own default).
    if (value == frame->ReadValue(static_cast<int>(i))) continue;
    WriteIniValue(lines, f.section, f.key, QString::number(value));
  }
  if (!WriteOptionsFile(frame->OptionsFile, lines)) {
    Warn(owner, failed.arg(frame->ProgID, QStringLiteral("cannot write ") + frame->OptionsFile));
    return false;
  }
  AutoObject library = LibraryObject(language, frame->ProgID);
  if (!library) {
    Warn(owner, failed.arg(frame->ProgID, QStringLiteral("the library cannot be created")));
    return false;
  }
  try {
    // Joined with CR LF plus a final one, so the library receives the same text that
    // WriteOptionsFile stored.
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    library.Put("SetConfiguration", text.toStdU16String());
  } catch (const std::exception& e) {
    Warn(owner, failed.arg(frame->ProgID, QString::fromUtf8(e.what())));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------

TLanguageOptionsForm::TLanguageOptionsForm(TProgramState& state, QWidget* parent)
    : TbaseModalForm(parent), state_(state) {
  setObjectName(QStringLiteral("LanguageOptionsForm"));
  setWindowTitle(QStringLiteral("Language Options"));
  lblHeader->setText(QStringLiteral("Configure language specific options"));

  libraryTabs = new QTabWidget(this);
  libraryTabs->setObjectName(QStringLiteral("PageControl1"));
  tabGeneral = new QWidget(libraryTabs);
  auto* generalLayout = new QVBoxLayout(tabGeneral);
  auto* group = new QGroupBox(QStringLiteral("General"), tabGeneral);
  auto* groupLayout = new QVBoxLayout(group);
  chkWarnNonexistent =
      new QCheckBox(QStringLiteral("Warn when conjugating a word not known by Tamlor."), group);
  groupLayout->addWidget(chkWarnNonexistent);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(
      QStringLiteral("Maximum number of equally conjugated words (0  will show all)"), group));
  edtSameCount = new QLineEdit(group);
  edtSameCount->setFixedWidth(60);
  countRow->addWidget(edtSameCount);
  countRow->addStretch(1);
  groupLayout->addLayout(countRow);
  generalLayout->addWidget(group);
  generalLayout->addStretch(1);
  libraryTabs->addTab(tabGeneral, style()->standardIcon(QStyle::SP_ComputerIcon),
                      QStringLiteral("General Options"));
  Body->addWidget(libraryTabs, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnOk = new QPushButton(QStringLiteral("OK"), this);
  btnOk->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(btnOk, &QPushButton::clicked, this, [this] {
    // accept() stands inside the guarded call, so an exception from ToolButton1Click skips it. A
    // save that merely returns false has already warned the user, and the dialog still closes.
    RunGuarded(this, [this] {
      ToolButton1Click();
      accept();
    });
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  Body->addLayout(buttons);

  chkWarnNonexistent->setChecked(state_.settings.warnnonexistent);
  edtSameCount->setText(QString::number(state_.settings.samecount));
  // Comes last because AddOptionsTab needs libraryTabs, and the general tab has to be in place
  // first to stay leftmost.
  LoadLibraries();
}

TLanguageOptionsForm::~TLanguageOptionsForm() {
  // The frame is a child of its tab, so it is deleted first; Qt then takes it off the tab's child
  // list and the tab does not delete it a second time.
  for (int i = FrameCount() - 1; i >= 0; --i) {
    delete Frames[static_cast<size_t>(i)];
    delete Tabs[static_cast<size_t>(i)];
  }
  Frames.clear();
  Tabs.clear();
}

void TLanguageOptionsForm::LoadLibraries() {
  TCOMFinder finder(QStringLiteral("selvan8.*.languages"));
  for (int i = 0; i < finder.Count(); ++i) {
    // Every obstacle on the way skips just this library, so one that fails does not keep the
    // others from getting a tab.
    if (!finder.CanCreate(i)) continue;
    const QString progId = finder.GetProgID(i);
    QString text;
    {
      AutoObject library = LibraryObject(state_.language, progId);
      if (!library) continue;
      try {
        text = QString::fromStdU16String(library.Get("GetConfiguration").AsString());
      } catch (const std::exception&) {
        continue;  // a library without options, or one that failed to give them
      }
    }
    if (text.isEmpty()) continue;
    const QString file = OptionsFileName(state_.folders.data, progId);
    // Done on each opening of the dialog: the library's own text replaces the file of the last
    // time, so the grid shows what the library currently uses.
    if (!WriteOptionsFile(file, TextLines(text))) {
      Warn(this,
           QStringLiteral("The options of %1 cannot be shown: cannot write %2").arg(progId, file));
      continue;
    }
    AddOptionsTab(file, progId);
  }
}

namespace {

// What a user calls a library: the languages it brings, then its name.
QString LibraryCaption(const QString& progId) {
  // The part before the first dot: "selvan8xml.languages" gives "selvan8xml". Unknown libraries
  // show that part as it is, and a ProgID starting with a dot shows whole.
  const QString library = progId.section(QLatin1Char('.'), 0, 0);
  const QString key = library.toLower();
  if (key == QLatin1String("selvan8")) return QStringLiteral("Built-in languages (selvan8)");
  if (key == QLatin1String("selvan8xml")) return QStringLiteral("XML languages (selvan8xml)");
  if (key == QLatin1String("selvan8sto"))
    return QStringLiteral("Paradigm-class languages (selvan8sto)");
  return library.isEmpty() ? progId : library;
}

}  // namespace

void TLanguageOptionsForm::AddOptionsTab(const QString& optionsFile, const QString& progId) {
  auto* tab = new QWidget(libraryTabs);
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* frame = new Toptionsframe(optionsFile, progId, tab);
  layout->addWidget(frame);
  libraryTabs->addTab(tab, style()->standardIcon(QStyle::SP_DriveHDIcon), LibraryCaption(progId));
  libraryTabs->setTabToolTip(libraryTabs->count() - 1, progId);
  // Tabs and Frames grow together, so one index names a tab and its frame in both. The general tab
  // is in neither: Frames[0] belongs to page 1 of libraryTabs.
  Tabs.push_back(tab);
  Frames.push_back(frame);
  frame->ReadValues();
}

void TLanguageOptionsForm::ToolButton1Click() {
  for (int i = FrameCount() - 1; i >= 0; --i)
    SaveLanguageOptions(Frames[static_cast<size_t>(i)], state_.language, this);
  state_.settings.warnnonexistent = chkWarnNonexistent->isChecked();
  // Text that is not a whole number, including an empty field, leaves the old count in force
  // without a message.
  bool ok = false;
  const int count = edtSameCount->text().trimmed().toInt(&ok, 10);
  if (ok) state_.settings.samecount = count;
}

}  // namespace tamlor
