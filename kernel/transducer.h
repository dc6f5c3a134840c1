// String rewriting by pattern. A pattern is matched against a whole input word
// and, while matching, writes an output word:
//
//   c          a literal character: must equal the next input character, copied
//   ?          any one input character, copied (at the end of the input it
//              matches nothing, and the rest must match the empty input)
//   *          one or more input characters, the shortest run first, copied
//   (a:b)      reads a from the input and writes b in its place (direction 1);
//              "(a)" reads a and writes nothing
//   [name]     the alternatives of class name, tried in order
//   [(name)]   the class's alternatives are pairs "a:b", each tried as (a:b)
//
// Brackets without a closing partner are literals. ApplyAny takes several
// patterns separated by "|" and answers with the first that matches.
//
// Example: "*(a:i\xB4)" turns "pisa" into "pisi\xB4"; "*(:vshi)" turns "pisa"
// into "pisavshi".
#pragma once

#include <string_view>
#include <vector>

#include "kernel/text.h"

namespace tamlor {

class TTransducer {
 public:
  // The classes, one line each: "[" name "]" TAB alternatives separated by ",".
  // Empty unless SetClasses fills it.
  std::vector<Text> ClassList;

  // ClassList becomes a copy of the given lines.
  void SetClasses(const std::vector<Text>& lines) { ClassList = lines; }
  // True and name replaced by its definition when ClassList has a line for
  // "[name]"; false otherwise.
  bool ExpandClass(Text& name) const;

  // True when the pattern matches the whole input; output is then extended by
  // the rewritten text, and left as it was otherwise. count is the number of
  // characters of a pair's side still to be read without copying; direction
  // 1 reads a pair's left side from the input, 0 its right side.
  bool Transduce(std::string_view pattern, std::string_view input, Text& output, int count,
                 int direction) const;
  // output := the rewritten input; true when the pattern matches.
  bool Apply(std::string_view pattern, std::string_view input, Text& output) const;
  // The first of the "|"-separated patterns that matches gives the output
  // (empty when none does). An empty pattern ends the list.
  bool ApplyAny(std::string_view patterns, std::string_view input, Text& output) const;

 private:
  struct Search;
  bool Match(Search& search, const Text& pattern, std::string_view input, Text& output, int count,
             int direction, int depth) const;
};

}  // namespace tamlor
