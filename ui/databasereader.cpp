/*
 * Looks a word up in fixed-record index files and joins the texts found for it into one string.
 * GetInfo walks the catalogue lines kept by the constructor and opens a reader for each line that
 * fits; the reader's binary search reads index records from disk and fetches a text only for the
 * matching key. Failures are not reported: a missing file, a record that cannot be read and an
 * unknown word all come out as empty text, which GetInfo skips.
 */
#include "ui/databasereader.h"

#include <QDir>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

#include "ui/texthelpers.h"

namespace tamlor {
namespace {

// Cuts blanks, control bytes and zero bytes off both ends. The cast to unsigned keeps UTF-8 bytes
// from 0x80 up, which a signed char would make negative and so count as blanks.
std::string TrimKey(const QByteArray& raw) {
  int b = 0, e = static_cast<int>(raw.size());
  while (b < e && static_cast<unsigned char>(raw[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(raw[e - 1]) <= 0x20) --e;
  return std::string(raw.constData() + b, static_cast<size_t>(e - b));
}

// Built byte by byte, so the byte order of the machine does not matter: 10 01 00 00 (hex) gives
// 0x110, or 272. Four bytes must exist from at on.
uint32_t Le32(const QByteArray& b, int at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// A decimal field read as the number its leading digits form (0 without any);
// a number too large for the key length or the flags counts as 0.
int LeadingNumber(const QString& text) {
  qint64 n = 0;
  for (QChar c : text.trimmed()) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    n = n * 10 + (c.unicode() - '0');
    // Tested after each digit, so that n cannot overflow however long the field is.
    if (n > std::numeric_limits<int>::max()) return 0;
  }
  return static_cast<int>(n);
}

}  // namespace

TDataBaseReader::TDataBaseReader(const QString& indexFile, int keyLength, const QString& dataFile)
    : keyLength_(keyLength), index_(indexFile), data_(dataFile) {
  // The key length comes from the catalogue: checked before any arithmetic.
  if (keyLength <= 0 || keyLength > kMaxKeyLength) {
    // count_ stays 0, which makes ReadRecord refuse every index.
    keyLength_ = 0;
    return;
  }
  if (!QFile::exists(indexFile) || !QFile::exists(dataFile)) return;
  if (!index_.open(QIODevice::ReadOnly) || !data_.open(QIODevice::ReadOnly)) return;
  // A record is the key and two 4-byte numbers; the division drops an incomplete one at the end.
  // With key length 24, an index of 100 bytes has 3 records of 32.
  const qint64 records = index_.size() / (static_cast<qint64>(keyLength) + 8);
  count_ = static_cast<int>(std::min<qint64>(records, std::numeric_limits<int>::max()));
}

bool TDataBaseReader::ReadRecord(int i, std::string* key, uint32_t* length, uint32_t* offset) {
  if (i < 0 || i >= count_) return false;
  const qint64 rec = static_cast<qint64>(keyLength_) + 8;
  if (!index_.seek(static_cast<qint64>(i) * rec)) return false;
  QByteArray b = index_.read(rec);
  if (b.size() != rec) return false;
  if (key) *key = TrimKey(b.left(keyLength_));
  // In the file the offset comes before the length, the reverse of the parameter order.
  if (offset) *offset = Le32(b, keyLength_);
  if (length) *length = Le32(b, keyLength_ + 4);
  return true;
}

std::string TDataBaseReader::KeyAt(int i) {
  std::string key;
  return ReadRecord(i, &key, nullptr, nullptr) ? key : std::string();
}

// Offset and length are added in 64 bits; in 32 bits the sum could wrap round and pass the check
// against the file size.
std::string TDataBaseReader::TextAt(int i) {
  uint32_t length = 0, offset = 0;
  if (!ReadRecord(i, nullptr, &length, &offset)) return {};
  // A record that points past the end of the data file is damaged: no text
  // (and no allocation of the length it claims).
  if (static_cast<qint64>(offset) + length > data_.size() || !data_.seek(offset)) return {};
  QByteArray b = data_.read(length);
  return b.toStdString();
}

// Needs the index sorted by trimmed key in unsigned byte order. The match is exact, case included,
// and word itself is not trimmed.
QString TDataBaseReader::Find(const QString& word) {
  const QByteArray k = word.toUtf8();
  const std::string key(k.constData(), static_cast<size_t>(k.size()));
  int lo = 0, hi = count_ - 1;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    const std::string probe = KeyAt(mid);
    // std::string compares chars as unsigned bytes through char_traits<char>::compare (memcmp).
    int c = probe.compare(key);
    if (c == 0) return QString::fromStdString(TextAt(mid));
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return {};
}

// The folder is put straight before file names, so it must end with a separator.
TExtraDataGetter::TExtraDataGetter(const QString& folder, TAddOnFormat format)
    : folder_(folder), format_(format) {
  QStringList all;
  if (!ReadTextFileLines(folder + QStringLiteral("wordinfo.txt"), &all)) return;
  for (const QString& line : all)
    if (!line.startsWith(QLatin1Char('#'))) lines_ << line;
}

bool TExtraDataGetter::IsPlainBaseName(const QString& base) {
  if (base.isEmpty() || QDir::isAbsolutePath(base) || base.startsWith(QLatin1Char('\\')))
    return false;
  // Backslashes count as separators on every system, so "a\..\b" is refused too; "a..b" passes,
  // since whole parts are compared.
  const QStringList parts =
      QString(base).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
  return !parts.contains(QStringLiteral(".."));
}

// A catalogue line is split at TABs: language, then "base;key length;flags", and the title in the
// fourth field. Missing fields read as empty, so a line without a key length is skipped.
QString TExtraDataGetter::GetInfo(const QString& sil, const QString& word, int mask) const {
  QString result;
  for (const QString& line : lines_) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.value(0).compare(sil, Qt::CaseInsensitive) != 0) continue;
    const QStringList parts = fields.value(1).split(QLatin1Char(';'));
    const QString baseName = parts.value(0);
    // The pair must lie in the add-on folder.
    if (!IsPlainBaseName(baseName)) continue;
    const int keyLength = LeadingNumber(parts.value(1));
    const int flags = LeadingNumber(parts.value(2));
    if (keyLength <= 0 || keyLength > TDataBaseReader::kMaxKeyLength) continue;
    // Mask 2 accepts flags 3 (2 & 3 is 2), mask 4 does not (4 & 3 is 0).
    if ((mask & flags) != mask) continue;
    const QString base = folder_ + baseName;
    TDataBaseReader reader(base + QStringLiteral(".index"), keyLength,
                           base + QStringLiteral(".data"));
    QString text = reader.Find(word);
    if (text.isEmpty()) continue;
    if (format_ == TAddOnFormat::kHtml) {
      // The text is escaped before its TABs are replaced, or the inserted "<br>" would be escaped
      // as well.
      result += QStringLiteral("<hr><p><b>") + HtmlEscape(fields.value(3)) +
                QStringLiteral("</b><br/>") +
                HtmlEscape(text).replace(QLatin1Char('\t'), QStringLiteral("<br>")) +
                QStringLiteral("</p>");
    } else {
      text.replace(QLatin1Char('\t'), QStringLiteral("\r\n"));
      result += QStringLiteral("#SEPARATOR#") + fields.value(3) + QStringLiteral("\r\n") + text;
    }
  }
  return result;
}

}  // namespace tamlor
