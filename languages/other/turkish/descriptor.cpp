// Turkish (language id 31): the language's descriptor.
// Its module does not exist yet: the dispatch row names the routines the module
// will provide, and everything else the engine needs of the language is here.
#include "kernel/language_descriptor.h"
#include "languages/transcriptions.h"

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Turkish (31): 876 fields (so far only the pronoun rows and a few chunks are filled in).
// clang-format off
constexpr const char* kEndings[] = {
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
// clang-format on

// Codes 31 to 244: groups of four tenses, each with its variants.
Text NumberedTense(TVerbRecord rec, int code) {
  GroupedTenseRoutine r = FindGroupedTenseRoutine(rec.LanguageId, "NumberedTense");
  return r ? r(rec, (code - 31) / 4 + 1, (code - 31) % 4 + 1, code) : Text();
}
Text NumberedCode(TVerbRecord rec, int code, const CodeEntry&) { return NumberedTense(rec, code); }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  const int c = P.code;
  const bool refl = P.rec.Reflexive != 0;
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  if (c != 20) fill(refl);
}

}  // namespace

void RegisterTurkish() {
  static const LanguageDescriptor kDescriptor{
      .ids = {31},
      .folder = "other/turkish",
      .unit = "Taiv_tur",
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R("Infinitive"), _, _, _, _},
      .serviceNames = {"NumberedTense"},
      .traits = kLongWords | kFutureKeepsRoutineForms,
      .codes = {CodeOwn(31, &NumberedCode), CodeOwn(32, &NumberedCode)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Turkish,
  };
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages
