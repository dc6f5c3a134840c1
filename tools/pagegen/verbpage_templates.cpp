/*
 * Builds the verb-page template of a language and checks the result. ReadPageLabels and
 * MergePageLabels give the texts, and BuildVerbPageTemplate copies the master, filling its slots
 * with them and with an area that AreaWriter makes from the layout rows. Which codes get a cell is
 * decided by a callback, normally AnsweredTenseCodes, which conjugates sample verbs and remembers
 * each answer. CheckVerbPageTemplate and PageTenseCodes find the markers again in the finished
 * text through the same scanner, Markers. AnsweredTenseCodes needs the verb database open before
 * it is constructed.
 */
#include "tools/pagegen/verbpage_templates.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"
#include "objectmodel/tamlor_tensenames.h"

namespace tamlor {

bool HasVerbPageTemplate(int languageId) {
  static const std::set<int> kIds = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 19, 20, 21,
                                     22, 23, 24, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                     37, 38, 39, 40, 41, 45, 46, 47, 48, 49, 50, 55, 56,
                                     60, 67, 69, 75, 83, 86, 87, 91, 97, 99, 103};
  return kIds.count(languageId) > 0;
}

namespace {

constexpr std::string_view kRegion = "Full_width_text";
constexpr std::string_view kRegionEnd = "<!-- #EndEditable -->";
// In upper case because Markers searches an upper-cased copy of the page; the two region strings
// are matched exactly as written.
constexpr std::string_view kMarker = "<!--CONJUGUE=";

std::string HtmlText(const std::string& utf8) {
  return Utf16ToUtf8(HtmlEscapeWide(Utf8ToUtf16(utf8)));
}

// Changes byte for byte, so an offset found in the copy is also valid in the original text. The
// unsigned char parameter keeps bytes above 0x7F from reaching toupper as negative values.
std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// A marker's name as a tense code; false for -1, -2 and names that are not whole numbers.
bool TenseCodeOf(std::string_view name, int& code) {
  const std::string_view digits = name.substr(!name.empty() && name[0] == '-' ? 1 : 0);
  // At most six digits, so stoi cannot overflow.
  if (digits.empty() || digits.size() > 6 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  code = std::stoi(std::string(name));
  return code != -1 && code != -2;
}

struct Marker {
  size_t at;   // where "<!--" begins
  size_t end;  // past "-->", npos when it has none
  std::string name;
};

std::vector<Marker> Markers(std::string_view page) {
  const std::string upper = Upper(page);
  std::vector<Marker> out;
  for (size_t at = upper.find(kMarker); at != std::string::npos; at = upper.find(kMarker, at + 1)) {
    const size_t nameAt = at + kMarker.size();
    const size_t close = upper.find("-->", nameAt);
    const size_t eol = upper.find('\n', nameAt);
    // A marker has to close on its own line. Without this test an unclosed one would take the
    // "-->" of a later comment and swallow the text between.
    if (close == std::string::npos || (eol != std::string::npos && eol < close)) {
      out.push_back({at, std::string::npos, {}});
      continue;
    }
    // The name is cut from the original page, so it keeps its case.
    out.push_back({at, close + 3, std::string(page.substr(nameAt, close - nameAt))});
  }
  return out;
}

// The tense rows of a layout whose codes are the answered ones (the object
// model's reading of layouts).
std::vector<Text> AnsweredRows(std::string_view layout, int languageId,
                               const TenseCodeAnswered& answered) {
  // A lone "/" takes the place of a real list of forms: here it matters only whether a code is
  // answered, not what its forms are.
  return LayoutToTenseRows(layout, languageId, Text(), [&](int, int code, const Text&, bool) {
    return answered(code) ? Text("/") : Text();
  });
}

// Collects the HTML of the area. Groups that follow each other share one table, which stays open
// until a heading or Finish closes it. The labels are held by reference and must outlive the
// writer.
class AreaWriter {
 public:
  explicit AreaWriter(const PageLabels& labels) : labels_(labels) {}

  void Heading(int level, const std::string& label) {
    CloseTable();
    const std::string shown = Shown(label);
    if (!shown.empty()) Tag(HeadingTag(level), shown);
    // Recorded even when the label is hidden, so the groups below still count as standing under
    // this heading.
    headingLevel_ = level;
  }

  // A group at the top or beside a heading of its own level (Potential after
  // Indicative's tenses) is a section of its own and shows its label as a
  // heading; a group under a heading captions its cells instead.
  void Group(int level, const std::string& label, const std::vector<int>& codes) {
    // Leaves before any output, so a group without codes gives neither a heading nor an empty
    // table.
    if (codes.empty()) return;
    // After a heading of level 0, a group of level 1 is captioned, while another of level 0 gets
    // its own heading.
    const bool headed = level <= 0 || level <= headingLevel_;
    if (headed) {
      Heading(std::max(level, 0), label);
    }
    OpenTable();
    const std::string shown = Shown(label);
    for (size_t i = 0; i < codes.size(); ++i) {
      // Two cells to a row: three codes give a row of two and a row of one, the last closed after
      // the loop.
      if (i % 2 == 0) out_ += i == 0 ? "<tr>\n" : "</tr>\n<tr>\n";
      out_ += "<td valign=\"top\">";
      // A headed group passes level 0, so its label, already shown as the heading, is not repeated
      // in each cell.
      const std::string caption = Caption(headed ? 0 : level, shown, codes, i);
      if (!caption.empty()) {
        Tag(HeadingTag(std::max(level, 1)), caption);
      }
      out_ += "<!--conjugue=" + std::to_string(codes[i]) + "--></td>\n";
    }
    out_ += "</tr>\n";
  }

  std::string Finish() {
    CloseTable();
    return out_;
  }

 private:
  static std::string HeadingTag(int level) {
    // Level 0 gives h2, level 1 gives h3, and level 4 or deeper stays at h6.
    return "h" + std::to_string(std::clamp(level + 2, 2, 6));
  }

  void Tag(const std::string& tag, const std::string& text) {
    out_ += "<" + tag + ">" + HtmlText(text) + "</" + tag + ">\n";
  }

  std::string Shown(const std::string& label) const {
    auto it = labels_.labels.find(label);
    return it == labels_.labels.end() ? label : it->second;
  }

  // A code's own caption; else, inside a heading, the group's label, marked
  // as the compound form where the code's simple form stands before it.
  std::string Caption(int level, const std::string& shown, const std::vector<int>& codes,
                      size_t i) const {
    // An own caption wins even when empty, which is how a labels file hides the caption of one
    // cell.
    auto own = labels_.captions.find(codes[i]);
    if (own != labels_.captions.end()) return own->second;
    if (level <= 0 || shown.empty()) return {};
    // With codes 3 and 13, the cell of 13 finds 3 before it and gets the label plus the "compound"
    // word; in the order 13, 3 both get the plain label.
    if (std::find(codes.begin(), codes.begin() + i, codes[i] - 10) != codes.begin() + i) {
      auto compound = labels_.words.find("compound");
      if (compound != labels_.words.end() && !compound->second.empty())
        return shown + " " + compound->second;
    }
    return shown;
  }

  void OpenTable() {
    if (open_) return;
    out_ += "<table class=\"conjugation\" border=\"0\" cellspacing=\"4\">\n";
    open_ = true;
  }
  void CloseTable() {
    if (!open_) return;
    out_ += "</table>\n";
    open_ = false;
  }

  const PageLabels& labels_;
  std::string out_;
  bool open_ = false;
  // Below every real level, so a first group of level 0 makes its own heading.
  int headingLevel_ = -1;
};

// Each row is split at its tabs into level, label, a field not used here, and the codes. A row
// needs a numeric level and a label, as both are read before the fields are counted.
std::string ConjugationArea(std::string_view layout, int languageId,
                            const TenseCodeAnswered& answered, const PageLabels& labels) {
  AreaWriter area(labels);
  for (const Text& row : AnsweredRows(layout, languageId, answered)) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab = row.find('\t'); tab != Text::npos;
         start = tab + 1, tab = row.find('\t', start))
      fields.push_back(row.substr(start, tab - start));
    fields.push_back(row.substr(start));
    const int level = std::stoi(fields[0]);
    const std::string label = Win1252ToUtf8(fields[1]);
    // Fewer than four fields means the row has no codes and is a plain heading.
    if (fields.size() < 4) {
      area.Heading(level, label);
      continue;
    }
    std::vector<int> codes;
    size_t from = 0;
    // Each code is ended by a bar, so "3|13|" gives 3 and 13; anything after the last bar is not
    // read.
    for (size_t bar = fields[3].find('|'); bar != std::string::npos;
         from = bar + 1, bar = fields[3].find('|', from))
      codes.push_back(std::stoi(fields[3].substr(from, bar - from)));
    area.Group(level, label, codes);
  }
  return area.Finish();
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  for (const std::string& line : SplitLines(text)) out += line + "\r\n";
  return out;
}

}  // namespace

