#include "selvan8/deconjugator.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/verb_db.h"

namespace tamlor {
namespace {

constexpr int kGermanId = 22;
constexpr char kArchaicMark = '\xBD';  // the form marker "½"

int ReadNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Item n (from 1) of a "/"-terminated list, empty when missing.
std::string_view ListItem(std::string_view list, int n) {
  if (n < 1) return {};
  size_t pos = 0;
  for (int i = 1; i < n; ++i) {
    const size_t slash = list.find('/', pos);
    if (slash == std::string_view::npos) return {};
    pos = slash + 1;
  }
  const size_t slash = list.find('/', pos);
  if (slash == std::string_view::npos) return {};
  return list.substr(pos, slash - pos);
}

// The guess lines in the locale's case-insensitive order, equal lines once.
class SortedLines {
 public:
  explicit SortedLines(std::vector<Text>& lines) : lines_(lines) {}
  void Add(const Text& line) {
    const WideText key = AnsiToUnicodeCP(kAnsiCodePage, line);
    auto at = std::lower_bound(
        keys_.begin(), keys_.end(), key,
        [](const WideText& a, const WideText& b) { return CompareTextLocale(a, b) < 0; });
    if (at != keys_.end() && CompareTextLocale(*at, key) == 0) return;
    lines_.insert(lines_.begin() + (at - keys_.begin()), line);
    keys_.insert(at, key);
  }
  void RemoveIf(bool (*drop)(const Text&)) {
    for (size_t i = lines_.size(); i-- > 0;)
      if (drop(lines_[i])) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      }
  }

 private:
  std::vector<Text>& lines_;
  std::vector<WideText> keys_;
};

bool NotCertain(const Text& line) {
  const size_t open = line.find('[');
  return open == Text::npos || line.compare(open + 1, 3, "100") != 0;
}

void Collect(const TEvalResource& rules, int id, std::string_view form, std::string_view prefix,
             bool withInfo, bool& found, SortedLines& list) {
  const Text candidates = FindCandidates(rules, id, form);
  size_t pos = 0;
  while (pos < candidates.size()) {
    size_t slash = candidates.find('/', pos);
    if (slash == Text::npos) slash = candidates.size();
    const std::string_view entry = std::string_view(candidates).substr(pos, slash - pos);
    pos = slash + 1;
    if (entry.empty() || !CandidateProducesForm(id, form, entry)) continue;
    const size_t open = entry.find('{');
    const size_t close = entry.find('}', open == std::string_view::npos ? 0 : open);
    const std::string_view lemma = entry.substr(0, open);
    if (lemma.empty()) continue;
    std::string_view info;
    Text percent;
    if (open != std::string_view::npos && close != std::string_view::npos) {
      info = entry.substr(open, close - open + 1);
      percent = Text(entry.substr(close + 1));
    }
    const Text name = Text(prefix) + Text(lemma);
    if (VerbExists(id, name)) {
      percent = "100";
      found = true;
    }
    if (!prefix.empty() && percent != "100") continue;
    list.Add(name + (withInfo ? Text(info) : Text()) + "[" + percent + "%]");
  }
}

// The names of a language's verbs in the database, to turn most candidates
// away without a search; rebuilt when another database is opened.
class KnownNames {
 public:
  struct Names {
    std::unordered_set<Text> set;
    bool sorted = true;  // in byte order, so the database's search finds every one
  };
  // The names of language id's verbs, valid until the database changes;
  // null for an id out of range.
  const Names* NamesOf(int id) {
    if (id < 0 || static_cast<size_t>(id) >= names_.size()) return nullptr;
    std::lock_guard<std::mutex> lock(lock_);
    if (generation_ != VerbDbGeneration()) {
      generation_ = VerbDbGeneration();
      for (auto& names : names_) names.reset();
    }
    std::unique_ptr<Names>& names = names_[static_cast<size_t>(id)];
    if (!names) {
      names = std::make_unique<Names>();
      const int count = VerbCount(id);
      names->set.reserve(static_cast<size_t>(std::max(count, 0)));
      Text last;
      for (int n = 1; n <= count; ++n) {
        Text name = GetVerbName(id, n);
        if (n > 1 && name < last) names->sorted = false;
        last = name;
        if (!name.empty()) names->set.insert(std::move(name));
      }
    }
    return names.get();
  }

