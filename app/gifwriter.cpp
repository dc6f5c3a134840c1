/*
 * Encodes an image as a single-frame GIF in memory and can write the bytes to a file. EncodeGif
 * reduces the image to a palette and writes the header, colour table and image descriptor, then
 * hands the pixel indices to Compress. Compress does the LZW coding and passes each code with its
 * current width to CodeWriter, which packs the bits into length-prefixed blocks.
 */
#include "app/gifwriter.h"

#include <QFile>
#include <unordered_map>

namespace tamlor {
namespace {

constexpr int kMinCodeSize = 8;
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kMaxCode = 4095;

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
 public:
  explicit CodeWriter(QByteArray& out) : out_(out) {}
  void Put(int code, int width) {
    // Fewer than 8 bits are waiting at this point, so with codes of at most 12 bits the 32-bit
    // buffer cannot overflow.
    bits_ |= static_cast<uint32_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      Byte(static_cast<char>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish() {
    // The last partial byte goes out with its unused high bits zero.
    if (count_ > 0) Byte(static_cast<char>(bits_ & 0xFF));
    FlushBlock();
    out_.append('\0');  // block terminator
  }

 private:
  void Byte(char b) {
    block_.append(b);
    if (block_.size() == 255) FlushBlock();
  }
  void FlushBlock() {
    // A block of length zero would be read as the terminator, so an empty one is not written.
    if (block_.isEmpty()) return;
    out_.append(static_cast<char>(block_.size()));
    out_.append(block_);
    block_.clear();
  }
  QByteArray& out_;
  QByteArray block_;
  uint32_t bits_ = 0;
  int count_ = 0;
};

void Le16(QByteArray& out, int v) {
  // Low byte first: 335 is written as 4F 01.
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Keeps the longest pixel run already in the table as prefix and emits its code when the next
// pixel does not extend it. Four pixels of index 7 give 256 (clear), 7, 258 (the pair 7 7), 7 and
// 257 (end).
void Compress(const QImage& indexed, QByteArray& out) {
  CodeWriter w(out);
  std::unordered_map<uint32_t, int> dict;
  int codeSize = kMinCodeSize + 1;
  int next = kEndCode + 1;
  w.Put(kClearCode, codeSize);
  int prefix = -1;
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* row = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      const int k = row[x];
      if (prefix < 0) {
        prefix = k;
        continue;
      }
      // The prefix is at most 4095 and the pixel at most 255, so each pair has its own key: prefix
      // 258 and pixel 5 give 66053.
      const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | static_cast<uint32_t>(k);
      auto it = dict.find(key);
      if (it != dict.end()) {
        prefix = it->second;
        continue;
      }
      w.Put(prefix, codeSize);
      if (next <= kMaxCode) {
        // Adding entry 512 at 9 bits moves the codes after it to 10 bits; the width stops at 12.
        dict.emplace(key, next);
        // The reader widens its codes once the table reaches the next power of two.
        if (next >= (1 << codeSize) && codeSize < 12) ++codeSize;
        ++next;
      } else {
        // The table is full, so the clear code goes out at the old width before both sides start
        // over with 9 bits.
        w.Put(kClearCode, codeSize);
        dict.clear();
        codeSize = kMinCodeSize + 1;
        next = kEndCode + 1;
      }
      prefix = k;
    }
  }
  // The prefix is still negative only if the image had no pixels.
  if (prefix >= 0) w.Put(prefix, codeSize);
  w.Put(kEndCode, codeSize);
  w.Finish();
}

}  // namespace

QByteArray EncodeGif(const QImage& image) {
  QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
  QList<QRgb> palette = indexed.colorTable();
  // The header announces 256 colours, so a shorter palette is filled up with black.
  palette.resize(256, qRgb(0, 0, 0));
  QByteArray out("GIF89a");
  Le16(out, indexed.width());
  Le16(out, indexed.height());
  out.append(static_cast<char>(0xF7));  // global colour table of 256 entries, 8 bits per primary
  out.append('\0');                     // background colour index
  out.append('\0');                     // pixel aspect ratio
  for (QRgb c : palette) {
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qBlue(c)));
  }
  out.append(',');  // image descriptor
  Le16(out, 0);
  Le16(out, 0);
  Le16(out, indexed.width());
  Le16(out, indexed.height());
  // Zero flags mean no local colour table and no interlacing.
  out.append('\0');
  out.append(static_cast<char>(kMinCodeSize));
  Compress(indexed, out);
  out.append(';');  // trailer
  return out;
}

bool WriteGif(const QImage& image, const QString& fileName) {
  const QByteArray bytes = EncodeGif(image);
  QFile f(fileName);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace tamlor
