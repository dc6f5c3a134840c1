// Add-on data: a catalogue "wordinfo.txt" of keyed file pairs (".index" of
// fixed records, ".data" of UTF-8 texts) per language.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

namespace tamlor {

class TDataBaseReader {
 public:
  static constexpr int kMaxKeyLength = 4096;
  // Opens both files when both exist; otherwise the reader has no records
  // (also for a key length outside 1..kMaxKeyLength).
  TDataBaseReader(const QString& indexFile, int keyLength, const QString& dataFile);

  int Count() const { return count_; }
  bool ReadRecord(int i, std::string* key, uint32_t* length, uint32_t* offset);
  std::string KeyAt(int i);
  std::string TextAt(int i);
  // The word's text, empty when the word is not in the index.
  QString Find(const QString& word);

 private:
  int keyLength_ = 0;
  int count_ = 0;
  QFile index_;
  QFile data_;
};

// How the findings are written: the program's page writer takes text parts,
// the extra-information plug-in an HTML fragment it shows as it stands.
enum class TAddOnFormat {
  kText,  // "#SEPARATOR#", title, CR LF, text (TAB as CR LF)
  kHtml,  // "<hr><p><b>", title, "</b><br/>", text (TAB as "<br>"), "</p>"; escaped
};

class TExtraDataGetter {
 public:
  explicit TExtraDataGetter(const QString& folder, TAddOnFormat format = TAddOnFormat::kText);
  // Every part of the language's files that know the word, in catalogue
  // order; only files whose flags hold every bit of mask (0: all of them).
  QString GetInfo(const QString& sil, const QString& word, int mask = 0) const;
  const QStringList& Lines() const { return lines_; }

  // A catalogue base name may name a file of the add-on folder only: not
  // empty, not absolute, no ".." part.
  static bool IsPlainBaseName(const QString& base);

 private:
  QString folder_;
  TAddOnFormat format_;
  QStringList lines_;
};

}  // namespace tamlor
