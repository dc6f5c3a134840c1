/*
 * Packs lines of text into a zlib stream of UTF-16 little-endian and unpacks such a stream into
 * lines again. Decoding checks the header, inflates the whole stream into memory and then splits
 * it at the line feeds; its errors name the resource.
 */
#include "paradigm_resource.h"

#include <zlib.h>

#include "kernel/code_pages.h"

namespace tamlor {

namespace {

[[noreturn]] void Fail(std::string_view name, const std::string& what) {
  throw ParadigmResourceError("resource " + std::string(name) + ": " + what);
}

}  // namespace

std::string EncodeParadigmText(const std::vector<std::string>& utf8Lines) {
  std::string raw = "\xFF\xFE";
  for (const std::string& line : utf8Lines) {
    const std::u16string wide = Utf8ToUtf16(line) + u"\r\n";
    // Writes the low byte first by shifting, so the format does not depend on the byte order of
    // the machine.
    for (char16_t c : wide) {
      raw += static_cast<char>(c & 0xFF);
      raw += static_cast<char>(c >> 8);
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw ParadigmResourceError("compression failed");
  }
  out.resize(size);
  return out;
}

std::vector<std::u16string> DecodeParadigmText(std::string_view bytes, std::string_view name) {
  // The low four bits give the method, and both header bytes, read as one big-endian number, must
  // divide by 31: 78 DA is 30938, or 31 * 998.
  if (bytes.size() < 2 || (bytes[0] & 0x0F) != Z_DEFLATED ||
      ((static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1])) % 31 !=
          0) {
    Fail(name, "not a zlib stream (bad header)");
  }
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) Fail(name, "the inflater cannot start");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string raw;
  char block[4096];
  int rc = Z_OK;
  while (rc == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = sizeof block;
    rc = inflate(&stream, Z_NO_FLUSH);
    raw.append(block, sizeof block - stream.avail_out);
    // zlib returns Z_BUF_ERROR when it can make no progress. As the stream end was not reached,
    // this is reported below as truncated.
    if (rc == Z_BUF_ERROR && stream.avail_in == 0) break;  // input ran out
  }
  inflateEnd(&stream);
  if (rc != Z_STREAM_END) {
    Fail(name, rc == Z_DATA_ERROR ? "damaged stream" : "truncated stream");
  }
  if (raw.size() % 2 != 0) Fail(name, "odd UTF-16 length");
  if (raw.size() < 2 || raw[0] != '\xFF' || raw[1] != '\xFE')
    Fail(name, "no UTF-16 byte-order mark");

  std::vector<std::u16string> lines;
  std::u16string line;
  for (size_t i = 2; i + 1 < raw.size(); i += 2) {
    // Without the unsigned casts, bytes from 80 hex up would be sign-extended where char is signed
    // and would overwrite the other half of the unit.
    const char16_t c = static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                             (static_cast<unsigned char>(raw[i + 1]) << 8));
    if (c == u'\n') {
      if (!line.empty() && line.back() == u'\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  // The text ends with CR LF; an unterminated last line still counts.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace tamlor
