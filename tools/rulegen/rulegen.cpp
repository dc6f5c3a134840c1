// tamlor-rulegen --db VERB.DB --output FILE.cpp
//
// For every language that has deconjugation rules and a verb list, every
// verb is conjugated in every tense code of the language's tense layout.
// Each one-word form gives one rule: the form and the infinitive share a
// beginning; the rest of the form is the ending, the rest of the infinitive
// the replacement, with the tense code and the person (1-based) where the
// form stands:  ending{tense.person}>replacement|weight. The weight is the
// number of verbs that give the rule.
//
// To keep lookups fast, a rule that only one verb gives is left out when
// that verb's form is already recognised by a rule that more verbs share
// (in another tense or person): the guess list then still holds the verb.
//
// The output is the string table: string 0 the start table (124 items, the
// number of rules before each language id), then the rules ten per string,
// each block sorted by ending + "{" byte by byte.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/language_registry.h"
#include "kernel/module_toolkit.h"
#include "kernel/verb_db.h"
#include "languages/registry.h"
#include "objectmodel/tamlor_tensenames.h"
#include "tools/cli/options.h"

namespace tamlor {
namespace {

constexpr int kStartItems = 124;
constexpr int kRulesPerString = 10;

// The tense codes of a layout: every code inside "(...)" of its items.
std::vector<int> LayoutCodes(std::string_view layout) {
  std::set<int> codes;
  size_t open = layout.find('(');
  while (open != std::string_view::npos) {
    const size_t close = layout.find(')', open);
    if (close == std::string_view::npos) break;
    std::string_view inner = layout.substr(open + 1, close - open - 1);
    size_t pos = 0;
    while (pos <= inner.size()) {
      size_t bar = inner.find('|', pos);
      if (bar == std::string_view::npos) bar = inner.size();
      const std::string number(inner.substr(pos, bar - pos));
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
          number.size() < 4)
        codes.insert(std::stoi(number));
      pos = bar + 1;
    }
    open = layout.find('(', close);
  }
  return {codes.begin(), codes.end()};
}

struct RuleKey {
  std::string ending;
  int tense;
  int person;
  std::string replacement;
  auto operator<=>(const RuleKey&) const = default;
};

std::string RuleText(const RuleKey& k, int weight) {
  return k.ending + "{" + std::to_string(k.tense) + "." + std::to_string(k.person) + "}>" +
         k.replacement + "|" + std::to_string(weight);
}

// The rules of one language, sorted as the table needs them.
std::vector<std::string> LanguageRules(int id) {
  const int count = VerbCount(id);
  const std::vector<int> codes = LayoutCodes(TTenseNames().GetLayout(id));
  if (count <= 0 || codes.empty()) return {};
  // Rule -> how many verbs (positions) give it, and the first; per verb and
  // form, the rules. Positions come in increasing order, so a verb is counted
  // once per rule by remembering the last one.
  struct Verbs {
    int count = 0;
    int first = 0;
    int last = 0;
  };
  std::map<RuleKey, Verbs> verbsOf;
  std::map<std::pair<int, std::string>, std::vector<RuleKey>> rulesOfForm;
  for (int position = 1; position <= count; ++position) {
    const std::string verb = GetVerbName(id, position);
    if (verb.empty() || verb.find(' ') != std::string::npos) continue;
    RequestScope request;  // the verb analysed once for all its codes
    for (int code : codes) {
      const std::string forms = GetTenseFormsSafe(id, code, verb, false);
      int person = 0;
      size_t pos = 0;
      while (pos < forms.size()) {
        size_t slash = forms.find('/', pos);
        if (slash == std::string::npos) slash = forms.size();
        ++person;
        const std::string item = StripFormMarkers(std::string_view(forms).substr(pos, slash - pos));
        pos = slash + 1;
        size_t from = 0;
        while (from <= item.size()) {
          size_t semi = item.find(';', from);
          if (semi == std::string::npos) semi = item.size();
          const std::string form = item.substr(from, semi - from);
          from = semi + 1;
          if (form.empty() || form.find_first_of(" {}>|/") != std::string::npos) continue;
          size_t common = 0;
          while (common < form.size() && common < verb.size() && form[common] == verb[common])
            ++common;
          RuleKey key{form.substr(common), code, person, verb.substr(common)};
          Verbs& verbs = verbsOf[key];
          if (verbs.last != position) {
            if (verbs.count++ == 0) verbs.first = position;
            verbs.last = position;
          }
          rulesOfForm[{position, form}].push_back(key);
        }
      }
    }
  }
  std::vector<std::string> rules;
  for (const auto& [key, verbs] : verbsOf) {
    if (verbs.count == 1) {
      // Left out when the same verb's same form is found by a shared rule.
      bool covered = false;
      const int position = verbs.first;
      const std::string verb = GetVerbName(id, position);
      const std::string form = verb.substr(0, verb.size() - key.replacement.size()) + key.ending;
      for (const RuleKey& other : rulesOfForm[{position, form}])
        if (verbsOf[other].count > 1) covered = true;
      if (covered) continue;
    }
    rules.push_back(RuleText(key, verbs.count));
  }
  auto sortText = [](const std::string& rule) { return rule.substr(0, rule.find('{')) + "{"; };
  std::stable_sort(rules.begin(), rules.end(), [&](const std::string& a, const std::string& b) {
    return sortText(a) < sortText(b);
  });
  return rules;
}

// A C++ string literal of 8-bit text: octal escapes keep every byte exact.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\' || c == '?' || c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

int Run(int argc, char** argv) {
  std::string db;
  std::string output;
  ToolOptions options("tamlor-rulegen", "usage: tamlor-rulegen --db VERB.DB --output FILE.cpp\n");
  options.Value("db", &db, "a file name").Value("output", &output, "a file name");
  std::vector<std::string> args;
  if (const auto status = options.Parse(argc, argv, args)) return *status;
  if (!args.empty()) return options.UsageError("unexpected argument " + args[0]);
  if (db.empty() || output.empty()) return options.UsageError("--db and --output are needed");
  if (OpenVerbDatabase(db) != 0) {
    std::cerr << "tamlor-rulegen: " << db << ": " << VerbDbOpenError() << "\n";
    return 1;
  }
  // The forms as the engine gives them without an options file.
  ResetOptionsToDefaults();
  std::vector<std::string> all;
  std::string startTable;
  std::vector<std::vector<std::string>> blocks(kStartItems + 1);
  // The languages whose descriptors offer reverse lookup.
  for (const LanguageDescriptor* d : RegisteredDescriptors())
    if (d->reverseLookup)
      for (int id : d->ids)
        if (id >= 1 && id <= kStartItems) blocks[static_cast<size_t>(id)] = LanguageRules(id);
  for (int id = 1; id <= kStartItems; ++id) {
    startTable += std::to_string(all.size()) + "/";
    all.insert(all.end(), blocks[id].begin(), blocks[id].end());
    if (!blocks[id].empty())
      std::cerr << "tamlor-rulegen: language " << id << ": " << blocks[id].size() << " rules\n";
  }
  std::string text =
      "// Generated by tamlor-rulegen from verb.db: the deconjugation rule table.\n"
      "#include \"selvan8/deconjugation_table.h\"\n\nnamespace tamlor {\nnamespace {\n"
      "constexpr std::string_view kRuleStrings[] = {\n";
  // Each string with its length: the compiler then counts no characters, which
  // for a table this size runs past its limit on constant evaluation.
  auto entry = [](const std::string& s) {
    return "    std::string_view(" + Literal(s) + ", " + std::to_string(s.size()) + "),\n";
  };
  text += entry(startTable);
  for (size_t i = 0; i < all.size(); i += kRulesPerString) {
    std::string line;
    for (size_t j = i; j < std::min(all.size(), i + kRulesPerString); ++j) line += all[j] + "/";
    text += entry(line);
  }
  text +=
      "};\n}  // namespace\n\nstd::span<const std::string_view> BuiltInRuleStrings() { return "
      "kRuleStrings; }\n\n"
      "}  // namespace tamlor\n";
  const std::string temp = output + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
    if (!out) {
      std::cerr << "tamlor-rulegen: cannot write " << temp << "\n";
      return 1;
    }
  }
  if (std::rename(temp.c_str(), output.c_str()) != 0) {
    std::cerr << "tamlor-rulegen: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace tamlor

int main(int argc, char** argv) {
  tamlor::RegisterBuiltInLanguages();
  return tamlor::Run(argc, argv);
}