 private:
  std::mutex lock_;
  uint64_t generation_ = 0;
  std::array<std::unique_ptr<Names>, 256> names_;
};

KnownNames& Known() {
  static KnownNames known;
  return known;
}

// One candidate of the structured path: the line it may add and whether the
// candidate's conjugation holds the form (-1 not asked yet).
struct Pending {
  const TEvalResource::Candidate* candidate;
  std::string_view form;  // the form the candidate must produce
  const Text* name;       // prefix + lemma
  bool known;             // name is a verb of the database
  bool certain;           // the line would read 100%
  int produces = -1;
};

// The forms strings of the (lemma, tense) pairs one form's candidates ask
// for: each conjugated once, the tenses of one lemma after one analysis.
class TenseForms {
 public:
  explicit TenseForms(int id) : id_(id) {}
  void Want(const Text& lemma, int tense) {
    for (const Entry& e : entries_)
      if (e.tense == tense && *e.lemma == lemma) return;
    entries_.push_back({&lemma, tense, {}, false});
  }
  // Conjugates what was wanted and not yet built.
  void Build() {
    std::vector<size_t> order;
    for (size_t i = 0; i < entries_.size(); ++i)
      if (!entries_[i].built) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return *entries_[a].lemma < *entries_[b].lemma; });
    for (size_t k = 0; k < order.size();) {
      size_t end = k + 1;
      while (end < order.size() && *entries_[order[end]].lemma == *entries_[order[k]].lemma) ++end;
      // Several tenses of one verb: the engine keeps its analysis meanwhile.
      std::optional<RequestScope> scope;
      if (end - k > 1) scope.emplace();
      for (; k < end; ++k) {
        Entry& e = entries_[order[k]];
        e.forms = GetTenseFormsSafe(id_, e.tense, *e.lemma, false) + "/";
        e.built = true;
      }
    }
  }
  const Text& Forms(const Text& lemma, int tense) const {
    for (const Entry& e : entries_)
      if (e.tense == tense && *e.lemma == lemma) return e.forms;
    static const Text kNone;
    return kNone;
  }

 private:
  struct Entry {
    const Text* lemma;
    int tense;
    Text forms;
    bool built;
  };
  int id_;
  std::vector<Entry> entries_;
};

// Whether the person's item of forms ("/"-terminated), its markers left out,
// has the form among its ";"-alternatives.
bool Holds(std::string_view forms, int person, std::string_view form) {
  if (form.find(';') != std::string_view::npos) {  // it would span alternatives
    const Text item = StripFormMarkers(ListItem(forms, person));
    return (";" + item + ";").find(";" + Text(form) + ";") != Text::npos;
  }
  const std::string_view item = ListItem(forms, person);
  size_t at = 0;  // the next character of the form to match in this alternative
  bool matching = true;
  for (size_t i = 0; i <= item.size(); ++i) {
    if (i == item.size() || item[i] == ';') {
      if (matching && at == form.size()) return true;
      at = 0;
      matching = true;
      continue;
    }
    const char c = item[i];
    if (c == '*' || c == '+' || c == '_' || c == kArchaicMark) continue;
    if (matching && at < form.size() && form[at] == c)
      ++at;
    else
      matching = false;
  }
  return false;
}

