// Ending lists of the Finnic, Turkic and the other languages.
// Each list is stored as chunks of four fields, each field followed by a
// comma (the last chunk may hold fewer); chunk c holds slots 4c+1 to 4c+4.
// Texts are Windows-1252, in each language's internal notation.
// clang-format off
#include "kernel/endings_lists.h"

namespace tamlor {
namespace {

// Finnish (10): 36 fields.
constexpr const char* kFinnishChunks[] = {
    "n,t,,mme,",  // 1
    "tte,vat,n,t,",  // 5
    ",mme,tte,v\xE4" "t,",  // 9
    "min\xE4" ",sin\xE4" ",h\xE4" "n,me,",  // 13
    "te,he,1. infinitiivi,2. infinitiivi,",  // 17
    "3. infinitiivi,4. infinitiivi,5. infinitiivi,,",  // 21
    "nen,ssa,sta,an,",  // 25
    "lla,tta,n,sta,",  // 29
    ",,,,",  // 33
};

// Setu (11): 24 fields.
constexpr const char* kSetuChunks[] = {
    ",t,,mi,",  // 1
    "ti,,ma,sa,",  // 5
    "t\xE4" ",mi,ti,naa?,",  // 9
    "ma,sa,t\xE4" ",mi,",  // 13
    "ti,naa?,,t,",  // 17
    ",,t,,",  // 21
};

// Turkish (31): 876 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kTurkishChunks[] = {
    ",,,,",  // 1
    ",,ben,sen,",  // 5
    "o,biz,siz,onlar,",  // 9
    "ben,sen,o,biz,",  // 13
    "siz,onlar,,,",  // 17
    "%r,%rIz,%rsInIz,%rlar,",  // 21
    "%rim,%rsin,%r,%riz,",  // 25
    "%rsiniz,%rler,%yorum,%yorsun,",  // 29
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
    ",,,,",  // 257
    ",,,,",  // 261
    ",,,,",  // 265
    ",,,,",  // 269
    ",,,,",  // 273
    ",,,,",  // 277
    ",,,,",  // 281
    ",,,,",  // 285
    ",,,,",  // 289
    ",,,,",  // 293
    ",,,,",  // 297
    ",,,,",  // 301
    ",,,,",  // 305
    ",,,,",  // 309
    ",,,,",  // 313
    ",,,,",  // 317
    ",,,,",  // 321
    ",,,,",  // 325
    ",,,,",  // 329
    ",,,,",  // 333
    ",,,,",  // 337
    ",,,,",  // 341
    ",,,,",  // 345
    ",,,,",  // 349
    ",,,,",  // 353
    ",,,,",  // 357
    ",,,,",  // 361
    ",,,,",  // 365
    ",,,,",  // 369
    ",,,,",  // 373
    ",,,,",  // 377
    ",,,,",  // 381
    ",,,,",  // 385
    ",,,,",  // 389
    ",,,,",  // 393
    ",,,,",  // 397
    ",,,,",  // 401
    ",,,,",  // 405
    ",,,,",  // 409
    ",,,,",  // 413
    ",,,,",  // 417
    ",,,,",  // 421
    ",,,,",  // 425
    ",,,,",  // 429
    ",,,,",  // 433
    ",,,,",  // 437
    ",,,,",  // 441
    ",,,,",  // 445
    ",,,,",  // 449
    ",,,,",  // 453
    ",,,,",  // 457
    ",,,,",  // 461
    ",,,,",  // 465
    ",,,,",  // 469
    ",,,,",  // 473
    ",,,,",  // 477
    ",,,,",  // 481
    ",,,,",  // 485
    ",,,,",  // 489
    ",,,,",  // 493
    ",,,,",  // 497
    ",,,,",  // 501
    ",,,,",  // 505
    ",,,,",  // 509
    ",,,,",  // 513
    ",,,,",  // 517
    ",,,,",  // 521
    ",,,,",  // 525
    ",,,,",  // 529
    ",,,,",  // 533
    ",,,,",  // 537
    ",,,,",  // 541
    ",,,,",  // 545
    ",,,,",  // 549
    ",,,,",  // 553
    ",,,,",  // 557
    ",,,,",  // 561
    ",,,,",  // 565
    ",,,,",  // 569
    ",,,,",  // 573
    ",,,,",  // 577
    ",,,,",  // 581
    ",,,,",  // 585
    ",,,,",  // 589
    ",,,,",  // 593
    ",,,,",  // 597
    ",,,,",  // 601
    ",,,,",  // 605
    ",,,,",  // 609
    ",,,,",  // 613
    ",,,,",  // 617
    ",,,,",  // 621
    ",,,,",  // 625
    ",,,,",  // 629
    ",,,,",  // 633
    ",,,,",  // 637
    ",,,,",  // 641
    ",,,,",  // 645
    ",,,,",  // 649
    ",,,,",  // 653
    ",,,,",  // 657
    ",,,,",  // 661
    ",,,,",  // 665
    ",,,,",  // 669
    ",,,,",  // 673
    ",,,,",  // 677
    ",,,,",  // 681
    ",,,,",  // 685
    ",,,,",  // 689
    ",,,,",  // 693
    ",,,,",  // 697
    ",,,,",  // 701
    ",,,,",  // 705
    ",,,,",  // 709
    ",,,,",  // 713
    ",,,,",  // 717
    ",,,,",  // 721
    ",,,,",  // 725
    ",,,,",  // 729
    ",,,,",  // 733
    ",,,,",  // 737
    ",,,,",  // 741
    ",,,,",  // 745
    ",,,,",  // 749
    ",,,,",  // 753
    ",,,,",  // 757
    ",,,,",  // 761
    ",,,,",  // 765
    ",,,,",  // 769
    ",,,,",  // 773
    ",,,,",  // 777
    ",,,,",  // 781
    ",,,,",  // 785
    ",,,,",  // 789
    ",,,,",  // 793
    ",,,,",  // 797
    ",,,,",  // 801
    ",,,,",  // 805
    ",,,,",  // 809
    ",,,,",  // 813
    ",,,,",  // 817
    ",,,,",  // 821
    ",,,,",  // 825
    ",,,,",  // 829
    ",,,,",  // 833
    ",,,,",  // 837
    ",,,,",  // 841
    ",,,,",  // 845
    ",,,,",  // 849
    ",,,,",  // 853
    ",,,,",  // 857
    ",,,,",  // 861
    ",,,,",  // 865
    ",,,,",  // 869
    ",,,,",  // 873
};

// Swahili (45): 24 fields.
constexpr const char* kSwahiliChunks[] = {
    ",,,,",  // 1
    ",,(mimi),(wewe),",  // 5
    "(yeye),(sisi),(ninyi),(wao),",  // 9
    "ni,u,a,tu,",  // 13
    "m,wa,a,wa,",  // 17
    "ni,tu,u,m,",  // 21
};

// Jiwarli (46): 90 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kJiwarliChunks[] = {
    ",,,,",  // 1
    ",,laartu,rraartu,",  // 5
    "artu,artu,artu,,",  // 9
    "rninyja,rninyja,nyja,nyja,",  // 13
    "nyja,,,,",  // 17
    "inha,nha,a,,",  // 21
    "lka,rrka,ira,ra,",  // 25
    "ra,,nma,nma,",  // 29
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

// Hindi (47): 18 fields.
constexpr const char* kHindiChunks[] = {
    ",,,,",  // 1
    ",,maiN,tuu,",  // 5
    "vah;yah,ham,tum,ve;ye;aap,",  // 9
    "maiN,tuu,vah;yah,ham,",  // 13
    "tum,ve;ye;aap,",  // 17
};

// Shona (48): 18 fields.
constexpr const char* kShonaChunks[] = {
    ",,,,",  // 1
    ",,Ndi,u,",  // 5
    "a,Ti,mu,va,",  // 9
    "Nda,a,a,Ta,",  // 13
    "ma,va,",  // 17
};

// Urdu (49): 18 fields.
constexpr const char* kUrduChunks[] = {
    ",,,,",  // 1
    ",,maiN,tuu,",  // 5
    "vah;yah,ham,tum,vah;yah,",  // 9
    "maiN,tuu,vah;yah,ham,",  // 13
    "tum,vah;yah,",  // 17
};

// Tamil (50): 24 fields.
constexpr const char* kTamilChunks[] = {
    ",,,,",  // 1
    ",,naa2,nii,",  // 5
    "ava2,naam,niir,avar,",  // 9
    "naa2,nii,ava2,naam,",  // 13
    "niir,avar,een2,aay,",  // 17
    "aan2,oom,iir,aar,",  // 21
};

// Romany (65): 96 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kRomanyChunks[] = {
    "av,as,al,as,",  // 1
    "an,an,av,es,",  // 5
    "el,as,en,en,",  // 9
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
    "1sg,2sg,3sg,1pl,",  // 85
    "2pl,3pl,1sg,2sg,",  // 89
    "3sg,1pl,2pl,3pl,",  // 93
};

