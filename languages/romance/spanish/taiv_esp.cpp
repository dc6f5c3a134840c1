#include "languages/romance/spanish/taiv_esp.h"

#include <array>

#include "kernel/con_triv.h"
#include "kernel/language_descriptor.h"
#include "languages/romance/spanish/conj_esp.h"

namespace tamlor::Taiv_esp {

namespace {

using Conj_Esp::GetEnding;
using Conj_Esp::JoinStem;

constexpr std::string_view kVowels =
    "@a\xE1\xE0\xE2\xE5\xE4o\xF3\xF2\xF4\xF6u\xFA\xF9\xFB\xFCy\xFF"
    "e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF";
constexpr std::string_view kAccented = "\xE1\xE9\xED\xF3\xFA";

// A person form, its six persons numbered 1..6 (index 0 unused).
using Persons = std::array<Text, 7>;

struct Pair {
  std::string_view from;
  std::string_view to;
};
// Diphthong replacements of item 1a, numbers 1..9.
constexpr Pair kTable1a[] = {{"", ""},      {"e", "ie"}, {"i", "ie"}, {"o", "ue"}, {"u", "ue"},
                             {"e", "ie"},   {"o", "ue"}, {"o", "\xFC" "e"}, {"o", "hue"}, {"e", "ye"}};
// Replacements of item 1c, numbers 1..8 (5: the stem's last letter -> "uy").
constexpr Pair kTable1c[] = {{"", ""},  {"c", "zc"}, {"n", "ng"}, {"l", "lg"}, {"s", "sg"},
                             {"", "uy"}, {"", "ig"},  {"", "e"},   {"", "\xED"}};
// Replacements of item 5b, numbers 1..4.
constexpr Pair kTable5b[] = {{"", ""}, {"a", "e"}, {"ce", "z"}, {"ce", ""}, {"es", "s\xE9"}};

int N(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule); }
bool Has(std::string_view tag, const Text& rule) { return GetRuleTagNumber(tag, rule) >= 0; }

Text RL(std::string_view text, std::string_view from, std::string_view to) {
  return ReplaceLast(text, from, to);
}

// Item p (1-based) of a "/"-terminated list.
Text Item(std::string_view list, int p) { return GetSlashItem(list, p); }

Text Join(const Persons& p, int first = 1) {
  Text out;
  for (int i = first; i <= 6; ++i) out += p[i] + "/";
  return out;
}

// The class the endings follow: model 103 conjugates as -ar whatever its ending.
int EffectiveClass(const TVerbRecord& rec) { return rec.Model == 103 ? 1 : rec.VerbClass; }

std::vector<Text> Alternatives(std::string_view form) {
  std::vector<Text> out;
  size_t start = 0;
  while (true) {
    const size_t end = form.find(';', start);
    out.emplace_back(form.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

Text JoinAlternatives(const std::vector<Text>& alts) {
  Text out;
  for (size_t i = 0; i < alts.size(); ++i) {
    if (i) out += ';';
    out += alts[i];
  }
  return out;
}

template <class F>
Text MapAlternatives(std::string_view form, F f) {
  std::vector<Text> alts = Alternatives(form);
  for (Text& a : alts) a = f(a);
  return JoinAlternatives(alts);
}

bool IsVowelChar(char c) { return c != '\0' && kVowels.find(c) != std::string_view::npos; }

// Puts the written accent of a reflexive imperative on one alternative: the
// first vowel met scanning backwards from position length - k gets its
// accent. A vowel that already carries an accent stays as it is; a "y"
// before a vowel is a consonant and an unaccented i or u before a vowel is a
// glide, so the scan passes over both (l\xEDmpiate, constr\xFAyete).
Text AccentAlternative(std::string_view alt, int k) {
  Text out(alt);
  for (int pos = Length(out) - k; pos >= 1; --pos) {
    const char c = CharAt(out, pos);
    if (!IsVowelChar(c)) continue;
    const char next = CharAt(out, pos + 1);
    if ((c == 'y' || c == '\xFF') && IsVowelChar(next)) continue;
    if ((c == 'i' || c == 'u') && IsVowelChar(next) && next != 'y') continue;
    if (kAccented.find(c) != std::string_view::npos) return out;
    const Text accented = AccentVowel(std::string_view(&c, 1));
    if (accented.size() == 1) SetCharAt(out, pos, accented[0]);
    return out;
  }
  return out;
}

bool HasAccent(std::string_view s) {
  for (char c : s)
    if (kAccented.find(c) != std::string_view::npos) return true;
  return false;
}

}  // namespace

void AnalyseVerb(int languageId, const Text& word, TVerbRecord& rec) {
  rec.SetStem(word);
  rec.Model = 0;
  Text rule;
  bool found = false;
  int model = 0;
  if (EndsWith(rec.Stem, "se")) {
    model = Conj_Esp::LookUpVerb(languageId, rec.Stem, rule, found);
    rec.SetRule(rule);
    rec.FoundInDatabase = found ? 1 : 0;
    rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
    rec.Reflexive = 1;
  } else {
    rec.Reflexive = 0;
  }
  if (model == 0) {
    model = Conj_Esp::LookUpVerb(languageId, rec.Stem, rule, found);
    rec.SetRule(rule);
    rec.FoundInDatabase = found ? 1 : 0;
  }
  rec.VerbClass = static_cast<uint8_t>(Conj_Esp::EndingClass(rec.Stem));
  if (model == 0 && rec.VerbClass != 0) model = rec.VerbClass + 4;
  rec.Model = static_cast<uint8_t>(model);
  rec.SubClass = static_cast<uint8_t>(Conj_Esp::AccentedEnding(rec.Stem));
  rec.Stem = LeftStr(rec.Stem, Length(rec.Stem) - 2);
  if (rec.Model == 48) rec.Stem = RL(rec.Stem, "podr", "pudr");
}

Text Present(TVerbRecord rec) {
  const Text R = Conj_Esp::GetRule(rec.Model);
  const Text& O = rec.Rule;
  const Text& stem = rec.Stem;
  int c = EffectiveClass(rec);
  Persons I, S;
  for (int p = 1; p <= 6; ++p) I[p] = S[p] = stem;
  Text x, y;

  if (GetRuleTagSubstitution("c0", R, x, y)) {
    for (int p : {1, 2, 3, 6}) {
      I[p] = "+" + RL(I[p], x, y);
      S[p] = "+" + RL(S[p], x, y);
    }
  }
  const int n1e = N("1e", R);
  if (n1e == 6)
    for (int p = 1; p <= 6; ++p) S[p] = "*" + stem + "e";
  if (n1e == 7)
    for (int p = 1; p <= 6; ++p) S[p] = "*vay";

  const int n1a = N("1a", R);
  if (n1a >= 1 && n1a <= 9) {
    const Text X = "*" + RL(stem, kTable1a[n1a].from, kTable1a[n1a].to);
    for (int p : {1, 2, 3, 6}) I[p] = S[p] = X;
    if (n1a == 5 || n1a == 6) {
      S[4] = "*" + RL(S[4], n1a == 5 ? "e" : "o", n1a == 5 ? "i" : "u");
      S[5] = S[4];
    }
  }
  const int n1b = N("1b", R);
  if (n1b == 1 || n1b == 2) {
    const Text X = "*" + RL(stem, n1b == 1 ? "e" : "o", n1b == 1 ? "i" : "u");
    for (int p : {1, 2, 3, 6}) I[p] = X;
    for (int p = 1; p <= 6; ++p) S[p] = X;
  }
  const int n1c = N("1c", R);
  if (n1c >= 1 && n1c <= 8) {
    const Text from = n1c == 5 ? Text(1, LastChar(stem)) : Text(kTable1c[n1c].from);
    const Text X = "*" + RL(stem, n1c == 5 && stem.empty() ? "" : from, kTable1c[n1c].to);
    I[1] = X;
    if (n1c == 5) I[2] = I[3] = I[6] = X;
  }
  if (Has("1c8", R)) I[2] = I[3] = I[6] = "*" + stem + "y";

  const int n1d = N("1d", R);
  switch (n1d) {
    case 1: I[1] = "*" + RL(stem, "b", "y"); break;
    case 2: I[1] = "*" + RL(stem, "c", "g"); break;
    case 3: I[1] = "*" + (rec.Model == 15 ? RL(stem, "cab", "quep") : RL(stem, "ab", "ep")); break;
    case 4: I[1] = "*" + RL(stem, "ec", "ig"); break;
    default: break;
  }
  if (n1b >= 0 || n1c >= 0 || n1d >= 0)
    for (int p = 1; p <= 6; ++p) S[p] = I[1];

  if (GetRuleTagSubstitution("1a", O, x, y)) {
    for (int p : {1, 2, 3, 6}) {
      I[p] = RL(I[p], x, y);
      S[p] = RL(S[p], x, y);
    }
  }
  if (rec.Model == 106)
    for (int p = 1; p <= 6; ++p) {
      I[p] += "#";
      S[p] += "#";
    }

  if (c == 1) {
    for (int p = 1; p <= 6; ++p) {
      I[p] = JoinStem(I[p], GetEnding(p), 1);
      S[p] = JoinStem(S[p], GetEnding(6 + p), 1);
    }
  } else if (c == 2) {
    const bool plain = n1d == 2 || n1d == 4 || (n1c >= 1 && n1c <= 6 && n1c != 5);
    for (int p = 1; p <= 6; ++p) {
      I[p] = plain ? I[p] + GetEnding(6 + p) : JoinStem(I[p], GetEnding(6 + p), 2);
      S[p] = plain ? S[p] + GetEnding(p) : JoinStem(S[p], GetEnding(p), 2);
    }
  } else if (c == 3) {
    const bool plain = Has("1d4", R) || n1c >= 0;
    for (int p = 1; p <= 6; ++p) {
      I[p] = plain ? I[p] + GetEnding(12 + p) : JoinStem(I[p], GetEnding(12 + p), 3);
      S[p] = plain ? S[p] + GetEnding(p) : JoinStem(S[p], GetEnding(p), 3);
    }
  }
  if (c >= 1 && c <= 3) S[1] = S[3];

  if (rec.SubClass == 1) {
    for (int p : {2, 3, 4, 6}) I[p] = "+" + RL(I[p], "i", "\xED");
    if (!Has("1c6", R)) {
      for (int p : {1, 2, 3, 6}) S[p] = "+" + RL(S[p], "i", "\xED");
      I[1] = "+" + RL(I[1], "i", "\xED");
    }
  }

  switch (n1e) {
    case 0:
      I[1] = "*" + I[1] + "y";
      if (!(rec.Model == 21 && stem != "d")) {
        S[1] = "+" + RL(S[1], "e", "\xE9");
        S[3] = S[1];
      }
      if (rec.Model == 2) {
        for (int p : {2, 6}) S[p] = "+" + RL(S[p], "e", "\xE9");
        for (int p : {2, 3, 6}) I[p] = "+" + RL(I[p], "a", "\xE1");
      }
      if (rec.Model == 21 && stem == "d") {
        S[5] = "+" + RL(S[5], "\xE9is", "eis");
        I[5] = "+" + RL(I[5], "\xE1is", "ais");
      }
      break;
    case 1:
      for (int p : {1, 2, 3, 6}) I[p] = "_" + I[p];
      for (int p = 1; p <= 6; ++p) S[p] = "_" + S[p];
      break;
    case 2:
      if (RightStr(stem, 3) == "sab") I[1] = "*" + RL(stem, "ab", "\xE9");
      break;
    case 4:
      // Only the one-syllable "veis" loses its accent; the compounds keep it
      // (prev\xE9is, entrev\xE9is).
      if (stem == "v") I[5] = "+" + RL(I[5], "\xE9is", "eis");
      break;
    case 5:
      I[1] = "*he";
      I[2] = "*has";
      I[3] = "*ha";
      I[4] = "*hemos";
      I[6] = "*han";
      if (rec.Compound == 0) {
        I[3] += ";*hay";
        I[4] += ";\xBDhabemos";
      }
      break;
    case 6:
      for (int p = 1; p <= 6; ++p) I[p] = "*" + Item("soy/eres/es/somos/sois/son/", p);
      break;
    case 7:
      for (int p = 1; p <= 6; ++p) I[p] = "*" + Item("voy/vas/va/vamos/vais/van/", p);
      break;
    default:
      break;
  }

  switch (rec.Model) {
    case 31:
      for (int p : {1, 2, 3, 6}) {
        I[p] += ";" + RL(I[p], "irg", "yerg");
        S[p] += ";" + RL(S[p], "irg", "yerg");
      }
      break;
    case 32:
      if (stem == "err") {
        for (int p : {1, 2, 3, 6}) I[p] = stem + GetEnding(6 * c - 6 + p) + ";" + I[p];
        for (int p : {2, 3, 6}) S[p] = stem + GetEnding(p + 6) + ";" + S[p];
        S[1] = stem + GetEnding(9) + ";" + S[1];
      } else if (stem == "aberr") {
        for (int p : {1, 2, 3, 6}) {
          I[p] += ";" + RL(I[p], "y", "i");
          S[p] += ";" + RL(S[p], "y", "i");
        }
      }
      break;
    case 46:
      S[3] += ";*" + RL(StripFormMarkers(S[3]), "plazca", "plegue") + ";\xBD" + RL(stem, "ac", "ega");
      break;
    case 53:
      I[1] += ";*raigo;*rayo";
      for (int p = 1; p <= 6; ++p) S[p] = "*" + RL(S[p], "ra", "raig") + ";*" + RL(S[p], "ra", "ray");
      break;
    case 57:
      I[1] += ";*" + RL(I[1], "o", "igo") + ";*" + RL(I[1], "o", "yo");
      for (int p = 1; p <= 6; ++p) S[p] += ";*" + RL(S[p], "ro", "roig") + ";*" + RL(S[p], "ro", "roy");
      break;
    case 69:
      if (stem != "v") {
        for (int p : {2, 3, 6}) {
          const char v = CharAt(I[p], Length(I[p]) - (p == 3 ? 0 : 1));
          I[p] += ";+" + RL(I[p], std::string_view(&v, 1), AccentVowel(std::string_view(&v, 1)));
        }
      }
      break;
    case 71:
      I[1] = "*" + I[1] + ";*" + RL(I[1], "zco", "zgo") + ";*" + RL(I[1], "zco", "go");
      for (int p = 1; p <= 6; ++p) S[p] += ";*" + RL(S[p], "yazc", "yazg") + ";*" + RL(S[p], "yazc", "yag");
      break;
    case 97: case 98: case 99: case 100: case 101: {
      const bool archaic = rec.Model == 101;
      const Text mark = archaic ? "\xBD" : "";
      for (int p : {1, 2, 3, 6}) {
        I[p] += ";" + mark + JoinStem(stem, GetEnding(6 * c - 6 + p), c);
        const int slot = (c == 1 && !archaic) ? p + 6 : p;
        S[p] += ";" + mark + JoinStem(stem, GetEnding(slot), c);
      }
      S[1] = S[3];
      break;
    }
    case 102: {
      const Text b = "*balbuce";
      c = 1;
      I[1] = "_" + I[1] + ";" + JoinStem(b, GetEnding(1), 1);
      for (int p = 1; p <= 6; ++p) S[p] = "_" + S[p] + ";" + JoinStem(b, GetEnding(p == 1 ? 9 : p + 6), 1);
      break;
    }
    case 104:
      for (int p : {1, 2, 3, 6}) {
        I[p] += ";" + RL(I[p], "u", "\xFA");
        S[p] += ";" + RL(S[p], "u", "\xFA");
      }
      break;
    case 105: {
      for (int p : {1, 2, 3, 6}) I[p] = JoinStem(stem, GetEnding(12 + p), c) + ";" + I[p];
      for (int p = 1; p <= 6; ++p) S[p] = JoinStem(stem, GetEnding(p), c) + ";" + S[p];
      if (EndsWith(stem, "ed")) {
        const Text T = RL(stem, "e", "ie");
        for (int p : {1, 2, 3, 6}) I[p] += ";" + JoinStem(T, GetEnding(12 + p), c);
        for (int p = 1; p <= 6; ++p) S[p] += ";" + JoinStem(T, GetEnding(p), c);
      }
      S[1] = S[3];
      break;
    }
    case 106:
      for (int p = 1; p <= 6; ++p) {
        I[p] = RL(I[p], "#", "");
        S[p] = RL(S[p], "#", "");
      }
      break;
    default:
      break;
  }

  if (GlobalOptions().SpanishVoseo != 0 && rec.Mood == 0) {
    I[2] = Conj_Esp::VoseoForm(I[5], c);
    if (GlobalOptions().SpanishVoseo == 2) I[6] = I[5];
  }
  return Join(rec.Mood == 1 ? S : I);
}

Text Past(TVerbRecord rec) {
  const Text R = Conj_Esp::GetRule(rec.Model);
  const int c = EffectiveClass(rec);
  Text stem = rec.Stem;
  if (Has("1e4", R)) stem = Short30(stem + "e");
  const int n2c = N("2c", R);
  Persons P;
  for (int p = 1; p <= 6; ++p) {
    if (n2c == 2) P[p] = "*" + Item("iba/ibas/iba/\xED" "bamos/ibais/iban/", p);
    else if (n2c == 3) P[p] = "*" + Item("era/eras/era/\xE9ramos/erais/eran/", p);
    else P[p] = (c >= 1 && c <= 3) ? stem + GetEnding(6 * c + 12 + p) : stem;
  }
  if (GlobalOptions().SpanishVoseo != 0 && rec.Mood == 0) {
    const Text v = Conj_Esp::VoseoForm(P[5], c);
    if (StripFormMarkers(P[2]) != StripFormMarkers(v)) P[2] += ";" + v;
    if (GlobalOptions().SpanishVoseo == 2) P[6] += ";" + P[5];
  }
  return Join(P);
}

Text PreteriteStemTenses(TVerbRecord rec) {
  const Text R = Conj_Esp::GetRule(rec.Model);
  const Text& stem = rec.Stem;
  const int c = EffectiveClass(rec);
  const int model = rec.Model;
  Persons P;
  for (int p = 1; p <= 6; ++p) P[p] = stem;

  if (Has("2a", R) || Has("1b", R) || Has("1a5", R) || Has("1a6", R)) {
    if (!Has("1a5", R) && !Has("1b1", R) && !Has("2a1", R)) P[3] = "*" + RL(stem, "o", "u");
    else P[3] = "*" + RL(stem, "e", "i");
    P[6] = P[3];
  }

  Text x, y;
  if (!GetRuleTagSubstitution("2b", R, x, y)) {
    for (int p = 1; p <= 6; ++p) {
      if (c == 1) P[p] = JoinStem(P[p], GetEnding(36 + p), 1);
      else if (c == 2 || c == 3)
        P[p] = JoinStem(P[p], GetEnding(N("2c", R) == 1 ? 54 + p : 6 * c + 30 + p), c);
    }
  } else {
    std::array<Text, 7> e;
    for (int p = 1; p <= 6; ++p) e[p] = GetEnding(60 + p);
    P[3] = P[6] = stem;
    e[1] = Text(1, LastChar(y));
    if (y.empty()) e[1].clear();
    y = LeftStr(y, Length(y) - 1);
    if (LastChar(y) == 'j' || LastChar(y) == 'u') e[6] = "eron";
    for (int p = 1; p <= 6; ++p) P[p] = "*" + JoinStem(RL(P[p], x, y), e[p], c);
  }

  switch (model) {
    case 1:
    case 36:
      P[3] = RL(P[3], "o", "e");
      break;
    case 21:
      P[3] = RL(P[3], "o", "io");
      if (stem != "d") {
        P[1] += ";" + RL(P[1], "i", "\xED");
        P[3] += ";" + RL(P[3], "o", "\xF3");
      }
      break;
    case 34:
      if (stem != "hac" && stem != "deshac") {
        P[1] += ";" + RL(P[1], "i", "\xED");
        P[3] += ";" + RL(P[3], "i", "\xED");
      }
      break;
    case 48:
      P[1] += ";" + RL(P[1], "u", "o");
      break;
    case 69:
      for (int p = 1; p <= 6; ++p) P[p] = StripFormMarkers(P[p]);
      P[3] = RL(P[3], "o", "io");
      if (stem != "v") {
        P[1] = RL(P[1], "i", "\xED");
        P[3] = RL(P[3], "o", "\xF3");
      } else {
        P[1] = "+" + P[1];
        P[3] = "+" + P[3];
      }
      break;
    default:
      break;
  }

  if (rec.Mood == 1) {
    const Text six = P[6];
    const int len = Length(six);
    const char v = CharAt(six, len - 3);
    Text s = LeftStr(six, len - 4);
    const Text vs(1, v);
    const Text a = v == '\0' ? Text() : AccentVowel(vs);
    if (rec.TenseVariant != 0) {
      if (model == 63) s = "_" + s;
      for (int p : {1, 2, 3, 5, 6}) P[p] = s + vs + GetEnding(78 + p);
      P[4] = s + a + GetEnding(82);
    } else {
      for (int p : {1, 2, 3, 5, 6}) P[p] = s + vs + GetEnding(66 + p) + ";" + s + vs + GetEnding(72 + p);
      P[4] = s + a + GetEnding(70) + ";" + s + a + GetEnding(76);
    }
  }

  switch (model) {
    case 46:
      if (rec.Mood == 0) {
        P[3] += ";*" + RL(P[3], "aci\xF3", "ugo");
        P[6] += ";*" + RL(P[6], "ac", "ugu");
      } else if (rec.TenseVariant != 0) {
        P[3] += ";*" + RL(P[3], "ac", "ugu");
      } else {
        const Text a1 = GetAlternative(P[3], 1), a2 = GetAlternative(P[3], 2);
        P[3] = a1 + ";*" + RL(a1, "ac", "ugu") + ";" + a2 + ";*" + RL(a2, "ac", "ugu");
      }
      break;
    case 55:
      if (rec.Mood == 0) {
        for (int p : {3, 6}) P[p] += ";\xBD" + RL(P[p], "i", "iy");
      } else if (rec.TenseVariant != 0) {
        for (int p = 1; p <= 6; ++p) {
          const Text a1 = GetAlternative(P[p], 1);
          P[p] += ";\xBD" + (p == 4 ? RL(a1, "i\xE9", "iy\xE9") : RL(a1, "ie", "iye"));
        }
      } else {
        for (int p = 1; p <= 6; ++p) {
          const Text a1 = GetAlternative(P[p], 1), a2 = GetAlternative(P[p], 2);
          const std::string_view f = p == 4 ? "i\xE9" : "ie", t = p == 4 ? "iy\xE9" : "iye";
          P[p] = a1 + ";\xBD" + RL(a1, f, t) + ";" + a2 + ";\xBD" + RL(a2, f, t);
        }
      }
      break;
    case 71:
      if (rec.Mood == 0) {
        for (int p = 1; p <= 6; ++p)
          P[p] += ";\xBD" + RL(stem, "ac", Item("ogue/oguiste/ogo/oguimos/oguisteis/oguieron/", p));
        P[1] += ";\xBD" + RL(stem, "ac", "ogui");
      }
      break;
    case 105: {
      const Text t(1, LastChar(stem));
      auto f = [&t](std::string_view form) { return RL(StripFormMarkers(form), "i" + t, "e" + t); };
      if (rec.Mood == 0) {
        for (int p : {3, 6}) P[p] += ";" + f(P[p]);
      } else if (rec.TenseVariant != 0) {
        for (int p = 1; p <= 6; ++p) P[p] += ";" + f(P[p]);
      } else {
        for (int p = 1; p <= 6; ++p) {
          const Text a1 = GetAlternative(P[p], 1), a2 = GetAlternative(P[p], 2);
          P[p] = a1 + ";" + f(a1) + ";" + a2 + ";" + f(a2);
        }
      }
      break;
    }
    default:
      break;
  }

  if (rec.Mood == 1 && rec.TenseVariant == 0) {
    static constexpr int k[7] = {0, 0, 1, 0, 3, 2, 1};
    for (int p = 1; p <= 6; ++p) {
      std::vector<Text> ra, se;
      for (const Text& alt : Alternatives(P[p])) {
        const int len = Length(alt);
        (Copy(alt, len - k[p] - 1, 2) == "ra" ? ra : se).push_back(alt);
      }
      switch (GlobalOptions().SpanishSubjImperfecto) {
        case 0: P[p] = JoinAlternatives(ra); break;
        case 3: P[p] = JoinAlternatives(se); break;
        case 1: case 2: {
          std::vector<Text> all = GlobalOptions().SpanishSubjImperfecto == 1 ? ra : se;
          const std::vector<Text>& second = GlobalOptions().SpanishSubjImperfecto == 1 ? se : ra;
          all.insert(all.end(), second.begin(), second.end());
          P[p] = JoinAlternatives(all);
          break;
        }
        default: break;
      }
    }
  }
  if (rec.Mood == 1 && rec.TenseVariant != 0 && GlobalOptions().SpanishSubjFuturo != 0)
    for (int p = 1; p <= 6; ++p) P[p] = ReplaceInAlternatives(P[p], "", "\xBD");

  if (rec.Mood == 0 && GlobalOptions().SpanishVoseo != 0) {
    P[2] = Conj_Esp::VoseoForm(P[5], c);
    if (GlobalOptions().SpanishVoseo == 2) P[6] = P[5];
  }
  return Join(P);
}

Text FutureAndConditional(TVerbRecord rec) {
  const Text R = Conj_Esp::GetRule(rec.Model);
  const int c = EffectiveClass(rec);
  Text F;
  if (!Has("3", R)) {
    F = rec.Stem + Conj_Esp::ClassEnding(c, false);
  } else if (Has("3a", R)) {
    F = "*" + rec.Stem + "r";
  } else if (Has("3b", R)) {
    Text s = LeftStr(rec.Stem, Length(rec.Stem) - 1);
    if (rec.Model == 22) s = RL(s, "e", "i");
    F = "*" + s + "r";
  } else {
    F = "*" + rec.Stem + "dr";
  }
  F = Short30(F);
  if (rec.Model == 63) F = "_" + F;
  Persons P;
  for (int p = 1; p <= 6; ++p) P[p] = F + GetEnding(rec.TenseVariant == 0 ? 24 + p : 84 + p);
  if (rec.Model == 48) P[1] += ";" + RL(P[1], "u", "o");
  return Join(P);
}

Text Infinitive(TVerbRecord rec) {
  Text form = rec.Stem + Conj_Esp::ClassEnding(rec.VerbClass, rec.SubClass == 1);
  if (rec.Reflexive == 1) form += "se";
  if (rec.Model == 48) form += ";" + RL(form, "u", "o");
  Text x, y;
  if (GetRuleTagSubstitution("0a", rec.Rule, x, y)) form = RL(form, x, y);
  if (GetRuleTagSubstitution("0b", rec.Rule, x, y)) form += ";" + y;
  return form + "/";
}

namespace {

// The gerund of a stem, with the enclitic "se" of a reflexive verb.
Text GerundForm(const Text& stem, int c, bool reflexive) {
  Text form;
  if (c == 1) form = stem + "ando";
  else if (c == 2 || c == 3) form = JoinStem(stem, "iendo", c);
  else form = stem;
  if (reflexive) {
    const char v = CharAt(form, Length(form) - 3);
    if (IsVowelChar(v)) form = RL(form, std::string_view(&v, 1), AccentVowel(std::string_view(&v, 1)));
    form += "se";
  }
  return form;
}

}  // namespace

Text Gerund(TVerbRecord rec) {
  const Text R = Conj_Esp::GetRule(rec.Model);
  const int c = EffectiveClass(rec);
  const int n1a = N("1a", R), n1b = N("1b", R);
  Text G = rec.Stem;
  if (n1a == 5 || n1b == 1) G = "*" + RL(rec.Stem, "e", "i");
  else if (n1a == 6 || n1b == 2) G = "*" + RL(rec.Stem, "o", "u");
  // poder closes its vowel in the gerund as in its preterite (pudiendo).
  else if (rec.Model == 47) G = "*" + RL(rec.Stem, "o", "u");
  Text form = GerundForm(G, c, rec.Reflexive == 1);
  if (rec.Model == 55) form += ";\xBD" + RL(form, "i", "iy");
  if (rec.Model == 63) form = "_" + form;
  if (rec.Model == 105) form += ";" + GerundForm(rec.Stem, c, rec.Reflexive == 1);
  return form + "/";
}

Text Participle(TVerbRecord rec) {
  const Text R = Conj_Esp::GetRule(rec.Model);
  const int c = EffectiveClass(rec);
  Text x, y, form;
  if (!GetRuleTagSubstitution("4a", R, x, y)) {
    form = rec.Stem + (c == 1 ? "ado" : "ido");
    if (Has("2c1", R)) form = "+" + RL(form, "i", "\xED");
  } else {
    form = "*" + RL(rec.Stem, x, y);
  }
  if (rec.Model == 63 || rec.Reflexive == 1) form = "_" + form;
  if (GetRuleTagSubstitution("4b", rec.Rule, x, y)) form += ";" + y;
  else if (GetRuleTagSubstitution("4a", rec.Rule, x, y)) form = "*" + y;
  return form + "/";
}

Text SubjunctiveImperative(TVerbRecord rec) {
  rec.Mood = 1;
  rec.Reflexive = 0;
  const Text subj = Present(rec);
  Text out = "/";
  for (int p = 2; p <= 6; ++p) out += Item(subj, p) + "/";
  return out;
}

Text Imperative(TVerbRecord rec) {
  if (rec.Mood == 1) return SubjunctiveImperative(rec);
  const Text R = Conj_Esp::GetRule(rec.Model);
  const int model = rec.Model;
  const bool reflexive = rec.Reflexive == 1;
  const Text& stem = rec.Stem;
  Persons P;

  TVerbRecord sub = rec;
  sub.Mood = 1;
  const Text subj = Present(sub);
  P[3] = Item(subj, 3);
  P[4] = Item(subj, 4);
  P[6] = Item(subj, 6);
  P[5] = Short30(stem + LeftStr(Conj_Esp::ClassEnding(rec.VerbClass, rec.SubClass == 1), 1) + "d");
  TVerbRecord ind = rec;
  ind.Mood = 0;
  const Text indicative = Present(ind);
  const Text i3 = Item(indicative, 3);
  P[2] = i3;

  if (reflexive) {
    static constexpr int kBase[7] = {0, 0, 1, 1, 3, 0, 2};
    const bool silentU = model == 18 || model == 37 || model == 54 || model == 66 || model == 76 ||
                         model == 86 || model == 89 || model == 98;
    const bool silentU2 = model == 31 || model == 61 || model == 80 || model == 82;
    for (int p : {2, 3, 4, 6}) {
      int k = kBase[p];
      if (silentU && (p == 3 || p == 6)) ++k;
      if (silentU2 && p == 2) k = 2;
      P[p] = MapAlternatives(P[p], [k](std::string_view alt) { return AccentAlternative(alt, k); });
    }
  }

  if (N("5a", R) == 0) P[2] = "*" + stem;
  const int n5b = N("5b", R);
  if (n5b >= 1 && n5b <= 4) P[2] = "*" + RL(P[2], kTable5b[n5b].from, kTable5b[n5b].to);
  if (Has("5c0", R)) P[2] = "*" + i3 + ";" + P[2];

  switch (model) {
    case 3:
      P[2] = "*he";
      if (!reflexive) P[2] += ";*h\xE9";
      break;
    case 4:
      if (!reflexive && stem != "ten") P[2] = RL(P[2], "e", "\xE9");
      break;
    case 22:
      if (stem == "dec") P[2] = "*di";
      break;
    case 36:
      P[4] = (reflexive ? "*v\xE1monos;" : "*vamos;") + P[4];
      break;
    case 49:
      if (!reflexive && stem != "pon") P[2] = RL(P[2], "o", "\xF3");
      break;
    case 67:
      if (!reflexive) P[2] = RL(P[2], "e", "*");
      break;
    case 68:
      if (!reflexive && stem != "ven") P[2] = RL(P[2], "e", "\xE9");
      break;
    default:
      break;
  }

  if (reflexive) {
    for (int p = 2; p <= 6; ++p) {
      const Text pronoun = Conj_Esp::GetPronoun(1, p);
      P[p] = MapAlternatives(P[p], [&](std::string_view alt) {
        Text a(alt);
        if (p == 4 || p == 5) a = LeftStr(a, Length(a) - 1);
        return a + pronoun;
      });
    }
    if (rec.SubClass == 0 && rec.VerbClass == 3) P[5] = RL(P[5], "i", "+\xED");

    auto both = [&P](std::string_view from, std::string_view to) {
      P[3] = RL(P[3], from, to);
      P[6] = RL(P[6], from, to);
    };
    switch (model) {
      case 1: P[2] = "*sete;*s\xE9te"; break;
      case 2:
        P[2] = stem + "*ate";
        P[3] = stem + "*ese";
        P[6] = stem + "*ense";
        break;
      case 3:
        both("ay", "\xE1y");
        P[2] += ";" + RL(P[2], "he", "h\xE9");
        break;
      case 16: case 65: both("a\xED", "\xE1i"); break;
      case 35:
        // The accent scan has already marked the stressed u; only an
        // alternative that is still unaccented gets it here.
        for (int p : {2, 3, 6})
          P[p] = MapAlternatives(P[p], [](std::string_view alt) {
            return HasAccent(alt) ? Text(alt) : RL(alt, "u", "\xFA");
          });
        break;
      case 36:
        P[3] = "*v\xE1yase";
        P[6] = "*v\xE1yanse";
        P[5] = "*idos";
        P[4] = "*v\xE1monos";
        break;
      case 41:
        P[2] = RL(P[2], "o", "\xF3");
        both("o\xED", "\xF3i");
        break;
      case 46: P[3] = RL(P[3], "eg\xFA", "\xE9gu"); break;
      case 53:
        both("a\xED", "\xE1i");
        both("ay", "\xE1y");
        break;
      case 57:
        both("o\xED", "\xF3i");
        both("oy", "\xF3y");
        break;
      case 60: case 71:
        P[2] = RL(stem, "a", "\xE1") + "ete;" + RL(stem, "c", "z") + "te+";
        break;
      case 67:
        // valerse: the irregular copy of the third person takes the accent
        // too, which makes it the same form as the regular one.
        P[2] = "*" + RL(stem, "a", "\xE1") + "ete";
        break;
      case 69: P[2] = stem + "*ete"; break;
      case 73: case 77: both("\xFA", "u"); break;
      default: break;
    }
  }

  if (model == 22 && stem != "dec")
    P[2] += ";" + (reflexive ? RL(P[2], "\xED", "ice") : RL(P[2], "i", "ice"));

  if (!reflexive && GlobalOptions().SpanishVoseo != 0) {
    P[2] = Conj_Esp::VoseoImperative(P[5], rec.VerbClass);
    if (GlobalOptions().SpanishVoseo == 2) P[6] += ";" + P[5];
  }
  P[1].clear();
  return Join(P);
}

void Register() { RegisterLanguage(Descriptor()); }

}  // namespace tamlor::Taiv_esp
