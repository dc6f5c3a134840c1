/*
 * Lists the languages of a library, as objects or as one XML document, and passes library-wide
 * settings and texts between client and engine. Both ways of listing work through the engine's
 * single selection: making a language object selects its position, and building the document
 * selects the positions in turn, so either one changes what existing language objects answer.
 */
#include "objectmodel/languages.h"

#include <sstream>

#include <pugixml.hpp>

#include "objectmodel/language.h"

namespace tamlor {

namespace {

// Changes A to Z alone, whatever the locale, so "FRA" becomes "fra" and the bytes of accented
// letters stay as they are.
Text LowerAscii(Text s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// "2": the language has words; "1": it has a description page, books or
// countries; "0": nothing. The cheaper answers are asked first.
const char* InfoLevel(TEngineFront& engine) {
  if (engine.WordCount(0) > 0) return "2";
  if (!engine.GetLanguageHtml().empty()) return "1";
  if (!engine.GetReferences().empty()) return "1";
  if (engine.CountryCount() > 0) return "1";
  return "0";
}

}  // namespace

Text BuildLanguagesXml(TEngineFront& engine) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child("languages");
  int count = engine.LanguageCount();
  for (int i = 0; i < count; ++i) {
    // A language that cannot be selected (its definition does not read) is
    // left out; the others are still listed.
    try {
      // The engine's getters below answer for the current language, so the selection must come
      // before them.
      engine.SelectLanguage(i);
    } catch (const std::exception&) {
      continue;
    }
    if (!engine.IsListedInXml()) continue;
    pugi::xml_node lang = root.append_child("language");
    // This is the list position, not a running number: when position 1 is left out, the entries
    // read 0 and 2, and each still fits Item.
    lang.append_attribute("index") = i;
    lang.append_attribute("sil") = LowerAscii(engine.GetSilCode()).c_str();
    lang.append_attribute("family") = engine.GetFamily().c_str();
    lang.append_attribute("info") = InfoLevel(engine);
    // pugixml writes char text byte for byte, so the 8-bit names stay 8-bit.
    lang.text().set(engine.GetLanguageName().c_str());
  }
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  return text.str();
}

TLanguages::TLanguages(EnginePtr engine, std::u16string progId)
    : engine_(std::move(engine)), progId_(std::move(progId)) {}

HRESULT TLanguages::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->LanguageCount()); });
}

HRESULT TLanguages::get_Item(int32_t Index, ComPtr<ILanguage>* v) {
  return Guarded(v, [&] { return ComPtr<ILanguage>(MakeObject<TLanguage>(engine_, Index)); });
}

HRESULT TLanguages::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

HRESULT TLanguages::get_GetIndex(std::u16string silcode, int32_t* v) {
  // The code is looked up as 8-bit text; an unknown one gives -1 as an ordinary result, not an
  // error.
  return Guarded(
      v, [&] { return static_cast<int32_t>(engine_->IndexOfCode(UnicodeToAnsi(silcode))); });
}

HRESULT TLanguages::put_stringdata(std::u16string value) {
  return GuardedCall([&] { engine_->SetStringData(value); });
}

HRESULT TLanguages::put_htmldir(std::u16string value) {
  // The engine takes this path in UTF-8, not in the 8-bit code page used for language codes.
  return GuardedCall([&] { engine_->SetHtmlFolder(Utf16ToUtf8(value)); });
}

HRESULT TLanguages::put_SetConfiguration(std::u16string value) {
  return GuardedCall([&] { engine_->SetConfiguration(value); });
}

HRESULT TLanguages::get_GetConfiguration(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetConfiguration(); });
}

HRESULT TLanguages::get_Filter(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetFilter(); });
}

HRESULT TLanguages::get_Copyright(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetCopyright(); });
}

HRESULT TLanguages::get_ListColor(int32_t* v) {
  return Guarded(v, [&] {
    const std::optional<int32_t> color = engine_->GetListColor();
    if (!color) throw AutomationError(E_NOTIMPL, "ListColor is not available in this library");
    return *color;
  });
}

HRESULT TLanguages::GetXML(Variant* languagesXML) {
  // The names in the document are still Windows-1252 bytes, so the whole text is widened with that
  // code page: byte 0xE9 becomes U+00E9.
  return GuardedCall(
      [&] { *languagesXML = Variant(AnsiToUnicodeCP(kAnsiCodePage, BuildLanguagesXml(*engine_))); },
      languagesXML);
}

}  // namespace tamlor
