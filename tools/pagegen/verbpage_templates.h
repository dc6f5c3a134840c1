// Verb-page templates made from one master page and the tense layouts.
//
// The master page (data/templates/verbpage.html) is a whole HTML page with
// "{{name}}" slots: "{{tenses}}" takes the conjugation area built from the
// language's layout, every other slot a word of the page ("{{title}}",
// "{{home}}" ...) from the language's labels. The area holds one
// "<!--conjugue=N-->" marker per layout code the language answers, laid out
// as the layout groups them: a heading per heading item, a table per run of
// groups, a cell per code.
//
// Labels (a language folder's labels.txt over data/templates/labels.txt,
// UTF-8) are lines KEY TAB TEXT:
// "@word" a word of the page, a number the caption of that tense code's cell,
// anything else a layout label and the text it shows as. An empty TEXT hides
// the heading or caption. Lines starting with "#" and empty lines are skipped.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tamlor {

// Whether the library's verb page of a language comes from a template; every
// other language has its page built tense by tense from its layout.
bool HasVerbPageTemplate(int languageId);

// Whether a language answers a tense code: the engine gives forms for it.
using TenseCodeAnswered = std::function<bool(int tenseCode)>;

// The codes a language answers, found by conjugating the first verb of each
// model in verb.db (opened by the caller): a code is answered when one of
// them has at least one person form in it. Each code is tried once.
class AnsweredTenseCodes {
 public:
  explicit AnsweredTenseCodes(int languageId);
  bool operator()(int tenseCode);
  // True when the language has a verb to try.
  bool HasExemplars() const { return !exemplars_.empty(); }

 private:
  int languageId_;
  std::vector<std::string> exemplars_;
  std::map<int, bool> known_;
};

struct PageLabels {
  std::map<std::string, std::string> words;   // "title" -> "Conjugation of the verb"
  std::map<std::string, std::string> labels;  // layout label -> shown text
  std::map<int, std::string> captions;        // tense code -> cell caption
};

// Reads a labels file; std::runtime_error naming the line for a line without
// a TAB or with an empty key.
PageLabels ReadPageLabels(std::string_view text);
// The labels of a language over the defaults: its own entries win.
PageLabels MergePageLabels(const PageLabels& defaults, const PageLabels& own);

// The tense codes of the markers in a page: every "<!--conjugue=N-->" (any
// case) whose name is a whole number other than -1 and -2, in page order.
std::vector<int> PageTenseCodes(std::string_view page);

// The template of a language: the master with its slots filled (CR LF line
// ends). Throws std::runtime_error for a slot the labels do not fill.
std::string BuildVerbPageTemplate(std::string_view master, std::string_view layout, int languageId,
                                  const TenseCodeAnswered& answered, const PageLabels& labels);

// What is wrong with a template: no "Full_width_text" region, no
// "<!-- #EndEditable -->" after it, a tense marker outside the region, a
// tense code the language does not answer, a marker without "-->". Empty when
// the template is sound.
std::vector<std::string> CheckVerbPageTemplate(std::string_view page,
                                               const TenseCodeAnswered& answered);

}  // namespace tamlor
