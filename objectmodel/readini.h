// The options-file reader of the core library. Lookups follow the library's
// own rules, not the usual INI ones:
// - a section is the first line, from the top, that contains "[" section "]"
//   anywhere, without regard to case;
// - a key is the first line after it that contains key "=" anywhere, without
//   regard to case; the search stops at a line beginning with "[";
// - the value is everything after the first "=" of that line, untrimmed.
// So "voseo = 1" does not hold the key "voseo", and ";voseo=1" does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/text.h"

namespace tamlor {

class TReadIniFile {
 public:
  // Loads the file's lines when it exists (else there are none). The override
  // text holds pairs "section.key=value&" that win over the file.
  TReadIniFile(const std::string& fileName, std::string_view overrideText);

  // The value of a key, or the default when the section or key is missing.
  Text ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // A signed decimal value (leading blanks allowed, nothing after the
  // number); the default for anything else.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // 0 is false, 1 is true; anything else gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  const std::vector<Text>& Lines() const { return lines_; }

 private:
  Text override_;
  std::vector<Text> lines_;
};

// The text after the first occurrence of name and the character after it (the
// "="), up to the next "&"; empty when no "&" follows.
Text ExtractOverride(std::string_view name, std::string_view overrideText);

}  // namespace tamlor
