// One chunk of HTML: a text run or a tag, with the tag's name.
#pragma once

#include <string>

namespace tamlor {

class TSimpleTag {
 public:
  enum Kind { kText = 1, kTag = 2 };
  TSimpleTag(int kind, std::string text);
  // Reads the name (and the closing flag) from the tag's text.
  void ParseName();

  bool closing = false;
  int kind = kText;
  std::string name;
  std::string text;
};

// The tag's name with ASCII letters in upper case.
std::string TagNameUpper(const TSimpleTag& tag);

}  // namespace tamlor
