/*
 * Collects the translations of one verb from two sources, an automation collection and
 * tab-separated text files, and turns them into HTML and an XML message. Both readers feed
 * TTranslationRows::Add, so a translation that both sources give with equal fields is kept once,
 * in the spelling that came first. The readers share one TLanguageXML and move its selection as
 * they go, so a caller must select again before using it. Rendering comes last: it sorts the rows
 * in place and opens a group whenever the code differs from that of the row before.
 */
#include "plugins/extrainfo/translationlist.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "ui/languagexml.h"
#include "ui/texthelpers.h"

namespace tamlor {
namespace {

// A field must not hold a tab: SplitTranslationRow cuts at each one, and the fields are then taken
// by position.
QString Row(const QString& name, const QString& code, const QString& ansi, const QString& display) {
  return name + QLatin1Char('\t') + code + QLatin1Char('\t') + ansi + QLatin1Char('\t') + display;
}

}  // namespace

namespace {

std::shared_ptr<QCollator> LocaleCollator() {
  auto collator = std::make_shared<QCollator>(QLocale());
  collator->setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

}  // namespace

// The comparator copies the shared pointer, so collator_ has to be declared, and thus initialized,
// before seen_.
TTranslationRows::TTranslationRows() : collator_(LocaleCollator()), seen_(Less{collator_}) {}

void TTranslationRows::Add(const QString& name, const QString& code, const QString& ansi,
                           const QString& display) {
  const QString row = Row(name, code, ansi, display);
  if (seen_.insert(row).second) rows_ << row;
}

void TTranslationRows::Sort() {
  // The keys are computed once per row, so that comparing does not split and collate the same text
  // again and again.
  struct Keyed {
    QCollatorSortKey name, shown;
    QString row;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<size_t>(rows_.size()));
  for (const QString& row : rows_) {
    const QStringList f = SplitTranslationRow(row);
    keyed.push_back({collator_->sortKey(f[0]), collator_->sortKey(f[3]), row});
  }
  // Rows that compare equal on both keys stay in the order they were added.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    const int byName = a.name.compare(b.name);
    if (byName != 0) return byName < 0;
    return a.shown.compare(b.shown) > 0;  // the later text first
  });
  rows_.clear();
  for (Keyed& k : keyed) rows_ << std::move(k.row);
}

QStringList SplitTranslationRow(const QString& row) {
  // Padding to four fields lets callers read f[3] without a size check, even for a short or empty
  // row.
  QStringList f = row.split(QLatin1Char('\t'));
  while (f.size() < 4) f << QString();
  return f;
}

void AddCoreTranslations(const AutoObject& relatedWords, TLanguageXML& languages,
                         TTranslationRows& rows) {
  const int n = relatedWords.Get("Count").AsInt32();
  QString target;
  QString targetName;
  for (int i = 0; i < n; ++i) {
    const AutoObject item = relatedWords.Obj("Item", static_cast<int32_t>(i));
    if (item.Get("WordType").AsInt32() != 0) continue;  // synonyms and antonyms
    const QString code = QString::fromStdU16String(item.Get("TargetLanguage").AsString()).toLower();
    // The language list is asked only when the code changes, so a run of items in one language
    // costs one lookup.
    if (code != target) {
      target = code;
      languages.Select(target);
      targetName = languages.GetName();
    }
    const QString nameW = QString::fromStdU16String(item.Get("NameW").AsString());
    // Trimming only serves the test; the row gets the text with its blanks.
    if (target.isEmpty() || nameW.trimmed().isEmpty()) continue;
    rows.Add(targetName, target, QString::fromStdU16String(item.Get("Name").AsString()), nameW);
  }
}

