// Longest common subsequence of two words, and the rewrite pattern derived
// from it: the language-extension wizard turns a sample root and one of its
// inflected forms into a transducer pattern that applies to other roots.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tamlor {

// One computed cell: the length of the common subsequence of two prefixes and
// the step it came from.
struct TaaLCSCell {
  enum Direction : uint8_t { FromAbove = 0, Diagonal = 1, FromLeft = 2 };
  int32_t length = 0;
  Direction direction = FromAbove;
};

// Rows by columns of cells, each empty until it is first set.
class TaaLCSMatrix {
 public:
  // Throws std::invalid_argument with fewer than one row or a negative column count.
  TaaLCSMatrix(int rowCount, int colCount);

  int RowCount() const { return rowCount_; }
  int ColCount() const { return colCount_; }
  // The cell, or nullptr while it is not computed. Throws std::out_of_range
  // outside the matrix.
  const TaaLCSCell* Item(int row, int col) const;
  void SetItem(int row, int col, TaaLCSCell cell);
  // Frees every cell.
  void Clear();

 private:
  int rowCount_;
  int colCount_;
  // Each row holds only the cells computed so far, by column.
  std::vector<std::unordered_map<int, TaaLCSCell>> rows_;
};

// The common subsequence of `from` and `to` (letters compared exactly, case
// included), its edit script, rule text and pattern. Letters are code points.
class TaaStringLCS {
 public:
  TaaStringLCS(const QString& from, const QString& to);

  // Length of the common subsequence of the first i letters of from and the
  // first j of to.
  int LCSLength(int i, int j);
  // The edit script of those prefixes: one line per letter, a kept letter as
  // it is, "#R" and a removed letter of from, "#I" and an inserted letter of
  // to, in word order, lines separated by CR LF.
  QString EditScript(int i, int j);
  // Kept letters as they are, each stretch of changes as "<" removed ":"
  // inserted ">".
  QString RuleText() const;
  // The rule text with kept letters as wildcards ("?" for one, "*" for more,
  // a leading "?" as "*"); groups delimited by open and close.
  QString Pattern(char32_t open = U'<', char32_t close = U'>') const;

  // The pattern that makes `form` from `root` for every root alike: the
  // letters the two share at the start stay as they are (so a form that
  // begins with the whole root only changes the ending), and the rest is
  // the common subsequence of what follows. "kant" -> "kantat" gives
  // "*<:at>", where the plain subsequence would put "ta" before the root's
  // last letter.
  static QString RootPattern(const QString& root, const QString& form, char32_t open = U'<',
                             char32_t close = U'>');

 private:
  struct ScriptLine {
    enum Kind { Keep, Remove, Insert } kind;
    char32_t letter;
  };
  // A kept letter, or a group of removed and inserted letters.
  struct RuleItem {
    bool group = false;
    char32_t letter = 0;
    std::u32string removed, inserted;
  };

  std::vector<ScriptLine> Script(int i, int j);
  std::vector<RuleItem> MakeRule();
  static QString PatternOf(const std::vector<RuleItem>& rule, char32_t open, char32_t close);

  std::u32string from_, to_;
  TaaLCSMatrix matrix_;
  // Kept as items, so that letters that look like the delimiters stay letters.
  std::vector<RuleItem> rule_;
};

}  // namespace tamlor
