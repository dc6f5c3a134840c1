// The selvan8xml server: the class Languages (ProgID "Selvan8xml.Languages")
// over the XML language-definition engine, and the entry points through
// which clients create it and the library registers itself.
//
// The data folder, where the example language files lie, is the folder of
// the library file followed by "selvan8xml/".
#include <string>

#include "kernel/code_pages.h"
#include "objectmodel/languages.h"
#include "objectmodel/selvan8_tlb.h"
#include "platform/versioninfo/versioninfo.h"
#include "xmlcore/conjugator.h"
#include "xmlcore/tamlor_xmlverb.h"

namespace tamlor {
namespace {

inline constexpr Guid kLibidSelvan8xml = Guid::Literal("{5C3A0E52-8B1D-4E47-9F0A-2D6E71B49C3E}");
inline constexpr Guid kClsidXmlLanguages = Guid::Literal("{A6801BED-6021-40A3-9D30-64D751F9B4CD}");

std::string XmlDataFolder() {
  return (ThisServerFile().parent_path() / "selvan8xml").string() + "/";
}

HRESULT CreateLanguages(const Guid& iid, void** out) {
  auto engine = std::make_shared<xmllib::TConjugator>(XmlDataFolder());
  return MakeObject<TLanguages>(engine, u"Selvan8xml.Languages")->QueryInterface(iid, out);
}

const ServerInfo& Selvan8xmlServer() {
  static const ServerInfo info{
      "Selvan8xml",
      kLibidSelvan8xml,
      1,
      0,
      "Selvan Conjugator-Deconjugator Library",
      {CoClass{kClsidXmlLanguages, "Languages", &CreateLanguages, ILanguages::IID}}};
  return info;
}

}  // namespace
}  // namespace tamlor

TAMLOR_AUTOMATION_SERVER(tamlor::Selvan8xmlServer())

// The program's chooser among homonyms. It gets one line per homonym, "word
// TAB context" in UTF-8 joined by LF, and returns the 1-based number of the
// chosen one, 0 for none; a null chooser lets the first homonym be taken (as
// for a client without a window). The library itself shows no dialog.
extern "C" __attribute__((visibility("default"))) void TamlorSetHomonymChooser(
    int (*chooser)(const char* entries, void* context), void* context) {
  if (!chooser) {
    tamlor::TXMLVerb::DefaultHomonymChooser() = nullptr;
    return;
  }
  tamlor::TXMLVerb::DefaultHomonymChooser() = [chooser,
                                               context](const std::vector<tamlor::Text>& entries) {
    std::string text;
    for (const tamlor::Text& entry : entries) {
      if (!text.empty()) text += '\n';
      text += tamlor::Win1252ToUtf8(entry);
    }
    return chooser(text.c_str(), context);
  };
}
TAMLOR_VERSION_INFO("selvan8xml", "Tamlor XML language-extension library")
