/*
 * Reads and rewrites the text files that map class ids and ProgIDs to server files. For lookups,
 * Load() collects the records of the search path in file order and the Find functions return the
 * first match, so an earlier file hides a later one. For changes, RegisterClasses and
 * UnregisterClasses hand an edit to EditRegistry, which locks, reads, edits and replaces the
 * writable file. Readers take no lock; they rely on the rename in WriteAtomically, which shows
 * them either the old file or the new one.
 */
#include "platform/automation/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tamlor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kEnvRegistry = "TAMLOR_CLASS_REGISTRY";
constexpr const char* kHeader =
    "# tamlor class registry: one record per line, fields separated by TAB.\n"
    "# class\t{CLSID}\tProgID\tthreading model\tserver file\n"
    "# typelib\t{LIBID}\tname\tversion\tserver file\n";

std::string EnvValue(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Folds ASCII letters alone, whatever the locale; other bytes, such as those of UTF-8 letters,
// must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

struct Line {
  enum Kind { kOther, kClass, kTypeLib } kind = kOther;
  std::string text;
  ClassRecord cls;
  TypeLibRecord lib;
};

std::vector<std::string> SplitTabs(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t tab = text.find('\t', start);
    fields.push_back(
        text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Rejects nothing: a line that is not a valid record comes back as kOther with its text, so
// lookups pass it by and a rewrite preserves it.
Line ParseLine(std::string text) {
  Line line;
  // getline() leaves the '\r' of a CRLF file, which would otherwise become part of the server
  // path.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  line.text = text;
  if (text.empty() || text[0] == '#') return line;
  std::vector<std::string> f = SplitTabs(text);
  if (f.size() != 5 || f[2].empty() || f[4].empty()) return line;
  // A ProgID past the bound is no ProgID: the line is skipped, so no later
  // match (a regular expression) runs over an unbounded name.
  if (f[2].size() > ClassRegistry::kMaxProgIdLength) return line;
  auto id = Guid::TryParse(f[1]);
  if (!id) return line;
  if (f[0] == "class") {
    line.kind = Line::kClass;
    line.cls = ClassRecord{*id, f[2], f[3], fs::path(f[4])};
  } else if (f[0] == "typelib") {
    line.kind = Line::kTypeLib;
    line.lib = TypeLibRecord{*id, f[2], f[3], fs::path(f[4])};
  }
  return line;
}

// The lines of a file; a missing file has none. `strict`: a file that exists
// but cannot be read is an error rather than empty.
std::vector<Line> ReadLines(const fs::path& file, bool strict) {
  std::vector<Line> lines;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec;
    // EditRegistry writes back what it read, so taking an unreadable file for an empty one would
    // wipe its records. LoadFiles is not strict and goes on with the next file.
    if (strict && fs::exists(file, ec)) {
      throw std::runtime_error("Cannot read the class registry \"" + file.string() + "\"");
    }
    return lines;
  }
  std::string text;
  while (std::getline(in, text)) lines.push_back(ParseLine(std::move(text)));
  return lines;
}

// A TAB inside a value would shift the fields after it and a line break would split the record, so
// ParseLine could not read back what was written.
void CheckField(const std::string& value, const char* what) {
  if (value.empty() || value.find_first_of("\t\r\n") != std::string::npos) {
    throw std::runtime_error(std::string("Cannot register: the ") + what + " \"" + value +
                             "\" is empty or holds a TAB or line break");
  }
}

void CheckProgId(const std::string& progId) {
  CheckField(progId, "ProgID");
  if (progId.size() > ClassRegistry::kMaxProgIdLength) {
    throw std::runtime_error("Cannot register: the ProgID is longer than " +
                             std::to_string(ClassRegistry::kMaxProgIdLength) + " characters");
  }
}

std::string ClassLine(const ClassRecord& c) {
  CheckProgId(c.progId);
  CheckField(c.threadingModel, "threading model");
  CheckField(c.server.string(), "server file");
  return "class\t" + c.clsid.ToString() + "\t" + c.progId + "\t" + c.threadingModel + "\t" +
         c.server.string();
}

std::string TypeLibLine(const TypeLibRecord& t) {
  CheckField(t.name, "type library name");
  CheckField(t.version, "type library version");
  CheckField(t.server.string(), "server file");
  return "typelib\t" + t.libid.ToString() + "\t" + t.name + "\t" + t.version + "\t" +
         t.server.string();
}

// Holds an exclusive lock on "<registry>.lock" while the registry is rewritten.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) {
    // The lock sits on a separate file because the registry itself is replaced by rename: a lock
    // on it would stay with the old file while the next writer opens the new one.
    fs::path lockFile = file;
    lockFile += ".lock";
    fd_ = ::open(lockFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      throw std::runtime_error("Cannot lock the class registry \"" + file.string() +
                               "\": " + std::strerror(errno));
    }
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  // Closing the descriptor releases the lock. Deleting the lock file here would let two writers
  // hold locks on two different files of the same name.
  ~FileLock() { ::close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

// Writes a temporary file and renames it over the target. It lies in the same folder because
// rename() does not work across file systems; for "classes" and process 4711 it is
// ".classes.tmp4711". Threads of one process would share that name, so the caller must hold the
// FileLock.
void WriteAtomically(const fs::path& file, const std::string& content) {
  fs::path temp =
      file.parent_path() / ("." + file.filename().string() + ".tmp" + std::to_string(::getpid()));
  auto fail = [&](const char* step) {
    // Taken first, since remove() may change errno.
    std::string why = std::strerror(errno);
    std::error_code ec;
    fs::remove(temp, ec);
    throw std::runtime_error(std::string("Cannot ") + step + " the class registry \"" +
                             file.string() + "\": " + why);
  };
  int fd = ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) fail("write");
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      fail("write");
    }
    done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file. close() is checked because it can report a late write error.
  if (::fsync(fd) != 0 || ::close(fd) != 0) fail("write");
  if (std::rename(temp.c_str(), file.c_str()) != 0) fail("replace");
}

void EditRegistry(const std::function<void(std::vector<Line>&)>& edit) {
  fs::path file = ClassRegistry::WritableFile();
  if (file.empty()) {
    throw std::runtime_error(std::string("No place for the class registry: set ") + kEnvRegistry +
                             " or HOME");
  }
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    throw std::runtime_error("Cannot create the folder of the class registry \"" + file.string() +
                             "\": " + ec.message());
  }
  // Taken before reading and held until the rename is done, so two registrations at once do not
  // lose each other's records. If `edit` throws, the file stays as it was.
  FileLock lock(file);
  std::vector<Line> lines = ReadLines(file, true);
  edit(lines);
  // A first line that starts with "#" counts as the header, so repeated rewrites do not stack it
  // up.
  std::string content = lines.empty() || lines.front().text.rfind("#", 0) != 0 ? kHeader : "";
  for (const Line& l : lines) content += l.text + "\n";
  WriteAtomically(file, content);
}

}  // namespace

