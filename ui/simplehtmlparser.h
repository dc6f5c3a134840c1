// Cuts HTML text into text chunks and tags and reports each complete chunk in
// order. Quotes are not recognised: a ">" inside an attribute value ends the tag.
#pragma once

#include <functional>
#include <string>

#include "ui/simpletagparser.h"

namespace tamlor {

class TSimpleHTMLParser {
 public:
  std::function<void(std::string& chunk, const TSimpleTag& tag)> OnTag;
  void Parse(const std::string& html);
  // Every chunk reported so far, joined.
  const std::string& Reported() const { return reported_; }

 private:
  std::string reported_;
};

// True when part is not empty and stands in text at the 1-based position.
bool MatchAt(const std::string& text, const std::string& part, int position);

}  // namespace tamlor