AnsweredTenseCodes::AnsweredTenseCodes(int languageId) : languageId_(languageId) {
  std::set<int> models;
  const int count = VerbCount(languageId);
  for (int position = 1; position <= count; ++position) {
    const Text verb = GetVerbName(languageId, position);
    if (verb.empty()) continue;
    int model = 0;
    try {
      model = AnalyseVerb(languageId, verb);
    } catch (const std::exception&) {
      // A verb whose analysis throws is passed over, so it does not stop the search for exemplars.
      continue;
    }
    // The insert succeeds only for the first verb of a model, which keeps one exemplar per model;
    // model 0 is not used.
    if (model != 0 && models.insert(model).second) exemplars_.push_back(verb);
  }
}

bool AnsweredTenseCodes::operator()(int tenseCode) {
  auto known = known_.find(tenseCode);
  if (known != known_.end()) return known->second;
  bool answered = false;
  for (const std::string& verb : exemplars_) {
    // One slash in the result is enough, and the first exemplar that gives it ends the search.
    if (Pos('/', GetTenseFormsSafe(languageId_, tenseCode, verb, false)) > 0) {
      answered = true;
      break;
    }
  }
  // Negative answers are stored too; they are the costly ones, as every exemplar was tried.
  known_[tenseCode] = answered;
  return answered;
}

