// Turkish (language id 31): the language's descriptor.
#include <utility>

#include "kernel/language_descriptor.h"
#include "kernel/language_registry.h"
#include "kernel/language_rows.h"
#include "kernel/pronoun_column.h"
#include "kernel/tense_codes.h"
#include "languages/other/turkish/taiv_tur.h"
#include "languages/transcriptions.h"
#include "languages/typing_tables.h"

namespace tamlor::C_tur {
// The rule table (c_tur.cpp): the rule string of each model number.
Text GetRule(int Model);
}  // namespace tamlor::C_tur

namespace tamlor::languages {
namespace {

// The ending list: chunk c holds slots 4c+1 to 4c+4, each field followed by a
// comma; the pronoun rows are fields of it.
// Turkish (31): 876 fields. Slots 19 to 180 hold an older set of templates
// that nothing reads; slots 181 to 876 hold the templates of the tense codes
// 31 to 146, six persons each (see taiv_tur.h for their placeholders).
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
    "{v-}2r3m,2rs3n,2r,2r3z,",  // 181
    "2rs3n3z,2rl1r,{v-}2r m3y3m?,2r m3s3n?,",  // 185
    "2r m3?,2r m3y3z?,2r m3s3n3z?,2rl1r m{i}?,",  // 189
    "m1m,m1zs{i}n,m1z,m1y{i}z,",  // 193
    "m1zs{i}n{i}z,m1zl1r,m1z m{i}y{i}m?,m1z m{i}s{i}n?,",  // 197
    "m1z m{i}?,m1z m{i}y{i}z?,m1z m{i}s{i}n{i}z?,m1zl1r m{i}?,",  // 201
    "{v-}3yorum,3yorsun,3yor,3yoruz,",  // 205
    "3yorsunuz,3yorlar,{v-}3yor muyum?,3yor musun?,",  // 209
    "3yor mu?,3yor muyuz?,3yor musunuz?,3yorlar mI?,",  // 213
    "m3yorum,m3yorsun,m3yor,m3yoruz,",  // 217
    "m3yorsunuz,m3yorlar,m3yor muyum?,m3yor musun?,",  // 221
    "m3yor mu?,m3yor muyuz?,m3yor musunuz?,m3yorlar mI?,",  // 225
    "{d}3m,{d}3n,{d}3,{d}3k,",  // 229
    "{d}3n3z,{d}3l1r,{d}3m m3?,{d}3n m3?,",  // 233
    "{d}3 m3?,{d}3k m3?,{d}3n3z m3?,{d}3l1r m{i}?,",  // 237
    "m1d{i}m,m1d{i}n,m1d{i},m1d{i}k,",  // 241
    "m1d{i}n{i}z,m1d{i}l1r,m1d{i}m m{i}?,m1d{i}n m{i}?,",  // 245
    "m1d{i} m{i}?,m1d{i}k m{i}?,m1d{i}n{i}z m{i}?,m1d{i}l1r m{i}?,",  // 249
    "{vy}1c1G{i}m,1c1ks{i}n,1c1k,1c1G{i}z,",  // 253
    "1c1ks{i}n{i}z,1c1kl1r,{vy}1c1k m{i}y{i}m?,1c1k m{i}s{i}n?,",  // 257
    "1c1k m{i}?,1c1k m{i}y{i}z?,1c1k m{i}s{i}n{i}z?,1c1kl1r m{i}?,",  // 261
    "m1y1c1G{i}m,m1y1c1ks{i}n,m1y1c1k,m1y1c1G{i}z,",  // 265
    "m1y1c1ks{i}n{i}z,m1y1c1kl1r,m1y1c1k m{i}y{i}m?,m1y1c1k m{i}s{i}n?,",  // 269
    "m1y1c1k m{i}?,m1y1c1k m{i}y{i}z?,m1y1c1k m{i}s{i}n{i}z?,m1y1c1kl1r m{i}?,",  // 273
    "s1m,s1n,s1,s1k,",  // 277
    "s1n{i}z,s1l1r,s1m m{i}?,s1n m{i}?,",  // 281
    "s1 m{i}?,s1k m{i}?,s1n{i}z m{i}?,s1l1r m{i}?,",  // 285
    "m1s1m,m1s1n,m1s1,m1s1k,",  // 289
    "m1s1n{i}z,m1s1l1r,m1s1m m{i}?,m1s1n m{i}?,",  // 293
    "m1s1 m{i}?,m1s1k m{i}?,m1s1n{i}z m{i}?,m1s1l1r m{i}?,",  // 297
    ",,s3n,,",  // 301
    "3n(3z),s3nl1r,,,",  // 305
    "s3n m3?,,,s3nl1r m{i}?,",  // 309
    ",m1,m1s{i}n,,",  // 313
    "m1y{i}n({i}z),m1s{i}nl1r,,,",  // 317
    "m1s{i}n m{i}?,,,m1s{i}nl1r m{i}?,",  // 321
    ",,,,",  // 325
    ",,,,",  // 329
    ",,,,",  // 333
    ",,,,",  // 337
    ",,,,",  // 341
    ",,,,",  // 345
    "m1l{i}y{i}m,m1l{i}s{i}n,m1l{i}(d{i}r),m1l{i}y{i}z,",  // 349
    "m1l{i}s{i}n{i}z,m1l{i}(d{i}r)l1r,m1l{i} m{i}y{i}m?,m1l{i} m{i}s{i}n?,",  // 353
    "m1l{i} m{i}?,m1l{i} m{i}y{i}z?,m1l{i} m{i}s{i}n{i}z?,m1l{i}l1r m{i}?,",  // 357
    "m1m1l{i}y{i}m,m1m1l{i}s{i}n,m1m1l{i}(d{i}r),m1m1l{i}y{i}z,",  // 361
    "m1m1l{i}s{i}n{i}z,m1m1l{i}(d{i}r)l1r,m1m1l{i} m{i}y{i}m?,m1m1l{i} m{i}s{i}n?,",  // 365
    "m1m1l{i} m{i}?,m1m1l{i} m{i}y{i}z?,m1m1l{i} m{i}s{i}n{i}z?,m1m1l{i}l1r m{i}?,",  // 369
    "{vy}1y{i}m,1s{i}n,1,1l{i}m,",  // 373
    "1s{i}n{i}z,1l1r,{vy}1y{i}m m{i}?,1s{i}n m{i}?,",  // 377
    "1 m{i}?,1l{i}m m{i}?,1s{i}n{i}z m{i}?,1l1r m{i}?,",  // 381
    "m1y1y{i}m,m1y1s{i}n,m1y1,m1y1l{i}m,",  // 385
    "m1y1s{i}n{i}z,m1y1l1r,m1y1y{i}m m{i}?,m1y1s{i}n m{i}?,",  // 389
    "m1y1 m{i}?,m1y1l{i}m m{i}?,m1y1s{i}n{i}z m{i}?,m1y1l1r m{i}?,",  // 393
    "{v-}3yormuSum,3yormuSsun,3yormuS,3yormuSuz,",  // 397
    "3yormuSsunuz,3yor(muSlar;-larmIS),{v-}3yor muymuSum?,3yor muymuSsun?,",  // 401
    "3yor muymuS?,3yor muymuSuz?,3yor muymuSsunuz?,3yor(lar mIymIS;- muymuSlar)?,",  // 405
    "m3yormuSum,m3yormuSsun,m3yormuS,m3yormuSuz,",  // 409
    "m3yormuSsunuz,m3yor(muSlar;-larmIS),m3yor muymuSum?,m3yor muymuSsun?,",  // 413
    "m3yor muymuS?,m3yor muymuSuz?,m3yor muymuSsunuz?,m3yor(lar mIymIS;- muymuSlar)?,",  // 417
    "{v-}3yorsam,3yorsan,3yorsa,3yorsak,",  // 421
    "3yorsanIz,3yor(salar;-larsa),{v-}3yor muysam?,3yor muysan?,",  // 425
    "3yor muysa?,3yor muysak?,3yor muysanIz?,3yor(lar mIysa;- muysalar)?,",  // 429
    "m3yorsam,m3yorsan,m3yorsa,m3yorsak,",  // 433
    "m3yorsanIz,m3yor(salar;-larsa),m3yor muysam?,m3yor muysan?,",  // 437
    "m3yor muysa?,m3yor muysak?,m3yor muysanIz?,m3yor(lar mIysa;- muysalar)?,",  // 441
    "m3S3m,m3Ss3n,m3S,m3S3z,",  // 445
    "m3Ss3n3z,m3Sl1r,m3S m3y3m?,m3S m3s3n?,",  // 449
    "m3S m3?,m3S m3y3z?,m3S m3s3n3z?,m3Sl1r m{i}?,",  // 453
    "m1m{i}S{i}m,m1m{i}Ss{i}n,m1m{i}S,m1m{i}S{i}z,",  // 457
    "m1m{i}Ss{i}n{i}z,m1m{i}Sl1r,m1m{i}S m{i}y{i}m?,m1m{i}S m{i}s{i}n?,",  // 461
    "m1m{i}S m{i}?,m1m{i}S m{i}y{i}z?,m1m{i}S m{i}s{i}n{i}z?,m1m{i}Sl1r m{i}?,",  // 465
    "{v-}2rs1m,2rs1n,2rs1,2rs1k,",  // 469
    "2rs1n{i}z,2r(s1l1r;-l1rs1),{v-}2r m3ys1m?,2r m3ys1n?,",  // 473
    "2r m3ys1?,2r m3ys1k?,2r m3ys1n{i}z?,2r(l1r m{i}ys1;- m3ys1l1r)?,",  // 477
    "m1zs1m,m1zs1n,m1zs1,m1zs1k,",  // 481
    "m1zs1n{i}z,m1z(s1l1r;-l1rs1),m1z m{i}ys1m?,m1z m{i}ys1n?,",  // 485
    "m1z m{i}ys1?,m1z m{i}ys1k?,m1z m{i}ys1n{i}z?,m1z(l1r m{i}ys1;- m{i}ys1l1r)?,",  // 489
    "{v-}3yordum,3yordun,3yordu,3yorduk,",  // 493
    "3yordunuz,3yor(dular;-lardI),{v-}3yor muydum?,3yor muydun?,",  // 497
    "3yor muydu?,3yor muyduk?,3yor muydunuz?,3yor(lar mIydI;- muydular)?,",  // 501
    "m3yordum,m3yordun,m3yordu,m3yorduk,",  // 505
    "m3yordunuz,m3yor(dular;-lardI),m3yor muydum?,m3yor muydun?,",  // 509
    "m3yor muydu?,m3yor muyduk?,m3yor muydunuz?,m3yor(lar mIydI;- muydular)?,",  // 513
    "{d}3ys1m,{d}3ys1n,{d}3ys1,{d}3ys1k,",  // 517
    "{d}3ys1n{i}z,{d}3(ys1l1r;-l1rs1),{d}3 m3ys1m?,{d}3 m3ys1n?,",  // 521
    "{d}3 m3ys1?,{d}3 m3ys1k?,{d}3 m3ys1n{i}z?,{d}3(l1r m{i}ys1;- m3ys1l1r)?,",  // 525
    "m1d{i}ys1m,m1d{i}ys1n,m1d{i}ys1,m1d{i}ys1k,",  // 529
    "m1d{i}ys1n{i}z,m1d{i}(ys1l1r;-l1rs1),m1d{i} m{i}ys1m?,m1d{i} m{i}ys1n?,",  // 533
    "m1d{i} m{i}ys1?,m1d{i} m{i}ys1k?,m1d{i} m{i}ys1n{i}z?,m1d{i}(l1r m{i}ys1;- m{i}ys1l1r)?,",  // 537
    "m3St3m,m3St3n,m3St3,m3St3k,",  // 541
    "m3St3n3z,m3S(t3l1r;-l1rd{i}),m3S m3yd3m?,m3S m3yd3n?,",  // 545
    "m3S m3yd3?,m3S m3yd3k?,m3S m3yd3n3z?,m3S(l1r m{i}yd{i};- m3yd3l1r)?,",  // 549
    "m1m{i}St{i}m,m1m{i}St{i}n,m1m{i}St{i},m1m{i}St{i}k,",  // 553
    "m1m{i}St{i}n{i}z,m1m{i}S(t{i}l1r;-l1rd{i}),m1m{i}S m{i}yd{i}m?,m1m{i}S m{i}yd{i}n?,",  // 557
    "m1m{i}S m{i}yd{i}?,m1m{i}S m{i}yd{i}k?,m1m{i}S m{i}yd{i}n{i}z?,m1m{i}S(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 561
    "m3Sm3S3m,m3Sm3Ss3n,m3Sm3S,m3Sm3S3z,",  // 565
    "m3Sm3Ss3n3z,m3S(m3Sl1r;-l1rm{i}S),m3S m3ym3S3m?,m3S m3ym3Ss3n?,",  // 569
    "m3S m3ym3S?,m3S m3ym3S3z?,m3S m3ym3Ss3n3z?,m3S(l1r m{i}ym{i}S;- m3ym3Sl1r)?,",  // 573
    "m1m{i}Sm{i}S{i}m,m1m{i}Sm{i}Ss{i}n,m1m{i}Sm{i}S,m1m{i}Sm{i}S{i}z,",  // 577
    "m1m{i}Sm{i}Ss{i}n{i}z,m1m{i}S(m{i}Sl1r;-l1rm{i}S),m1m{i}S m{i}ym{i}S{i}m?,m1m{i}S m{i}ym{i}Ss{i}n?,",  // 581
    "m1m{i}S m{i}ym{i}S?,m1m{i}S m{i}ym{i}S{i}z?,m1m{i}S m{i}ym{i}Ss{i}n{i}z?,m1m{i}S(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 585
    "m3Ss1m,m3Ss1n,m3Ss1,m3Ss1k,",  // 589
    "m3Ss1n{i}z,m3S(s1l1r;-l1rs1),m3S m3ys1m?,m3S m3ys1n?,",  // 593
    "m3S m3ys1?,m3S m3ys1k?,m3S m3ys1n{i}z?,m3S(l1r m{i}ys1;- m3ys1l1r)?,",  // 597
    "m1m{i}Ss1m,m1m{i}Ss1n,m1m{i}Ss1,m1m{i}Ss1k,",  // 601
    "m1m{i}Ss1n{i}z,m1m{i}S(s1l1r;-l1rs1),m1m{i}S m{i}ys1m?,m1m{i}S m{i}ys1n?,",  // 605
    "m1m{i}S m{i}ys1?,m1m{i}S m{i}ys1k?,m1m{i}S m{i}ys1n{i}z?,m1m{i}S(l1r m{i}ys1;- m{i}ys1l1r)?,",  // 609
    "m3S olacaGIm,m3S olacaksIn,m3S olacak,m3S olacaGIz,",  // 613
    "m3S olacaksInIz,m3S olacaklar,m3S olacak mIyIm?,m3S olacak mIsIn?,",  // 617
    "m3S olacak mI?,m3S olacak mIyIz?,m3S olacak mIsInIz?,m3S olacaklar mI?,",  // 621
    "m1m{i}S olacaGIm,m1m{i}S olacaksIn,m1m{i}S olacak,m1m{i}S olacaGIz,",  // 625
    "m1m{i}S olacaksInIz,m1m{i}S olacaklar,m1m{i}S olacak mIyIm?,m1m{i}S olacak mIsIn?,",  // 629
    "m1m{i}S olacak mI?,m1m{i}S olacak mIyIz?,m1m{i}S olacak mIsInIz?,m1m{i}S olacaklar mI?,",  // 633
    "{vy}1c1kt{i}m,1c1kt{i}n,1c1kt{i},1c1kt{i}k,",  // 637
    "1c1kt{i}n{i}z,1c1k(t{i}l1r;-l1rd{i}),{vy}1c1k m{i}yd{i}m?,1c1k m{i}yd{i}n?,",  // 641
    "1c1k m{i}yd{i}?,1c1k m{i}yd{i}k?,1c1k m{i}yd{i}n{i}z?,1c1k(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 645
    "m1y1c1kt{i}m,m1y1c1kt{i}n,m1y1c1kt{i},m1y1c1kt{i}k,",  // 649
    "m1y1c1kt{i}n{i}z,m1y1c1k(t{i}l1r;-l1rd{i}),m1y1c1k m{i}yd{i}m?,m1y1c1k m{i}yd{i}n?,",  // 653
    "m1y1c1k m{i}yd{i}?,m1y1c1k m{i}yd{i}k?,m1y1c1k m{i}yd{i}n{i}z?,m1y1c1k(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 657
    "{vy}1c1km{i}S{i}m,1c1km{i}Ss{i}n,1c1km{i}S,1c1km{i}S{i}z,",  // 661
    "1c1km{i}Ss{i}n{i}z,1c1k(m{i}Sl1r;-l1rm{i}S),{vy}1c1k m{i}ym{i}S{i}m?,1c1k m{i}ym{i}Ss{i}n?,",  // 665
    "1c1k m{i}ym{i}S?,1c1k m{i}ym{i}S{i}z?,1c1k m{i}ym{i}Ss{i}n{i}z?,1c1k(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 669
    "m1y1c1km{i}S{i}m,m1y1c1km{i}Ss{i}n,m1y1c1km{i}S,m1y1c1km{i}S{i}z,",  // 673
    "m1y1c1km{i}Ss{i}n{i}z,m1y1c1k(m{i}Sl1r;-l1rm{i}S),m1y1c1k m{i}ym{i}S{i}m?,m1y1c1k m{i}ym{i}Ss{i}n?,",  // 677
    "m1y1c1k m{i}ym{i}S?,m1y1c1k m{i}ym{i}S{i}z?,m1y1c1k m{i}ym{i}Ss{i}n{i}z?,m1y1c1k(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 681
    "{vy}1c1ks1m,1c1ks1n,1c1ks1,1c1ks1k,",  // 685
    "1c1ks1n{i}z,1c1k(s1l1r;-l1rs1),{vy}1c1k m{i}ys1m?,1c1k m{i}ys1n?,",  // 689
    "1c1k m{i}ys1?,1c1k m{i}ys1k?,1c1k m{i}ys1n{i}z?,1c1k(l1r m{i}ys1;- m{i}ys1l1r)?,",  // 693
    "m1y1c1ks1m,m1y1c1ks1n,m1y1c1ks1,m1y1c1ks1k,",  // 697
    "m1y1c1ks1n{i}z,m1y1c1k(s1l1r;-l1rs1),m1y1c1k m{i}ys1m?,m1y1c1k m{i}ys1n?,",  // 701
    "m1y1c1k m{i}ys1?,m1y1c1k m{i}ys1k?,m1y1c1k m{i}ys1n{i}z?,m1y1c1k(l1r m{i}ys1;- m{i}ys1l1r)?,",  // 705
    "m1l{i}yd{i}m,m1l{i}yd{i}n,m1l{i}yd{i},m1l{i}yd{i}k,",  // 709
    "m1l{i}yd{i}n{i}z,m1l{i}(yd{i}l1r;-l1rd{i}),m1l{i} m{i}yd{i}m?,m1l{i} m{i}yd{i}n?,",  // 713
    "m1l{i} m{i}yd{i}?,m1l{i} m{i}yd{i}k?,m1l{i} m{i}yd{i}n{i}z?,m1l{i}(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 717
    "m1m1l{i}yd{i}m,m1m1l{i}yd{i}n,m1m1l{i}yd{i},m1m1l{i}yd{i}k,",  // 721
    "m1m1l{i}yd{i}n{i}z,m1m1l{i}(yd{i}l1r;-l1rd{i}),m1m1l{i} m{i}yd{i}m?,m1m1l{i} m{i}yd{i}n?,",  // 725
    "m1m1l{i} m{i}yd{i}?,m1m1l{i} m{i}yd{i}k?,m1m1l{i} m{i}yd{i}n{i}z?,m1m1l{i}(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 729
    "m1l{i}ym{i}S{i}m,m1l{i}ym{i}Ss{i}n,m1l{i}ym{i}S,m1l{i}ym{i}S{i}z,",  // 733
    "m1l{i}ym{i}Ss{i}n{i}z,m1l{i}(ym{i}Sl1r;-l1rm{i}S),m1l{i} m{i}ym{i}S{i}m?,m1l{i} m{i}ym{i}Ss{i}n?,",  // 737
    "m1l{i} m{i}ym{i}S?,m1l{i} m{i}ym{i}S{i}z?,m1l{i} m{i}ym{i}Ss{i}n{i}z?,m1l{i}(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 741
    "m1m1l{i}ym{i}S{i}m,m1m1l{i}ym{i}Ss{i}n,m1m1l{i}ym{i}S,m1m1l{i}ym{i}S{i}z,",  // 745
    "m1m1l{i}ym{i}Ss{i}n{i}z,m1m1l{i}(ym{i}Sl1r;-l1rm{i}S),m1m1l{i} m{i}ym{i}S{i}m?,m1m1l{i} m{i}ym{i}Ss{i}n?,",  // 749
    "m1m1l{i} m{i}ym{i}S?,m1m1l{i} m{i}ym{i}S{i}z?,m1m1l{i} m{i}ym{i}Ss{i}n{i}z?,m1m1l{i}(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 753
    ",,,,",  // 757
    ",,,,",  // 761
    ",,,,",  // 765
    ",,,,",  // 769
    ",,,,",  // 773
    ",,,,",  // 777
    "s1yd{i}m,s1yd{i}n,s1yd{i},s1yd{i}k,",  // 781
    "s1yd{i}n{i}z,s1(yd{i}l1r;-l1rd{i}),s1 m{i}yd{i}m?,s1 m{i}yd{i}n?,",  // 785
    "s1 m{i}yd{i}?,s1 m{i}yd{i}k?,s1 m{i}yd{i}n{i}z?,s1(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 789
    "m1s1yd{i}m,m1s1yd{i}n,m1s1yd{i},m1s1yd{i}k,",  // 793
    "m1s1yd{i}n{i}z,m1s1(yd{i}l1r;-l1rd{i}),m1s1 m{i}yd{i}m?,m1s1 m{i}yd{i}n?,",  // 797
    "m1s1 m{i}yd{i}?,m1s1 m{i}yd{i}k?,m1s1 m{i}yd{i}n{i}z?,m1s1(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 801
    "s1ym{i}S{i}m,s1ym{i}Ss{i}n,s1ym{i}S,s1ym{i}S{i}z,",  // 805
    "s1ym{i}Ss{i}n{i}z,s1(ym{i}Sl1r;-l1rm{i}S),s1 m{i}ym{i}S{i}m?,s1 m{i}ym{i}Ss{i}n?,",  // 809
    "s1 m{i}ym{i}S?,s1 m{i}ym{i}S{i}z?,s1 m{i}ym{i}Ss{i}n{i}z?,s1(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 813
    "m1s1ym{i}S{i}m,m1s1ym{i}Ss{i}n,m1s1ym{i}S,m1s1ym{i}S{i}z,",  // 817
    "m1s1ym{i}Ss{i}n{i}z,m1s1(ym{i}Sl1r;-l1rm{i}S),m1s1 m{i}ym{i}S{i}m?,m1s1 m{i}ym{i}Ss{i}n?,",  // 821
    "m1s1 m{i}ym{i}S?,m1s1 m{i}ym{i}S{i}z?,m1s1 m{i}ym{i}Ss{i}n{i}z?,m1s1(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 825
    "{vy}1yd{i}m,1yd{i}n,1yd{i},1yd{i}k,",  // 829
    "1yd{i}n{i}z,1(yd{i}l1r;-l1rd{i}),{vy}1 m{i}yd{i}m?,1 m{i}yd{i}n?,",  // 833
    "1 m{i}yd{i}?,1 m{i}yd{i}k?,1 m{i}yd{i}n{i}z?,1(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 837
    "m1y1yd{i}m,m1y1yd{i}n,m1y1yd{i},m1y1yd{i}k,",  // 841
    "m1y1yd{i}n{i}z,m1y1(yd{i}l1r;-l1rd{i}),m1y1 m{i}yd{i}m?,m1y1 m{i}yd{i}n?,",  // 845
    "m1y1 m{i}yd{i}?,m1y1 m{i}yd{i}k?,m1y1 m{i}yd{i}n{i}z?,m1y1(l1r m{i}yd{i};- m{i}yd{i}l1r)?,",  // 849
    "{vy}1ym{i}S{i}m,1ym{i}Ss{i}n,1ym{i}S,1ym{i}S{i}z,",  // 853
    "1ym{i}Ss{i}n{i}z,1(ym{i}Sl1r;-l1rm{i}S),{vy}1 m{i}ym{i}S{i}m?,1 m{i}ym{i}Ss{i}n?,",  // 857
    "1 m{i}ym{i}S?,1 m{i}ym{i}S{i}z?,1 m{i}ym{i}Ss{i}n{i}z?,1(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 861
    "m1y1ym{i}S{i}m,m1y1ym{i}Ss{i}n,m1y1ym{i}S,m1y1ym{i}S{i}z,",  // 865
    "m1y1ym{i}Ss{i}n{i}z,m1y1(ym{i}Sl1r;-l1rm{i}S),m1y1 m{i}ym{i}S{i}m?,m1y1 m{i}ym{i}Ss{i}n?,",  // 869
    "m1y1 m{i}ym{i}S?,m1y1 m{i}ym{i}S{i}z?,m1y1 m{i}ym{i}Ss{i}n{i}z?,m1y1(l1r m{i}ym{i}S;- m{i}ym{i}Sl1r)?,",  // 873
};
// clang-format on

// Codes 31 to 244: groups of four tenses, each with its variants.
Text NumberedTense(TVerbRecord rec, int code) {
  // Group and variant both count from 1, four codes to a group: code 41 gives 10 / 4 + 1 = 3 and
  // 10 % 4 + 1 = 3. The group must not start at 0, because the callee builds a rule item's name
  // from it ("3a"), and "0a" is already the stem change before a vowel. Codes 51 to 54 all give
  // group 6, which selects the imperative's "6y" item. The raw code is passed as well, since the
  // template slots come from it: 6 * code - 5 to 6 * code, here 241 to 246. A code below 31 yields
  // empty text.
  return Taiv_tur::NumberedTense(std::move(rec), (code - 31) / 4 + 1, (code - 31) % 4 + 1, code);
}
// Adapter with the signature that the descriptor's code list takes; the entry itself is ignored,
// as the code number is enough to find the templates. Codes 31 and 32 are bound to it and end in
// the same function as the general numberedTense hook, so a change there reaches both routes. With
// stem yap and model 10 (pattern "aaI"), code 31 reads slot 181, "{v-}2r3m", and gives yaparIm:
// the "3" after the "2" becomes the high vowel of the aorist's a. Code 32 reads slot 187 and gives
// the question, yapar mIyIm?.
Text NumberedCode(TVerbRecord rec, int code, const CodeEntry&) { return NumberedTense(rec, code); }

// The language's changes to the pronoun column.
void AdjustPronouns(PronounColumn& P) {
  // Two facts settle the pronoun column: which code is being shown and whether the verb is
  // reflexive. The verb's model, stem and rule play no part, so listed and guessed verbs are
  // treated alike.
  const int c = P.code;
  // Any nonzero value counts as reflexive. Taiv_tur::AnalyseVerb resets the field to 0 and does
  // not look for a reflexive verb itself, so a record that comes straight from it gives false
  // here, and a true value has to be set after the analysis.
  const bool refl = P.rec.Reflexive != 0;
  // The column is captured by reference, so Fill changes the caller's column and not a copy; the
  // lambda must therefore not outlive this call. The default bound of 6 matches the six persons
  // that each numbered code has in the ending list, which keeps pronouns and forms in step. An
  // imperative needs the same bound: its forms for persons 1 and 4 are blank, but they still hold
  // their places between the slashes.
  auto fill = [&P](bool set, int to = 6) { P.Fill(set, to); };
  // The infinitive is left out because it is one form without persons: Infinitive returns a single
  // text such as yapmak/, with no six rows for pronouns to stand beside. For any other code Fill
  // runs whether or not the verb is reflexive, and the flag is passed on as its argument. Turning
  // this into a call for reflexive verbs alone would leave the column of a plain verb untouched,
  // which is not the same as filling it with false.
  if (c != tense::kInfinitive) fill(refl);
}

}  // namespace

// Ties the Turkish routines, rule table and endings together under language id 31. The analysis
// has to come before the tenses: NumberedTense returns nothing for Model 0 and expects a stem
// already cut of its -mak or -mek. If okumak is not listed, its stem-final u gives model 23 and
// the pattern "auu". Code 35 then reads "{v-}3yorum", drops the u, takes the high vowel from the o
// that is left, and gives ok+uyorum, where the plus marks the changed stem. The using declaration
// lets TAMLOR_ROUTINE take the bare name Infinitive.
void RegisterTurkish() {
  using Taiv_tur::Infinitive;
  // Static storage builds the descriptor once, on the first call, and keeps its address valid
  // after the function returns. Designated initializers must stay in the order in which the struct
  // declares its members. Several fields depend on each other: the numbers in the layout are tense
  // codes, four to an entry, and must have templates in kEndings, so 55 to 58 and 127 to 130,
  // whose slots are blank, are not in it. Blank fields in kEndings cannot be removed, because
  // slots are found by position. With pronounBase 6, persons 1 to 6 fall on slots 7 to 12, ben to
  // onlar.
  static const LanguageDescriptor kDescriptor{
      .ids = {31},
      .folder = "other/turkish",
      .unit = "Taiv_tur",
      .name = "Turkish",
      .silCode = "TUR",
      .unitCode = "tur",
      .family = "Altaic, Turkic, Southern, Turkish",
      .nlsId = 31,
      .sortedVerbList = false,
      .reverseLookup = true,
      .layout =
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
          "Past, reportative(143|144|145|146)/",
      .analyse = &Taiv_tur::AnalyseVerb,
      .hasRow = true,
      .cells = {_, _, _, _, _, _, _, R(TAMLOR_ROUTINE(Infinitive)), _, _, _, _},
      .traits = kLongWords | kFutureKeepsRoutineForms,
      .codes = {CodeOwn(31, &NumberedCode), CodeOwn(32, &NumberedCode)},
      .numberedTense = &NumberedTense,
      .adjustPronouns = &AdjustPronouns,
      .endings = kEndings,
      .pronounBase = 6,
      .ruleTable = &C_tur::GetRule,
      .reflexiveSpelling = ReflexiveSpelling::Marked,
      .transcribe = &transcription::Turkish,
      .typing = &typing::kTurkish,
  };
  // Runs on every call, while the descriptor above is built just once, so a repeated call hands
  // over the same object again. The descriptor must be complete by this point, as it is const and
  // cannot be amended afterwards. Keep it static: a local object would be destroyed on return, and
  // any reference held to it would then dangle.
  RegisterLanguage(kDescriptor);
}

}  // namespace tamlor::languages
