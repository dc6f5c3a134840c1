// The selvan8 server: the classes Languages (ProgID "Selvan8.Languages") and
// Translations (ProgID "Selvan8.Translations") and the entry points through
// which clients create them and the library registers itself in the class
// registry.
//
// The data folder is the folder of the library file followed by the server
// name in lower case ("/usr/lib/tamlor/selvan8/"); the environment variable
// TAMLOR_SELVAN8_DATA names another folder (tests use it).
#include <cstdlib>
#include <mutex>
#include <string>

#include "objectmodel/languages.h"
#include "objectmodel/selvan8_tlb.h"
#include "platform/versioninfo/versioninfo.h"
#include "selvan8/conjugator.h"
#include "selvan8/translations.h"

namespace tamlor {
namespace {

std::string Selvan8DataFolder() {
  std::string folder;
  if (const char* env = std::getenv("TAMLOR_SELVAN8_DATA"); env && *env) {
    folder = env;
  } else {
    folder = (ThisServerFile().parent_path() / "selvan8").string();
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

HRESULT CreateLanguages(const Guid& iid, void** out) {
  // A new engine opens the library's process-wide verb database and options.
  std::lock_guard<std::recursive_mutex> lock(ModuleCallLock());
  auto engine = std::make_shared<TConjugator>(Selvan8DataFolder());
  return MakeObject<TLanguages>(engine, u"Selvan8.Languages")->QueryInterface(iid, out);
}

HRESULT CreateTranslations(const Guid& iid, void** out) {
  return MakeObject<Ttranslations>(Selvan8DataFolder())->QueryInterface(iid, out);
}

const ServerInfo& Selvan8Server() {
  static const ServerInfo info{
      kSelvan8LibraryName,
      kLibidSelvan8,
      kSelvan8MajorVersion,
      kSelvan8MinorVersion,
      kSelvan8HelpString,
      {CoClass{CLSID_Languages, "Languages", &CreateLanguages, ILanguages::IID},
       CoClass{CLSID_Translations, "Translations", &CreateTranslations, ITranslations::IID}}};
  return info;
}

}  // namespace
}  // namespace tamlor

TAMLOR_AUTOMATION_SERVER(tamlor::Selvan8Server())
TAMLOR_VERSION_INFO("selvan8", "Tamlor conjugation library")
