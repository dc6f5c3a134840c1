// Ending lists of the Romance languages and the creoles.
// Each list is stored as chunks of four fields, each field followed by a
// comma (the last chunk may hold fewer); chunk c holds slots 4c+1 to 4c+4.
// Texts are Windows-1252, in each language's internal notation.
// clang-format off
#include "kernel/endings_lists.h"

namespace tamlor {
namespace {

// Spanish (1): 102 fields.
constexpr const char* kSpanishChunks[] = {
    "o,as,a,amos,",  // 1
    "\xE1" "is,an,o,es,",  // 5
    "e,emos,\xE9" "is,en,",  // 9
    "o,es,e,imos,",  // 13
    "\xED" "s,en,aba,abas,",  // 17
    "aba,\xE1" "bamos,abais,aban,",  // 21
    "\xED" "a,\xED" "as,\xED" "a,\xED" "amos,",  // 25
    "\xED" "ais,\xED" "an,\xED" "a,\xED" "as,",  // 29
    "\xED" "a,\xED" "amos,\xED" "ais,\xED" "an,",  // 33
    "\xE9" ",aste,\xF3" ",amos,",  // 37
    "asteis,aron,\xED" ",iste,",  // 41
    "i\xF3" ",imos,isteis,ieron,",  // 45
    "\xED" ",iste,i\xF3" ",imos,",  // 49
    "isteis,ieron,\xED" ",\xED" "ste,",  // 53
    "i\xF3" ",\xED" "mos,\xED" "steis,\xED" "eron,",  // 57
    ",iste,o,imos,",  // 61
    "isteis,ieron,ra,ras,",  // 65
    "ra,ramos,rais,ran,",  // 69
    "se,ses,se,semos,",  // 73
    "seis,sen,re,res,",  // 77
    "re,remos,reis,ren,",  // 81
    "\xE9" ",\xE1" "s,\xE1" ",emos,",  // 85
    "\xE9" "is,\xE1" "n,yo,t\xFA" ",",  // 89
    "\xE9" "l,nosotros,vosotros,ellos,",  // 93
    "me,te,se,nos,",  // 97
    "os,se,",  // 101
};

// Portuguese (2): 150 fields.
constexpr const char* kPortugueseChunks[] = {
    "o,as,a,amos,",  // 1
    "ais,am,o,es,",  // 5
    "e,emos,eis,em,",  // 9
    "o,es,e,imos,",  // 13
    "is,em,eio,\xEA" "s,",  // 17
    "\xEA" ",emos,edes,\xEA" "em,",  // 21
    "io,is,i,imos,",  // 25
    "ides,iem,ava,avas,",  // 29
    "ava,\xE1" "vamos,\xE1" "veis,avam,",  // 33
    "ia,ias,ia,\xED" "amos,",  // 37
    "\xED" "eis,iam,\xED" "a,\xED" "as,",  // 41
    "\xED" "a,\xED" "amos,\xED" "eis,\xED" "am,",  // 45
    "a,as,a,amos,",  // 49
    "eis,am,ei,aste,",  // 53
    "ou,\xE1" "mos,astes,aram,",  // 57
    "i,este,eu,emos,",  // 61
    "estes,eram,i,iste,",  // 65
    "iu,imos,istes,iram,",  // 69
    "\xED" ",\xED" "ste,iu,\xED" "mos,",  // 73
    "\xED" "stes,\xED" "ram,e,este,",  // 77
    "e,emos,estes,eram,",  // 81
    ",este,,amos,",  // 85
    "eis,am,asse,asses,",  // 89
    "asse,\xE1" "ssemos,\xE1" "sseis,assem,",  // 93
    "esse,esses,esse,\xEA" "ssemos,",  // 97
    "\xEA" "sseis,essem,isse,isses,",  // 101
    "isse,\xED" "ssemos,\xED" "sseis,issem,",  // 105
    "ara,aras,ara,\xE1" "ramos,",  // 109
    "\xE1" "reis,aram,era,eras,",  // 113
    "era,\xEA" "ramos,\xEA" "reis,eram,",  // 117
    "ira,iras,ira,\xED" "ramos,",  // 121
    "\xED" "reis,iram,ei,\xE1" "s,",  // 125
    "\xE1" ",emos,eis,\xE3" "o,",  // 129
    ",es,,mos,",  // 133
    "des,em,eu,tu,",  // 137
    "ele,n\xF3" "s,v\xF3" "s,eles,",  // 141
    "-me,-te,-se,-nos,",  // 145
    "-vos,-se,",  // 149
};

// French (3): 84 fields.
constexpr const char* kFrenchChunks[] = {
    "e,es,e,ons,",  // 1
    "ez,ent,e,es,",  // 5
    "e,ions,iez,ent,",  // 9
    "is,is,it,issons,",  // 13
    "issez,issent,isse,isses,",  // 17
    "isse,issions,issiez,issent,",  // 21
    "s,s,t,ons,",  // 25
    "ez,ent,x,x,",  // 29
    "t,ons,ez,ent,",  // 33
    "ais,ais,ait,ions,",  // 37
    "iez,aient,ai,as,",  // 41
    "a,\xE2" "mes,\xE2" "tes,\xE8" "rent,",  // 45
    "us,us,ut,\xFB" "mes,",  // 49
    "\xFB" "tes,urent,is,is,",  // 53
    "it,\xEE" "mes,\xEE" "tes,irent,",  // 57
    "sse,sses,t,ssions,",  // 61
    "ssiez,ssent,ai,as,",  // 65
    "a,ons,ez,ont,",  // 69
    "je,tu,il;elle,ns,",  // 73
    "vs,ils;elles,je me,tu te,",  // 77
    "il se; elle se,ns ns,vs vs,ils se;elles se,",  // 81
};

// Italian (4): 138 fields.
constexpr const char* kItalianChunks[] = {
    "o,i,a,iamo,",  // 1
    "ate,ano,o,i,",  // 5
    "e,iamo,ete,ono,",  // 9
    "o,i,e,iamo,",  // 13
    "ite,ono,i,i,",  // 17
    "i,iamo,iate,ino,",  // 21
    "a,a,a,iamo,",  // 25
    "iate,ano,avo,avi,",  // 29
    "ava,avamo,avate,avano,",  // 33
    "evo,evi,eva,evamo,",  // 37
    "evate,evano,ivo,ivi,",  // 41
    "iva,ivamo,ivate,ivano,",  // 45
    "ai,asti,\xF2" ",ammo,",  // 49
    "aste,arono,ei,esti,",  // 53
    "\xE9" ",emmo,este,erono,",  // 57
    "ii,isti,\xEC" ",immo,",  // 61
    "iste,irono,assi,assi,",  // 65
    "asse,assimo,aste,assero,",  // 69
    "essi,essi,esse,essimo,",  // 73
    "este,essero,issi,issi,",  // 77
    "isse,issimo,iste,issero,",  // 81
    "er\xF2" ",erai,er\xE0" ",eremo,",  // 85
    "erete,eranno,ir\xF2" ",irai,",  // 89
    "ir\xE0" ",iremo,irete,iranno,",  // 93
    "erei,eresti,erebbe,eremmo,",  // 97
    "ereste,erebbero,irei,iresti,",  // 101
    "irebbe,iremmo,ireste,irebbero,",  // 105
    "vi,,ve,,",  // 109
    ",vero,si,,",  // 113
    "se,,,sero,",  // 117
    "etti,,ette,,",  // 121
    ",ettero,io,tu,",  // 125
    "lui,noi,voi,loro,",  // 129
    "mi,ti,si,ci,",  // 133
    "vi,si,",  // 137
};

// Romanian (5): 102 fields.
constexpr const char* kRomanianChunks[] = {
    ",i,\xE5" ",\xE5" "m,",  // 1
    "aTi,\xE5" ",ez,ezi,",  // 5
    "eaz\xE5" ",\xE5" "m,aTi,eaz\xE5" ",",  // 9
    ",i,e,em,",  // 13
    "eTi,,,i,",  // 17
    "e,im,iTi,,",  // 21
    "esc,eSti,eSte,im,",  // 25
    "iTi,esc,,i,",  // 29
    "\xE5" ",\xE2" "m,\xE2" "Ti,\xE5" ",",  // 33
    "\xE5" "sc,\xE5" "Sti,\xE5" "Ste,\xE2" "m,",  // 37
    "\xE2" "Ti,\xE5" "sc,am,ai,",  // 41
    "a,am,aTi,au,",  // 45
    "eam,eai,ea,eam,",  // 49
    "eaTi,eau,i,Si,",  // 53
    "\xE5" ",r\xE5" "m,r\xE5" "Ti,r\xE5" ",",  // 57
    "sem,seSi,se,ser\xE5" "m,",  // 61
    "ser\xE5" "Ti,ser\xE5" ",re,ri,",  // 65
    "re,rem,ret,re,",  // 69
    "am,ai,a,am,",  // 73
    "aTi,au,voi,vei,",  // 77
    "va,vom,veTi,vor,",  // 81
    "aS,ai,ar,am,",  // 85
    "aTi,ar,eu,tu,",  // 89
    "el,noi,voi,ei,",  // 93
    "m\xE5" ",te,se,ne,",  // 97
    "v\xE5" ",se,",  // 101
};

// Galician (6): 156 fields.
constexpr const char* kGalicianChunks[] = {
    "o,as,a,amos,",  // 1
    "ades,an,o,es,",  // 5
    "e,emos,edes,en,",  // 9
    "o,es,e,imos,",  // 13
    "ides,en,e,es,",  // 17
    "e,emos,edes,en,",  // 21
    "a,as,a,amos,",  // 25
    "ades,an,aba,abas,",  // 29
    "aba,abamos,abades,aban,",  // 33
    "\xED" "a,\xED" "as,\xED" "a,iamos,",  // 37
    "iades,\xED" "an,ei,ache,",  // 41
    "ou,amos,astes,aron,",  // 45
    "\xED" "n,iche,eu,emos,",  // 49
    "estes,eron,\xED" "n,iche,",  // 53
    "iu,imos,istes,iron,",  // 57
    "se,ses,se,semos,",  // 61
    "sedes,sen,ra,ras,",  // 65
    "ra,ramos,rades,ran,",  // 69
    "ei,\xE1" "s,\xE1" ",emos,",  // 73
    "edes,\xE1" "n,,es,",  // 77
    ",mos,des,en,",  // 81
    "eu,ti,el,n\xF3" "s,",  // 85
    "v\xF3" "s,eles,me,te,",  // 89
    "se,nos,vos,se,",  // 93
    "en,eche,o,emos,",  // 97
    "estes,eron,se,ses,",  // 101
    "se,semos,sedes,sen,",  // 105
    "ra,ras,ra,ramos,",  // 109
    "rades,ran,ei,\xE1" "s,",  // 113
    "\xE1" ",emos,edes,\xE1" "n,",  // 117
    ",es,,mos,",  // 121
    "des,en,\xED" "n,iche,",  // 125
    "iu,imos,istes,iron,",  // 129
    "se,ses,se,semos,",  // 133
    "sedes,sen,ra,ras,",  // 137
    "ra,ramos,rades,ran,",  // 141
    "ei,\xE1" "s,\xE1" ",emos,",  // 145
    "edes,\xE1" "n,,es,",  // 149
    ",mos,des,en,",  // 153
};

// Catalan (7): 120 fields.
constexpr const char* kCatalanChunks[] = {
    "o,es,a,em,",  // 1
    "eu,en,o,s,",  // 5
    ",em,eu,en,",  // 9
    "o,s,,im,",  // 13
    "iu,en,eixo,eixes,",  // 17
    "eix,im,iu,eixen,",  // 21
    "i,is,i,em,",  // 25
    "eu,in,i,is,",  // 29
    "i,im,iu,in,",  // 33
    "\xEF" ",\xEF" "s,\xEF" ",em,",  // 37
    "eu,\xEF" "n,eixi,eixis,",  // 41
    "eixi,im,iu,eixin,",  // 45
    "ava,aves,ava,\xE0" "vem,",  // 49
    "\xE0" "veu,aven,ia,ies,",  // 53
    "ia,\xED" "em,\xED" "eu,ien,",  // 57
    "\xE9" "s,essis,\xE9" "s,\xE9" "ssim,",  // 61
    "\xE9" "ssiu,essin,\xED" "s,issis,",  // 65
    "\xED" "s,\xED" "ssim,\xED" "ssiu,issin,",  // 69
    "\xED" ",ares,\xE0" ",\xE0" "rem,",  // 73
    "\xE0" "reu,aren,\xED" ",eres,",  // 77
    "\xE9" ",\xE9" "rem,\xE9" "reu,\xE9" "ren,",  // 81
    "\xED" ",ires,\xED" ",\xED" "rem,",  // 85
    "\xED" "reu,\xED" "ren,\xE9" ",\xE0" "s,",  // 89
    "\xE0" ",em,eu,an,",  // 93
    "ia,ies,ia,\xED" "em,",  // 97
    "\xED" "eu,ien,gui,gueres,",  // 101
    "gu\xE9" ",gu\xE9" "ren,gu\xE9" "reu,gueren,",  // 105
    "jo,tu,ell,nos.,",  // 109
    "vos.,ells,me'n,te'n,",  // 113
    "se'n,ens en,us en,se'n,",  // 117
};

// Occitan (8): 120 fields.
constexpr const char* kOccitanChunks[] = {
    "i,as,a,am,",  // 1
    "atz,an,issi,isses,",  // 5
    "\xED" "s,iss\xE8" "m,iss\xE8" "tz,isson,",  // 9
    "i,es,,\xE8" "m,",  // 13
    "\xE8" "tz,on,e,es,",  // 17
    "e,em,etz,en,",  // 21
    "isca,iscas,isca,iscam,",  // 25
    "iscatz,iscan,a,as,",  // 29
    "a,am,atz,an,",  // 33
    "avi,avas,ava,\xE0" "vem,",  // 37
    "\xE0" "vetz,avan,issi\xE1" "i,issi\xE1" "s,",  // 41
    "issi\xE1" ",issiam,issiatz,issi\xE1" "n,",  // 45
    "i\xE1" "i,i\xE1" "s,i\xE1" ",iam,",  // 49
    "iatz,i\xE1" "n,\xE8" "ri,\xE8" "res,",  // 53
    "\xE8" "t,\xE8" "rem,\xE8" "retz,\xE8" "ron,",  // 57
    "igu\xE8" "ri,igu\xE8" "res,igu\xE8" "t,igu\xE8" "rem,",  // 61
    "igu\xE8" "retz,igu\xE8" "ron,\xE8" "sse,\xE8" "sses,",  // 65
    "\xE8" "sse,\xE8" "ssem,\xE8" "ssetz,\xE8" "sson,",  // 69
    "ai,\xE0" "s,\xE0" ",em,",  // 73
    "etz,\xE0" "n,i\xE1" "i,i\xE1" "s,",  // 77
    "i\xE1" ",iam,iatz,i\xE1" "n,",  // 81
    "ieu,tu,el,nosautres,",  // 85
    "vosautres,eles,me,te,",  // 89
    "se,nos,vos,se,",  // 93
    "\xEF" "ssi,\xEF" "sses,\xED" "s,\xEF" "ss\xE8" "m,",  // 97
    "\xEF" "ss\xE8" "tz,\xEF" "sson,\xEF" "sca,\xEF" "scas,",  // 101
    "\xEF" "sca,\xEF" "scam,\xEF" "scatz,\xEF" "scan,",  // 105
    "\xEF" "ssi\xE1" "i,\xEF" "ssi\xE1" "s,\xEF" "ssi\xE1" ",\xEF" "ssiam,",  // 109
    "\xEF" "ssiatz,\xEF" "ssi\xE1" "n,\xEF" "gu\xE8" "ri,\xEF" "gu\xE8" "res,",  // 113
    "\xEF" "gu\xE8" "t,\xEF" "gu\xE8" "rem,\xEF" "gu\xE8" "retz,\xEF" "gu\xE8" "ron,",  // 117
};

// Latin (9): 258 fields.
constexpr const char* kLatinChunks[] = {
    "\xF6" ",\xE4" "s,at,\"\xE4" "mus,",  // 1
    "\"\xE4" "tis,ant,em,\xEB" "s,",  // 5
    "et,\"\xEB" "mus,\"\xEB" "tis,ent,",  // 9
    "\"\xE4" "bam,\"\xE4" "b\xE4" "s,\"\xE4" "bat,\xE4" "b\"\xE4" "mus,",  // 13
    "\xE4" "b\"\xE4" "tis,\"\xE4" "bant,\"\xE4" "rem,\"\xE4" "r\xEB" "s,",  // 17
    "\"\xE4" "ret,\xE4" "r\"\xEB" "mus,\xE4" "r\"\xEB" "tis,\"\xE4" "rent,",  // 21
    "\"\xE4" "v\xEF" ",\xE4" "v\"ist\xEF" ",\"\xE4" "vit,\"\xE4" "vimus,",  // 25
    "\xE4" "v\"istis,\xE4" "v\"\xEB" "runt,\"\xE4" "verim,\"\xE4" "veris,",  // 29
    "\"\xE4" "verit,\xE4" "v\"erimus,\xE4" "v\"eritis,\"\xE4" "verint,",  // 33
    "\"\xE4" "veram,\"\xE4" "ver\xE4" "s,\"\xE4" "verat,\xE4" "ver\"\xE4" "mus,",  // 37
    "\xE4" "ver\"\xE4" "tis,\"\xE4" "verant,\xE4" "v\"issem,\xE4" "v\"iss\xEB" "s,",  // 41
    "\xE4" "v\"isset,\xE4" "viss\"\xEB" "mus,\xE4" "viss\"\xEB" "tis,\xE4" "v\"issent,",  // 45
    "\"\xE4" "b\xF6" ",\"\xE4" "bis,\"\xE4" "bit,\"\xE4" "bimus,",  // 49
    "\"\xE4" "bitis,\"\xE4" "bunt,\"\xE4" "ver\xF6" ",\"\xE4" "veris,",  // 53
    "\"\xE4" "verit,\xE4" "v\"erimus,\xE4" "v\"eritis,\"\xE4" "verint,",  // 57
    "e\xF6" ",\xEB" "s,et,\"\xEB" "mus,",  // 61
    "\"\xEB" "tis,ent,eam,e\xE4" "s,",  // 65
    "eat,e\"\xE4" "mus,e\"\xE4" "tis,eant,",  // 69
    "\"\xEB" "bam,\"\xEB" "b\xE4" "s,\"\xEB" "bat,\xEB" "b\"\xE4" "mus,",  // 73
    "\xEB" "b\"\xE4" "tis,\"\xEB" "bant,\"\xEB" "rem,\"\xEB" "r\xEB" "s,",  // 77
    "\"\xEB" "ret,\xEB" "r\"\xEB" "mus,\xEB" "r\"\xEB" "tis,\"\xEB" "rent,",  // 81
    "u\xEF" ",u\"ist\xEF" ",\"uit,\"uimus,",  // 85
    "u\"istis,u\"\xEB" "runt,\"uerim,\"ueris,",  // 89
    "\"uerit,u\"erimus,u\"eritis,\"uerint,",  // 93
    "\"ueram,\"uer\xE4" "s,\"uerat,uer\"\xE4" "mus,",  // 97
    "uer\"\xE4" "tis,\"uerant,u\"issem,u\"iss\xEB" "s,",  // 101
    "u\"isset,uiss\"\xEB" "mus,uiss\"\xEB" "tis,u\"issent,",  // 105
    "\"\xEB" "b\xF6" ",\"\xEB" "bis,\"\xEB" "bit,\"\xEB" "bimus,",  // 109
    "\"\xEB" "bitis,\"\xEB" "bunt,\"uer\xF6" ",\"ueris,",  // 113
    "\"uerit,u\"erimus,u\"eritis,\"uerint,",  // 117
    "\xF6" ",is,it,imus,",  // 121
    "itis,unt,am,\xE4" "s,",  // 125
    "at,\"\xE4" "mus,\"\xE4" "tis,ant,",  // 129
    "\"\xEB" "bam,\"\xEB" "b\xE4" "s,\"\xEB" "bat,\xEB" "b\"\xE4" "mus,",  // 133
    "\xEB" "b\"\xE4" "tis,\"\xEB" "bant,erem,er\xEB" "s,",  // 137
    "eret,er\"\xEB" "mus,er\"\xEB" "tis,erent,",  // 141
    "\xEF" ",\"ist\xEF" ",it,imus,",  // 145
    "\"istis,\"\xEB" "runt,erim,eris,",  // 149
    "erit,\"erimus,\"eritis,erint,",  // 153
    "eram,er\xE4" "s,erat,er\"\xE4" "mus,",  // 157
    "er\"\xE4" "tis,erant,\"issem,\"iss\xEB" "s,",  // 161
    "\"isset,iss\"\xEB" "mus,iss\"\xEB" "tis,\"issent,",  // 165
    "am,\xEB" "s,et,\"\xEB" "mus,",  // 169
    "\"\xEB" "tis,ent,er\xF6" ",eris,",  // 173
    "erit,\"erimus,\"eritis,erint,",  // 177
    "i\xF6" ",\xEF" "s,it,\"\xEF" "mus,",  // 181
    "\"\xEF" "tis,iunt,iam,i\xE4" "s,",  // 185
    "iat,i\"\xE4" "mus,i\"\xE4" "tis,iant,",  // 189
    "i\"\xEB" "bam,i\"\xEB" "b\xE4" "s,i\"\xEB" "bat,i\xEB" "b\"\xE4" "mus,",  // 193
    "i\xEB" "b\"\xE4" "tis,i\"\xEB" "bant,\"\xEF" "rem,\"\xEF" "r\xEB" "s,",  // 197
    "\"\xEF" "ret,\xEF" "r\"\xEB" "mus,\xEF" "r\"\xEB" "tis,\"\xEF" "rent,",  // 201
    "\"\xEF" "v\xEF" ",\xEF" "v\"ist\xEF" ",\"\xEF" "vit,\"\xEF" "vimus,",  // 205
    "\xEF" "v\"istis,\xEF" "v\"\xEB" "runt,\"\xEF" "verim,\"\xEF" "veris,",  // 209
    "\"\xEF" "verit,\xEF" "v\"erimus,\xEF" "v\"eritis,\"\xEF" "verint,",  // 213
    "\"\xEF" "veram,\"\xEF" "ver\xE4" "s,\"\xEF" "verat,\xEF" "ver\"\xE4" "mus,",  // 217
    "\xEF" "ver\"\xE4" "tis,\"\xEF" "verant,\xEF" "v\"issem,\xEF" "v\"iss\xEB" "s,",  // 221
    "\xEF" "v\"isset,\xEF" "viss\"\xEB" "mus,\xEF" "viss\"\xEB" "tis,\xEF" "v\"issent,",  // 225
    "iam,i\xEB" "s,iet,i\"\xEB" "mus,",  // 229
    "i\"\xEB" "tis,ient,\"iver\xF6" ",\"iveris,",  // 233
    "\"iverit,iv\"erimus,iv\"eritis,\"iverint,",  // 237
    "ego,t\xFC" ",is,n\xF6" "s,",  // 241
    "v\xF6" "s,i\xEF" ",ego,t\xFC" ",",  // 245
    "is,n\xF6" "s,v\xF6" "s,i\xEF" ",",  // 249
    "m\xEB" ",t\xEB" ",eum,n\xF6" "s,",  // 253
    "v\xF6" "s,e\xF6" "s,",  // 257
};

// Sardinian (Logudorese) (12): 96 fields.
constexpr const char* kSardinianLogudoreseChunks[] = {
    "o,as,at,amus,",  // 1
    "ades,ant,o,es,",  // 5
    "et,imus,ides,ent,",  // 9
    "o,is,it,imus,",  // 13
    "ides,int,e,es,",  // 17
    "et,emus,edes,ent,",  // 21
    "e,as,at,emus,",  // 25
    "edes,ent,a,es,",  // 29
    "et,emus,edes,ent,",  // 33
    "aia,aias,aiat,aiamus,",  // 37
    "aiades,aiant,ia,ias,",  // 41
    "iat,iamus,iazis,iant,",  // 45
    "ere,eres,eret,eremus,",  // 49
    "erezes,erent,esi,esti,",  // 53
    "esit,emus,ezis,eint,",  // 57
    "\xE9" "re,\xE9" "res,\xE9" "ret,er\xE8" "mus,",  // 61
    "er\xE8" "zis,erent,\xE9" "re,\xE9" "res,",  // 65
    "\xE9" "ret,er\xE9" "mus,er\xE9" "zis,\xE8" "rent,",  // 69
    ",,,,",  // 73
    ",,,,",  // 77
    ",,,,",  // 81
    "eo;deo,tue,isse,nois,",  // 85
    "bois,issos,me,te,",  // 89
    "se,nos,vos,se,",  // 93
};

// Asturian (16): 108 fields.
// Mended: the second row holds the reflexive pronouns.
constexpr const char* kAsturianChunks[] = {
    "o,es,a,amos,",  // 1
    "\xE1" "is,en,o,es,",  // 5
    "e,emos,\xE9" "is,en,",  // 9
    "o,es,e,imos,",  // 13
    "\xED" "s,en,e,es,",  // 17
    "e,emos,eis,en,",  // 21
    "a,as,a,amos,",  // 25
    "ais,an,a,as,",  // 29
    "a,amos,ais,an,",  // 33
    "aba,abas,aba,\xE1" "bemos,",  // 37
    "\xE1" "beis,aben,ia,ies,",  // 41
    "ia,\xED" "emos,\xED" "eis,ien,",  // 45
    "are,ares,are,\xE1" "remos,",  // 49
    "areis,aren,iere,ieres,",  // 53
    "iere,i\xE9" "remos,iereis,ieren,",  // 57
    "ara,aras,ar,\xE1" "ramos,",  // 61
    "arais,aran,iera,ieras,",  // 65
    "iera,i\xE9" "ramos,ierais,ieran,",  // 69
    "\xE9" ",\xE1" "s,\xE1" ",emos,",  // 73
    "\xE9" "is,\xE1" "n,\xED" "a,\xED" "es,",  // 77
    "\xED" "a,\xED" "emos,\xED" "eis,\xED" "en,",  // 81
    "yo,tu,\xE9" "l,nos,",  // 85
    "vos,ellos,me,te,",  // 89
    "se,nos,vos,se,",  // 93
    "\xE9" ",asti,\xF3" ",emos,",  // 97
    "astis,aron,\xED" ",isti,",  // 101
    "i\xF3" ",imos,itis,iron,",  // 105
};

// Vulgar Latin (44): 192 fields.
constexpr const char* kVulgarLatinChunks[] = {
    "o,as,a(t),amos,",  // 1
    "ates,an(t),yo,es,",  // 5
    "e(t),emos,etes,en(t),",  // 9
    "o,es,e(t),\xE9" "mos,",  // 13
    "\xE9" "tes,on(t),o,is,",  // 17
    "e(t),imos,ites,on(t),",  // 21
    "e,es,e(t),emos,",  // 25
    "etes,en(t),ya,yas,",  // 29
    "ya(t),yamos,yates,yan(t),",  // 33
    "a,as,a(t),amos,",  // 37
    "ates,an(t),(y)a,(y)as,",  // 41
    "(y)a(t),(y)amos,(y)ates,(y)an(t),",  // 45
    "ava,avas,ava(t),avamos,",  // 49
    "avates,avan(t),e(v)a,e(v)as,",  // 53
    "e(v)a(t),e(v)amos,e(v)ates,e(v)an(t),",  // 57
    "i(v)a,i(v)as,i(v)a(t),i(v)amos,",  // 61
    "i(v)ates,i(v)an(t),are,ares,",  // 65
    "are(t),aremos,aretes,aren(t),",  // 69
    "ere,eres,ere(t),eremos,",  // 73
    "eretes,eren(t),ire,ires,",  // 77
    "ire(t),iremos,iretes,iren(t),",  // 81
    "eo,tu,ille,nos,",  // 85
    "vos,illi,eo,tu,",  // 89
    "ille,nos,vos,illi,",  // 93
    "ai,asti,aut,am(m)os,",  // 97
    "astes,aron(t),ui,uesti,",  // 101
    "ui(t),uem(m)os,uestes,ueron(t),",  // 105
    "i,esti,e(t),em(m)os,",  // 109
    "estes,eron(t),\xED" "(i),isti,",  // 113
    "\xED" "(t),im(m)os,istes,iron(t),",  // 117
    "ara,aras,ara(t),aramos,",  // 121
    "arates,aran(t),uera,ueras,",  // 125
    "uera(t),ueramos,uerates,ueran(t),",  // 129
    "era,eras,era(t),eramos,",  // 133
    "erates,eran(t),ira,iras,",  // 137
    "ira(t),iramos,irates,iran(t),",  // 141
    "asse,asses,asse(t),assemos,",  // 145
    "assetes,assen(t),uesse,uesses,",  // 149
    "uesse(t),uessemos,uessetes,uessen(t),",  // 153
    "esse,esses,esse(t),essemos,",  // 157
    "essetes,essen(t),isse,isses,",  // 161
    "isse(t),issemos,issetes,issen(t),",  // 165
    "aro,ares,are(t),\xE2" "remos,",  // 169
    "\xE2" "retes,aren(t),uero,ueres,",  // 173
    "uere(t),ueremos,ueretes,ueren(t),",  // 177
    "ero,eres,ere(t),eremos,",  // 181
    "eretes,eren(t),iro,ires,",  // 185
    "ire(t),\xED" "remos,\xED" "retes,iren(t),",  // 189
};

// Old Occitan (55): 108 fields.
constexpr const char* kOldOccitanChunks[] = {
    ",as,a,\xE1" "m,",  // 1
    "\xE1" "tz,an,,z,",  // 5
    ",\xE9" "m,\xE9" "tz,on,",  // 9
    ",z,,\xE9" "m,",  // 13
    "\xE9" "tz,on,a,as,",  // 17
    "a,\xE1" "m,\xE1" "tz,an,",  // 21
    "\xE1" "va,\xE1" "vas,\xE1" "va,av\xE1" "m,",  // 25
    "av\xE1" "tz,\xE1" "van,\xED" "a,\xED" "as,",  // 29
    "\xED" "a,i\xE1" "m,i\xE1" "tz,\xED" "an,",  // 33
    "ar\xE1" "i,ar\xE1" "s,ar\xE1" ",ar\xE9" "m,",  // 37
    "ar\xE9" "tz,ar\xE1" "n,(i)r\xE1" "i,(i)r\xE1" "s,",  // 41
    "(i)r\xE1" ",(i)r\xE9" "m,(i)r\xE9" "tz,(i)r\xE1" "n,",  // 45
    "\xE1" "i,\xE1" "s,\xE1" ",\xE9" "m,",  // 49
    "\xE9" "tz,\xE1" "n,ar\xED" "a,ar\xED" "as,",  // 53
    "ar\xED" "a,ar\xED" "am,ar\xED" "atz,ar\xED" "an,",  // 57
    "(i)r\xED" "a,(i)r\xED" "as,(i)r\xED" "a,(i)r\xED" "am,",  // 61
    "(i)r\xED" "atz,(i)r\xED" "an,\xE9" "i,\xE9" "st,",  // 65
    "\xE9" "t,\xE9" "m,\xE9" "tz,\xE9" "ron,",  // 69
    "\xED" ",\xED" "st,\xED" "(t),\xED" "m,",  // 73
    "\xED" "tz,\xED" "ron,,,",  // 77
    ",,,,",  // 81
    "1sg,2sg,3sg,1pl,",  // 85
    "2pl,3pl,1sg,2sg,",  // 89
    "3sg,1pl,2pl,3pl,",  // 93
    "s,sses,s,ss\xE9" "m,",  // 97
    "ss\xE9" "tz,sson,ra,ras,",  // 101
    "ra,r\xE1" "m,r\xE1" "tz,ran,",  // 105
};

// Rhaeto-Romanic (56): 114 fields.
constexpr const char* kRhaetoRomanicChunks[] = {
    "el,as,a,ein,",  // 1
    "eis,an,eschel,eschas,",  // 5
    "escha,in,is,eschan,",  // 9
    "el,as,a,in,",  // 13
    "is,an,i,ies,",  // 17
    "i,eien,eies,ien,",  // 21
    "eschi,eschies,eschi,\xEE" "en,",  // 25
    "\xEE" "es,eschien,i,ies,",  // 29
    "i,\xEE" "en,\xEE" "es,ien,",  // 33
    "avel,avas,ava,avan,",  // 37
    "avas,avan,evel,evas,",  // 41
    "eva,evan,evas,evan,",  // 45
    "ass,asses,ass,assen,",  // 49
    "asses,assen,ess,esses,",  // 53
    "ess,essen,esses,essen,",  // 57
    "assi,assies,assi,assien,",  // 61
    "assies,assien,essi,essies,",  // 65
    "essi,essien,essies,essien,",  // 69
    "avi,avies,avi,avien,",  // 73
    "avies,avien,evi,evies,",  // 77
    "evi,evien,evies,evien,",  // 81
    "jeu,ti,el,nus,",  // 85
    "vus,els,jeu,ti,",  // 89
    "el,nus,vus,els,",  // 93
    "i,ies,i,ien,",  // 97
    "ies,ien,ss,sses,",  // 101
    "ss,ssen,sses,ssen,",  // 105
    "ssi,ssies,ssi,ssien,",  // 109
    "ssies,ssien,",  // 113
};

// Cape Verdian (32): 30 fields.
constexpr const char* kCapeVerdianChunks[] = {
    ",,,,",  // 1
    ",,eu,tu;voc\xEA" ",",  // 5
    "el,n\xF3" "s,voc\xEA" "s,eles,",  // 9
    "Sg.1,Sg.2,Sg.3,Pl.1,",  // 13
    "Pl.2,Pl.3,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Kreyol (33): 30 fields.
constexpr const char* kKreyolChunks[] = {
    ",,,,",  // 1
    ",,m,w,",  // 5
    "l,nou,,y,",  // 9
    "m,ou,li,nou,",  // 13
    ",yo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// St.Lucien (34): 30 fields.
constexpr const char* kStLucienChunks[] = {
    ",,,,",  // 1
    ",,mwen,ou,",  // 5
    "i,nou,zot,yo,",  // 9
    "mwen,ou,i,nou,",  // 13
    "zot,yo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Martiniquais (35): 30 fields.
constexpr const char* kMartiniquaisChunks[] = {
    ",,,,",  // 1
    ",,en,ou,",  // 5
    "i,nou,z\xF4" "t',yo,",  // 9
    "mwen,ou,i,nou,",  // 13
    "z\xF4" "t',yo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Papiamento (36): 30 fields.
constexpr const char* kPapiamentoChunks[] = {
    ",,,,",  // 1
    ",,mi,bo,",  // 5
    "e,nos,boso,nan,",  // 9
    "mi,bo,e,nos,",  // 13
    "boso,nan,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Batticaloan Portuguese (37): 30 fields.
constexpr const char* kBatticaloanPortugueseChunks[] = {
    ",,,,",  // 1
    ",,eu,bos,",  // 5
    "eli;Osir,n\xF3" "s,botus,etus,",  // 9
    "eu,bos,eli;Osir,n\xF3" "s,",  // 13
    "botus,etus,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Papiá Cristang (38): 30 fields.
constexpr const char* kPapiaCristangChunks[] = {
    ",,,,",  // 1
    ",,iou,b\xF4" "s,",  // 5
    "\xEA" "li,n\xF4" "s,b\xF4" "s,eli,",  // 9
    "iou;gente,b\xF4" "s;boc\xEA" ",\xEA" "li;\xEA" "la,n\xF4" "s,",  // 13
    "b\xF4" "s,eli;el\xF4" "tro,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Português de Corlai (39): 30 fields.
constexpr const char* kPortuguesDeCorlaiChunks[] = {
    ",,,,",  // 1
    ",,io,vo,",  // 5
    "el,n\xF4" "s,uzo,elo,",  // 9
    "io,vo,el,n\xF4" "s,",  // 13
    "uzo,elo,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Kreyol Louisienne (40): 30 fields.
constexpr const char* kKreyolLouisienneChunks[] = {
    ",,,,",  // 1
    ",,mo,to,",  // 5
    "li,nous,vous,y\xE8" ",",  // 9
    "m',t',l',n',",  // 13
    "v',y',,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Sranantongo (41): 30 fields.
constexpr const char* kSranantongoChunks[] = {
    ",,,,",  // 1
    ",,mi,yu,",  // 5
    "a;en,wi,yu,den,",  // 9
    "mi,yu,a;en,wi,",  // 13
    "yu,den,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

// Jamaican (86): 30 fields.
constexpr const char* kJamaicanChunks[] = {
    ",,,,",  // 1
    ",,mi,yu,",  // 5
    "im,wi,unu,dem,",  // 9
    "mi,yu,im,wi,",  // 13
    "unu,dem,,,",  // 17
    ",,,,",  // 21
    ",,,,",  // 25
    ",,",  // 29
};

}  // namespace

// Gives the caller a view of the table that pairs each language id with its chunk array. The
// arrays sit in the unnamed namespace, so this table is their only way out: a list defined above
// but left out of it cannot be reached from other source files. A slot is found by position alone:
// slot n lies in chunk (n - 1) / 4, at field (n - 1) % 4. For Spanish slot 91 that is chunk 22,
// field 2, counting both from 0, which gives "yo". Empty fields therefore have to stay, since
// dropping one would move every later slot of that language.
std::span<const EndingList> RomanceEndingLists() {
  // The rows are not in id order: 32 to 41 come after 56, so a search that assumes sorted ids,
  // such as a binary search, would miss entries. The id is the sole link between a row and its
  // language, and it has to agree with the number in the comment over the array. When adding a
  // list, keep a literal split after a hex escape if a hex digit follows, as in "\xED" "a": the
  // escape takes in all hex digits after it, so "\xEDa" would be read as one value too large for a
  // char.
  static constexpr EndingList kLists[] = {
      {1, kSpanishChunks},
      {2, kPortugueseChunks},
      {3, kFrenchChunks},
      {4, kItalianChunks},
      {5, kRomanianChunks},
      {6, kGalicianChunks},
      {7, kCatalanChunks},
      {8, kOccitanChunks},
      {9, kLatinChunks},
      {12, kSardinianLogudoreseChunks},
      {16, kAsturianChunks},
      {44, kVulgarLatinChunks},
      {55, kOldOccitanChunks},
      {56, kRhaetoRomanicChunks},
      {32, kCapeVerdianChunks},
      {33, kKreyolChunks},
      {34, kStLucienChunks},
      {35, kMartiniquaisChunks},
      {36, kPapiamentoChunks},
      {37, kBatticaloanPortugueseChunks},
      {38, kPapiaCristangChunks},
      {39, kPortuguesDeCorlaiChunks},
      {40, kKreyolLouisienneChunks},
      {41, kSranantongoChunks},
      {86, kJamaicanChunks},
  };
  // The array converts to a span that takes its length from the array type, so a new row needs no
  // count changed here. The span owns nothing and only points at kLists; the table has to stay
  // static, because a span over an ordinary local array would dangle as soon as the function
  // returned. Being constexpr, the table is a compile-time constant, so it can be read even while
  // other static objects are still being initialized.
  return kLists;
}

}  // namespace tamlor
