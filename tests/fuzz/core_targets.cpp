// The fuzz entries of the engine's, the core library's and the automation
// layer's readers.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "kernel/language_options.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/registry.h"
#include "objectmodel/configuration.h"
#include "objectmodel/readini.h"
#include "platform/automation/registry.h"
#include "selvan8/accentfinder.h"
#include "selvan8/extra_info.h"
#include "selvan8/tamlor_translationreader.h"
#include "selvan8/verb_page.h"
#include "tests/fuzz/fuzz_targets.h"
#include "tools/verbdb/verbdb_builder.h"

namespace tamlor::fuzz {

namespace fs = std::filesystem;

// Cuts at the first count - 1 separators and returns exactly count views: further separators stay
// in the last part, and parts the input lacks are empty. With count 3, "A", a separator and "B"
// give "A", "B" and an empty view. The views point into the caller's buffer and must not outlive
// it.
std::vector<std::string_view> Parts(std::string_view bytes, size_t count) {
  std::vector<std::string_view> parts;
  // Written as size + 1 < count, since count - 1 would wrap round for a count of 0.
  while (parts.size() + 1 < count) {
    const size_t at = bytes.find(kSplit);
    if (at == std::string_view::npos) break;
    parts.push_back(bytes.substr(0, at));
    bytes.remove_prefix(at + kSplit.size());
  }
  parts.push_back(bytes);
  parts.resize(count);
  return parts;
}

// Puts a separator between parts but none before the first or after the last, which is the layout
// Parts cuts. An earlier part that itself contains the separator would be split there.
std::string JoinParts(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(kSplit) : "") + parts[i];
  return out;
}

// The folder is made at the first call, and each later call returns the same path. It ends in "/",
// so callers append a bare file name.
const std::string& ScratchFolder() {
  // Removed with the process's statics at exit.
  struct Scratch {
    Scratch() {
      std::string tmpl = (fs::temp_directory_path() / "tamlor-fuzz-XXXXXX").string();
      if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no scratch folder");
      path = tmpl + "/";
    }
    ~Scratch() {
      // The error code keeps a failed removal from throwing out of a destructor that runs at exit.
      std::error_code ec;
      fs::remove_all(path, ec);
    }
    std::string path;
  };
  static const Scratch scratch;
  return scratch.path;
}

