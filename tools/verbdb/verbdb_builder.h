// Builds the verb database "verb.db" from the editable verb lists (a language
// folder's verbs.txt, and the alias list data/verbs/aliases.txt; the format is
// described in data/README.md).
#pragma once

#include <string>
#include <vector>

namespace tamlor::verbdb {

struct SourceVerb {
  std::string name;  // Windows-1252
  int model = 0;     // signed model number
  std::string rule;  // Windows-1252, may be empty
  int line = 0;
  std::string shownName;  // the infinitive as written (UTF-8), for messages
};

struct SourceFile {
  std::string path;
  bool isAliasFile = false;
  int language = 0;               // language files
  std::string name;               // language name written to the index
  std::vector<SourceVerb> verbs;  // language files, in file order
  struct Alias {
    int language = 0;
    int target = 0;
    int line = 0;
  };
  std::vector<Alias> aliases;  // alias files
};

struct BuildOptions {
  int textWidth = 30;  // L: width of every record's text field
};

// Reads one source file; problems are appended to errors as "file:line: text".
SourceFile ReadSourceFile(const std::string& path, const BuildOptions& options,
                          std::vector<std::string>& errors);

// Checks the sources together and lays out the database bytes. Returns false
// (with errors) when the sources cannot make a valid database.
bool BuildDatabase(std::vector<SourceFile> sources, const BuildOptions& options, std::string& bytes,
                   std::vector<std::string>& errors);

// Converts UTF-8 to Windows-1252; false when the text is not valid UTF-8 or
// holds a character without a Windows-1252 byte (what names the problem).
bool Utf8ToCp1252(const std::string& utf8, std::string& out, std::string& what);

}  // namespace tamlor::verbdb
