// The tenses of one row of the tense layout, and one tense of the active
// word as a table of persons: column 0 the pronoun, column 1 the forms, rows
// from 1. Every cell is conjugated afresh for the language and word of the
// last word put.
#pragma once

#include <string>
#include <string_view>

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class Ttense : public Object<Ttense, ITense> {
 public:
  Ttense(EnginePtr engine, int tenseCode) : engine_(std::move(engine)), tenseCode_(tenseCode) {}

  HRESULT get_Count(int32_t* value) override;
  HRESULT get_Col(int32_t Index, int32_t column, std::u16string* value) override;
  HRESULT get_ColHTML(int32_t Index, int32_t column, std::u16string* value) override;
  HRESULT get_ColCount(int32_t* value) override;
  HRESULT get_HTML(std::u16string* value) override;

 private:
  EnginePtr engine_;
  int tenseCode_;
};

class Ttenses : public Object<Ttenses, ITenses, IItemEnumerator> {
 public:
  // codes: the tense codes of a row, each followed by "|"; count: the number
  // the row gives for them (-1 for a row that could not be read).
  Ttenses(EnginePtr engine, std::u16string codes, int count)
      : engine_(std::move(engine)), codes_(std::move(codes)), count_(count) {}

  // The count given at creation.
  HRESULT get_Count(int32_t* value) override;
  // The tense for code number Index of the row; code 0 when the row has no
  // such code.
  HRESULT get_Item(int32_t Index, ComPtr<ITense>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
  std::u16string codes_;
  int count_;
};

// A field of a row read as a whole number (as StrToIntDef reads it); def for
// anything else, including a number outside 32 bits.
int RowFieldToInt(std::u16string_view field, int def);

}  // namespace tamlor
