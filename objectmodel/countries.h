// The countries where the current language is spoken. The collection asks
// the engine on every call; a library without a country list has none, and
// its Item then answers with no object.
#pragma once

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class TCountry : public Object<TCountry, ICountry> {
 public:
  TCountry(EnginePtr engine, int index) : engine_(std::move(engine)), index_(index) {}
  HRESULT get_Name(std::u16string* value) override;

 private:
  EnginePtr engine_;
  int index_;
};

class TCountries : public Object<TCountries, ICountries, IItemEnumerator> {
 public:
  explicit TCountries(EnginePtr engine) : engine_(std::move(engine)) {}

  HRESULT get_Count(int32_t* value) override;
  // A TCountry for an index inside the list, else success with no object.
  HRESULT get_Item(int32_t Index, ComPtr<ICountry>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
};

}  // namespace tamlor