PageLabels ReadPageLabels(std::string_view text) {
  PageLabels labels;
  int number = 0;
  for (const std::string& line : SplitLines(text)) {
    // Counts skipped lines as well, so the number in the error matches the file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0)
      throw std::runtime_error("line " + std::to_string(number) + ": expected KEY<TAB>TEXT");
    const std::string key = line.substr(0, tab);
    const std::string value = line.substr(tab + 1);
    int code = 0;
    // A key of -1 or -2 is no tense code and becomes a layout label. When a key is repeated, the
    // later line wins.
    if (key[0] == '@')
      labels.words[key.substr(1)] = value;
    else if (TenseCodeOf(key, code))
      labels.captions[code] = value;
    else
      labels.labels[key] = value;
  }
  return labels;
}

PageLabels MergePageLabels(const PageLabels& defaults, const PageLabels& own) {
  PageLabels out = own;
  // Map insert leaves existing keys alone, so an own entry stays, even an empty one that hides a
  // text.
  out.words.insert(defaults.words.begin(), defaults.words.end());
  out.labels.insert(defaults.labels.begin(), defaults.labels.end());
  out.captions.insert(defaults.captions.begin(), defaults.captions.end());
  return out;
}

std::vector<int> PageTenseCodes(std::string_view page) {
  std::vector<int> codes;
  int code = 0;
  for (const Marker& m : Markers(page))
    if (m.end != std::string::npos && TenseCodeOf(m.name, code)) codes.push_back(code);
  return codes;
}

std::string BuildVerbPageTemplate(std::string_view master, std::string_view layout, int languageId,
                                  const TenseCodeAnswered& answered, const PageLabels& labels) {
  std::string out;
  size_t from = 0;
  for (size_t open = master.find("{{"); open != std::string_view::npos;
       open = master.find("{{", from)) {
    // The name between the braces is used as it stands, so spaces inside them would make it a
    // different slot.
    const size_t close = master.find("}}", open);
    if (close == std::string_view::npos) throw std::runtime_error("a slot without its \"}}\"");
    out += master.substr(from, open - from);
    const std::string name(master.substr(open + 2, close - open - 2));
    if (name == "tenses") {
      // Inserted as finished markup, while the words below are escaped.
      out += ConjugationArea(layout, languageId, answered, labels);
    } else {
      auto word = labels.words.find(name);
      if (word == labels.words.end())
        throw std::runtime_error("no text for the slot {{" + name + "}}");
      out += HtmlText(word->second);
    }
    // The search goes on in the master behind the slot, so braces inside a filled-in text are
    // never taken for a slot.
    from = close + 2;
  }
  out += master.substr(from);
  return WithCrLf(out);
}

std::vector<std::string> CheckVerbPageTemplate(std::string_view page,
                                               const TenseCodeAnswered& answered) {
  std::vector<std::string> problems;
  const size_t region = page.find(kRegion);
  // Searched from the region onward, so an end comment of an earlier region is not taken.
  const size_t regionEnd =
      region == std::string_view::npos ? region : page.find(kRegionEnd, region);
  if (region == std::string_view::npos)
    problems.push_back("no \"Full_width_text\" region");
  else if (regionEnd == std::string_view::npos)
    problems.push_back("no \"<!-- #EndEditable -->\" after the region");
  int code = 0;
  for (const Marker& m : Markers(page)) {
    if (m.end == std::string::npos) {
      problems.push_back("a marker without \"-->\" at byte " + std::to_string(m.at));
      continue;
    }
    // Markers with other names, and those of -1 and -2, may stand anywhere.
    if (!TenseCodeOf(m.name, code)) continue;
    const std::string marker = "<!--conjugue=" + m.name + "-->";
    // Without a complete region, every tense marker is reported as outside it.
    if (regionEnd == std::string_view::npos || m.at < region || m.at > regionEnd)
      problems.push_back(marker + " stands outside the conjugation region");
    if (!answered(code))
      problems.push_back(marker + ": the language gives no forms for tense " +
                         std::to_string(code));
  }
  return problems;
}

}  // namespace tamlor
