// Verb-page templates. A template is a whole HTML page (UTF-8, CR LF) laid
// out by hand for one language; markers "<!--conjugue=NAME-->" stand where
// tense tables go. The page of a verb is the template's conjugation area
// (after the comment line holding "Full_width_text", up to
// "<!-- #EndEditable -->") with every marker of a tense code replaced by that
// tense's table. Other markers are removed: their names belong to the
// template's use outside the library.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/text.h"
#include "objectmodel/tamlor_tensenames.h"

namespace tamlor {

// The HTML of one person item of a forms string (its alternatives wrapped in
// spans by their class); the kernel's FormsToHtmlSpans when not given.
using FormsHtmlSource = std::function<std::u16string(int languageId, const Text& item)>;

// Where the filler gets a tense's forms, pronoun column and HTML from.
struct PageSources {
  TenseFormsSource forms;
  FormsHtmlSource html;
};

// The tense's table. With a pronoun column (at least one "/" and not just
// "/"): "<table border=0><tr><td><p>" ("<table border=0 dir=rtl>..." when the
// forms are in a script written right to left), each pronoun + "<br>",
// "</p></td><td><p>", each form + "<br>", "</p></td></tr></table>";
// without one, only the forms, each followed by "<br>". Empty when no person
// has a form.
std::u16string TenseTableHtml(int languageId, int tenseCode, const Text& verb,
                              const PageSources& sources);

// The filled text of the conjugation area's lines: each line is appended after
// CR LF, except that the text before a marker joins the previous line and the
// marker's table follows it directly. A marker without its "-->" is dropped
// with the rest of its line. A tense without forms leaves its cell empty: a
// heading element that alone stands in the cell before the marker goes too.
std::u16string FillPageTemplate(int languageId, const Text& verb, std::vector<std::u16string> lines,
                                const PageSources& sources);

// Removes the lines from the first one holding "<!-- AddThis Button BEGIN -->"
// to the first one holding "<!-- AddThis Button END -->", when both exist and
// the end is not before the begin.
void RemoveAddThisBlock(std::vector<Text>& lines);

// The conjugation area of a template (its UTF-8 bytes) as UTF-16 lines: the
// button block removed, everything up to the first character of
// "Full_width_text" and the rest of that line dropped, cut before
// "<!-- #EndEditable -->". No lines when the end marker is missing or the
// template is not valid UTF-8.
std::vector<std::u16string> TemplateConjugationArea(std::string_view templateBytes);

// The built-in template of a language ("webpage_<id>"), empty when it has none.
std::string_view FindPageTemplate(int languageId);
bool PageTemplateExists(int languageId);

// The filled page of a verb from the language's built-in template; empty when
// the language has no template.
std::u16string FillTemplatePage(int languageId, const Text& verb, const PageSources& sources);

}  // namespace tamlor
