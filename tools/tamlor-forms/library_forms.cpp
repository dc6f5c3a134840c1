/*
 * Drives a late-bound automation library by member names alone and prints one verb's tenses.
 * RunLibraryForms parses the arguments, creates the root object, and goes from language to active
 * word to the word's tense rows; TenseText flattens each tense into one line. Each step uses the
 * object the step before gave, so the order of calls matters.
 */
#include "library_forms.h"

#include <ostream>
#include <string>
#include <vector>

#include "kernel/code_pages.h"
#include "platform/automation/automation.h"
#include "tools/cli/options.h"

namespace tamlor {

namespace {

std::string Narrow(const std::u16string& text) { return Utf16ToUtf8(text); }

// The cells of a tense as plain text.
std::string TenseText(const AutoObject& tense) {
  std::string text;
  const int rows = tense.Get("Count").AsInt32();
  const int columns = tense.Get("ColCount").AsInt32();
  for (int r = 1; r <= rows; ++r) {
    // The separator depends on the row number, not on the text so far, so an empty row keeps its
    // place: rows "a", "" and "b" give "a /  / b". Empty cells, by contrast, leave no extra blank.
    if (r > 1) text += " / ";
    std::string row;
    for (int c = 0; c < columns; ++c) {
      const std::string cell = Narrow(tense.Get("Col", r, c).AsString());
      if (cell.empty()) continue;
      if (!row.empty()) row += ' ';
      row += cell;
    }
    text += row;
  }
  return text;
}

}  // namespace

int RunLibraryForms(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const char* const usage = "usage: tamlor-forms --library PROGID [--data TEXT] LANGUAGE VERB\n";
  // data stays a lone NUL, which no argument can hold, unless --data gives
  // a text (empty text too).
  const std::string noData(1, '\0');
  std::string progId, data = noData;
  ToolOptions options("tamlor-forms", usage);
  options.Value("library", &progId, "a ProgID").Value("data", &data, "a text");
  std::vector<std::string> rest;
  if (const auto status = options.Parse(args, rest, out, err)) return *status;
  const bool hasData = data != noData;
  if (progId.empty() || rest.size() != 2) {
    err << usage;
    return 2;
  }
  try {
    AutoObject root = AutoObject::Create(progId);
    // Set before GetIndex, so that the language is looked up with the data already in place.
    if (hasData) root.Put("stringdata", Utf8ToUtf16(data));
    const int index = root.Get("GetIndex", Utf8ToUtf16(rest[0])).AsInt32();
    if (index < 0) {
      err << "tamlor-forms: " << progId << " has no language \"" << rest[0] << "\"\n";
      return 2;
    }
    AutoObject word = root.Obj("Item", index).Obj("ActiveWord");
    word.Put("Name", Utf8ToUtf16(rest[1]));
    // Read only after Name is put, since it tells about the word just set; zero or less means no
    // verb.
    if (word.Get("typeid").AsInt32() <= 0) {
      err << "tamlor-forms: \"" << rest[1] << "\" is not a verb of " << rest[0] << "\n";
      return 1;
    }
    AutoObject rows = word.Obj("TenseNames");
    std::string group;
    const int count = rows.Get("Count").AsInt32();
    for (int i = 0; i < count; ++i) {
      AutoObject row = rows.Obj("Item", i);
      const std::string name = Narrow(row.Get("Name").AsString());
      AutoObject tenses = row.Obj("Tenses");
      const int tenseCount = tenses.Get("Count").AsInt32();
      // A row without tenses is a heading: it prints nothing, and its name stands before the rows
      // that follow until the next heading.
      if (tenseCount == 0) {
        group = name;
        continue;
      }
      for (int t = 0; t < tenseCount; ++t)
        out << group << '\t' << name << '\t' << TenseText(tenses.Obj("Item", t)) << '\n';
    }
  } catch (const std::exception& e) {
    err << "tamlor-forms: " << e.what() << "\n";
    return 2;
  }
  return 0;
}

}  // namespace tamlor
