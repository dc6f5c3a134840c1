/*
 * Implements the automation root, its language objects and the reverse lookup from an inflected
 * form to its verbs. All objects made from one TLanguages share its TConjugator, and the selected
 * language lives there, not in the TLanguage objects. Creating a TLanguage for another row, or
 * building the XML list, therefore changes what earlier TLanguage objects answer. Reverse lookup
 * takes two steps: putting an inflection stores the verbs found in the TMorphology, and reading
 * its guesses wraps them in a list.
 */
#include "paradigmcore/automation_classes.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "kernel/tamlor_strings.h"
#include "objectmodel/activeword.h"
#include "objectmodel/books.h"
#include "objectmodel/countries.h"
#include "objectmodel/partsofspeech.h"

namespace tamlor::sto {

namespace {

namespace fs = std::filesystem;

// Language names, codes and families arrive as bytes in kAnsiCodePage, while clients take UTF-16.
std::u16string Widen(const Text& text) { return AnsiToUnicodeCP(kAnsiCodePage, text); }

// 1 January 2005 as an automation date.
constexpr double kLanguageDate = 38353.0;
// A light red ($8080FF as the platform writes colours: blue, green, red).
constexpr int32_t kListColor = 8421631;

// Writes the flag where a client finds it: the HTML folder, else the
// data folder (made when missing), under a name "tamlor5<n>.$$$" not yet taken.
std::u16string WriteFlag(TConjugator& engine) {
  const std::string bitmap = engine.GetFlagBitmap();
  fs::path folder = engine.HtmlFolder();
  std::error_code ec;
  // The error_code overloads keep a folder that cannot be examined from throwing here; it counts
  // as no directory and the data folder is used.
  if (folder.empty() || !fs::is_directory(folder, ec)) {
    folder = engine.GetDataFolder();
    // A failure to make the folder is not reported at this point; it surfaces when the bitmap
    // cannot be written below.
    fs::create_directories(folder, ec);
  }
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> draw(0, 1233);
  fs::path file;
  for (int tries = 0;; ++tries) {
    // The draw has 1234 possible numbers and may repeat itself, so the search stops after 5001
    // draws instead of looping forever in a folder where every name is taken.
    if (tries > 5000) throw std::runtime_error("no free name for the flag picture in " + folder.string());
    file = folder / ("tamlor5" + std::to_string(draw(random)) + ".$$$");
    if (!fs::exists(file, ec)) break;
  }
  // An empty bitmap creates no file, though the chosen path is returned all the same.
  if (!bitmap.empty()) {
    std::ofstream out(file, std::ios::binary);
    out.write(bitmap.data(), static_cast<std::streamsize>(bitmap.size()));
    // A stream that failed to open is caught here too, since its fail state stays set through the
    // write.
    if (!out) throw std::runtime_error("the flag picture cannot be written to " + file.string());
  }
  return Utf8ToUtf16(file.string());
}

}  // namespace

std::string BuildLanguagesXml(TConjugator& engine) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child("languages");
  for (int i = 0; i < kLanguageCount; ++i) {
    const LangRec& row = langrec[i];
    bool loaded = true;
    try {
      // Selection comes before the test for an empty code, so a row left out of the list is
      // selected as well. Just std::runtime_error counts as missing data; other exceptions end the
      // whole listing.
      engine.SelectLanguage(i);
    } catch (const std::runtime_error&) {
      loaded = false;  // no data for it in this build: listed without verbs
    }
    if (std::string(row.Code).empty()) continue;
    std::string sil = row.Code;
    // Only ASCII capitals are changed, independent of the locale; other bytes stay as they are.
    for (char& c : sil) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    pugi::xml_node lang = root.append_child("language");
    // The table row, not the position among the elements, so the numbers have a gap where a row is
    // left out and can be passed to get_Item unchanged.
    lang.append_attribute("index") = i;
    lang.append_attribute("sil") = sil.c_str();
    lang.append_attribute("family") = row.Family;
    // loaded is tested first because after a failed selection the engine may still hold an earlier
    // language, whose verbs would be counted for this one.
    lang.append_attribute("info") = loaded && engine.Engine().VerbCount() > 0 ? "2" : "0";
    lang.text().set(row.Name);
  }
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  return text.str();
}

