/*
 * Serves the reference books of a language from one block of text, splitting it anew at each call
 * instead of keeping parsed records. The collection cuts its text into lines and hands one to each
 * book object, which finds a field by its position when a property is read.
 */
#include "objectmodel/books.h"

#include "kernel/code_pages.h"

#include <charconv>

namespace tamlor {

Text BookField(const Text& line, int n) {
  if (n < 0) return {};
  size_t start = 0;
  // Each pass skips one TAB: in "a TAB b TAB c" with n = 1, start moves from 0 to 2, and the next
  // TAB, at 3, ends the field "b".
  for (int i = 0; i < n; ++i) {
    size_t tab = line.find('\t', start);
    if (tab == Text::npos) return {};
    start = tab + 1;
  }
  size_t end = line.find('\t', start);
  return line.substr(start, end == Text::npos ? Text::npos : end - start);
}

int32_t BookNumber(const Text& field) {
  const char* first = field.data();
  const char* last = first + field.size();
  while (first != last && *first == ' ') ++first;
  // from_chars takes a minus sign but no plus, so the plus is skipped here.
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // The number must reach the end of the field: "1998a" gives 0, as does a value too large for 32
  // bits.
  if (ec != std::errc() || end != last || first == last) return 0;
  return value;
}

namespace {
// Leading and trailing blanks and control characters removed.
Text Trimmed(const Text& s) {
  // The casts below keep bytes from 0x80 up, such as accented letters, from counting as negative
  // and being cut off.
  size_t b = 0;
  size_t e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}
}  // namespace

std::u16string Tbook::TextField(int n) const {
  return AnsiToUnicodeCP(kAnsiCodePage, BookField(line_, n));
}
int32_t Tbook::NumberField(int n) const { return BookNumber(BookField(line_, n)); }

HRESULT Tbook::get_Author(std::u16string* v) {
  return Guarded(v, [&] { return TextField(0); });
}
HRESULT Tbook::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return TextField(1); });
}
HRESULT Tbook::get_Publisher(std::u16string* v) {
  return Guarded(v, [&] { return TextField(2); });
}
HRESULT Tbook::get_Edition(int32_t* v) {
  return Guarded(v, [&] { return NumberField(3); });
}
HRESULT Tbook::get_Printplace(std::u16string* v) {
  return Guarded(v, [&] { return TextField(4); });
}
HRESULT Tbook::get_PrintYear(int32_t* v) {
  return Guarded(v, [&] { return NumberField(5); });
}
HRESULT Tbook::get_Booklanguage(std::u16string* v) {
  return Guarded(v, [&] { return TextField(6); });
}
HRESULT Tbook::get_Serie(std::u16string* v) {
  return Guarded(v, [&] { return TextField(7); });
}
HRESULT Tbook::get_ISBN(std::u16string* v) {
  return Guarded(v, [&] { return AnsiToUnicodeCP(kAnsiCodePage, Trimmed(BookField(line_, 8))); });
}

HRESULT Tbooks::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(SplitLines(text_).size()); });
}

HRESULT Tbooks::get_Item(int32_t Index, ComPtr<IBook>* v) {
  return Guarded(v, [&] {
    std::vector<Text> lines = SplitLines(text_);
    Text line;
    // An index outside the list leaves the line empty, so the caller still gets a book, with empty
    // texts and zero numbers.
    if (Index >= 0 && static_cast<size_t>(Index) < lines.size()) line = lines[Index];
    return ComPtr<IBook>(MakeObject<Tbook>(std::move(line), Index));
  });
}

HRESULT Tbooks::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor
