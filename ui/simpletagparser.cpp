/*
 * Classifies one chunk of HTML; for a tag the constructor reads the name and closing flag at once,
 * while a text chunk keeps an empty name.
 */
#include "ui/simpletagparser.h"

#include "kernel/text.h"

namespace tamlor {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TSimpleTag::TSimpleTag(int k, std::string t) : kind(k), text(std::move(t)) {
  if (kind == kTag) ParseName();
}

void TSimpleTag::ParseName() {
  name.clear();
  closing = false;
  // Drops the angle brackets: "</b >" becomes "/b", then closing is set and the name is "b".
  std::string inner = Trim(Copy(text, 2, Length(text) - 2));
  if (FirstChar(inner) == '/') {
    closing = true;
    inner = Trim(CopyFrom(inner, 2));
  }
  // Comments and "<!DOCTYPE" end here with an empty name.
  if (!IsAsciiLetter(FirstChar(inner))) return;
  size_t n = 0;
  while (n < inner.size() && (IsAsciiLetter(inner[n]) || IsAsciiDigit(inner[n]))) ++n;
  name = inner.substr(0, n);
}

std::string TagNameUpper(const TSimpleTag& tag) { return UpperAscii(tag.name); }

}  // namespace tamlor
