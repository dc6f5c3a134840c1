// Form output: one column of a form as classified, converted HTML spans.
#include <algorithm>

#include "kernel/tamlor_strings.h"
#include "kernel/tamlor_unicode.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {

namespace {

// Shares the switch in Opening with the kernel's form classes, so its number must differ from
// theirs.
constexpr int kPronounClass = 5;

const char16_t* Opening(int formClass) {
  switch (formClass) {
    case fcOrto: return u"<span class=orto>";
    case fcIrregular: return u"<span class=irregular>";
    case fcArchaic: return u"<span class=archaic>";
    case fcNotUsed: return u"<span class=notused>";
    case kPronounClass: return u"<span class=pronoun>";
    default: return u"<span class=normal>";
  }
}

// The kernel's marker classification, taken in pieces it accepts, so that a
// long alternative is kept whole. Markers are single characters, so the pieces
// classify alike; the strongest class has the highest number.
int ClassifyWhole(Text& alternative) {
  int formClass = fcNormal;
  Text result;
  for (size_t at = 0; at < alternative.size(); at += kMaxAlternativeLen) {
    Text piece = alternative.substr(at, kMaxAlternativeLen);
    formClass = std::max(formClass, ClassifyFormMarkers(piece));
    result += piece;
  }
  alternative = result;
  return formClass;
}

}  // namespace

// Two leading backslashes mark a cell as native, which sends its alternatives through ImeNative
// instead of Ime. Escaping comes after the conversion and before the span tags are added, so the
// tags stay markup.
WideText TXMLVerb::FormatColumn(const Text& form, int column) const {
  Text cell = FieldOf(column, "\t", form);
  const bool native = StartsWith(cell, "\\\\");
  if (native) cell.erase(0, 2);
  const int count = CountAlternatives(cell);
  WideText out;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) out += u"; ";
    auto [formClass, text] = FormatAlternative(GetAlternative(cell, i), native);
    // The first column is shown as a pronoun whatever its markers say.
    if (column == 0) formClass = kPronounClass;
    out += Opening(formClass) + HtmlEscapeWide(text) + u"</span>";
  }
  return out;
}

std::pair<int, WideText> TXMLVerb::FormatAlternative(const Text& text, bool native) const {
  Text alternative = text;
  const size_t at = alternative.find('@');
  int32_t number = 0;
  // "2@word" loses its "2@", while "a@b" stays whole because "a" is no number.
  if (at != Text::npos && ParseInt32(alternative.substr(0, at), number))
    alternative.erase(0, at + 1);
  return native ? NativeAlternative(alternative) : RomanAlternative(alternative);
}

std::pair<int, WideText> TXMLVerb::RomanAlternative(Text text) const {
  // Classification works on the text in place, so it has to come before the conversion.
  const int formClass = ClassifyWhole(text);
  return {formClass, Ime.Convert(text)};
}

std::pair<int, WideText> TXMLVerb::NativeAlternative(Text text) const {
  const int formClass = ClassifyWhole(text);
  // A further backslash before a single alternative asks for the word's own transducer. Without
  // one, or when it does not match, the alternative is shown empty.
  if (!StartsWith(text, "\\")) return {formClass, ImeNative.Convert(text)};
  text.erase(0, 1);
  if (!CurrentWord.ImeTransducer.empty()) {
    // This local transducer is given no character classes, unlike the member Transducer.
    TTransducer plain;
    Text output;
    text = plain.Apply(CurrentWord.ImeTransducer, text, output) ? output : Text();
  } else {
    text.clear();
  }
  return {formClass, text.empty() ? WideText() : ImeNative.Convert(text)};
}

}  // namespace tamlor
