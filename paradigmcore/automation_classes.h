// The automation classes of the paradigm-class library: the root
// (Selvan8sto.Languages), its languages, and the morphology and guess classes
// of reverse lookup. The other classes (parts of speech, words, active word,
// tenses, countries, books) are the shared object model's, over the
// library's TConjugator.
#pragma once

#include <memory>
#include <string>

#include "paradigmcore/conjugator.h"
#include "paradigmcore/selvan8sto_tlb.h"

namespace tamlor::sto {

using ConjugatorPtr = std::shared_ptr<TConjugator>;

class TLanguages : public Object<TLanguages, ILanguages, IEnumVARIANT> {
 public:
  explicit TLanguages(ConjugatorPtr engine) : engine_(std::move(engine)) {}

  HRESULT get_Count(int32_t* value) override;
  // A new TLanguage for row Index, which selects it; a row outside 0..13
  // selects nothing. A language whose resources do not load fails.
  HRESULT get_Item(int32_t Index, ComPtr<ILanguage>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;
  HRESULT get_GetIndex(std::u16string silcode, int32_t* value) override;
  HRESULT put_stringdata(std::u16string value) override;
  HRESULT get_ListColor(int32_t* value) override;
  HRESULT put_htmldir(std::u16string value) override;
  HRESULT get_filter(std::u16string* value) override;
  HRESULT get_Copyright(std::u16string* value) override;
  HRESULT GetXML(Variant* languagesXML) override;

 protected:
  std::u16string ErrorSource() const override { return u"Selvan8sto.Languages"; }

 private:
  ConjugatorPtr engine_;
};

// The language list: one "language" element per row with an ISO code (the
// Russian row has none and is left out), attributes index, sil (lower case),
// family and info (2 when its verb list loads with verbs, else 0). Selects
// every language in turn; the last one that loads stays selected.
std::string BuildLanguagesXml(TConjugator& engine);

class TLanguage : public Object<TLanguage, ILanguage> {
 public:
  TLanguage(ConjugatorPtr engine, int index);

  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_id(int32_t* value) override;
  HRESULT get_silcode(std::u16string* value) override;
  HRESULT get_population(int32_t* value) override;
  HRESULT get_family(std::u16string* value) override;
  HRESULT get_PartsOfSpeech(ComPtr<IPartsOfSpeech>* value) override;
  HRESULT get_Wherespoken(ComPtr<ICountries>* value) override;
  HRESULT get_Morphology(ComPtr<IMorphology>* value) override;
  HRESULT get_ActiveWord(ComPtr<IActiveWord>* value) override;
  HRESULT get_NLSlangid(int32_t* value) override;
  HRESULT get_NLSsortid(int32_t* value) override;
  HRESULT get_issorted(bool* value) override;
  HRESULT get_NLSsublangid(int32_t* value) override;
  // A bitmap file with the language's flag, in the HTML folder (else the
  // data folder); the caller deletes it.
  HRESULT get_flagimage(std::u16string* value) override;
  HRESULT get_References(ComPtr<IBooks>* value) override;
  HRESULT get_HTML(std::u16string* value) override;
  HRESULT get_date(double* value) override;
  HRESULT get_Summary(std::u16string* value) override;
  HRESULT get_isRTL(bool* value) override;

 private:
  ConjugatorPtr engine_;
};

class Tguess : public Object<Tguess, IGuess> {
 public:
  explicit Tguess(std::u16string name) : name_(std::move(name)) {}
  HRESULT get_Name(std::u16string* value) override;
  HRESULT get_percentage(int32_t* value) override;
  HRESULT get_info(std::u16string* value) override;
  HRESULT get_PartOfSpeech(int32_t* value) override;

 private:
  std::u16string name_;
};

// The guesses of one lookup: the "/"-terminated verbs Lemmatize gave.
class Tguesses : public Object<Tguesses, IGuesses, IItemEnumerator> {
 public:
  explicit Tguesses(std::u16string lemmas) : lemmas_(std::move(lemmas)) {}
  HRESULT get_Item(int32_t Index, ComPtr<IGuess>* value) override;
  HRESULT get_Count(int32_t* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;

 private:
  std::u16string lemmas_;
};

class TMorphology : public Object<TMorphology, IMorphology> {
 public:
  explicit TMorphology(ConjugatorPtr engine) : engine_(std::move(engine)) {}
  HRESULT put_PartOfSpeech(int32_t value) override;
  HRESULT get_Inflection(std::u16string* value) override;
  // Looks the form up; the result is kept for Guesses.
  HRESULT put_Inflection(std::u16string value) override;
  HRESULT get_Guesses(ComPtr<IGuesses>* value) override;
  HRESULT get_NextWord(std::u16string* value) override;
  HRESULT get_IsImplemented(bool* value) override;

 private:
  ConjugatorPtr engine_;
  std::u16string lemmas_;
};

}  // namespace tamlor::sto
