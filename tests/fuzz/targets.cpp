#include "tests/fuzz/fuzz_targets.h"

namespace tamlor::fuzz {

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"verb_db", &VerbDb},
      {"verb_list", &VerbList},
      {"accent_db", &AccentDb},
      {"translations", &Translations},
      {"extra_info", &ExtraInfo},
      {"configuration", &Configuration},
      {"page_template", &PageTemplate},
      {"class_registry", &ClassRegistryFile},
#ifdef TAMLOR_FUZZ_WITH_APP
      {"language_xml", &LanguageXml},
      {"add_on", &AddOn},
#endif
  };
  return targets;
}

}  // namespace tamlor::fuzz