// An entry reuses its file names for each input, so the file is truncated, or the tail of a longer
// earlier input would remain. The stream closes on return, so a reader opened afterwards finds all
// the bytes.
std::string WriteScratch(const std::string& name, std::string_view bytes) {
  const std::string path = ScratchFolder() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

namespace {

// Every reading operation of the verb database over a few positions of every list.
void ExerciseVerbDb() {
  for (int id = 0; id <= 121; ++id) {
    const int count = VerbCount(id);
    // Runs one past the count on purpose, to ask for a position beyond the list, and stops at 12
    // to keep long lists cheap: a count of 3 gives positions 0 to 4.
    for (int pos = 0; pos <= count + 1 && pos <= 12; ++pos) {
      Text rule;
      int32_t model = 0;
      GetVerbEntry(id, pos, rule, model);
    }
    bool found = false;
    Text rule;
    LookUpVerb(id, "hablar", "se", found, rule);
    FindNearestVerb(id, "m");
    VerbExists(id, "zzz");
  }
}

}  // namespace

void VerbDb(std::string_view bytes) {
  // Zero means the database opened; only then are its lists read. The index is cleared in either
  // case, because the next input arrives in the same process under the same path.
  if (OpenVerbDatabase(WriteScratch("verb.db", bytes)) == 0) ExerciseVerbDb();
  ClearVerbDbIndex();
}

void VerbList(std::string_view bytes) {
  std::vector<std::string> errors;
  verbdb::BuildOptions options;
  verbdb::SourceFile source =
      verbdb::ReadSourceFile(WriteScratch("list.txt", bytes), options, errors);
  std::string db;
  // A list that reads and builds without errors goes on to VerbDb as a finished database, so one
  // input exercises the builder and then the reader. The build is not tried after a read error.
  if (!errors.empty() || !verbdb::BuildDatabase({source}, options, db, errors)) return;
  VerbDb(db);
}

void AccentDb(std::string_view bytes) {
  TAccentFinder finder(WriteScratch("accent.db", bytes));
  // Starts below zero and ends at the count itself to try both edges: a count of 3 asks for
  // records -1 to 3. The cap of 40 bounds the work when damaged bytes claim a huge count.
  for (int i = -1; i <= finder.RecordCount() && i < 40; ++i) finder.ReadRecord(i);
  for (const char* word : {"habl", "a", "zzzz", ""}) finder.Lookup(1, word);
}

void Translations(std::string_view bytes) {
  const std::vector<std::string_view> parts = Parts(bytes, 2);
  // Both files must be in place before the reader is made, since it is given only the folder. An
  // input without a separator still yields a trans.txt, an empty one.
  WriteScratch("trans.key", parts[0]);
  WriteScratch("trans.txt", parts[1]);
  try {
    TTranslationReader reader(ScratchFolder());
    const int words = reader.ListWords(1);
    std::vector<Text> list;
    // The count from ListWords bounds the index into Words(), and five words at most are followed
    // up, each with the flag both ways.
    for (int i = 0; i < words && i < 5; ++i) {
      const Text& word = reader.Words()[static_cast<size_t>(i)];
      reader.ListMeaningItems(1, word, true, list);
      reader.ListMeaningItems(1, word, false, list);
      reader.GetWordRecord(1, i);
    }
    reader.ListTranslations(1, "hablar", list);
  } catch (const std::runtime_error&) {
    // A file that cannot be opened is reported so.
  }
}

void ExtraInfo(std::string_view bytes) {
  const std::vector<std::string_view> parts = Parts(bytes, 2);
  WriteScratch("extra.key", parts[0]);
  WriteScratch("extra.txt", parts[1]);
  for (int number : {1, 2, 3, 7, 3002, 40000, 65535}) ReadExtraInfo(ScratchFolder(), number);
  FindExtraRecord(ScratchFolder(), 0, 1, 2);
}

void Configuration(std::string_view bytes) {
  RegisterBuiltInLanguages();  // their options are the keys read
  WriteScratch("configuration.ini", bytes);
  const ConfigurationLocation where{ScratchFolder(), ""};
  LoadConfiguration(where);
  GetConfiguration(where);
  // The first 64 bytes of the input also serve as the second argument, so the mutations reach it
  // as well as the file.
  const TReadIniFile ini(ScratchFolder() + "configuration.ini",
                         std::string_view(bytes).substr(0, 64));
  ini.ReadString("spanish", "voseo", "");
  ini.ReadInteger("all languages", "alltenses.showarcaic", 1);
  // The options outlive this call, so they are reset lest one input's settings change how the next
  // one runs.
  ResetOptionsToDefaults();
}

void PageTemplate(std::string_view bytes) {
  PageSources sources;
  // Stands in for the conjugator with fixed answers chosen by code % 3. For the verb "habl", code
  // 3 gives "*hablo/hablas/", or two pronouns when those are asked for, code 4 gives "habl/" and
  // code 5 nothing, so the filler meets full, single and empty lists.
  sources.forms = [](int, int code, const Text& verb, bool pronouns) -> Text {
    if (code % 3 == 0) return pronouns ? "yo/t\xFA/" : "*" + verb + "o/" + verb + "as/";
    return code % 3 == 1 ? verb + "/" : Text();
  };
  FillPageTemplate(1, "habl", TemplateConjugationArea(bytes), sources);
}

// No exception is caught here, so one thrown over bad bytes fails the run instead of passing as a
// refusal.
void ClassRegistryFile(std::string_view bytes) {
  const ClassRegistry registry = ClassRegistry::LoadFiles({WriteScratch("classes", bytes)});
  registry.ProgIds();
  registry.MatchProgIds("^selvan8\\..*\\.languages$");
  registry.FindProgId("Selvan8.Languages");
}

}  // namespace tamlor::fuzz
