// Converts an HTML fragment (8-bit or UTF-8 bytes) to PmWiki markup: bold,
// headings, tables and line breaks; everything else gives its text only.
#pragma once

#include <string>

#include "ui/simpletagparser.h"

namespace tamlor {

class THTML2PMWiki {
 public:
  explicit THTML2PMWiki(const std::string& html);
  const std::string& Result() const { return result_; }

 private:
  void OnTag(std::string& chunk, const TSimpleTag& tag);
  void AddLine(const std::string& s);
  void AddText(const std::string& s);
  void EndLine();

  std::string result_;
  bool inCell_ = false;
  bool newRow_ = false;
  int tableDepth_ = 0;         // tables open; only the outermost is a wiki table
  bool pendingBlank_ = false;  // a cell of a table inside a cell began after text
};

}  // namespace tamlor
