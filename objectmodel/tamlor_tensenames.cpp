/*
 * Fetches a language's tense layout and flattens it into tab-separated rows, asking the forms
 * source which of a group's codes yield forms for the verb, so that the others drop out of the
 * row.
 */
#include "objectmodel/tamlor_tensenames.h"

#include "kernel/language_registry.h"

namespace tamlor {

Text TTenseNames::GetLayout(int languageId) const {
  const LanguageDescriptor* d = FindLanguageDescriptor(languageId);
  return d ? Text(d->layout) : Text();
}

std::vector<Text> LayoutToTenseRows(std::string_view layout, int languageId, const Text& verb,
                                    const TenseFormsSource& forms) {
  std::vector<Text> rows;
  int level = 0;
  size_t start = 0;
  // Items are "/"-terminated; text after the last "/" is not an item.
  for (size_t slash = layout.find('/'); slash != std::string_view::npos;
       start = slash + 1, slash = layout.find('/', start)) {
    std::string_view item = layout.substr(start, slash - start);
    // The "+" signs are taken before the "-" signs, so "-+A/" lowers the level by one and keeps
    // "+A" as its label.
    while (!item.empty() && item.front() == '+') {
      ++level;
      item.remove_prefix(1);
    }
    while (!item.empty() && item.front() == '-') {
      --level;
      item.remove_prefix(1);
    }
    size_t paren = item.find('(');
    if (paren == std::string_view::npos) {
      rows.push_back(IntToStr(level) + "\t" + Text(item) + "\t0");
      continue;
    }
    std::string_view codes = item.substr(paren + 1);
    Text kept;
    int count = 0;
    size_t cs = 0;
    // For "Present(1|2)/" codes is "1|2)": the passes give "1", "2" and an empty piece after ")",
    // which is skipped. A missing ")" just ends the last code at the end of the item.
    while (cs <= codes.size()) {
      size_t ce = codes.find_first_of("|)", cs);
      if (ce == std::string_view::npos) ce = codes.size();
      std::string_view code = codes.substr(cs, ce - cs);
      cs = ce + 1;
      if (code.empty()) continue;
      bool ok = false;
      long long value = ValPrefix(code, &ok);
      if (!ok) continue;
      int tense = static_cast<int>(value);
      // Calling an empty std::function throws, so forms is tested first; without a source each
      // group gets count 0.
      if (forms && Pos('/', forms(languageId, tense, verb, false)) > 0) {
        kept += IntToStr(tense) + "|";
        ++count;
      }
    }
    rows.push_back(IntToStr(level) + "\t" + Text(item.substr(0, paren)) + "\t" + IntToStr(count) +
                   "\t" + kept);
  }
  return rows;
}

}  // namespace tamlor
