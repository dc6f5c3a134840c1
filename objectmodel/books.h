// The reference books of a language: Tbooks over the whole references text
// (one book per line, nine TAB-separated fields), Tbook over one line. Both
// are snapshots made from the text and need no engine.
#pragma once

#include <string>
#include <vector>

#include "kernel/text.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class Tbook : public Object<Tbook, IBook> {
 public:
  // line: one book line (8-bit), fields author, title, publisher, edition,
  // place, year, book language, series, ISBN.
  Tbook(Text line, int index) : line_(std::move(line)), index_(index) {}

  HRESULT get_Author(std::u16string* value) override;
  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_Publisher(std::u16string* value) override;
  HRESULT get_Edition(int32_t* value) override;
  HRESULT get_Printplace(std::u16string* value) override;
  HRESULT get_PrintYear(int32_t* value) override;
  HRESULT get_Booklanguage(std::u16string* value) override;
  HRESULT get_Serie(std::u16string* value) override;
  HRESULT get_ISBN(std::u16string* value) override;

  int index() const { return index_; }

 private:
  std::u16string TextField(int n) const;
  int32_t NumberField(int n) const;

  Text line_;
  int index_;
};

class Tbooks : public Object<Tbooks, IBooks, IItemEnumerator> {
 public:
  explicit Tbooks(Text references) : text_(std::move(references)) {}

  HRESULT get_Item(int32_t Index, ComPtr<IBook>* value) override;
  HRESULT get_Count(int32_t* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  Text text_;
};

// Field n (0-based) of a TAB-separated line; empty past the last field.
Text BookField(const Text& line, int n);
// A field read as a decimal integer (leading blanks, an optional sign, then
// digits to the end); 0 when it is not one.
int32_t BookNumber(const Text& field);

}  // namespace tamlor
