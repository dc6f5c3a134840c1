/*
 * Compares two words letter by letter and turns the difference into a rewrite pattern. The
 * constructor fills the length matrix, Script walks back through it to a list of kept, removed and
 * inserted letters, and MakeRule gathers that list into rule items. RuleText and Pattern only
 * render those items, while LCSLength and EditScript return to the matrix and may fill further
 * cells for other prefixes. RootPattern sets the shared beginning aside and compares only the two
 * tails.
 */
#include "app/lcs.h"

#include <algorithm>
#include <stdexcept>

namespace tamlor {

TaaLCSMatrix::TaaLCSMatrix(int rowCount, int colCount) : rowCount_(rowCount), colCount_(colCount) {
  if (rowCount < 1 || colCount < 0)
    throw std::invalid_argument("TaaLCSMatrix.Create: Invalid Row or column count");
  rows_.resize(static_cast<size_t>(rowCount));
}

const TaaLCSCell* TaaLCSMatrix::Item(int row, int col) const {
  if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_)
    throw std::out_of_range("TaaLCSMatrix.mxGetItem: Row or column index out of bounds");
  const auto& cells = rows_[static_cast<size_t>(row)];
  const auto it = cells.find(col);
  return it == cells.end() ? nullptr : &it->second;
}

void TaaLCSMatrix::SetItem(int row, int col, TaaLCSCell cell) {
  if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_)
    throw std::out_of_range("TaaLCSMatrix.mxSetItem: Row or column index out of bounds");
  rows_[static_cast<size_t>(row)][col] = cell;
}

void TaaLCSMatrix::Clear() {
  for (auto& cells : rows_) cells = {};
}

// Row 0 and column 0 stand for the empty prefix, so two empty words still give a valid 1 by 1
// matrix. Its size relies on from_ and to_ being declared, and so initialised, before matrix_.
TaaStringLCS::TaaStringLCS(const QString& from, const QString& to)
    : from_(from.toStdU32String()),
      to_(to.toStdU32String()),
      matrix_(static_cast<int>(from_.size()) + 1, static_cast<int>(to_.size()) + 1) {
  LCSLength(static_cast<int>(from_.size()), static_cast<int>(to_.size()));
  rule_ = MakeRule();
}

// The memoised recursion, run on a stack of its own so that long words cannot
// exhaust the call stack: a cell is computed once both cells it depends on are.
int TaaStringLCS::LCSLength(int i, int j) {
  // Tells a cell's length if it needs no further work. Cells on the zero edges count as known with
  // length 0 and are never stored.
  const auto known = [this](int a, int b, int& length) {
    if (a == 0 || b == 0) {
      length = 0;
      return true;
    }
    if (const TaaLCSCell* c = matrix_.Item(a, b)) {
      length = c->length;
      return true;
    }
    return false;
  };
  int result = 0;
  if (known(i, j, result)) return result;
  std::vector<std::pair<int, int>> pending{{i, j}};
  while (!pending.empty()) {
    // A copy, because the pushes below may move the vector's storage.
    const auto [a, b] = pending.back();
    int ignored = 0;
    // Two neighbours can ask for the same cell; the second request finds it done and is dropped.
    if (known(a, b, ignored)) {
      pending.pop_back();
      continue;
    }
    if (from_[static_cast<size_t>(a - 1)] == to_[static_cast<size_t>(b - 1)]) {
      int diagonal = 0;
      if (known(a - 1, b - 1, diagonal)) {
        matrix_.SetItem(a, b, {diagonal + 1, TaaLCSCell::Diagonal});
        pending.pop_back();
      } else {
        // The current pair stays beneath and is looked at again once the diagonal is known.
        pending.emplace_back(a - 1, b - 1);
      }
      continue;
    }
    int above = 0, left = 0;
    const bool haveAbove = known(a - 1, b, above);
    const bool haveLeft = known(a, b - 1, left);
    if (haveAbove && haveLeft) {
      // A tie goes to the left.
      matrix_.SetItem(a, b,
                      left < above ? TaaLCSCell{above, TaaLCSCell::FromAbove}
                                   : TaaLCSCell{left, TaaLCSCell::FromLeft});
      pending.pop_back();
    } else {
      if (!haveAbove) pending.emplace_back(a - 1, b);
      if (!haveLeft) pending.emplace_back(a, b - 1);
    }
  }
  known(i, j, result);
  return result;
}

// Walks back from (i, j) and reverses, so removed letters of a stretch come
// before the inserted ones.
std::vector<TaaStringLCS::ScriptLine> TaaStringLCS::Script(int i, int j) {
  std::vector<ScriptLine> lines;
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0) {
      // Fills the starting cell if this prefix pair was not computed before. Cells further along
      // the path exist by then, since a cell is set only after the one it points to, so Item
      // cannot return null here.
      LCSLength(i, j);
      switch (matrix_.Item(i, j)->direction) {
        case TaaLCSCell::FromAbove:
          lines.push_back({ScriptLine::Remove, from_[static_cast<size_t>(--i)]});
          break;
        case TaaLCSCell::Diagonal:
          lines.push_back({ScriptLine::Keep, from_[static_cast<size_t>(--i)]});
          --j;
          break;
        // Ties come here too, so insertions are met first on the way back and end up after the
        // removals: "a" to "b" yields removed a, then inserted b.
        case TaaLCSCell::FromLeft:
          lines.push_back({ScriptLine::Insert, to_[static_cast<size_t>(--j)]});
          break;
      }
    } else if (j == 0) {
      lines.push_back({ScriptLine::Remove, from_[static_cast<size_t>(--i)]});
    } else {
      lines.push_back({ScriptLine::Insert, to_[static_cast<size_t>(--j)]});
    }
  }
  std::reverse(lines.begin(), lines.end());
  return lines;
}

