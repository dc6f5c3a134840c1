// The type library "Selvan8sto": the root and language interfaces of the
// paradigm-class library, which differ from the shared ones in their ids and
// members (ListColor, date). Every other interface the library serves is the
// shared one of objectmodel/selvan8_tlb.h.
#pragma once

#include <cstdint>
#include <string>

#include "objectmodel/selvan8_tlb.h"

namespace tamlor::sto {

// Name, id, version and help string describe the type library as a whole. COM registers a type
// library under its id together with the major and minor version, so these values belong together.
inline constexpr std::string_view kLibraryName = "Selvan8sto";
inline constexpr Guid kLibid = Guid::Literal("{2B6C3E55-6A34-4F0E-9C1B-8E5D27A1C0F3}");
inline constexpr uint16_t kMajorVersion = 1;
inline constexpr uint16_t kMinorVersion = 0;
inline constexpr std::string_view kHelpString = "Selvan Conjugator-Deconjugator Library";

// Class ids name the objects, while the ids inside TAMLOR_INTERFACE below name the interfaces.
// Clients store both kinds, so a changed value cuts off programs built against the old one.
inline constexpr Guid CLSID_Languages = Guid::Literal("{98740924-EFE1-4D19-9463-DF08B2F9D98C}");
inline constexpr Guid CLSID_Language = Guid::Literal("{F95AFB25-2EE9-4C24-8564-566A620A9844}");
inline constexpr Guid CLSID_Word = Guid::Literal("{D3AC78A6-A60D-4BEC-8AD2-BC7AC658E526}");

// One language as clients see it. Each getter delivers its value through the pointer and keeps the
// return value for the HRESULT, so a caller should test the result before using the value.
class ILanguage : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_id(int32_t* value) = 0;
  virtual HRESULT get_silcode(std::u16string* value) = 0;
  virtual HRESULT get_population(int32_t* value) = 0;
  virtual HRESULT get_family(std::u16string* value) = 0;
  virtual HRESULT get_PartsOfSpeech(ComPtr<IPartsOfSpeech>* value) = 0;
  virtual HRESULT get_Wherespoken(ComPtr<ICountries>* value) = 0;
  virtual HRESULT get_Morphology(ComPtr<IMorphology>* value) = 0;
  virtual HRESULT get_ActiveWord(ComPtr<IActiveWord>* value) = 0;
  virtual HRESULT get_NLSlangid(int32_t* value) = 0;
  virtual HRESULT get_NLSsortid(int32_t* value) = 0;
  virtual HRESULT get_issorted(bool* value) = 0;
  virtual HRESULT get_NLSsublangid(int32_t* value) = 0;
  virtual HRESULT get_flagimage(std::u16string* value) = 0;
  virtual HRESULT get_References(ComPtr<IBooks>* value) = 0;
  virtual HRESULT get_HTML(std::u16string* value) = 0;
  // An automation date (days since 30 December 1899).
  virtual HRESULT get_date(double* value) = 0;
  virtual HRESULT get_Summary(std::u16string* value) = 0;
  virtual HRESULT get_isRTL(bool* value) = 0;
  // Ties each member name to its dispatch id, by which late-bound clients call it. Name has 3 and
  // the others run from 201 to 218, so a new member needs a fresh number and the existing ones
  // must stay put.
  TAMLOR_INTERFACE(ILanguage, "{DACCA0AB-D0D9-4953-A5BF-ECCC6948E8A8}", TAMLOR_GET(Name, 3),
                   TAMLOR_GET(id, 201), TAMLOR_GET(silcode, 202), TAMLOR_GET(population, 203),
                   TAMLOR_GET(family, 204), TAMLOR_GET(PartsOfSpeech, 205),
                   TAMLOR_GET(Wherespoken, 206), TAMLOR_GET(Morphology, 207),
                   TAMLOR_GET(ActiveWord, 208), TAMLOR_GET(NLSlangid, 209),
                   TAMLOR_GET(NLSsortid, 210), TAMLOR_GET(issorted, 211),
                   TAMLOR_GET(NLSsublangid, 212), TAMLOR_GET(flagimage, 213),
                   TAMLOR_GET(References, 214), TAMLOR_GET(HTML, 215), TAMLOR_GET(date, 216),
                   TAMLOR_GET(Summary, 217), TAMLOR_GET(isRTL, 218))
};

// The list of languages, and the place for settings that concern them all: stringdata and htmldir
// can be written but not read back.
class ILanguages : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<ILanguage>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  // A property with an argument, like Item: the code is passed in and the index comes back through
  // the pointer.
  virtual HRESULT get_GetIndex(std::u16string silcode, int32_t* value) = 0;
  virtual HRESULT put_stringdata(std::u16string value) = 0;
  virtual HRESULT get_ListColor(int32_t* value) = 0;
  virtual HRESULT put_htmldir(std::u16string value) = 0;
  virtual HRESULT get_filter(std::u16string* value) = 0;
  virtual HRESULT get_Copyright(std::u16string* value) = 0;
  // The language list document, as a string variant in the out argument.
  virtual HRESULT GetXML(Variant* languagesXML) = 0;
  // DISPID_VALUE makes Item the default member, so a script may index the object directly, and
  // DISPID_NEWENUM is the id that For Each loops ask for. The own ids jump from 206 to 209.
  TAMLOR_INTERFACE(ILanguages, "{FEBD328D-E65F-4354-A2F3-373C56A11D8D}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM),
                   TAMLOR_GET(GetIndex, 201), TAMLOR_PUT(stringdata, 202),
                   TAMLOR_GET(ListColor, 203), TAMLOR_PUT(htmldir, 204), TAMLOR_GET(filter, 205),
                   TAMLOR_GET(Copyright, 206), TAMLOR_METHOD(GetXML, 209))
};

}  // namespace tamlor::sto
