// The late-bound mode of tamlor-forms:
//
//   tamlor-forms --library PROGID [--data TEXT] LANGUAGE VERB
//
// Creates the root object of any registered core library by its ProgID, as
// the program does, puts TEXT into its "stringdata" (a language file for the
// XML library), chooses the language by its code and makes VERB (UTF-8) the
// active word. Prints one line per tense of the verb's tense layout:
// GROUP<TAB>TENSE<TAB>FORMS, GROUP being the heading the tense stands under
// (empty before the first), FORMS the rows of the tense as the page shows
// their cells, cells of a row joined by a blank, rows by " / ".
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tamlor {

// Exit status: 0 success, 1 the word is not a verb, 2 bad usage, an unknown
// library or language, or a failing call.
int RunLibraryForms(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tamlor
