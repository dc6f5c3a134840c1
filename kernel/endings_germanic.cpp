// Ending lists of the Germanic and Celtic languages.
// Each list is stored as chunks of four fields, each field followed by a
// comma (the last chunk may hold fewer); chunk c holds slots 4c+1 to 4c+4.
// Texts are Windows-1252, in each language's internal notation.
// clang-format off
#include "kernel/endings_lists.h"

namespace tamlor {
namespace {

// Gothic (15): 176 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kGothicChunks[] = {
    ",st,,en,",  // 1
    "et,en,,,",  // 5
    "e,est,e,en,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    "ik,\xFE" "u,is,wit,",  // 137
    "jut,weis,jus,eis,",  // 141
    "ik,\xFE" "u,is,wit,",  // 145
    "jut,weis,jus,eis,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
};

// Old Norse (17): 114 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kOldNorseChunks[] = {
    ",,,,",  // 1
    ",,ek,\xFE" "\xFA" ",",  // 5
    "hann,v\xE9" "r,\xFE" "\xE9" "r,\xFE" "eir,",  // 9
    "ek,\xFE" "\xFA" ",hann,v\xE9" "r,",  // 13
    "\xFE" "\xE9" "r,\xFE" "eir,,,",  // 17
    "r,um,i\xF0" ",a,",  // 21
    "i,ir,ir,um,",  // 25
    "i\xF0" ",a,a,ar,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,",  // 113
};

// Old Swedish (18): 240 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kOldSwedishChunks[] = {
    "er,er,er,om,",  // 1
    "in,a,er,er,",  // 5
    "er,um,in,a,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,iak;i\xE6" "k,\xFE" "\xFC" ",",  // 101
    "han,v\xEF" "(r),\xEF" "(r),\xFE" "\xEB" "(r),",  // 105
    "iak,\xFE" "\xFC" ",han,v\xEF" "(r),",  // 109
    "\xEF" "(r),\xFE" "\xEB" "(r),,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    ",,,,",  // 137
    ",,,,",  // 141
    ",,,,",  // 145
    ",,,,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
    ",,,,",  // 177
    ",,,,",  // 181
    ",,,,",  // 185
    ",,,,",  // 189
    ",,,,",  // 193
    ",,,,",  // 197
    ",,,,",  // 201
    ",,,,",  // 205
    ",,,,",  // 209
    ",,,,",  // 213
    ",,,,",  // 217
    ",,,,",  // 221
    ",,,,",  // 225
    ",,,,",  // 229
    ",,,,",  // 233
    ",,,,",  // 237
};

// English (20): 18 fields.
constexpr const char* kEnglishChunks[] = {
    ",,s,,",  // 1
    ",,I,you,",  // 5
    "he,we,you,they,",  // 9
    "myself,yourself,himself,ourselves,",  // 13
    "yourselves,themselves,",  // 17
};

// Swedish (21): 18 fields.
constexpr const char* kSwedishChunks[] = {
    ",,,,",  // 1
    ",,jag,du,",  // 5
    "han,vi,ni,de,",  // 9
    "jag,du,han (det),vi,",  // 13
    "ni,de,",  // 17
};

// German (22): 126 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kGermanChunks[] = {
    "e,st,t,en,",  // 1
    "t,en,e,t,",  // 5
    "t,en,t,en,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "ich,du,er,wir,",  // 49
    "ihr,sie;Sie,mich,dich,",  // 53
    "sich,uns,euch,sich,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,",  // 125
};

// Old English (23): 114 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kOldEnglishChunks[] = {
    "e,s(t),e\xFE" ",a\xFE" ",",  // 1
    "a\xFE" ",a\xFE" ",e,st,",  // 5
    "(t),a\xFE" ",a\xFE" ",a\xFE" ",",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,ic,\xFE" "\xFC" ",",  // 101
    "h\xEB" ",w\xEB" ",g\xEB" ",h\xEF" "o,",  // 105
    "ic,\xFE" "\xFC" ",h\xEB" ",w\xEB" ",",  // 109
    "g\xEB" ",h\xEF" "o,",  // 113
};

// Dutch (24): 60 fields (so far only the pronoun rows and a few chunks are filled in).
// Mended: the second row holds the Dutch reflexive pronouns.
constexpr const char* kDutchChunks[] = {
    ",t,t,en,",  // 1
    "en,en,,+,",  // 5
    "+,en,en,en,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "ik,jij,hij,wij,",  // 49
    "jullie,zij,me,je,",  // 53
    "zich,ons,je,zich,",  // 57
};

// Norwegian (bokmål) (25): 78 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kNorwegianBokmalChunks[] = {
    "er,er,er,er,",  // 1
    "er,er,e,e,",  // 5
    "e,e,e,e,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "jeg,du,han,vi,",  // 49
    "dere,de,meg,deg,",  // 53
    "seg,oss,dere,seg,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,",  // 77
};

// Danish (26): 66 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kDanishChunks[] = {
    "er,er,er,er,",  // 1
    "er,er,e,e,",  // 5
    "e,e,e,e,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "jeg,du,han,vi,",  // 49
    "I,de,mig,dig,",  // 53
    "sig,os,jer,sig,",  // 57
    ",,,,",  // 61
    ",,",  // 65
};

// Middle High-German (27): 132 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kMiddleHighGermanChunks[] = {
    ",st,,en,",  // 1
    "et,en,e,est,",  // 5
    "e,en,et,en,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,ich,du,",  // 101
    "\xEB" "r,wir,ir,sie,",  // 105
    "ich,du,\xEB" "r,wir,",  // 109
    "ir,sie,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
};

// Icelandic (28): 144 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kIcelandicChunks[] = {
    ",,,,",  // 1
    ",,\xE9" "g,\xFE" "\xFA" ",",  // 5
    "hann,vi\xF0" ",\xFE" "i\xF0" ",\xFE" "eir,",  // 9
    "\xE9" "g,\xFE" "\xFA" ",hann,vi\xF0" ",",  // 13
    "\xFE" "i\xF0" ",\xFE" "eir,,,",  // 17
    "ur,jum,ji\xF0" ",ja,",  // 21
    ",r\xF0" ",r,jum,",  // 25
    "i\xF0" ",ja,,\xF0" ",",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    ",,,,",  // 137
    ",,,,",  // 141
};

// Welsh (29): 259 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kWelshChunks[] = {
    ",,,,",  // 1
    ",,,1 sg.,",  // 5
    "2 sg.,3 sg.,1 pl.,2 pl.,",  // 9
    "3 pl.,Impers.,m\xE9" ",t\xFA" ",",  // 13
    "s\xE9" ",muid,sibh,siad,",  // 17
    "-,,,,",  // 21
    "%wn,%wch,an(t),%ir,",  // 25
    "%wn,%it,ai,em,",  // 29
    "ech,en(t),%id,ais,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    ",,,,",  // 137
    ",,,,",  // 141
    ",,,,",  // 145
    ",,,,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
    ",,,,",  // 177
    ",,,,",  // 181
    ",,,,",  // 185
    ",,,,",  // 189
    ",,,,",  // 193
    ",,,,",  // 197
    ",,,,",  // 201
    ",,,,",  // 205
    ",,,,",  // 209
    ",,,,",  // 213
    ",,,,",  // 217
    ",,,,",  // 221
    ",,,,",  // 225
    ",,,,",  // 229
    ",,,,",  // 233
    ",,,,",  // 237
    ",,,,",  // 241
    ",,,,",  // 245
    ",,,,",  // 249
    ",,,,",  // 253
    ",,,",  // 257
};

// Irish (30): 196 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kIrishChunks[] = {
    ",,,,",  // 1
    ",,,1 sg.,",  // 5
    "2 sg.,3 sg.,1 pl.,2 pl.,",  // 9
    "3 pl.,Pass.,m\xE9" ",t\xFA" ",",  // 13
    "s\xE9" ",muid,sibh,siad,",  // 17
    "-,,,,",  // 21
    "aimid,ann,ann,tar,",  // 25
    "im,eann,eann,imid,",  // 29
    "eann,eann,tear,im,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    ",,,,",  // 137
    ",,,,",  // 141
    ",,,,",  // 145
    ",,,,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
    ",,,,",  // 177
    ",,,,",  // 181
    ",,,,",  // 185
    ",,,,",  // 189
    ",,,,",  // 193
};

