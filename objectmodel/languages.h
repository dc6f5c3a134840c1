// The root object a client creates to use a core library: the list of its
// languages, the options text and the language list document. It owns the
// one engine that every object made from it shares.
#pragma once

#include <string>

#include "objectmodel/enginefront.h"
#include "objectmodel/selvan8_tlb.h"

namespace tamlor {

class TLanguages : public Object<TLanguages, ILanguages, IEnumVARIANT> {
 public:
  // progId: reported as the source of error information.
  TLanguages(EnginePtr engine, std::u16string progId);

  HRESULT get_Count(int32_t* value) override;
  // A new TLanguage for the list position; selects it (the engine's
  // SelectItem). A position outside the list fails, unless the engine keeps
  // its selection for it.
  HRESULT get_Item(int32_t Index, ComPtr<ILanguage>* value) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* value) override;
  HRESULT get_GetIndex(std::u16string silcode, int32_t* value) override;
  HRESULT put_stringdata(std::u16string value) override;
  HRESULT put_htmldir(std::u16string value) override;
  HRESULT put_SetConfiguration(std::u16string value) override;
  HRESULT get_GetConfiguration(std::u16string* value) override;
  HRESULT get_Filter(std::u16string* value) override;
  HRESULT get_Copyright(std::u16string* value) override;
  HRESULT get_ListColor(int32_t* value) override;
  HRESULT GetXML(Variant* languagesXML) override;

  const EnginePtr& engine() const { return engine_; }

 protected:
  std::u16string ErrorSource() const override { return progId_; }

 private:
  EnginePtr engine_;
  std::u16string progId_;
};

// The language list document: declaration (version 1.0, encoding UTF-8), root
// "languages", one "language" element per list position with the attributes
// index, sil (lower case), family and info and the name as text. Names and
// families are written as their Windows-1252 bytes, as the clients expect.
// Selects every language in turn, so the last one stays selected. A language
// that cannot be selected, or that the engine does not list, is left out.
Text BuildLanguagesXml(TEngineFront& engine);

}  // namespace tamlor
