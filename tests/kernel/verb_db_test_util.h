// Helpers of the verb database tests: a temporary folder, a writer for raw
// database files (including broken ones) and a runner for tamlor-verbdb.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <sys/wait.h>

#include "kernel/verb_db.h"

namespace tamlor::testing_verbdb {

// Owns a folder with a random name for the life of the object; the destructor deletes it with
// everything inside, so paths handed out by File and Write are of no use afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("tamlor-verbdb-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failure there instead of throwing, which must not
    // happen in a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& content) const {
    // The unnamed stream is closed at the end of this statement, so the content is on file before
    // the path is returned.
    std::ofstream(File(name), std::ios::binary) << content;
    return File(name);
  }

 private:
  std::filesystem::path path_;
};

// Writes database files record by record, in the file's own layout.
class RawDb {
 public:
  explicit RawDb(int width = 30) : width_(width) {
    std::string header = "Verbs";
    // The length byte comes first, so this sixth character lands at byte 6: width 30 gives 80,
    // 'P'.
    header += static_cast<char>(width + 50);
    Add(header, 0, 0, 0);
  }
  // Appends a record; returns its number counted from 0.
  int Add(const std::string& text, int16_t a, int16_t d, int32_t p, int lengthByte = -1) {
    std::string rec(static_cast<size_t>(width_ + 13), '\0');
    // The length is taken before the text is cut to the width, so a long text leaves a length byte
    // above L. Passing lengthByte sets any other mismatch.
    rec[0] = static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int>(text.size()));
    for (size_t i = 0; i < text.size() && i < static_cast<size_t>(width_); ++i)
      rec[1 + i] = text[i];
    Put(rec, width_ + 1, static_cast<uint16_t>(a), 2);
    Put(rec, width_ + 7, static_cast<uint16_t>(d), 2);
    Put(rec, width_ + 9, static_cast<uint32_t>(p), 4);
    bytes_ += rec;
    return count_++;
  }
  // The language number is stored as the first character of the text, the verb count in the D
  // field.
  int Index(int id, int16_t verbs, int32_t pointer) {
    return Add(std::string(1, static_cast<char>(id)) + "lang", 0, verbs, pointer);
  }
  int EndOfIndex() { return Add("", 0, 0, 0); }
  int Verb(const std::string& name, int16_t model, int32_t rulePointer = 0) {
    return Add(name, model, 0, rulePointer);
  }
  // D = 1 tells the reader that the next record continues the text; 0 ends it.
  int Piece(const std::string& text, bool more) { return Add(text, 0, more ? 1 : 0, 0); }
  // Changes the P field of an earlier record.
  void SetPointer(int record, int32_t p) {
    Put(bytes_, record * (width_ + 13) + width_ + 9, static_cast<uint32_t>(p), 4);
  }
  int Count() const { return count_; }
  const std::string& Bytes() const { return bytes_; }
  std::string Save(const TempDir& dir, const std::string& name) const {
    return dir.Write(name, bytes_);
  }

 private:
  static void Put(std::string& s, int at, uint32_t v, int size) {
    // Writes the lowest byte first, whatever the byte order of the machine.
    for (int i = 0; i < size; ++i)
      s[static_cast<size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  int width_;
  int count_ = 0;
  std::string bytes_;
};

struct ToolResult {
  int status = -1;
  std::string output;
};

// Runs tamlor-verbdb with the given arguments (already quoted where needed).
inline ToolResult RunVerbDbTool(const std::string& args) {
  const std::string command =
      std::string("'") + TAMLOR_OUT_DIR + "/tamlor-verbdb' " + args + " 2>&1";
  ToolResult result;
  FILE* pipe = popen(command.c_str(), "r");
  // The status stays -1, as it does below for a tool ended by a signal, so it matches no real exit
  // code.
  if (!pipe) return result;
  char buf[512];
  size_t got = 0;
  while ((got = fread(buf, 1, sizeof buf, pipe)) > 0) result.output.append(buf, got);
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

// Keeps blanks and shell characters literal; the text itself must hold no single quote.
inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

}  // namespace tamlor::testing_verbdb