// Afrikaans (67): 60 fields (so far only the pronoun rows and a few chunks are filled in).
// Mended: the second row holds the Afrikaans reflexive pronouns.
constexpr const char* kAfrikaansChunks[] = {
    ",,,,",  // 1
    ",,,,",  // 5
    ",,,,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "ek,jy,hy,ons,",  // 49
    "julle,hulle,my,jou,",  // 53
    "hom,ons,julle,hulle,",  // 57
};

// Faroese (75): 90 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kFaroeseChunks[] = {
    ",,,,",  // 1
    ",,eg,t\xFA" ",",  // 5
    "hann,vit,tit,teir,",  // 9
    "eg,t\xFA" ",hann,vit,",  // 13
    "tit,teir,,,",  // 17
    "ur,a,a,a,",  // 21
    "i,t,,a,",  // 25
    "a,a,i,ir,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,",  // 89
};

// Norwegian (Nynorsk) (77): 78 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kNorwegianNynorskChunks[] = {
    "ar,ar,ar,ar,",  // 1
    "ar,ar,a,a,",  // 5
    "a,a,a,a,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    "eg,du,han,vi,",  // 49
    "de,dei,meg,deg,",  // 53
    "seg,oss,dykk,seg,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,",  // 77
};

// Proto-Norse (83): 176 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kProtoNorseChunks[] = {
    "u,iR,i\xF0" ",?,",  // 1
    "?,um,e\xF0" ",a(n),",  // 5
    "\xE2" ",\xEA" "R,\xEA" ",?,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,,,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    ",,,,",  // 85
    ",,,,",  // 89
    ",,,,",  // 93
    ",,,,",  // 97
    ",,,,",  // 101
    ",,,,",  // 105
    ",,,,",  // 109
    ",,,,",  // 113
    ",,,,",  // 117
    ",,,,",  // 121
    ",,,,",  // 125
    ",,,,",  // 129
    ",,,,",  // 133
    "1 sg.,2 sg.,3 sg.,1 du.,",  // 137
    "2 du.,1 pl.,2 pl.,3 pl.,",  // 141
    "ek(a),\xFE" "u,is,wit,",  // 145
    "jut,w\xEE" "r,jus,eis,",  // 149
    ",,,,",  // 153
    ",,,,",  // 157
    ",,,,",  // 161
    ",,,,",  // 165
    ",,,,",  // 169
    ",,,,",  // 173
};

// Runic Swedish (87): 72 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kRunicSwedishChunks[] = {
    ",,,,",  // 1
    ",,ek,\xFE" "u,",  // 5
    "han,viR,iR,\xFE" "\xE6" "iR,",  // 9
    "(R),R,R,um,",  // 13
    "in,a,,,",  // 17
    ",um,in,u,",  // 21
    "a(R),aR,aR,um,",  // 25
    "in,a,a\xFE" "a,a\xFE" "i(R),",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
    ",,,,",  // 49
    ",,,,",  // 53
    ",,,,",  // 57
    ",,,,",  // 61
    ",,,,",  // 65
    ",,,,",  // 69
};

// Yiddish (96): 36 fields.
constexpr const char* kYiddishChunks[] = {
    "ich,du,er,mir,",  // 1
    "ir,sei,mich,dich,",  // 5
    "sich,sich,eich,sich,",  // 9
    ",st,t,n,",  // 13
    "t,n,,st,",  // 17
    "t,en,t,en,",  // 21
    ",st,+,n,",  // 25
    "+,n,,st,",  // 29
    "*,n,t,n,",  // 33
};

}  // namespace

std::span<const EndingList> GermanicEndingLists() {
  static constexpr EndingList kLists[] = {
      {15, kGothicChunks},
      {17, kOldNorseChunks},
      {18, kOldSwedishChunks},
      {20, kEnglishChunks},
      {21, kSwedishChunks},
      {22, kGermanChunks},
      {23, kOldEnglishChunks},
      {24, kDutchChunks},
      {25, kNorwegianBokmalChunks},
      {26, kDanishChunks},
      {27, kMiddleHighGermanChunks},
      {28, kIcelandicChunks},
      {29, kWelshChunks},
      {30, kIrishChunks},
      {67, kAfrikaansChunks},
      {75, kFaroeseChunks},
      {77, kNorwegianNynorskChunks},
      {83, kProtoNorseChunks},
      {87, kRunicSwedishChunks},
      {96, kYiddishChunks},
  };
  return kLists;
}

}  // namespace tamlor
