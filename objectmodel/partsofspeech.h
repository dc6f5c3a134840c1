// The parts of speech of the current language and the word list of each.
#pragma once

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class TPartOfSpeech : public Object<TPartOfSpeech, IPartOfSpeech> {
 public:
  // id: the 0-based index the object was made for.
  TPartOfSpeech(EnginePtr engine, int id) : engine_(std::move(engine)), id_(id) {}

  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_id(int32_t* value) override;
  HRESULT get_Words(ComPtr<IWords>* value) override;
  HRESULT get_heuristic(bool* value) override;

 private:
  EnginePtr engine_;
  int id_;
};

class TPartsOfSpeech : public Object<TPartsOfSpeech, IPartsOfSpeech, IItemEnumerator> {
 public:
  explicit TPartsOfSpeech(EnginePtr engine) : engine_(std::move(engine)) {}

  HRESULT get_Count(int32_t* value) override;
  HRESULT get_Item(int32_t Index, ComPtr<IPartOfSpeech>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
};

}  // namespace tamlor
