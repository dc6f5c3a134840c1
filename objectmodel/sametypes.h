// Verbs conjugated like the active word: the engine's same-type rows
// (infinitive TAB display form), at most a hundred, in database order.
#pragma once

#include <string>

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class TSameType : public Object<TSameType, ISameType> {
 public:
  TSameType(EnginePtr engine, int index) : engine_(std::move(engine)), index_(index) {}

  // The infinitive as stored; empty for an index outside the list.
  HRESULT get_Name(std::u16string* value) override;
  // Its display form.
  HRESULT get_NameW(std::u16string* value) override;

 private:
  EnginePtr engine_;
  int index_;
};

class TSameTypes : public Object<TSameTypes, ISameTypes, IItemEnumerator> {
 public:
  // Rebuilds the engine's same-type rows for the current word; a list made
  // earlier reads the rebuilt rows too.
  explicit TSameTypes(EnginePtr engine);

  HRESULT get_Count(int32_t* value) override;
  HRESULT get_Item(int32_t Index, ComPtr<ISameType>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
};

}  // namespace tamlor
