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
  // Longer keys (or none) make a reader with no records.
  static constexpr int kMaxKeyLength = 4096;

  // Opens both files when both exist and the key length is in range;
  // otherwise the reader has no records.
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

class TExtraDataGetter {
 public:
  explicit TExtraDataGetter(const QString& folder);
  // Every part of the language's files that know the word: "#SEPARATOR#",
  // title, CR LF, text (TAB as CR LF), in catalogue order.
  QString GetInfo(const QString& sil, const QString& word, int mask) const;
  const QStringList& Lines() const { return lines_; }

 private:
  QString folder_;
  QStringList lines_;
};

}  // namespace tamlor
