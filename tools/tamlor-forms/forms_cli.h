// The command line of tamlor-forms:
//
//   tamlor-forms [--pronouns] [--db FILE] LANGUAGE VERB [CODE...]
//
// LANGUAGE is a language id, SIL code or unit code ("1", "SPA", "esp"); VERB
// is UTF-8, or "-" to read verbs from standard input, one per line. Prints one
// line per tense code: the code, a tab and the forms string (or the pronoun
// column with --pronouns), each 8-bit byte written as its Windows-1252
// character in UTF-8, markers kept. Without CODE every code 0..244 that yields
// forms is printed. Verbs read from standard input are printed as
// VERB<TAB>CODE<TAB>FORMS.
//
// verb.db is found as the library finds it, in its data folder (the folder of
// the executable plus "selvan8/"), unless --db or TAMLOR_VERB_DB names a file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tamlor {

// Runs the tool; returns the exit status (0 success, 1 a verb that is not a
// verb of the language, 2 bad usage or input). exeDir is the folder of the
// executable; envDb the value of TAMLOR_VERB_DB (empty when unset).
int RunFormsTool(const std::vector<std::string>& args, const std::string& exeDir,
                 const std::string& envDb, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tamlor
