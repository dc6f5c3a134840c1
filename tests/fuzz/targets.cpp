/*
 * Lists the fuzz entries of this build by name, so that the mutation test can run each one and
 * find its seeds. The desktop program's entries join only under TAMLOR_FUZZ_WITH_APP, since naming
 * them requires their code to be linked.
 */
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
      {"xml_definition", &XmlDefinition},
      {"transliteration_table", &TransliterationTable},
#ifdef TAMLOR_FUZZ_WITH_APP
      {"language_xml", &LanguageXml},
      {"add_on", &AddOn},
      {"plugin_message", &PluginMessage},
      {"book_reply", &BookReply},
      {"wiki_reply", &WikiReply},
#endif
  };
  return targets;
}

}  // namespace tamlor::fuzz