// GuessLemmas over candidates taken apart (TEvalResource::CandidatesOf), with
// the same lines in the same order. A line below 100% stays only when no
// candidate is a database verb that produces the form, so the other
// candidates are only conjugated when none is (a line below 100% never
// compares equal to one of 100%, so leaving it out early keeps every other
// line).
void GuessStructured(int id, std::string_view form, std::string_view retryForm,
                     std::string_view retryPrefix,
                     const std::vector<TEvalResource::Candidate>& first,
                     const std::vector<TEvalResource::Candidate>& retry, bool withInfo,
                     bool onlyKnown, SortedLines& lines) {
  const KnownNames::Names* names = Known().NamesOf(id);
  const Text* lastName = nullptr;  // neighbouring candidates often share their lemma
  bool lastKnown = false;
  auto exists = [&](const Text& name) {
    if (lastName && *lastName == name) return lastKnown;
    lastName = &name;
    if (!names)
      lastKnown = VerbExists(id, name);
    else
      lastKnown = names->set.count(name) != 0 && (names->sorted || VerbExists(id, name));
    return lastKnown;
  };
  std::vector<Pending> pending;
  pending.reserve(first.size() + retry.size());
  for (const TEvalResource::Candidate& c : first) {
    if (c.lemma.empty() || !c.located) continue;  // never a line
    const bool known = exists(c.lemma);
    pending.push_back({&c, form, &c.lemma, known, known || c.percent == 100});
  }
  std::vector<Text> retryNames;
  retryNames.reserve(retry.size());  // the pending entries point into it
  for (const TEvalResource::Candidate& c : retry) {
    if (c.lemma.empty() || !c.located) continue;
    const Text& name = retryNames.emplace_back(Text(retryPrefix) + c.lemma);
    const bool known = exists(name);
    const bool certain = known || c.percent == 100;
    // A retry with a prefix keeps only the lines of 100%.
    if (certain || retryPrefix.empty()) pending.push_back({&c, retryForm, &name, known, certain});
  }

  TenseForms tenses(id);
  auto decide = [&](bool all) {
    for (const Pending& p : pending)
      if (p.produces < 0 && (all || p.certain)) tenses.Want(p.candidate->lemma, p.candidate->tense);
    tenses.Build();
    for (Pending& p : pending)
      if (p.produces < 0 && (all || p.certain))
        p.produces =
            Holds(tenses.Forms(p.candidate->lemma, p.candidate->tense), p.candidate->person, p.form)
                ? 1
                : 0;
  };
  decide(false);
  bool found = false;
  for (const Pending& p : pending) found = found || (p.known && p.produces == 1);
  const bool certainOnly = onlyKnown || found;
  if (!certainOnly) decide(true);
  for (const Pending& p : pending) {
    if (p.produces != 1 || (certainOnly && !p.certain)) continue;
    const TEvalResource::Candidate& c = *p.candidate;
    Text line = *p.name;
    if (withInfo) line.append(c.info);
    line += '[';
    line += p.known ? Text("100") : std::to_string(c.percent);
    line += "%]";
    lines.Add(line);
  }
}

}  // namespace

Text EvaluateRules(const TEvalResource& rules, int id, std::string_view form) {
  if (form.empty()) return {};
  return rules.WeighCandidates(id, form);
}

Text FindCandidates(const TEvalResource& rules, int id, std::string_view form) {
  return EvaluateRules(rules, id, form);
}

bool CandidateProducesForm(int id, std::string_view form, std::string_view entry) {
  const size_t open = entry.find('{');
  if (open == std::string_view::npos) return false;
  const size_t dot = entry.find('.', open);
  const size_t close = entry.find('}', open);
  if (dot == std::string_view::npos || close == std::string_view::npos || dot > close) return false;
  const Text lemma(entry.substr(0, open));
  const int tense = ReadNumber(entry.substr(open + 1, dot - open - 1));
  const int person = ReadNumber(entry.substr(dot + 1, close - dot - 1));
  const Text forms = GetTenseFormsSafe(id, tense, lemma, false) + "/";
  const Text item = StripFormMarkers(ListItem(forms, person));
  return (";" + item + ";").find(";" + Text(form) + ";") != Text::npos;
}

void CollectGuesses(const TEvalResource& rules, int id, std::string_view form,
                    std::string_view prefix, bool withInfo, bool& found, std::vector<Text>& list) {
  std::vector<Text> sorted;
  SortedLines lines(sorted);
  for (const Text& line : list) lines.Add(line);
  Collect(rules, id, form, prefix, withInfo, found, lines);
  list = std::move(sorted);
}

bool GuessLemmas(const TEvalResource& rules, int id, std::string_view form, std::vector<Text>& list,
                 bool withInfo, bool onlyKnown) {
  list.clear();
  SortedLines lines(list);
  const size_t ge = id == kGermanId ? form.find("ge") : std::string_view::npos;
  const Text retryForm = ge != std::string_view::npos ? Text(form.substr(ge + 2)) + "en" : Text();
  const std::string_view retryPrefix = ge != std::string_view::npos ? form.substr(0, ge) : "";
  std::vector<TEvalResource::Candidate> first, retry;
  if (rules.CandidatesOf(id, form, first) &&
      (ge == std::string_view::npos || rules.CandidatesOf(id, retryForm, retry))) {
    GuessStructured(id, form, retryForm, retryPrefix, first, retry, withInfo, onlyKnown, lines);
  } else {
    bool found = false;
    Collect(rules, id, form, {}, withInfo, found, lines);
    if (ge != std::string_view::npos)
      Collect(rules, id, retryForm, retryPrefix, withInfo, found, lines);
    if (onlyKnown || found) lines.RemoveIf(NotCertain);
  }
  if (!form.empty() && VerbExists(id, Text(form))) lines.Add(Text(form) + "[100%]");
  list.push_back(FindNearestVerb(id, Text(form)) + "[-->100%]");
  return true;
}

}  // namespace tamlor
