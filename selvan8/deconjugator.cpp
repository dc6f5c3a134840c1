#include "selvan8/deconjugator.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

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
// The lines' comparison keys are made once a second line comes.
class SortedLines {
 public:
  explicit SortedLines(std::vector<Text>& lines) : lines_(lines) {}
  void Add(const Text& line) {
    if (lines_.empty()) {
      lines_.push_back(line);
      return;
    }
    for (size_t i = keys_.size(); i < lines_.size(); ++i)
      keys_.push_back(AnsiToUnicodeCP(kAnsiCodePage, lines_[i]));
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
        if (i < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      }
  }

 private:
  std::vector<Text>& lines_;
  std::vector<WideText> keys_;  // of the first lines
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

// FNV-1a over bytes, so that the hash of a stem can be carried on over each
// replacement put after it.
constexpr uint64_t kHashBasis = 0xcbf29ce484222325ULL;
inline uint64_t HashOn(uint64_t h, std::string_view bytes) {
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return h;
}

// The names of a language's verbs in the database, to turn most candidates
// away without a search; rebuilt when another database is opened.
class KnownNames {
 public:
  class Names {
   public:
    // Whether head + tail is one of the names; hash is HashOn(head + tail).
    bool Has(uint64_t hash, std::string_view head, std::string_view tail) const {
      for (size_t slot = hash & mask_; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        if (hashes_[slot] != hash) continue;
        const Text& name = names_[slots_[slot] - 1];
        if (name.size() == head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
            name.compare(head.size(), tail.size(), tail) == 0)
          return true;
      }
      return false;
    }
    bool sorted = true;  // in byte order, so the database's search finds every one

    // FindNearestVerb (id, name) of the database the names were read from:
    // its bisection over the names in list order.
    Text Nearest(const Text& name) const {
      const int count = static_cast<int>(names_.size());
      // Position n (from 1) of the list; outside it the empty name.
      const auto at = [&](int n) -> const Text& {
        static const Text kNone;
        return n >= 1 && n <= count ? names_[static_cast<size_t>(n - 1)] : kNone;
      };
      int lo = 0;
      int hi = count + 1;
      do {
        const int mid = (lo + hi) / 2;
        const int order = std::string_view(name).compare(at(mid));
        if (order == 0 && mid >= 1 && mid <= count && !name.empty()) return at(mid);
        if (order < 0)
          hi = mid;
        else
          lo = mid;
      } while (hi - lo > 1);
      if (lo == 0) return at(1);
      const Text& atLo = at(lo);
      return std::string_view(atLo).compare(name) < 0 ? at(lo + 1) : atLo;
    }

   private:
    friend class KnownNames;
    // names: the list's names in its order, empty ones included.
    void Build(std::vector<Text> names) {
      names_ = std::move(names);
      size_t size = 16;
      while (size < 2 * names_.size()) size *= 2;
      mask_ = size - 1;
      slots_.assign(size, 0);
      hashes_.assign(size, 0);
      for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i].empty()) continue;
        const uint64_t h = HashOn(kHashBasis, names_[i]);
        size_t slot = h & mask_;
        while (slots_[slot] != 0) slot = (slot + 1) & mask_;
        slots_[slot] = static_cast<uint32_t>(i + 1);
        hashes_[slot] = h;
      }
    }
    std::vector<Text> names_;
    std::vector<uint32_t> slots_;  // name index + 1; 0 for a free slot
    std::vector<uint64_t> hashes_;
    size_t mask_ = 0;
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
      std::vector<Text> list;
      list.reserve(static_cast<size_t>(std::max(count, 0)));
      Text last;
      for (int n = 1; n <= count; ++n) {
        Text name = GetVerbName(id, n);
        if (n > 1 && name < last) names->sorted = false;
        last = name;
        list.push_back(std::move(name));
      }
      names->Build(std::move(list));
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
// candidate's conjugation holds the form (-1 not asked yet). Its lemma is
// the word's first stem characters and the rule's replacement.
struct Pending {
  const TEvalResource::RuleParts* rule;
  std::string_view word;    // the form the candidate is made from and must produce
  size_t stem;              // characters of word the lemma keeps
  std::string_view prefix;  // put before the lemma in the line
  long percent;
  bool known;    // prefix + lemma is a verb of the database
  bool certain;  // the line would read 100%
  int produces = -1;

