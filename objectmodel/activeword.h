// The word a client works on in the language selected last. The word and
// everything computed for it belong to the engine, so every IActiveWord of
// one root answers for the word put last through any of them; the object
// itself keeps only the part of speech its own pageexist asks about.
#pragma once

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class Tactiveword : public Object<Tactiveword, IActiveWord> {
 public:
  explicit Tactiveword(EnginePtr engine) : engine_(std::move(engine)) {}

  // Kept here for pageexist and handed to the engine for the next Name put.
  HRESULT put_partofspeechid(int32_t value) override;
  HRESULT get_typeid(int32_t* value) override;
  HRESULT get_extrainfo(std::u16string* value) override;
  HRESULT get_Name(std::u16string* value) override;
  // Makes the text the engine's current word and analyses it.
  HRESULT put_Name(std::u16string value) override;
  HRESULT get_VerbExists(bool* value) override;
  HRESULT get_TensesRaw(std::u16string* value) override;
  HRESULT get_TenseNames(ComPtr<IInflections>* value) override;
  // Rebuilds the engine's same-type list on every read.
  HRESULT get_SameType(ComPtr<ISameTypes>* value) override;
  HRESULT get_RelatedWord(ComPtr<IRelatedWords>* value) override;
  HRESULT get_NameW(std::u16string* value) override;
  // For the language of the last word put, not the one selected since.
  HRESULT get_pageexist(bool* value) override;
  HRESULT get_page(std::u16string* value) override;

 private:
  EnginePtr engine_;
  int partOfSpeech_ = 0;
};

}  // namespace tamlor
