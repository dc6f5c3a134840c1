/*
 * Supplies the starting inputs of the fuzz entries as a map from entry name to byte strings. Some
 * seeds are files read whole from the source tree or the build's output, others are composed here
 * from literals or from the shipped translation list. Where an entry cuts its input with Parts,
 * the seed is joined with JoinParts in the same order of parts. The mutation test looks seeds up
 * by the names in Targets(), so the two lists of names must agree.
 */
#include "tests/fuzz/seeds.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/fuzz/fuzz_targets.h"

namespace tamlor::fuzz {

namespace {

// Binary mode keeps CR LF pairs and zero bytes as they are. A file that cannot be opened gives an
// empty string, not an error.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Low byte first: 300, which is 0x12C, gives 2C 01 00 00.
std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The verbs and translations of the shipped translation list.
std::vector<std::pair<std::string, std::string>> TranslationPairs(const std::string& sourceDir) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::istringstream lines(Read(sourceDir + "/data/translations/spanish-english.txt"));
  std::string line;
  // Sixty pairs are enough for a seed; a small one keeps each mutated run short.
  while (std::getline(lines, line) && pairs.size() < 60) {
    if (line.empty() || line[0] == '#' || line[0] == '@') continue;
    const size_t tab = line.find('\t');
    // The tab's position is the verb's length in bytes. Verbs over 12 bytes are passed over
    // because AddOnSeed would cut them to fit its 12-byte key.
    if (tab == std::string::npos || tab > 12) continue;
    const size_t end = line.find('\t', tab + 1);
    // Takes the second field: "hablar", tab, "to speak", tab gives tab 6 and end 15, so 8 bytes
    // from position 7. Without a second tab, end is npos and substr stops at the end of the line.
    pairs.push_back({line.substr(0, tab), line.substr(tab + 1, end - tab - 1)});
  }
  // Puts the pairs in verb order, which AddOnSeed keeps when it writes the index.
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// An add-on catalogue with one keyed file pair of 12-byte keys.
std::string AddOnSeed(const std::string& sourceDir) {
  std::string index, data;
  for (const auto& [verb, text] : TranslationPairs(sourceDir)) {
    std::string key = verb;
    key.resize(12, ' ');
    // Each index record is 20 bytes: the key padded with spaces, then the offset and length of its
    // text. The offset is the size of data before the text is added, so after a first text of 7
    // bytes the second record holds offset 7.
    index +=
        key + Le32(static_cast<uint32_t>(data.size())) + Le32(static_cast<uint32_t>(text.size()));
    data += text;
  }
  // The catalogue line names "a" and 12, which match the a.index and a.data that AddOn writes and
  // the key width used above.
  return JoinParts({"# add-on files\nspa\ta;12;3\tx\tTranslations\n", index, data});
}

std::string TransliterationSeed() {
  return JoinParts({"a\t\\u3042\t1\r\nka\t\\u304B\t1\r\nk{a}\t\\u3063\t0\r\nn{e}\t\\u3093\t1\r\n",
                    "", "kaakana"});
}

std::string BookReplySeed() {
  // OperationRequest has to stand before Items, because BookReply takes the second child element
  // of the root as the list of items.
  return "<?xml version=\"1.0\"?><ItemSearchResponse><OperationRequest/><Items>"
         "<TotalResults>2</TotalResults><TotalPages>1</TotalPages><Item>"
         "<DetailPageURL>https://shop.test/book1</DetailPageURL><SmallImage><URL>"
         "https://shop.test/cover1.jpg</URL></SmallImage><ItemAttributes><Author>Ana</Author>"
         "<Title>Gram\xC3\xA1tica</Title><Publisher>P</Publisher><PublicationDate>2001"
         "</PublicationDate><ISBN>1</ISBN></ItemAttributes><EditorialReviews><EditorialReview>"
         "<Content>Good &lt;b&gt;book&lt;/b&gt;</Content></EditorialReview></EditorialReviews>"
         "</Item></Items></ItemSearchResponse>";
}

std::string LanguageListSeed() {
  // The list contains "spa", which LanguageXml selects, and lacks "zzz", which it adds.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<languages>\n"
         "  <language sil=\"spa\" comobject=\"Selvan8.Languages\" "
         "comstring=\"\">Espa\xC3\xB1ol</language>\n"
         "  <language sil=\"ron\" comobject=\"Selvan8.Languages\" "
         "comstring=\"\">Romanian</language>\n"
         "</languages>\n";
}

}  // namespace

std::map<std::string, std::vector<std::string>> SeedInputs(const std::string& sourceDir,
                                                           const std::string& outDir) {
  const std::string lib = outDir + "/selvan8/";
  // The desktop program's entries have seeds here even in a build whose Targets() leaves them out.
  std::map<std::string, std::vector<std::string>> seeds = {
      {"verb_db", {Read(lib + "verb.db")}},
      {"verb_list",
       {Read(sourceDir + "/languages/romance/spanish/verbs.txt"),
        Read(sourceDir + "/data/verbs/aliases.txt")}},
      {"accent_db", {Read(lib + "accent.db")}},
      {"translations", {JoinParts({Read(lib + "trans.key"), Read(lib + "trans.txt")})}},
      {"extra_info", {JoinParts({Read(lib + "extra.key"), Read(lib + "extra.txt")})}},
      {"configuration", {Read(lib + "configuration.ini")}},
      {"page_template", {Read(sourceDir + "/data/templates/webpage_1.html")}},
      {"class_registry", {Read(outDir + "/class-registry")}},
      {"language_xml", {LanguageListSeed()}},
      {"add_on", {AddOnSeed(sourceDir)}},
      {"xml_definition",
       {Read(sourceDir + "/data/xml/esperanto.xml"),
        Read(sourceDir + "/tests/xmlcore/data/parlar.xml")}},
      {"transliteration_table", {TransliterationSeed()}},
      {"plugin_message",
       {"<?xml version=\"1.0\"?><message type=\"languagechange\" sender=\"Tamlor\"><sil>spa</sil>"
        "<verb>tener</verb><comobject>selvan8.languages</comobject><comstring/>"
        "<friendlyname>Espa\xF1ol</friendlyname></message>",
        "<message type=\"sendinfo\" sender=\"Test\"><tabcaption>&amp;Tab</tabcaption><info>i"
        "</info><iconindex>3</iconindex></message>"}},
      {"book_reply", {BookReplySeed()}},
      {"wiki_reply",
       {"<html><head><title>tener</title></head><body><h1>tener</h1><ol><li><a "
        "href=\"/wiki/to_have\">to have</a></li></ol><img "
        "src=\"file:///etc/x.png\"></body></html>"}},
  };
  return seeds;
}

}  // namespace tamlor::fuzz