void ReadUserTranslationFiles(const QString& folder, const QString& sil, const QString& verb,
                              TLanguageXML& languages, TTranslationRows& rows) {
  // An empty code would turn the pattern into "2*.txt".
  if (sil.isEmpty()) return;
  const QDir dir(folder);
  // The code names the file; wildcard characters in it would match others.
  if (sil.contains(QRegularExpression(QStringLiteral("[*?\\[\\]/\\\\]")))) return;
  // Sorting by name fixes the order of reading, and with it which spelling of a repeated
  // translation is kept.
  for (const QString& name : dir.entryList({sil + QStringLiteral("2*.txt")},
                                           QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    ReadUserTranslationFile(dir.filePath(name), verb, languages, rows);
}

void ReadUserTranslationFile(const QString& fileName, const QString& verb, TLanguageXML& languages,
                             TTranslationRows& rows) {
  // The target code is what lies between the first "2" and the first "." after it.
  QString code = QFileInfo(fileName).fileName();
  // For "en2pt-BR.old.txt" this leaves "pt-BR.old.txt" and the next line "pt-br". Without a "2"
  // the index is -1, so the text is taken from position 0.
  code = code.mid(code.indexOf(QLatin1Char('2')) + 1);
  code = code.left(code.indexOf(QLatin1Char('.'))).toLower();
  QStringList lines;
  // An unreadable file is passed over before the language selection is touched.
  if (!ReadTextFileLines(fileName, &lines)) return;
  languages.Select(code);
  const QString targetName = languages.GetName();
  // The tab belongs to the prefix, so that "go" does not match a line for "gone".
  const QString start = verb + QLatin1Char('\t');
  for (const QString& line : lines)
    if (line.startsWith(start)) AddUserTranslationLine(targetName, code, line, rows);
}

void AddUserTranslationLine(const QString& targetName, const QString& targetCode,
                            const QString& line, TTranslationRows& rows) {
  // "go TAB gehen/laufen/" leaves "gehen/laufen/", which gives two rows; the part after the last
  // slash is empty and skipped.
  const QString items = line.mid(line.indexOf(QLatin1Char('\t')) + 1);
  for (const QString& item : items.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    rows.Add(targetName, targetCode, item, item);
}

QString FormatTamlorLink(const QString& sil, const QString& ansi, const QString& display) {
  // One call of arg with three texts replaces all places in a single pass, so a "%2" inside a text
  // stays as it is.
  const auto link = [&sil](const QString& verb, const QString& text) {
    return QStringLiteral("<a href=\"TAMLOR:{%1}%2\">%3</a>")
        .arg(HtmlEscape(sil), HtmlEscape(verb), HtmlEscape(text));
  };
  const qsizetype open = display.indexOf(QLatin1Char('{'));
  const qsizetype close = display.indexOf(QLatin1Char('}'));
  // With braces in ansi, the display "to {go} home" has open 3 and close 6: "go" becomes both the
  // link's verb and its text, "to " and " home" stay plain, and the braces vanish. A closing brace
  // before the opening one falls through to the plain link.
  if (ansi.contains(QLatin1Char('{')) && ansi.contains(QLatin1Char('}')) && open >= 0 &&
      close > open) {
    const QString braced = display.mid(open + 1, close - open - 1);
    return HtmlEscape(display.left(open)) + link(braced, braced) +
           HtmlEscape(display.mid(close + 1));
  }
  return link(ansi, display);
}

TRenderedTranslations RenderTranslationList(TTranslationRows& rows) {
  TRenderedTranslations out;
  if (rows.IsEmpty()) return out;
  rows.Sort();
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child("message");
  root.append_attribute("type") = "gettranslations";
  root.append_attribute("sender") = "Translations";
  pugi::xml_node language;
  QString prev;
  bool first = true;
  for (const QString& row : rows.Rows()) {
    const QStringList f = SplitTranslationRow(row);
    // The flag is needed because prev starts empty, which a first row with an empty code would
    // equal.
    if (first || f[1] != prev) {
      first = false;
      prev = f[1];
      if (!f[0].isEmpty()) {
        // The full stop closes the group before, so the last group ends without one.
        if (!out.html.isEmpty()) out.html += QStringLiteral(".<br>");
        out.html += QStringLiteral(" <span class=\"my\">") + HtmlEscape(f[0]) +
                    QStringLiteral("</span><br>");
        language = root.append_child("language");
        language.append_attribute("sil") = prev.toUtf8().constData();
      }
    } else if (!f[0].isEmpty() && !out.html.isEmpty()) {
      out.html += QStringLiteral(", ");
    }
    // Rows without a language name give neither a link nor an item.
    if (!f[0].isEmpty() && language) {
      out.html += FormatTamlorLink(prev, f[2], f[3]);
      pugi::xml_node item = language.append_child("item");
      item.append_attribute("ansi") = f[2].toUtf8().constData();
      item.text() = f[3].toUtf8().constData();
    }
  }
  std::ostringstream s;
  // Raw format adds no indentation or line breaks to the message.
  doc.save(s, "", pugi::format_raw);
  out.message = s.str();
  return out;
}

}  // namespace tamlor
