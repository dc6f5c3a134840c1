// The rows of the active word's tense layout: headings (a mood) and groups
// of tenses. A row is indent TAB name TAB count, and for a group TAB and the
// tense codes that have forms, each followed by "|".
#pragma once

#include <string>

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class Tinflection : public Object<Tinflection, IInflection> {
 public:
  // Copies row `index` (from 0) of the current word's rows; an empty row when
  // there is none.
  Tinflection(EnginePtr engine, int index);

  // The layout level (field 0); -1 when it is not a number.
  HRESULT get_indent(int32_t* value) override;
  HRESULT get_Name(std::u16string* value) override;
  // The tense codes of a group that has at least one; else empty.
  HRESULT get_Inflections(std::u16string* value) override;
  HRESULT get_Tenses(ComPtr<ITenses>* value) override;

 private:
  int CodeCount() const;

  EnginePtr engine_;
  std::u16string row_;
};

class Tinflections : public Object<Tinflections, IInflections, IItemEnumerator> {
 public:
  explicit Tinflections(EnginePtr engine) : engine_(std::move(engine)) {}

  // The number of rows of the current word; 0 when it has no type.
  HRESULT get_Count(int32_t* value) override;
  HRESULT get_Item(int32_t Index, ComPtr<IInflection>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
};

}  // namespace tamlor