// Wolof (69): 24 fields.
constexpr const char* kWolofChunks[] = {
    ",,,,",  // 1
    ",,dama,danga,",  // 5
    "dafa,da\xF1" "u,dangeen,de\xF1" "u,",  // 9
    "naa,nga,na,na\xF1" "u,",  // 13
    "ngeen,na\xF1" "u,a,wa,",  // 17
    "ni,tu,u,m,",  // 21
};

// Tagalog (76): 12 fields.
constexpr const char* kTagalogChunks[] = {
    "ak\xF3" ",ik\xE1" "w,siy\xE1" ",kam\xED" ",",  // 1
    "kay\xF3" ",sil\xE1" ",ak\xF3" ",ik\xE1" "w,",  // 5
    "siy\xE1" ",kam\xED" ",kay\xF3" ",sil\xE1" ",",  // 9
};

// Etruscan (91): 78 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kEtruscanChunks[] = {
    ",,,,",  // 1
    ",,Present,Preterite,",  // 5
    "Future,,,,",  // 9
    "Present,Obligation,Preterite,Contemporary,",  // 13
    "Verbal noun,,,,",  // 17
    ",,,,",  // 21
    "ti,ti,ti,ti,",  // 25
    "ti,ti,th,th,",  // 29
    "th,th,th,th,",  // 33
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
    ",,",  // 77
};

