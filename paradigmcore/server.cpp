// The selvan8sto server: the class Languages (ProgID "Selvan8sto.Languages")
// over the paradigm-class engine, and the entry points through which clients
// create it and the library registers itself. Its languages' verb lists,
// class tables and flags are built into the library as resources.
#include <string>

#include "objectmodel/languages.h"
#include "objectmodel/resources.h"
#include "paradigmcore/conjugator.h"
#include "platform/versioninfo/versioninfo.h"

namespace tamlor::sto {
namespace {

inline constexpr Guid kLibidSelvan8sto = Guid::Literal("{2B6C3E55-6A34-4F0E-9C1B-8E5D27A1C0F3}");
inline constexpr Guid kClsidStoLanguages = Guid::Literal("{98740924-EFE1-4D19-9463-DF08B2F9D98C}");

HRESULT CreateLanguages(const Guid& iid, void** out) {
  // The data folder: the folder of the library file, the server name and "/".
  const std::string folder = (ThisServerFile().parent_path() / "selvan8sto").string() + "/";
  auto engine = std::make_shared<TConjugator>(
      folder, [](std::string_view name) { return FindResource(name); });
  return MakeObject<TLanguages>(engine, u"Selvan8sto.Languages")->QueryInterface(iid, out);
}

const ServerInfo& StoServer() {
  static const ServerInfo info{
      "Selvan8sto",
      kLibidSelvan8sto,
      1,
      0,
      "Selvan Conjugator-Deconjugator Library",
      {CoClass{kClsidStoLanguages, "Languages", &CreateLanguages, ILanguages::IID}}};
  return info;
}

}  // namespace
}  // namespace tamlor::sto

TAMLOR_AUTOMATION_SERVER(tamlor::sto::StoServer())
TAMLOR_VERSION_INFO("selvan8sto", "Tamlor paradigm-class conjugation library")