QString TaaStringLCS::EditScript(int i, int j) {
  // Out-of-range prefixes raise the matrix's own error.
  matrix_.Item(i, j);
  std::u32string text;
  for (const ScriptLine& line : Script(i, j)) {
    if (!text.empty()) text += U"\r\n";
    if (line.kind == ScriptLine::Remove) text += U"#R";
    if (line.kind == ScriptLine::Insert) text += U"#I";
    text += line.letter;
  }
  return QString::fromStdU32String(text);
}

std::vector<TaaStringLCS::RuleItem> TaaStringLCS::MakeRule() {
  const std::vector<ScriptLine> script =
      Script(static_cast<int>(from_.size()), static_cast<int>(to_.size()));
  std::vector<RuleItem> items;
  const size_t n = script.size();
  size_t k = 0;
  // Takes the run of one kind that starts at k into the group and leaves k on the first line after
  // it, which is how the loop below advances.
  const auto collect = [&](RuleItem& group) {
    const ScriptLine::Kind kind = script[k].kind;
    for (; k < n && script[k].kind == kind; ++k)
      (kind == ScriptLine::Remove ? group.removed : group.inserted) += script[k].letter;
  };
  while (k < n) {
    if (script[k].kind == ScriptLine::Keep) {
      items.push_back({false, script[k++].letter, {}, {}});
      continue;
    }
    RuleItem group{true, 0, {}, {}};
    const ScriptLine::Kind first = script[k].kind;
    collect(group);
    // A run of the other change joins the group unless it starts on the last line.
    if (k < n && k != n - 1 && script[k].kind != ScriptLine::Keep && script[k].kind != first)
      collect(group);
    items.push_back(std::move(group));
  }
  // An inserted letter that doubles the kept letter after it moves behind it
  // (and so behind a whole run of that letter).
  for (size_t p = 0; p + 1 < items.size(); ++p) {
    // For "kala" to "kalla" the script gives "ka<:l>la"; the swap makes it "kal<:l>a". The next p
    // sees the group again, so it can pass further equal letters.
    const RuleItem& g = items[p];
    const RuleItem& next = items[p + 1];
    if (g.group && g.removed.empty() && g.inserted.size() == 1 && !next.group &&
        next.letter == g.inserted[0])
      std::swap(items[p], items[p + 1]);
  }
  // A group of removals only followed by a group of insertions only becomes one.
  for (size_t p = 0; p + 1 < items.size(); ++p) {
    RuleItem& g = items[p];
    const RuleItem& next = items[p + 1];
    // This also rejoins a last line that was kept out of its group above: "ab" to "x" removes a
    // and b, then inserts x on the last line, which leaves "<ab:>" and "<:x>" to merge into
    // "<ab:x>".
    if (g.group && next.group && g.inserted.empty() && next.removed.empty()) {
      g.inserted = next.inserted;
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(p + 1));
    }
  }
  return items;
}

QString TaaStringLCS::RuleText() const {
  std::u32string text;
  for (const RuleItem& item : rule_) {
    if (item.group)
      text += U"<" + item.removed + U":" + item.inserted + U">";
    else
      text += item.letter;
  }
  return QString::fromStdU32String(text);
}

QString TaaStringLCS::Pattern(char32_t open, char32_t close) const {
  return PatternOf(rule_, open, close);
}

// Consecutive kept letters share one wildcard: the first writes "?", the second turns it into "*",
// later ones add nothing, and a group starts the count afresh. "kal<:l>a" becomes "*<:l>?".
QString TaaStringLCS::PatternOf(const std::vector<RuleItem>& rule, char32_t open, char32_t close) {
  std::u32string text;
  char32_t lastWildcard = 0;  // the wildcard the text ends in, if any
  for (const RuleItem& item : rule) {
    if (item.group) {
      text += open + item.removed + U":" + item.inserted + close;
      lastWildcard = 0;
    } else if (lastWildcard == U'?') {
      text.back() = lastWildcard = U'*';
    } else if (lastWildcard != U'*') {
      text += lastWildcard = U'?';
    }
  }
  // A single kept letter at the start becomes "*" as well, so "k<a:o>" gives "*<a:o>" and the
  // pattern does not fix the length of the beginning.
  if (!rule.empty() && !rule.front().group && text.front() == U'?') text.front() = U'*';
  return QString::fromStdU32String(text);
}

QString TaaStringLCS::RootPattern(const QString& root, const QString& form, char32_t open,
                                  char32_t close) {
  const std::u32string r = root.toStdU32String();
  const std::u32string f = form.toStdU32String();
  size_t shared = 0;
  while (shared < r.size() && shared < f.size() && r[shared] == f[shared]) ++shared;
  // Either tail may be empty, which the matrix accepts. For "kant" and "kantat" all four root
  // letters are shared, and the tails are "" and "at".
  TaaStringLCS tail(QString::fromStdU32String(r.substr(shared)),
                    QString::fromStdU32String(f.substr(shared)));
  std::vector<RuleItem> rule;
  for (size_t k = 0; k < shared; ++k) rule.push_back({false, r[k], {}, {}});
  rule.insert(rule.end(), tail.rule_.begin(), tail.rule_.end());
  return PatternOf(rule, open, close);
}

}  // namespace tamlor
