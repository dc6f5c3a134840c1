// The selvan8sto server: the class Languages (ProgID "Selvan8sto.Languages")
// and the entry points through which clients create it and the library
// registers itself. Its languages' verb lists, class tables and flags are
// built into the library as resources.
#include <string>

#include "objectmodel/resources.h"
#include "paradigmcore/automation_classes.h"
#include "platform/versioninfo/versioninfo.h"

namespace tamlor::sto {
namespace {

HRESULT CreateLanguages(const Guid& iid, void** out) {
  // The data folder: the folder of the library file, the server name and "/".
  const std::string folder = (ThisServerFile().parent_path() / "selvan8sto").string() + "/";
  auto engine = std::make_shared<TConjugator>(folder, [](std::string_view name) { return FindResource(name); });
  return MakeObject<TLanguages>(engine)->QueryInterface(iid, out);
}

const ServerInfo& StoServer() {
  static const ServerInfo info{kLibraryName, kLibid, kMajorVersion, kMinorVersion, kHelpString,
                               {CoClass{CLSID_Languages, "Languages", &CreateLanguages, ILanguages::IID}}};
  return info;
}

}  // namespace
}  // namespace tamlor::sto

TAMLOR_AUTOMATION_SERVER(tamlor::sto::StoServer())
TAMLOR_VERSION_INFO("selvan8sto", "Tamlor paradigm-class conjugation library")