// ---------------------------------------------------------------------------
// TLanguages

HRESULT TLanguages::get_Count(int32_t* v) { return Guarded(v, [&] { return int32_t{kLanguageCount}; }); }

HRESULT TLanguages::get_Item(int32_t Index, ComPtr<ILanguage>* v) {
  // Index is passed on unchecked; the TLanguage constructor does the range test and the selection.
  return Guarded(v, [&] { return ComPtr<ILanguage>(MakeObject<TLanguage>(engine_, Index)); });
}

HRESULT TLanguages::get__NewEnum(ComPtr<IUnknown>* v) { return Guarded(v, [&] { return NewEnum(); }); }

HRESULT TLanguages::get_GetIndex(std::u16string silcode, int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->IndexOfCode(UnicodeToAnsi(silcode))); });
}

HRESULT TLanguages::put_stringdata(std::u16string) { return S_OK; }

HRESULT TLanguages::get_ListColor(int32_t* v) { return Guarded(v, [] { return kListColor; }); }

HRESULT TLanguages::put_htmldir(std::u16string value) {
  // Stored in the shared engine, where WriteFlag looks first, so it must be set before flagimage
  // is read to have an effect on it.
  return GuardedCall([&] { engine_->SetHtmlFolder(Utf16ToUtf8(value)); });
}

HRESULT TLanguages::get_filter(std::u16string* v) { return Guarded(v, [] { return std::u16string(); }); }

HRESULT TLanguages::get_Copyright(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetCopyright(); });
}

HRESULT TLanguages::GetXML(Variant* languagesXML) {
  return GuardedCall([&] { *languagesXML = Variant(Utf8ToUtf16(BuildLanguagesXml(*engine_))); },
                     languagesXML);
}

// ---------------------------------------------------------------------------
// TLanguage

TLanguage::TLanguage(ConjugatorPtr engine, int index) : engine_(std::move(engine)) {
  // A row outside the table selects nothing: the object answers for the
  // language selected before. A load failure is passed on.
  if (index >= 0 && index < kLanguageCount) engine_->SelectLanguage(index);
}

HRESULT TLanguage::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return Widen(engine_->GetLanguageName()); });
}
HRESULT TLanguage::get_id(int32_t* v) {
  // A negative id from the engine is reported as 0.
  return Guarded(v, [&] { return static_cast<int32_t>(std::max(0, engine_->GetLanguageId())); });
}
HRESULT TLanguage::get_silcode(std::u16string* v) {
  return Guarded(v, [&] { return Widen(engine_->GetSilCode()); });
}
HRESULT TLanguage::get_population(int32_t* v) { return Guarded(v, [] { return int32_t{0}; }); }
HRESULT TLanguage::get_family(std::u16string* v) {
  return Guarded(v, [&] { return Widen(engine_->GetFamily()); });
}
HRESULT TLanguage::get_PartsOfSpeech(ComPtr<IPartsOfSpeech>* v) {
  return Guarded(v, [&] { return ComPtr<IPartsOfSpeech>(MakeObject<TPartsOfSpeech>(engine_)); });
}
HRESULT TLanguage::get_Wherespoken(ComPtr<ICountries>* v) {
  return Guarded(v, [&] { return ComPtr<ICountries>(MakeObject<TCountries>(engine_)); });
}
HRESULT TLanguage::get_Morphology(ComPtr<IMorphology>* v) {
  // Each read makes a new TMorphology with no lookup result, so a client must put the inflection
  // and read the guesses on the same object.
  return Guarded(v, [&] { return ComPtr<IMorphology>(MakeObject<TMorphology>(engine_)); });
}
HRESULT TLanguage::get_ActiveWord(ComPtr<IActiveWord>* v) {
  // The object receives the engine and no language index, so it is not tied to the row this
  // TLanguage was created for.
  return Guarded(v, [&] { return ComPtr<IActiveWord>(MakeObject<Tactiveword>(engine_)); });
}
// The NLS values are constants and do not depend on the selected language.
HRESULT TLanguage::get_NLSlangid(int32_t* v) { return Guarded(v, [] { return int32_t{0}; }); }
HRESULT TLanguage::get_NLSsortid(int32_t* v) { return Guarded(v, [] { return int32_t{0}; }); }
HRESULT TLanguage::get_issorted(bool* v) { return Guarded(v, [] { return true; }); }
HRESULT TLanguage::get_NLSsublangid(int32_t* v) { return Guarded(v, [] { return int32_t{0}; }); }
// Every read writes another file under a new name, so repeated reads pile up files until the
// caller deletes them.
HRESULT TLanguage::get_flagimage(std::u16string* v) { return Guarded(v, [&] { return WriteFlag(*engine_); }); }
HRESULT TLanguage::get_References(ComPtr<IBooks>* v) {
  return Guarded(v, [] { return ComPtr<IBooks>(MakeObject<Tbooks>(Text())); });
}
HRESULT TLanguage::get_HTML(std::u16string* v) { return Guarded(v, [] { return std::u16string(); }); }
HRESULT TLanguage::get_date(double* v) { return Guarded(v, [] { return kLanguageDate; }); }
HRESULT TLanguage::get_Summary(std::u16string* v) { return Guarded(v, [&] { return engine_->GetSummary(); }); }
HRESULT TLanguage::get_isRTL(bool* v) { return Guarded(v, [&] { return engine_->IsRightToLeft(); }); }

