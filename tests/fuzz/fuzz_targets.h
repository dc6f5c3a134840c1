// One entry per reader of outside data: each takes any bytes as the file (or
// files) the reader would meet and runs the reader's public operations over
// them. A reader may refuse the bytes (an error, an exception it documents);
// it must never crash, read or write outside its files, or loop for ever.
//
// The same entries serve the libFuzzer programs (fuzz_main.cpp, built with
// clang) and the seeded mutation test that ctest runs (mutation_test.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamlor::fuzz {

using Entry = void (*)(std::string_view bytes);

struct Target {
  const char* name;
  Entry entry;
};

// Several files in one input: the parts stand between separators.
inline constexpr std::string_view kSplit = "\n--tamlor-fuzz-part--\n";
std::vector<std::string_view> Parts(std::string_view bytes, size_t count);
std::string JoinParts(const std::vector<std::string>& parts);

// A folder of its own for the files an entry writes (made once per process).
const std::string& ScratchFolder();
std::string WriteScratch(const std::string& name, std::string_view bytes);

void VerbDb(std::string_view bytes);
void VerbList(std::string_view bytes);
void AccentDb(std::string_view bytes);
void Translations(std::string_view bytes);
void ExtraInfo(std::string_view bytes);
void Configuration(std::string_view bytes);
void PageTemplate(std::string_view bytes);
void ClassRegistryFile(std::string_view bytes);
void XmlDefinition(std::string_view bytes);
void TransliterationTable(std::string_view bytes);
// Readers of the program (built with the desktop program only).
void LanguageXml(std::string_view bytes);
void AddOn(std::string_view bytes);
void PluginMessage(std::string_view bytes);
void BookReply(std::string_view bytes);
void WikiReply(std::string_view bytes);

// Every entry this build has.
const std::vector<Target>& Targets();

}  // namespace tamlor::fuzz
