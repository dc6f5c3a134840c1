/*
 * Looks words up in pairs of files, a sorted index of fixed-size records and a data file of texts,
 * chosen through a catalogue. TExtraDataGetter loads the catalogue once; GetInfo then opens a
 * TDataBaseReader for each line that fits the language and mask, and joins the texts found. Find
 * searches the index through KeyAt and fetches the hit through TextAt, both built on ReadRecord. A
 * reader that could not open its files has a count of zero, so its lookups simply find nothing.
 */
#include "app/databasereader.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace tamlor {
namespace {

// Strips bytes up to 0x20 from both ends, which removes zero or space padding from a fixed-width
// key. Bytes are compared as unsigned, so UTF-8 bytes from 0x80 up are kept.
std::string TrimKey(const QByteArray& raw) {
  int b = 0, e = static_cast<int>(raw.size());
  while (b < e && static_cast<unsigned char>(raw[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(raw[e - 1]) <= 0x20) --e;
  return std::string(raw.constData() + b, static_cast<size_t>(e - b));
}

uint32_t Le32(const QByteArray& b, int at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Reads the catalogue: UTF-16 (either order) or UTF-8 with a byte-order mark,
// else 8-bit text.
QString DecodeCatalogue(const QByteArray& bytes) {
  auto enc = QStringConverter::encodingForData(bytes);
  if (enc) {
    QStringDecoder dec(*enc, QStringDecoder::Flag::ConvertInitialBom);
    QString s = dec.decode(bytes);
    // The flag above makes the decoder keep the byte-order mark as a character. Left in, it would
    // become part of the first line's language field and spoil its match.
    if (!s.isEmpty() && s[0] == QChar(0xFEFF)) s.remove(0, 1);
    return s;
  }
  return QString::fromLatin1(bytes);
}

}  // namespace

TDataBaseReader::TDataBaseReader(const QString& indexFile, int keyLength, const QString& dataFile)
    : keyLength_(keyLength), index_(indexFile), data_(dataFile) {
  // The key length comes from the catalogue: checked before any arithmetic.
  if (keyLength <= 0 || keyLength > kMaxKeyLength) {
    keyLength_ = 0;
    return;
  }
  if (!QFile::exists(indexFile) || !QFile::exists(dataFile)) return;
  if (!index_.open(QIODevice::ReadOnly) || !data_.open(QIODevice::ReadOnly)) return;
  // A record is the key field plus two 4-byte numbers. The division drops an incomplete record at
  // the end: with a key length of 20, records take 28 bytes and a 60-byte index holds 2.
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
  // The offset comes first and the length after it, so for a key length of 20 they lie at bytes 20
  // and 24.
  if (offset) *offset = Le32(b, keyLength_);
  if (length) *length = Le32(b, keyLength_ + 4);
  return true;
}

std::string TDataBaseReader::KeyAt(int i) {
  std::string key;
  return ReadRecord(i, &key, nullptr, nullptr) ? key : std::string();
}

std::string TDataBaseReader::TextAt(int i) {
  uint32_t length = 0, offset = 0;
  if (!ReadRecord(i, nullptr, &length, &offset)) return {};
  // A record that points past the data file gives what the file holds.
  if (static_cast<qint64>(offset) >= data_.size() || !data_.seek(offset)) return {};
  // The length is cut to what is left: offset 90 and length 50 in a 100-byte file read 10 bytes.
  QByteArray b = data_.read(std::min<qint64>(length, data_.size() - offset));
  return b.toStdString();
}

// Binary search, which needs the index sorted by the bytes of its trimmed keys. The match is exact
// and case-sensitive, and the word itself is not trimmed. Among equal keys, the one probed first
// wins.
QString TDataBaseReader::Find(const QString& word) {
  const QByteArray k = word.toUtf8();
  const std::string key(k.constData(), static_cast<size_t>(k.size()));
  int lo = 0, hi = count_ - 1;
  while (lo <= hi) {
    // Written this way because lo + hi could overflow an int in a very large index.
    int mid = lo + (hi - lo) / 2;
    const std::string probe = KeyAt(mid);
    // std::string compares chars as unsigned bytes through char_traits<char>::compare (memcmp).
    int c = probe.compare(key);
    if (c == 0) return QString::fromStdString(TextAt(mid));
    if (c < 0) lo = mid + 1;
    else hi = mid - 1;
  }
  return {};
}

TExtraDataGetter::TExtraDataGetter(const QString& folder) : folder_(folder) {
  QFile f(folder + QStringLiteral("wordinfo.txt"));
  if (!f.open(QIODevice::ReadOnly)) return;
  QString text = DecodeCatalogue(f.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1Char('#'))) continue;
    lines_ << line;
  }
  // A final line break does not make an entry.
  if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
}

QString TExtraDataGetter::GetInfo(const QString& sil, const QString& word, int mask) const {
  QString result;
  for (const QString& line : lines_) {
    // The fields used are 0 for the language, 1 for "file;key length;flags" and 3 for the title.
    // Missing fields read as empty strings.
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.value(0).compare(sil, Qt::CaseInsensitive) != 0) continue;
    const QStringList parts = fields.value(1).split(QLatin1Char(';'));
    bool okLen = false, okFlags = false;
    const int keyLength = parts.value(1).trimmed().toInt(&okLen);
    const int flags = parts.value(2).trimmed().toInt(&okFlags);
    // Lines whose key length or flags are not numbers are skipped.
    if (!okLen || !okFlags || keyLength <= 0 || keyLength > TDataBaseReader::kMaxKeyLength) continue;
    // Every bit of the mask must be set in the flags: mask 3 accepts flags 7 but not 5, and mask 0
    // accepts any.
    if ((mask & flags) != mask) continue;
    const QString base = folder_ + parts.value(0);
    TDataBaseReader reader(base + QStringLiteral(".index"), keyLength, base + QStringLiteral(".data"));
    QString text = reader.Find(word);
    // A word whose stored text is empty is treated like one that was not found, so no bare title
    // is added.
    if (text.isEmpty()) continue;
    text.replace(QLatin1Char('\t'), QStringLiteral("\r\n"));
    result += QStringLiteral("#SEPARATOR#") + fields.value(3) + QStringLiteral("\r\n") + text;
  }
  return result;
}

}  // namespace tamlor
