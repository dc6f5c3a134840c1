/*
 * Compares the per-language lookups of name, code, unit code and family with a separate copy of
 * the entries, kRows. The first test goes through the ids and expects the row's text, or empty
 * text where no row exists; others check which ids are offered, the length limits and ids outside
 * the range. The FindLanguageId tests go the opposite way, from a typed text back to an id, and
 * rely on codes being unique among the offered languages. The tests share only constant data, so
 * their order does not matter. A new language needs a row here, a new row count and, if offered, a
 * place in the offered list.
 */
#include "kernel/language_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tamlor {
namespace {

// One expected entry. Accented letters are one-byte escapes and the text is compared byte by byte:
// the name of id 25 holds the single byte \xE5, where UTF-8 would need two. An empty string means
// that the lookup must return nothing, as with the unit code of id 120.
struct LanguageRow {
  int id;
  const char* name;
  // Upper case and not of one fixed length: "LAT" has three characters, "DACFM" has five.
  const char* code;
  // Lower case, and a key of its own beside code: id 21 has "SWE" and "sve". It is empty for ids
  // 14 and 120, the two rows that are not offered.
  const char* unit;
  // The lineage from the widest group to the narrowest, joined by a comma and a blank. It is
  // compared as one text, so a changed blank is already a mismatch.
  const char* family;
};

// Every id that has an entry in any table.
const LanguageRow kRows[] = {
    {1, "Spanish", "SPA", "esp",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, West "
     "Iberian, Castilian"},
    {2, "Portuguese", "POR", "por",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, West "
     "Iberian, Portuguese-Galician"},
    {3, "French", "FRA", "fra",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Gallo-Romance, "
     "Gallo-Rhaetian, O\xEF"
     "l, French"},
    {4, "Italian", "ITN", "ita", "Indo-European, Italic, Romance, Italo-Western, Italo-Dalmatian"},
    {5, "Romanian", "RON", "rom", "Indo-European, Italic, Romance, Eastern"},
    {6, "Galician", "GLG", "gal",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, West "
     "Iberian, Portuguese-Galician"},
    {7, "Catalan", "CAT", "cat",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, East "
     "Iberian"},
    {8, "Occitan", "LNC", "occ",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, Oc"},
    {9, "Latin", "LAT", "lat", "Indo-European, Italic, Latino-Faliscan"},
    {10, "Finnish", "FIN", "suo",
     "Uralic, Finno-Ugric, Finno-Permic, Finno-Cheremisic, Finno-Mordvinic, Finno-Lappic, "
     "Baltic-Finnic, Finnic"},
    {11, "Setu", "DEST", "set",
     "Uralic, Finno-Ugric, Finno-Permic, Finno-Cheremisic, Finno-Mordvinic, Finno-Lappic, "
     "Baltic-Finnic"},
    {12, "Sardinian (Logudorese)", "SRC", "sar",
     "Indo-European, Italic, Romance, Southern, Sardinian"},
    {14, "", "EPO", "", ""},
    {15, "Gothic", "GOT", "got", "Indo-European, Germanic, East"},
    {16, "Asturian", "AST", "ast",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, West "
     "Iberian, Asturo-Leonese"},
    {17, "Old Norse", "XNNO", "ono", "Indo-European, Germanic, North, West Scandinavian"},
    {18, "Old Swedish", "XSWE", "osw",
     "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Swedish"},
    {19, "Swedish (modern)", "SWE2", "sv2",
     "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Swedish"},
    {20, "English", "ENG", "eng", "Indo-European, Germanic, West, English"},
    {21, "Swedish", "SWE", "sve",
     "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Swedish"},
    {22, "German", "DEU", "ger",
     "Indo-European, Germanic, West, High German, German, Middle German, East Middle German"},
    {23, "Old English", "XENGO", "oen", "Indo-European, Germanic, West, English"},
    {24, "Dutch", "NLD", "ned",
     "Indo-European, Germanic, West, Low Saxon-Low Franconian, Low Franconian"},
    {25,
     "Norwegian (bokm\xE5"
     "l)",
     "NOB", "nor",
     "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Danish-Bokmal"},
    {26, "Danish", "DAN", "dan",
     "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish, Danish-Riksmal, Danish"},
    {27, "Middle High-German", "XDEUM", "mge",
     "Indo-European, Germanic, West, High German, German"},
    {28, "Icelandic", "ISL", "ice", "Indo-European, Germanic, North, West Scandinavian"},
    {29, "Welsh", "CYM", "wel", "Indo-European, Celtic, Insular, Brythonic"},
    {30, "Irish", "GLE", "ire", "Indo-European, Celtic, Insular, Goidelic"},
    {31, "Turkish", "TUR", "tur", "Altaic, Turkic, Southern, Turkish"},
    {32, "Cape Verdian", "KEA", "cab", "Creole, Portuguese based"},
    {33, "Kreyol", "HAT", "hai", "Creole, French based"},
    {34, "St.Lucien", "ACF", "stl", "Creole, French based"},
    {35, "Martiniquais", "DACFM", "mrt", "Creole, French based"},
    {36, "Papiamento", "PAP", "pap", "Creole, Portuguese based"},
    {37, "Batticaloan Portuguese", "IDB", "pcb", "Creole, Portuguese based"},
    {38,
     "Papi\xE1"
     " Cristang",
     "MCM", "pcp", "Creole, Portuguese based"},
    {39,
     "Portugu\xEA"
     "s de Corlai",
     "VKP", "pcc", "Creole, Portuguese based"},
    {40, "Kreyol Louisienne", "LOU", "fcj", "Creole, French based"},
    {41, "Sranantongo", "SRN", "dcs", "Creole, English based, Atlantic, Suriname"},
    {44, "Vulgar Latin", "DLAT", "vla", "Indo-European, Italic, Latino-Faliscan"},
    {45, "Swahili", "SWH", "swa",
     "Niger-Congo, Atlantic-Congo, Volta-Congo, Benue-Congo, Bantoid, Southern, Narrow Bantu, "
     "Central, G, Swahili (G.40)"},
    {46, "Jiwarli", "MEM", "jiw", "Australian, Pama-Nyungan, South-West, Coastal Ngayarda"},
    {47, "Hindi", "HIN", "hin",
     "Indo-European, Indo-Iranian, Indo-Aryan, Central zone, Western Hindi, Hindustani"},
    {48, "Shona", "SNA", "sho",
     "Niger-Congo, Atlantic-Congo, Volta-Congo, Benue-Congo, Bantoid, Southern, Narrow Bantu, "
     "Central, S, Shona (S.10)"},
    {49, "Urdu", "URD", "urd",
     "Indo-European, Indo-Iranian, Indo-Aryan, Central zone, Western Hindi, Hindustani"},
    {50, "Tamil", "TAM", "tam",
     "Dravidian, Southern, Tamil-Kannada, Tamil-Kodagu, Tamil-Malayalam, Tamil"},
    {55, "Old Occitan", "XLNC", "ooc",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Ibero-Romance, Oc"},
    {56, "Rhaeto-Romanic", "ROH", "rha",
     "Indo-European, Italic, Romance, Italo-Western, Western, Gallo-Iberian, Gallo-Romance, "
     "Gallo-Rhaetian, Rhaetian"},
    {60, "Russian (latin)", "RUS", "rus", "Indo-European, Slavic, East"},
    {65, "Romany", "RMY", "rmy",
     "Indo-European, Indo-Iranian, Indo-Aryan, Central zone, Romani, Vlax"},
    {67, "Afrikaans", "AFR", "afr",
     "Indo-European, Germanic, West, Low Saxon-Low Franconian, Low Franconian"},
    {69, "Wolof", "WOL", "wol",
     "Niger-Congo, Atlantic-Congo, Atlantic, Northern, Senegambian, Fula-Wolof, Wolof"},
    {75, "Faroese", "FAO", "far", "Indo-European, Germanic, North, West Scandinavian"},
    {76, "Tagalog", "TGL", "tag",
     "Austronesian, Malayo-Polynesian, Western Malayo-Polynesian, Meso Philippine, Central "
     "Philippine, Tagalog"},
    {77, "Norwegian (Nynorsk)", "NNO", "nyn", "Indo-European, Germanic, North, West Scandinavian"},
    {83, "Proto-Norse", "XOSC", "osc", "Indo-European, Germanic, North"},
    {86, "Jamaican", "JAM", "jam", "Creole, English based, Atlantic, Western"},
    {87, "Runic Swedish", "XSWER", "rsw",
     "Indo-European, Germanic, North, East Scandinavian, Danish-Swedish"},
    {91, "Etruscan", "XETR", "etr", "Isolate"},
    {96, "Yiddish", "YIH", "yid", "Indo-European, Germanic, West, High German, Yiddish"},
    {97, "Proto-Indo-European", "XPIE", "pie", "Indo-European"},
    {99, "Hausa", "HAU", "hau", "Afro-Asiatic, Chadic, West, A, A.1"},
    {103, "Albanian", "ALS", "alb", "Indo-European, Albanian"},
    {108, "Lingala", "LIN", "lin",
     "Niger-Congo, Atlantic-Congo, Volta-Congo, Benue-Congo, Bantoid, Southern, Narrow Bantu, "
     "Northwest, C, Bangi-Ntomba (C.40), Lusengo"},
    {110, "Hittite", "XHIT", "hit", "Indo-European, Hittite"},
    {120, "Mongolian (Khalkha)", "KHK", "",
     "Altaic, Mongolian, Eastern, Oirat-Khalkha, Khalkha-Buriat, Mongolian Proper"},
};

// Goes through the ids rather than the rows, so a stray entry under an id without a row is caught
// too: id 13 has no row, and all four lookups must be empty for it.
TEST(LanguageTables, EveryIdHoldsItsEntriesAndOnlyThose) {
  std::map<int, const LanguageRow*> rows;
  // A second row with the same id would silently replace the first one in the map. The size check
  // that follows turns this into a failure, because the map would then hold fewer than 67 ids.
  for (const LanguageRow& row : kRows) rows[row.id] = &row;
  ASSERT_EQ(rows.size(), 67u);
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    const auto it = rows.find(id);
    // Named and declared before the reference, because row may bind to it and needs it alive until
    // the end of this pass. Both branches of the choice are const objects, so nothing is copied.
    const LanguageRow empty{id, "", "", "", ""};
    const LanguageRow& row = it == rows.end() ? empty : *it->second;
    EXPECT_EQ(LanguageName(id), row.name) << id;
    EXPECT_EQ(LanguageCode(id), row.code) << id;
    EXPECT_EQ(LanguageUnitCode(id), row.unit) << id;
    EXPECT_EQ(LanguageFamily(id), row.family) << id;
  }
}

TEST(LanguageTables, ExactlySixtyFiveLanguagesAreOffered) {
  std::vector<int> offered;
  // Starts at -1 and runs five ids past the end, so an id wrongly offered just outside the range
  // would show up as an extra element.
  for (int id = -1; id <= kMaxLanguageId + 5; ++id) {
    if (IsOfferedLanguage(id)) offered.push_back(id);
  }
  const std::vector<int> expected = {
      1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 17, 18, 19, 20, 21,  22,  23, 24,
      25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45,  46,  47, 48,
      49, 50, 55, 56, 60, 65, 67, 69, 75, 76, 77, 83, 86, 87, 91, 96, 97, 99, 103, 108, 110};
  // The ids are collected in rising order and vectors compare element by element, so the expected
  // list has to stay sorted.
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(offered.size(), 65u);
  // Entries without being offered.
  EXPECT_EQ(LanguageCode(14), "EPO");
  // With id 14 this explains the difference between 67 rows and 65 offered ids: having an entry in
  // the tables does not make a language offered.
  EXPECT_EQ(LanguageName(120), "Mongolian (Khalkha)");
}

TEST(LanguageTables, EntriesFitTheirCapacities) {
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    // Length is checked for ids without an entry as well; their empty text passes.
    EXPECT_LE(Length(LanguageName(id)), kNameCapacity) << id;
    EXPECT_LE(Length(LanguageCode(id)), kCodeCapacity) << id;
    EXPECT_LE(Length(LanguageUnitCode(id)), kUnitCodeCapacity) << id;
    // A text equal to its own upper-case form has no lower-case ASCII letter. Digits, as in
    // "SWE2", and empty text pass unchanged.
    EXPECT_EQ(LanguageCode(id), UpperAscii(LanguageCode(id))) << id;
    EXPECT_EQ(LanguageUnitCode(id), LowerAscii(LanguageUnitCode(id))) << id;
  }
  // The part up to and including "Narrow Bantu, " has 88 characters and the rest 42. Only this one
  // row is pinned: a longer family under another id would not fail here.
  EXPECT_EQ(LanguageFamily(108).size(), 130u);  // the longest lineage
}

TEST(LanguageTables, OutsideTheIdRangeEverythingIsEmpty) {
  // 0 and 121 lie right beside the lowest and highest ids that have rows, so a range check that is
  // off by one shows up. The other values would index far outside a table if the check were
  // missing.
  for (int id : {0, -1, 121, 255, 100000}) {
    EXPECT_EQ(LanguageName(id), "");
    EXPECT_EQ(LanguageCode(id), "");
    EXPECT_EQ(LanguageUnitCode(id), "");
    EXPECT_EQ(LanguageFamily(id), "");
    EXPECT_FALSE(IsOfferedLanguage(id));
  }
}

TEST(FindLanguageId, TakesAnIdASilCodeOrAUnitCodeInAnyCase) {
  // The result 0 stands for "not found". It is also expected for entries that are not offered (14
  // and 120, by number or by code), for part of a code ("SP") and for a number too large for 32
  // bits, which must not wrap round to a valid id. "swe" leads to 21, while 19 is reached by
  // "SWE2" or "sv2", so a code has to match in full.
  const std::pair<const char*, int> cases[] = {
      {"1", 1},     {"SPA", 1},         {"spa", 1},  {"esp", 1},   {"ESP", 1},
      {" Esp ", 1}, {"110", 110},       {"sv2", 19}, {"SWE2", 19}, {"swe", 21},
      {"sve", 21},  {"DACFM", 35},      {"rus", 60}, {"60", 60},   {"EPO", 0},
      {"14", 0},    {"KHK", 0},         {"120", 0},  {"0", 0},     {"", 0},
      {"121", 0},   {"99999999999", 0}, {"-1", 0},   {"xyz", 0},   {"SP", 0},
  };
  // The empty text needs care: ids 14 and 120 have an empty unit code, and a plain comparison
  // could find one of them instead of giving 0.
  for (const auto& [text, id] : cases) EXPECT_EQ(FindLanguageId(text), id) << '"' << text << '"';
}

// This guards uniqueness over both kinds of code together. If a unit code of one language equalled
// the code of another, a lookup could return only one of the two ids, and the other language would
// fail here.
TEST(FindLanguageId, EveryOfferedCodeLeadsBackToItsLanguage) {
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    // Ids that are not offered cannot make the round trip: LanguageCode(14) is "EPO", but looking
    // up "EPO" gives 0.
    if (!IsOfferedLanguage(id)) continue;
    EXPECT_EQ(FindLanguageId(LanguageCode(id)), id) << LanguageCode(id);
    EXPECT_EQ(FindLanguageId(LanguageUnitCode(id)), id) << LanguageUnitCode(id);
    EXPECT_EQ(FindLanguageId(IntToStr(id)), id);
  }
}

}  // namespace
}  // namespace tamlor