  Text Lemma() const {
    Text lemma;
    lemma.reserve(stem + rule->replacement.size());
    lemma.assign(word.substr(0, stem));
    lemma.append(rule->replacement);
    return lemma;
  }
};

// The candidates' analyses, kept from form to form: the same verbs come
// back as candidates of many forms.
AnalysedVerbs& Analysed() {
  static AnalysedVerbs analysed;
  return analysed;
}

// The forms strings of the (lemma, tense) pairs one form's candidates ask
// for: each conjugated once, each lemma analysed once.
class TenseForms {
 public:
  explicit TenseForms(int id) : id_(id) {}
  // The entry of (lemma, tense), added when new.
  size_t Want(Text lemma, int tense) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].tense == tense && entries_[i].lemma == lemma) return i;
    entries_.push_back({std::move(lemma), tense, {}, false});
    return entries_.size() - 1;
  }
  // Conjugates what was wanted and not yet built.
  void Build() {
    for (Entry& e : entries_)
      if (!e.built) {
        e.forms = Analysed().TenseForms(id_, e.tense, e.lemma) + "/";
        e.built = true;
      }
  }
  const Text& Forms(size_t entry) const { return entries_[entry].forms; }

 private:
  struct Entry {
    Text lemma;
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

// Whether prefix + word is a verb of the language's database.
bool IsKnown(int id, const KnownNames::Names* names, uint64_t hash, std::string_view head,
             std::string_view tail) {
  const auto search = [&] { return VerbExists(id, Text(head) + Text(tail)); };
  if (!names) return search();
  return names->Has(hash, head, tail) && (names->sorted || search());
}

// Adds the candidates of word's rule runs to pending: every candidate that
// can make a line, the lemma put after prefix in the line and in the
// database lookup. With a prefix only the lines of 100% are kept.
void AddCandidates(int id, const KnownNames::Names* names, std::string_view word,
                   std::string_view prefix, std::span<const TEvalResource::EndingRun> runs,
                   std::vector<Pending>& pending) {
  double total = 0;
  for (const TEvalResource::EndingRun& run : runs)
    for (const TEvalResource::RuleParts& r : run.rules)
      if (!r.empty) total += r.score;
  // The hash of prefix + the word's first n characters, for every n.
  uint64_t stemHashes[kMaxVerbWordLength + 2];
  const bool hashed = word.size() <= kMaxVerbWordLength;
  if (hashed) {
    stemHashes[0] = HashOn(kHashBasis, prefix);
    for (size_t i = 0; i < word.size(); ++i)
      stemHashes[i + 1] = HashOn(stemHashes[i], word.substr(i, 1));
  }
  Text head;  // prefix + the word's stem, when no hash is kept
  for (const TEvalResource::EndingRun& run : runs) {
    const size_t stem = word.size() - run.endingLength;
    const std::string_view kept = word.substr(0, stem);
    for (const TEvalResource::RuleParts& r : run.rules) {
      if (r.empty || !r.located || (stem == 0 && r.replacement.empty())) continue;  // never a line
      bool known;
      if (hashed) {
        if (prefix.empty()) {
          known = IsKnown(id, names, HashOn(stemHashes[stem], r.replacement), kept, r.replacement);
        } else {
          head.assign(prefix).append(kept);
          known = IsKnown(id, names, HashOn(stemHashes[stem], r.replacement), head, r.replacement);
        }
      } else {
        known = VerbExists(id, Text(prefix) + Text(kept) + Text(r.replacement));
      }
      const long percent = TEvalResource::PercentOf(r.score, total);
      const bool certain = known || percent == 100;
      if (certain || prefix.empty())
        pending.push_back({&r, word, stem, prefix, percent, known, certain});
    }
  }
}

// GuessLemmas over the rule runs of the form (and of the German retry), with
// the same lines in the same order. A line below 100% stays only when no
// candidate is a database verb that produces the form, so the other
// candidates are only conjugated when none is (a line below 100% never
// compares equal to one of 100%, so leaving it out early keeps every other
// line).
void GuessStructured(int id, std::string_view form, std::string_view retryForm,
                     std::string_view retryPrefix, std::span<const TEvalResource::EndingRun> first,
                     std::span<const TEvalResource::EndingRun> retry, bool withInfo, bool onlyKnown,
                     SortedLines& lines) {
  const KnownNames::Names* names = Known().NamesOf(id);
  std::vector<Pending> pending;
  size_t rules = 0;
  for (const auto* runs : {&first, &retry})
    for (const TEvalResource::EndingRun& run : *runs) rules += run.rules.size();
  pending.reserve(rules);
  if (!form.empty()) AddCandidates(id, names, form, {}, first, pending);
  if (!retryForm.empty()) AddCandidates(id, names, retryForm, retryPrefix, retry, pending);

  TenseForms tenses(id);
  std::vector<size_t> entries(pending.size());
  auto decide = [&](bool all) {
    bool any = false;
    for (size_t i = 0; i < pending.size(); ++i)
      if (pending[i].produces < 0 && (all || pending[i].certain)) {
        entries[i] = tenses.Want(pending[i].Lemma(), pending[i].rule->tense);
        any = true;
      }
    if (!any) return;
    tenses.Build();
    for (size_t i = 0; i < pending.size(); ++i) {
      Pending& p = pending[i];
      if (p.produces < 0 && (all || p.certain))
        p.produces = Holds(tenses.Forms(entries[i]), p.rule->person, p.word) ? 1 : 0;
    }
  };
  decide(false);
  bool found = false;
  for (const Pending& p : pending) found = found || (p.known && p.produces == 1);
  const bool certainOnly = onlyKnown || found;
  if (!certainOnly) decide(true);
  Text line;
  for (const Pending& p : pending) {
    if (p.produces != 1 || (certainOnly && !p.certain)) continue;
    line.assign(p.prefix);
    line.append(p.word.substr(0, p.stem));
    line.append(p.rule->replacement);
    if (withInfo) line.append(p.rule->info);
    line += '[';
    if (p.known)
      line += "100";
    else
      line += std::to_string(p.percent);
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
  std::vector<TEvalResource::EndingRun> first, retry;
  if (rules.RunsOf(id, form, first) &&
      (ge == std::string_view::npos || rules.RunsOf(id, retryForm, retry))) {
    GuessStructured(id, form, retryForm, retryPrefix, first, retry, withInfo, onlyKnown, lines);
  } else {
    bool found = false;
    Collect(rules, id, form, {}, withInfo, found, lines);
    if (ge != std::string_view::npos)
      Collect(rules, id, retryForm, retryPrefix, withInfo, found, lines);
    if (onlyKnown || found) lines.RemoveIf(NotCertain);
  }
  const KnownNames::Names* names = Known().NamesOf(id);
  if (!form.empty()) {
    const bool known = form.size() <= kMaxVerbWordLength
                           ? IsKnown(id, names, HashOn(kHashBasis, form), form, {})
                           : VerbExists(id, Text(form));
    if (known) lines.Add(Text(form) + "[100%]");
  }
  list.push_back((names ? names->Nearest(Text(form)) : FindNearestVerb(id, Text(form))) +
                 "[-->100%]");
  return true;
}

}  // namespace tamlor
