/*
 * Splits HTML into tags and text with a three-state scan over the characters, handing each piece
 * to OnTag as soon as its end is seen.
 */
#include "ui/simplehtmlparser.h"

#include "kernel/text.h"

namespace tamlor {

bool MatchAt(const std::string& text, const std::string& part, int position) {
  return !part.empty() && Copy(text, position, Length(part)) == part;
}

void TSimpleHTMLParser::Parse(const std::string& html) {
  enum { kBefore, kInTag, kInText } state = kBefore;
  std::string chunk;
  auto report = [&](int kind) {
    TSimpleTag tag(kind, chunk);
    if (OnTag) OnTag(chunk, tag);
    // OnTag gets the chunk by reference, so what is joined here includes its changes.
    reported_ += chunk;
  };
  for (char c : html) {
    switch (state) {
      case kBefore:
        if (c == '<') {
          chunk = "<";
          state = kInTag;
        }
        break;
      case kInTag:
        chunk += c;
        if (c == '>') {
          report(TSimpleTag::kTag);
          chunk.clear();
          state = kInText;
        }
        break;
      case kInText:
        // Adjacent tags report an empty text between them: "<b><i>" gives "<b>", "" and "<i>".
        if (c == '<') {
          report(TSimpleTag::kText);
          chunk = "<";
          state = kInTag;
        } else {
          chunk += c;
        }
        break;
    }
  }
}

}  // namespace tamlor