// Proto-Indo-European (97): 78 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kProtoIndoEuropeanChunks[] = {
    ",,,,",  // 1
    ",,1 Sg.,2 Sg.,",  // 5
    "3 Sg.,1 Pl.,2 Pl.,3 Pl.,",  // 9
    ",,,,",  // 13
    ",,,,",  // 17
    "ti,m\xE9" "s,th1\xE9" ",\xE9" "nti,",  // 21
    "m,s,t,m\xE9" ",",  // 25
    "t\xE9" ",(e)nt,mh2,sth2\xF3" ",",  // 29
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
    ",,",  // 77
};

// Hausa (99): 28 fields.
constexpr const char* kHausaChunks[] = {
    ",,,,",  // 1
    ",,,1.Sg.,",  // 5
    "2.Sg.m;2.Sg.f,3.Sg.m;3.Sg.f,1.Pl.,2.Pl.,",  // 9
    "3.Pl.,Indef.,naa,kaa;kin,",  // 13
    "yaa;taa,mun,kun,sun,",  // 17
    "an,a,wa,ni,",  // 21
    "tu,u,m,,",  // 25
};

// Albanian (103): 228 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kAlbanianChunks[] = {
    ",,,,",  // 1
    ",,un\xEB" ",ti,",  // 5
    "ai,ne,ju,ata,",  // 9
    "oj,on,on,ojm\xEB" ",",  // 13
    "oni,ojn\xEB" ",,,",  // 17
    "onte,onim,onit,onin,",  // 21
    "ova,ove,oi,+uam,",  // 25
    "+uat,+uan,oj,osh,",  // 29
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
};