// ---------------------------------------------------------------------------
// Reverse lookup

HRESULT Tguess::get_Name(std::u16string* v) { return Guarded(v, [&] { return name_; }); }
// Just the name comes from the lookup; percentage, info and part of speech are the same for every
// guess.
HRESULT Tguess::get_percentage(int32_t* v) { return Guarded(v, [] { return int32_t{100}; }); }
HRESULT Tguess::get_info(std::u16string* v) { return Guarded(v, [] { return std::u16string(); }); }
HRESULT Tguess::get_PartOfSpeech(int32_t* v) { return Guarded(v, [] { return int32_t{0}; }); }

HRESULT Tguesses::get_Item(int32_t Index, ComPtr<IGuess>* v) {
  return Guarded(v, [&] {
    // Each verb ends in "/", so the number of slashes is the number of guesses: "go/gone/" has
    // two, indexes 0 and 1 are valid and 2 throws.
    if (Index < 0 || Index >= CountWideChar(u'/', lemmas_)) throw std::out_of_range("no guess at this index");
    return ComPtr<IGuess>(MakeObject<Tguess>(WideFieldOf(Index, u'/', lemmas_)));
  });
}
HRESULT Tguesses::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(CountWideChar(u'/', lemmas_)); });
}
HRESULT Tguesses::get__NewEnum(ComPtr<IUnknown>* v) { return Guarded(v, [&] { return NewEnum(); }); }

// The value is accepted and dropped, so it does not narrow the lookup.
HRESULT TMorphology::put_PartOfSpeech(int32_t) { return S_OK; }
HRESULT TMorphology::get_Inflection(std::u16string* v) { return Guarded(v, [] { return std::u16string(); }); }
HRESULT TMorphology::put_Inflection(std::u16string value) {
  // If Lemmatize throws, the assignment does not happen and the previous result stays available to
  // Guesses.
  return GuardedCall([&] { lemmas_ = engine_->Engine().Lemmatize(value); });
}
HRESULT TMorphology::get_Guesses(ComPtr<IGuesses>* v) {
  // Tguesses holds its own string, so a later put_Inflection does not alter lists already handed
  // out. Before the first lookup the list is empty.
  return Guarded(v, [&] { return ComPtr<IGuesses>(MakeObject<Tguesses>(lemmas_)); });
}
HRESULT TMorphology::get_NextWord(std::u16string* v) { return Guarded(v, [] { return std::u16string(); }); }
HRESULT TMorphology::get_IsImplemented(bool* v) { return Guarded(v, [] { return true; }); }

}  // namespace tamlor::sto
