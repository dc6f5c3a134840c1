// The selvan8xml server: the class Languages (ProgID "Selvan8xml.Languages")
// over the XML language-definition engine, and the entry points through
// which clients create it and the library registers itself.
//
// The data folder, where the example language files lie, is the folder of
// the library file followed by "selvan8xml/".
#include <string>

#include "objectmodel/languages.h"
#include "objectmodel/selvan8_tlb.h"
#include "platform/versioninfo/versioninfo.h"
#include "xmlcore/conjugator.h"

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
  static const ServerInfo info{"Selvan8xml", kLibidSelvan8xml, 1, 0, "Selvan Conjugator-Deconjugator Library",
                               {CoClass{kClsidXmlLanguages, "Languages", &CreateLanguages, ILanguages::IID}}};
  return info;
}

}  // namespace
}  // namespace tamlor

TAMLOR_AUTOMATION_SERVER(tamlor::Selvan8xmlServer())
TAMLOR_VERSION_INFO("selvan8xml", "Tamlor XML language-extension library")