// Lingala (108): 18 fields.
constexpr const char* kLingalaChunks[] = {
    ",,,,",  // 1
    ",,ng\xE1" "\xED" ",\xD6" ",",  // 5
    "y\xE9" ",b\xED" "s\xF3" ",b\xED" "n\xF3" ",bang\xF3" ",",  // 9
    "na,o,a,to,",  // 13
    "bo,ba,",  // 17
};

// Hittite (110): 48 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kHittiteChunks[] = {
    ",,,,",  // 1
    ",,uk,zik,",  // 5
    "Sas,u(\xEB" "S,Su(m\xEB" "S,S\xEB" ",",  // 9
    "mi,Si,zi,u(eni,",  // 13
    "teni,anzi,,,",  // 17
    "ta,uen,ten,ir,",  // 21
    "allu,,du,,",  // 25
    "ten,andu,h)ah)ari,ta,",  // 29
    ",,,,",  // 33
    ",,,,",  // 37
    ",,,,",  // 41
    ",,,,",  // 45
};

// Mongolian (Khalkha) (120): 48 fields (so far only the pronoun rows and a few chunks are filled in).
constexpr const char* kMongolianKhalkhaChunks[] = {
    ",,,,",  // 1
    ",,bi,chi,",  // 5
    "t\xEB" "re,bida,ta,t\xEB" "d\xEB" ",",  // 9
    kHittiteChunks[3],  // shared with Hittite
    kHittiteChunks[4],  // shared with Hittite
    kHittiteChunks[5],  // shared with Hittite
    kHittiteChunks[6],  // shared with Hittite
    kHittiteChunks[7],  // shared with Hittite
    kHittiteChunks[8],  // shared with Hittite
    kHittiteChunks[9],  // shared with Hittite
    kHittiteChunks[10],  // shared with Hittite
    kHittiteChunks[11],  // shared with Hittite
};

}  // namespace

// Hands out the table that ties each language id to its chunk array. Slot numbers are not stored:
// slot s is field (s - 1) % 4 of chunk (s - 1) / 4, both counted from 0. Swahili slot 14 gives 13
// / 4 = 3 and 13 % 4 = 1, the second field of "ni,u,a,tu,", which is "u". An unused chunk in the
// middle of a list therefore has to stay as ",,,,". Without one of the blank chunks before
// Romany's "1sg", that field would move from slot 85 to 81 and every later field would shift with
// it.
std::span<const EndingList> OtherEndingLists() {
  // Each entry's span takes its length from the array, so a chunk added at the end needs no count
  // changed here. Mongolian reuses Hittite's chunk pointers 3 to 11, so an edit to Hittite slots
  // 13 to 48 changes Mongolian too: slot 13 reads "mi" for both. A comma cannot be part of a
  // field, since it ends one; alternatives are joined by ";", as in "kaa;kin". Literals are broken
  // after a hex escape because the escape takes in every hex digit that follows: "t\xEB" "d\xEB"
  // written as one literal would read \xEBd as a single escape.
  static constexpr EndingList kLists[] = {
      {10, kFinnishChunks},
      {11, kSetuChunks},
      {31, kTurkishChunks},
      {45, kSwahiliChunks},
      {46, kJiwarliChunks},
      {47, kHindiChunks},
      {48, kShonaChunks},
      {49, kUrduChunks},
      {50, kTamilChunks},
      {65, kRomanyChunks},
      {69, kWolofChunks},
      {76, kTagalogChunks},
      {91, kEtruscanChunks},
      {97, kProtoIndoEuropeanChunks},
      {99, kHausaChunks},
      {103, kAlbanianChunks},
      {108, kLingalaChunks},
      {110, kHittiteChunks},
      {120, kMongolianKhalkhaChunks},
  };
  // The span owns nothing: it points at kLists, whose entries point at the chunk arrays above. The
  // static storage of kLists keeps the result valid after the return and for the rest of the
  // program; with a plain local array it would dangle. Everything here is constant-initialized, so
  // the function may also be called while other source files are still setting up their globals.
  // Repeated calls return the same table, with the entries in ascending id order. Nothing here
  // checks for a repeated id, so a new language needs one that is not yet in use.
  return kLists;
}

}  // namespace tamlor
