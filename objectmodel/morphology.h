// Reverse lookup: IMorphology takes an inflected form, IGuesses lists the
// verbs it may belong to, one IGuess each. The form and the language live in
// the engine's analyser (TBaseMorpho), so every morphology object of a root
// answers for the form put last through any of them.
#pragma once

#include <string>

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class TMorphology : public Object<TMorphology, IMorphology> {
 public:
  // Gives the analyser the engine's current language.
  explicit TMorphology(EnginePtr engine);

  HRESULT put_PartOfSpeech(int32_t value) override;
  HRESULT get_Inflection(std::u16string* value) override;
  HRESULT put_Inflection(std::u16string value) override;
  HRESULT get_Guesses(ComPtr<IGuesses>* value) override;
  HRESULT get_NextWord(std::u16string* value) override;
  HRESULT get_IsImplemented(bool* value) override;

 private:
  EnginePtr engine_;
};

class Tguesses : public Object<Tguesses, IGuesses, IItemEnumerator> {
 public:
  explicit Tguesses(EnginePtr engine) : engine_(std::move(engine)) {}

  // The guess at line Index; at Count the nearest verb (percentage 0);
  // outside the list an empty guess.
  HRESULT get_Item(int32_t Index, ComPtr<IGuess>* value) override;
  HRESULT get_Count(int32_t* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  EnginePtr engine_;
};

class Tguess : public Object<Tguess, IGuess> {
 public:
  // Reads line index of the guess list now; later answers come from it.
  Tguess(const EnginePtr& engine, int index);

  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_percentage(int32_t* value) override;
  HRESULT get_info(std::u16string* value) override;
  HRESULT get_PartOfSpeech(int32_t* value) override;

 private:
  EnginePtr engine_;
  Text line_;  // 8-bit
};

}  // namespace tamlor
