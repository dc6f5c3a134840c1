#include "objectmodel/tamlor_tensenames.h"

#include <initializer_list>

namespace tamlor {

namespace {

struct LayoutEntry {
  std::initializer_list<int> ids;
  const char* layout;
};

// One row per distinct layout, with the languages that share it.
const LayoutEntry kLayouts[] = {
    {{1},
     "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
     "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|17)/"
     "Imperative(8)/"},
    {{2},
     "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/"
     "Future(5|15)/Pluperfect(9|19)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/"
     "-Conditional(7|17)/Imperative(8)/Inflected infinitive(18|28)/"},
    {{3, 7},
     "Nominal forms(20|30|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
     "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/"},
    {{4},
     "Nominal forms(20|30|21|31|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
     "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/"},
    {{5},
     "Nominal forms(20|30|22||21)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/"
     "Future(5|15|25|26)/-Subjunctive/+Present(1|11)/Past(3)/-Conditional(7|17)/Imperative(8)/"},
    {{6},
     "Nominal forms(20||21||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/"
     "Pluperfect(9)/-Subjunctive/+Present(1)/Past(3)/Future(6)/-Conditional(7)/Imperative(8)/"
     "Inflected infinitive(18)/"},
    {{9},
     "Dictionary lookup(20)/Nominal forms(40|30|22|32|21||23)/Active/+Indicative/+Present(0)/"
     "Imperfect(2)/Future(5)/Perfect(4)/Pluperfect(9)/Future II(6)/-Subjunctive/+Present(1)/"
     "Imperfect(3)/Perfect(24)/Pluperfect(25)/-Imperative/+Present(8)/Future(28)/--Passive/"
     "+Indicative/+Present(10)/Imperfect(12)/Future(15)/Perfect(14)/Pluperfect(19)/"
     "Future II(16)/-Subjunctive/+Present(11)/Imperfect(13)/Perfect(26)/Pluperfect(27)/"},
    {{10},
     "Nominal forms/+Infinitives(20|26|28|27|29)/Participles(22)/-Active/+Indicative/"
     "+Present(0|10)/Imperfect(2|12)/-Potential(5|15)/Conditional(7|17)/Imperative(8|24)/"
     "-Passive/+Indicative/+Present(1|11)/Imperfect(3|13)/-Potential(6|16)/Conditional(4|14)/"
     "Imperative(9|25)/"},
    {{11}, "Nominal forms(20|27)/Present(0)/Past(2)/Participles(28|29)/"},
    // Occitan: the gerund and its compound, no present participle.
    {{8, 12},
     "Nominal forms(20|30|21|31|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
     "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/"},
    {{15},
     "Nominal forms/+Infinitive(20|30)/Participle(22|33)/Gerund(23|32)/-Active/+Indicative/"
     "+Present(0|10)/Past(2|12)/-Subjunctive/+Present(1|11)/Past(3|13)/-Imperative(8|18)/"
     "-Passive/+Indicative/+Present(5|15)/-Subjunctive/+Present(6|16)/"},
    {{16},
     "Nominal forms(20||21||22)/Indicative/+Present(0|10)/Imperfect(2|12)/Preterite(4|14)/"
     "Future(5|15)/Pluperfect(9)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/"
     "Imperative(8)/"},
    {{17},
     "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
     "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/"},
    {{18},
     "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(23)/-Indicative/"
     "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/"},
    {{20, 25, 26},
     "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
     "+Present(0|10)/Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/"},
    {{21},
     "Nominal forms/+Infinitive(20)/Supine(22)/Present participle(21)/Past participle(23)/"
     "-Indicative/+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/"
     "Past(3|13)/-Conditional(7|17)/Imperative(8)/"},
    {{22, 28},
     "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
     "+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/"
     "-Conditional(7|17)/Imperative(8)/"},
    // Old English: codes 22 and 23 are the past and the present participle
    // its module builds.
    {{23},
     "Nominal forms/+Infinitive(20)/Gerund(21)/Past participle(22)/Present participle(23)/-Indicative/+Present(0)/"
     "Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/"},
    {{24},
     "Nominal forms/+Infinitive(20|30)/Present participle(23)/Past participle(22)/-Indicative/"
     "+Present [o.t.t. + v.t.t.](0|10)/Past [o.v.t. + v.v.t.](2|12)/"
     "Future [o.t.t.t. + v.t.t.t.](5|15)/-Conditional [o.v.t.t. + v.v.t.t.](7|17)/"
     "Imperative(8)/"},
    {{27},
     "Nominal forms/+Infinitive(20)/Past participle(22)/Present participle(23)/-Indicative/"
     "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/"},
    {{29},
     "Nominal forms(20|22)/Indicative/+Present(0)/Imperfect(2)/Past(4)/Pluperfect(9)/"
     "-Subjunctive/+Present(1)/Imperfect(3)/-Imperative(8)/"},
    {{30},
     "Dictionary lookup(20)/Nominal forms/+Verbal adjective(22)/Verbal noun(21)/-Indicative/"
     "+Present(0)/Past(4)/Imperfect(2)/Future(5)/-Conditional(7)/Imperative(8)/"},
    {{31},
     "Nominal forms(20)/Indicative mood/+Present/+Simple Continuous(35|36|37|38)/"
     "Simple Aorist(31|32|33|34)/-Past/+Past Definite(39|40|41|42)/"
     "Progressive, dubitative(67|68|69|70)/Indefinite Aorist(75|76|77|78)/"
     "Progressive, narrative(83|84|85|86)/Perfect, narrative(91|92|93|94)/"
     "Doubtful, distant(95|96|97|98)/Past in the future(103|104|105|106)/"
     "Conditional, narrative(131|132|133|134)/Conditional, dubitative(135|136|137|138)/"
     "-Future/+Simple(43|44|45|46)/Future in the past(107|108|109|110)/"
     "Dubitative(111|112|113|114)/Conditional(115|116|117|118)/--Necessitative mood/"
     "+Simple(59|60|61|62)/Past, narrative(119|120|121|122)/Past, dubitative(123|124|125|126)/"
     "-Imperative mood/+Simple(51|52|53|54)/-Conditional mood/+Simple(47|48|49|50)/"
     "Present progressive(71|72|73|74)/Aorist, present(79|80|81|82)/"
     "Past Definite(87|88|89|90)/Indefinite Past(99|100|101|102)/-Subjunctive mood/"
     "+Simple(63|64|65|66)/Past, narrative(139|140|141|142)/"
     "Past, reportative(143|144|145|146)/"},
    {{32}, "Nominal forms(20)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/"},
    {{33},
     "Nominal forms(20)/Indicative/+Present(0)/Present progressive(1)/Imperfect(2)/Past(4)/"
     "Future(5)/Future with al\xE9(15)/Perfect(10)/-Conditional(7)/Imperative(8)/"},
    {{34},
     "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/-Conditional(7)/"
     "Imperative(8)/"},
    {{35},
     "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/Perfect(10)/"
     "Plu-perfect(12)/-Conditional(7)/Imperative(8)/"},
    {{36},
     "Nominal forms(20)/Indicative/+Present continuous(10)/Past(2)/Past continuous(12)/"
     "Future(5)/-Imperative(8)/"},
    {{37},
     "Nominal forms(20|22)/Indicative/+Present(0)/Present continuous(10)/Perfect(2)/"
     "Imperfect(4)/Future(5)/-Subjunctive/+Present(1)/Perfect(3)/-Conditional(7)/"
     "Imperative(8)/"},
    {{38},
     "Nominal forms(20)/Affirmative/+Gerund(21)/Present(0)/Past(2)/Future(5)/Imperative(8)/"
     "-Negative/+Gerund(31)/Present(10)/Past(12)/Future(15)/"},
    {{39},
     "Nominal forms/+Infinitive(20)/Gerund(21)/-Indicative/+Present(0)/Perfect(2)/"
     "Imperfect(4)/Future(5)/-Imperative(8)/"},
    {{40},
     "Nominal forms(20)/Indicative/+Present(0)/Present continuous(10)/Imperfect(2)/Past(4)/"
     "Perfect(14)/Future(5)/Future with ale(15)/-Conditional(7)/Imperative(8)/"},
    {{41},
     "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Past perfect(12)/Future(5|6)/"
     "Future with ale(15)/-Conditional(7)/Imperative(8)/"},
    {{44},
     "Nominal forms(20||21||22)/Indicative/+Present(0)/Imperfect(2)/Perfect(4)/"
     "Future Perfect(5)/Pluperfect(9)/-Subjunctive/+Present(1)/Imperfect(3)/Pluperfect(6)/"
     "Imperative(8)/"},
    {{45},
     "Nominal forms(20)/Indicative/+Present(0)/Perfect(10)/Past(2)/Pluperfect(12)/"
     "Past continuous(3|13)/Future(5)/Future perfect(15)/Future continuous(6|16)/"
     "-Imperative(8)/"},
    {{46}, "Root(20)/Main clause inflections(0)/Dependent clause inflections(1)/"},
    {{47, 49},
     "Nominal forms(20|30)/Indicative/+Present(41|141|42|142)/Past(43|143|44|144)/"
     "Preterite(45|145)/Perfect(46|146)/Pluperfect(47|147)/Future(48|148)/"
     "Immediate future(49|149)/Immediate past future(50|150)/-Imperative/+Single(51|151)/"
     "Polite(52|152)/Future polite(53|153)/-Subjunctive/+Present(54|154)/Habitual(55|155)/"
     "Continuous(56|156)/Perfect(57|157)/Immediate future(58|158)/-Conditional/"
     "+Present(59|159)/Habitual(60|160)/Continuous(61|161)/Preterite(62|162)/-Presumptive/"
     "+Present(63|163)/Imperfective(64|164)/Continuous(65|165)/Future Perfect(66|166)/"},
    {{48},
     "Nominal forms(20)/Present & Continuous(0|1)/Past & Past[today](2|3)/Future(5)/"
     "Imperative(8)/"},
    {{50},
     "Nominal forms(21|31|20|30)/Present(41|141)/Past(42|142)/Future(43|143)/"
     "Imperative(44|144)/"},
    {{55},
     "Nominal forms(20||21||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/"
     "-Subjunctive/+Present(1)/Past(3)/-Conditional(7|9)/Imperative(8)/"},
    {{56},
     "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Imperfect(2|12)/"
     "Future(5|15)/-Subjunctive/+Present(1|11)/Imperfect(3|13)/Future(6|16)/-Conditional/"
     "+Present(41|42|43|44)/Future(45|46|47|48)/-Imperative(8)/"},
    {{65}, "Nominal forms(20|22)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/"},
    {{67},
     "Nominal forms/+Infinitive(20)/Present participle(23)/Past participle(22)/-Indicative/"
     "+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Imperfect(3|13)/"
     "-Conditional(7|17)/Imperative(8)/"},
    {{69},
     "Dictionary lookup(20)/Indicative/+Present(0)/Past & Past perfect(2|12)/Future(5)/"
     "-Imperative(8)/"},
    {{75},
     "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
     "+Present(0)/Past(2)/-Imperative(8)/"},
    {{76},
     "Nominal forms/+Infinitive(20)/Verbal noun(121)/-Indicative/+Present(100)/Past(102)/"
     "Future(105)/-Imperative(108)/"},
    {{77},
     "Nominal forms/+Infinitive(20)/Past Participle(22)/-Indicative/+Present(0|10)/"
     "Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/"},
    {{83},
     "Nominal forms/+Infinitive(20|30)/Participle(22|32)/Gerund(23|33)/-Indicative/"
     "+Present(0|10)/Past(2|12)/-Optative/+Present(1|11)/-Subjunctive/+Past(3|13)/"
     "-Imperative(8|18)/"},
    {{86}, "Infinitive(20)/Present(0|1)/Past(2|3)/Imperative(8)/"},
    {{87},
     "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/"
     "Past(2|12)/-Imperative(8|18)/"},
    {{91},
     "Root(20)/Nominal forms/+Participles(2)/-Finite forms/+Active(0)/Passive(1)/"
     "Imperative(8)/"},
    {{96},
     "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/"
     "Past(2|12)/Future(5|15)/Conditional(7|17)/-Imperative(8|18)/"},
    {{97},
     "Root(20)/Subjective/+Imperfective(101)/Perfective(102)/Transitive Middle(103)/"
     "Optative(104)/-Objective/+Imperfective(111)/Perfective(112)/Transitive Middle(113)/"
     "Optative(114)/-Stative/+Intransitive Middle(121)/Perfect(122)/"},
    {{99},
     "Root & verbal noun(20|22)/Finite forms/+Completive(0|1|10)/Continuative(2|3|12)/"
     "Future & Indefinite future(5|6)/Subjunctive(7)/Habitual(4)/Imperative(8)/"},
    {{103},
     "Glossary lookups(100)/Nominal forms/+Participle(112)/Gerund(113)/Infinitive(114)/"
     "-Indicative/+Present & Imperfect(101|102)/Past & Future(103|104)/-Conjunctive/"
     "+Present & Imperfect(105|106)/-Conditional Present(107)/Admirative/"
     "+Present & Imperfect(108|109)/-Optative Present (110)/Imperative(111)/"},
    {{108},
     "Infinitive(20)/Present [habitual](0)/Past[near & remote](2|12)/Future(5)/"
     "Imperative(8)/"},
    {{110},
     "Glossary lookup(100)/Infinitive(107|108)/Supine(109|110)/Participle(111)/Active/"
     "+Indicative Present & Past(101|102)/Imperative(103)/-MedioPassive/"
     "+Indicative Present & Past(104|105)/Imperative(106)/"},
};

}  // namespace

Text TTenseNames::GetLayout(int languageId) const {
  for (const LayoutEntry& e : kLayouts)
    for (int id : e.ids)
      if (id == languageId) return e.layout;
  return {};
}

std::vector<Text> LayoutToTenseRows(std::string_view layout, int languageId, const Text& verb,
                                    const TenseFormsSource& forms) {
  std::vector<Text> rows;
  int level = 0;
  size_t start = 0;
  // Items are "/"-terminated; text after the last "/" is not an item.
  for (size_t slash = layout.find('/'); slash != std::string_view::npos;
       start = slash + 1, slash = layout.find('/', start)) {
    std::string_view item = layout.substr(start, slash - start);
    while (!item.empty() && item.front() == '+') {
      ++level;
      item.remove_prefix(1);
    }
    while (!item.empty() && item.front() == '-') {
      --level;
      item.remove_prefix(1);
    }
    size_t paren = item.find('(');
    if (paren == std::string_view::npos) {
      rows.push_back(IntToStr(level) + "\t" + Text(item) + "\t0");
      continue;
    }
    std::string_view codes = item.substr(paren + 1);
    Text kept;
    int count = 0;
    size_t cs = 0;
    while (cs <= codes.size()) {
      size_t ce = codes.find_first_of("|)", cs);
      if (ce == std::string_view::npos) ce = codes.size();
      std::string_view code = codes.substr(cs, ce - cs);
      cs = ce + 1;
      if (code.empty()) continue;
      bool ok = false;
      long long value = ValPrefix(code, &ok);
      if (!ok) continue;
      int tense = static_cast<int>(value);
      if (forms && Pos('/', forms(languageId, tense, verb, false)) > 0) {
        kept += IntToStr(tense) + "|";
        ++count;
      }
    }
    rows.push_back(IntToStr(level) + "\t" + Text(item.substr(0, paren)) + "\t" + IntToStr(count) +
                   "\t" + kept);
  }
  return rows;
}

}  // namespace tamlor