std::vector<fs::path> ClassRegistry::ProgramRegistries(const fs::path& programFolder) {
  // An empty folder would make the paths below relative to the current directory. For
  // "/opt/tamlor/bin" they are "/opt/tamlor/bin/class-registry" and
  // "/opt/tamlor/lib/tamlor/class-registry".
  if (programFolder.empty()) return {};
  return {programFolder / "class-registry",
          (programFolder / ".." / "lib" / "tamlor" / "class-registry").lexically_normal()};
}

std::vector<fs::path> ClassRegistry::SearchPath() {
  std::string env = EnvValue(kEnvRegistry);
  if (!env.empty()) return {fs::path(env)};
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> files = ProgramRegistries(ec ? fs::path() : program.parent_path());
  if (fs::path user = WritableFile(); !user.empty()) files.push_back(user);
  std::string dirs = EnvValue("XDG_CONFIG_DIRS");
  if (dirs.empty()) dirs = "/etc/xdg";
  std::stringstream list(dirs);
  std::string dir;
  while (std::getline(list, dir, ':')) {
    if (!dir.empty() && dir[0] == '/') files.push_back(fs::path(dir) / "tamlor" / "classes");
  }
  return files;
}

// Returns an empty path when no variable gives a place; SearchPath then leaves it out and
// EditRegistry throws. A relative XDG_CONFIG_HOME is treated as unset, so HOME "/root" gives
// "/root/.config/tamlor/classes".
fs::path ClassRegistry::WritableFile() {
  std::string env = EnvValue(kEnvRegistry);
  if (!env.empty()) return fs::path(env);
  std::string config = EnvValue("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') {
    std::string home = EnvValue("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return fs::path(config) / "tamlor" / "classes";
}

ClassRegistry ClassRegistry::Load() { return LoadFiles(SearchPath()); }

ClassRegistry ClassRegistry::LoadFiles(const std::vector<fs::path>& files) {
  ClassRegistry r;
  for (const fs::path& f : files) {
    // A relative server file lies beside the registry (an installed tree
    // that may be moved as a whole).
    const fs::path folder = f.parent_path();
    auto resolve = [&](fs::path& server) {
      // In "/opt/app/class-registry" the entry "../lib/s.so" becomes "/opt/lib/s.so". Just the
      // loaded record changes; the text in the file stays relative.
      if (!server.empty() && server.is_relative()) server = (folder / server).lexically_normal();
    };
    for (Line& l : ReadLines(f, false)) {
      if (l.kind == Line::kClass) {
        resolve(l.cls.server);
        r.classes_.push_back(std::move(l.cls));
      }
      if (l.kind == Line::kTypeLib) {
        resolve(l.lib.server);
        r.typeLibs_.push_back(std::move(l.lib));
      }
    }
  }
  return r;
}

std::optional<ClassRecord> ClassRegistry::FindProgId(std::string_view progId) const {
  for (const ClassRecord& c : classes_) {
    if (SameIgnoringCase(c.progId, progId)) return c;
  }
  return std::nullopt;
}

std::optional<ClassRecord> ClassRegistry::FindClass(const Guid& clsid) const {
  for (const ClassRecord& c : classes_) {
    if (c.clsid == clsid) return c;
  }
  return std::nullopt;
}

std::optional<TypeLibRecord> ClassRegistry::FindTypeLib(const Guid& libid) const {
  for (const TypeLibRecord& t : typeLibs_) {
    if (t.libid == libid) return t;
  }
  return std::nullopt;
}

std::vector<std::string> ClassRegistry::ProgIds() const {
  std::vector<std::string> ids;
  for (const ClassRecord& c : classes_) {
    bool seen = false;
    // The first spelling wins: "App.Doc" followed by "app.doc" lists "App.Doc" alone.
    for (const std::string& id : ids) seen = seen || SameIgnoringCase(id, c.progId);
    if (!seen) ids.push_back(c.progId);
  }
  return ids;
}

std::vector<std::string> ClassRegistry::MatchProgIds(const std::string& pattern) const {
  std::regex re(pattern, std::regex::ECMAScript | std::regex::icase);
  std::vector<std::string> out;
  for (const std::string& id : ProgIds()) {
    if (id.size() <= kMaxProgIdLength && std::regex_match(id, re)) out.push_back(id);
  }
  return out;
}

void RegisterClasses(const std::vector<ClassRecord>& classes,
                     const std::optional<TypeLibRecord>& typeLib) {
  // The lines are built and checked before the lock is taken, so a bad field throws with the file
  // untouched.
  std::vector<std::string> added;
  for (const ClassRecord& c : classes) added.push_back(ClassLine(c));
  if (typeLib) added.push_back(TypeLibLine(*typeLib));
  EditRegistry([&](std::vector<Line>& lines) {
    std::erase_if(lines, [&](const Line& l) {
      if (l.kind == Line::kClass) {
        for (const ClassRecord& c : classes) {
          // Either match removes the old line, so a class id that gets a new ProgID, or a ProgID
          // that moves to a new class id, leaves no second record in this file.
          if (l.cls.clsid == c.clsid || SameIgnoringCase(l.cls.progId, c.progId)) return true;
        }
      }
      return l.kind == Line::kTypeLib && typeLib && l.lib.libid == typeLib->libid;
    });
    for (std::string& text : added) lines.push_back(ParseLine(std::move(text)));
  });
}

// Matches by id alone, so a ProgID that now belongs to another class id stays. The file is
// rewritten even if nothing matches, and a missing one is created with just the header.
void UnregisterClasses(const std::vector<Guid>& clsids, const std::optional<Guid>& libid) {
  EditRegistry([&](std::vector<Line>& lines) {
    std::erase_if(lines, [&](const Line& l) {
      if (l.kind == Line::kClass) {
        for (const Guid& id : clsids) {
          if (l.cls.clsid == id) return true;
        }
      }
      return l.kind == Line::kTypeLib && libid && l.lib.libid == *libid;
    });
  });
}

}  // namespace tamlor
