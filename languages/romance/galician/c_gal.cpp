// Rule table of Galician (language id 6): the rule string of each model
// number (1-106). Models not listed here have no rule items: their verbs
// follow the regular endings of their class. The items are read by the
// analysis and the tense routines (taiv_gal.cpp, whose header comment lists
// each tag); 1e to 1j are kept in the rows but change no form. Texts are
// Windows-1252. Rows 93 to 98 hold verbs whose stems change in ways no
// other row gives.
#include "kernel/rule_tables.h"
#include "languages/common/code_page.h"

namespace tamlor::C_gal {
namespace {

// clang-format off
constexpr RuleRow kRows[] = {
    {3, "1b{e>i}"},
    {4, "1c{i>í}"_cp},
    {6, "1g/2a{az>ouv}"},
    {8, "1j{u>ú}"_cp},
    {9, "1c{i>í}"_cp},
    {11, "1c{o>ó}"_cp},
    {12, "1a{b>*ib}/2a{a>*ou}/2w"},
    {15, "4a{r>erto}"},
    {17, "1b{u>+ú}"_cp},
    {19, "1h/1f{r>rei}"},
    {20, "1s{d>*dou/+dás/+dá/damos/dades/dan/}/1t{d>*dea/*deas/*dea/*deamos/*deades/*dean/}/2s{>ei/*eche/*eu/*emos/*estes/*eron/}"_cp},
    {24, "1a{c>g*}/1s{ic>*igo/*is/*i/icimos/icides/*in/}/2s{c>*xen/*xeche/*xo/*xemos/*xestes/*xeron/}/4a{c>*to}"},
    {25, "0r/5s{o>*udo;*undo/}"},
    {26, "1a{o>u}"},
    {28, "1c{i>í}"_cp},
    {29, "1c{u>ú}"_cp},
    {31, "1s{>*ou/+ás/+á/amos/ades/+án/}/1t{>*ea/*eas/*ea/*eamos/*eades/*ean/}/2s{>*iven/*iveche/*ivo/*ivemos/*ivestes/*iveron/}"_cp},
    {33, "1a{c>g*}/1s{c>*go/*s/*i/cemos/cedes/*n/}/2s{ac>*ixen/*ixeche/*ixo/*ixemos/*ixestes/*ixeron/}/4a{ac>*eito}"},
    {35, "1j{u>o}"},
    {36, "1a{b>*x}/1s{ab>*ei/*as/*a/abemos/abedes/*an/}/2a{a>*ou}/2w"},
    {37, "1a{>*vai}/1s{>*vou/*vas/*vai/imos/ides/*van/}/2s{>*fun/*fuche/*foi/*fomos/*fostes/*foron/}"},
    {38, "1g"},
    {39, "1h/1f{l>lei}"},
    {41, "1a{d>ç}"_cp},
    {42, "1a{e>*i}/1s{ent>*into/entes;*intes/ente;*inte/entimos/entides/enten;*inten/}"},
    {43, "1c{il>íl}"_cp},
    {44, "1e{o>ó}"_cp},
    {46, "1c{i>ei}"},
    {47, "0b{í>uvi}/1c{i>*uz}/1s{>+io;*uzo/es;uves/e;uve/+ímos;uvimos/+ídes;uvides/en;uven/}/2s{>ín;uvín/+íche;uviche/+íu;uviu/+ímos;uvimos/+ístes;uvistes/+íron;uviron/}/5s{>+índo;uvindo/}/6s{>ir;uvir/}/4b{+í>uvi}"_cp},
    {50, "1c{e>ei}"},
    {51, "1a{d>ç}"_cp},
    {52, "1a{d>c}"},
    {53, "1s{>o/es/e/emos/edes/en/}/1a{o>*oi}/2a{o>*ui}/2w"},
    {54, "1b{o>u}"},
    {55, "0b{ñe>}/1s{ñ>ño/*s/*n/mos/*ndes/ñen/}/2s{oñ>*uxen/*uxeche/*uxo/*uxemos/*uxestes/*uxeron/}/4a{ñ>*sto}/5s{ñ>ñendo;ndo/}/6s{ñ>ñer;r/}/7s{oñ>*uña/*uñas/*uña/*uñamos/*uñades/*uñan/}"_cp},
    {56, "1b{u>+ú}"_cp},
    {58, "1b{e>i}"},
    {59, "1a{e>*ei}/1s{>o/es/e;+/emos/edes/en/}/2a{er>*ix}/2w"},
    {60, "1h/1f{v>vej}"},
    {61, "1a{e>*i}"},
    {62, "1a{e>ei}/1g"},
    {63, "1c{u>ú}"_cp},
    {64, "1s{>*ío/*is/*i/imos/ides/*in/}/1t{>*ía/*ías/*ía/iamos/iades/*ían/}"_cp},
    {65, "1a{b>*ib}/1s{ab>*ei/abes/abe/abemos/abedes/aben/}/2a{a>*ou}/2w"},
    {66, "1i/1f{>i}"},
    {67, "1c{u>ú}"_cp},
    {68, "1a{e>*i}"},
    {69, "1a{>*ex}/1s{s>*son/*es/*é/*somos/*sodes/*son/}/2s{s>*fun/*fuche/*foi/*fomos/*fostes/*foron/}/7s{s>*era/*eras/*era/*eramos/*erades/*eran/}"_cp},
    {70, "1e{o>ó}"_cp},
    {71, "1d{u>*o}"},
    {72, "1a{>*eñ}/1s{>*eño/es/*en/emos/edes;*endes/*eñen/}/2a{>*iv}/2w/7s{>*iña/*iñas/*iña/*iñamos/*iñades/*iñan/}"_cp},
    {74, "0r/2a{a>*oux}/2w"},
    {76, "1a{l>ll}/1s{>*lo/es/e;+/emos/edes/en/}"},
    {78, "1a{>*ex}/4a{v>visto}/2s{>*in/iche/*iu/*imos/*istes/*iron/}"},
    {79, "1a{>*eñ}/1s{>*eño/*és/*én/imos/ides;*indes/*eñen/}/2s{>*in/*iñeche/*eu/*iñemos/*iñestes/*iñeron/}/7s{>*iña/*iñas/*iña/*iñamos/*iñades/*iñan/}"_cp},
    {80, "1a{e>i}/4b{elido>*ulso}"},
    {81, "1a{e>i}"},
    {82, "1a{o>u}"},
    {83, "1a{o>u}"},
    {85, "1a{o>u}"},
    {86, "1c{i>í}"_cp},
    {87, "ei käytössä"_cp},
    {88, "4a{>*o}"},
    {89, "1c{eb>ib}/1s{eb>ebo;ibo/ebes;ibes/ebe;ibe/ebemos;ibimos/ebedes;ibides/eben;iben/}/0b{ebe>ibi}/4a{eb>*ito}/2s{eb>ebín;ibín/ebiche;ibiche/ebeu;ibiu/ebemos;ibimos/ebestes;ibistes/eberon;ibiron/}/5b{ebe>ibi}/6s{eb>eber;ibir/}"_cp},
    {90, "4a{r>erto}"},
    {91, "1c{eb>ib}/1s{eb>ebo;ibo/ebes;ibes/ebe;ibe/ebemos;ibimos/ebedes;ibides/eben;iben/}/0b{ebe>ibi}/2s{eb>ebín;ibín/ebiche;ibiche/ebeu;ibiu/ebemos;ibimos/ebestes;ibistes/eberon;ibiron/}/5b{ebe>ibi}/6s{eb>eber;ibir/}"_cp},
    {92, "ei käytössä"_cp},
    // pedir: i in person 1 and the subjunctive, and in persons 2, 3 and 6.
    {93, "1a{e>*i}/1d{e>*i}"},
    // enviar: a stressed, accented i in persons 1, 2, 3 and 6 of both moods.
    {94, "1b{i>+í}"_cp},
    // caer: a stressed i (saio, caia), the preterite and participle regular.
    {95, "0r"},
    // ler: an e before the endings of person 1 and the subjunctive.
    {96, "1a{>e}/2s{>*in/iche/eu/emos/estes/eron/}"},
    // The compounds of p\xF3r (compor): the accent on the short persons.
    {97, "0b{ñe>}/1s{oñ>oño/*ós/*ón/omos/*ondes/oñen/}/2s{oñ>*uxen/*uxeche/*uxo/*uxemos/*uxestes/*uxeron/}/4a{ñ>*sto}/5s{ñ>ñendo;ndo/}/6s{ñ>ñer;r/}/7s{oñ>*uña/*uñas/*uña/*uñamos/*uñades/*uñan/}"_cp},
    // parir: an i before the r of person 1 and the subjunctive (pairo, paira).
    {98, "1a{r>ir}"},
    {99, "ei käytössä"_cp},
    {100, "1b{m>*dim}"},
    {101, "1d{un>*on}"},
    {102, "1c{u>ú}"_cp},
    {103, "1c{i>í}"_cp},
    {104, "1c{u>ú}"_cp},
    {105, "1c{u>ú}"_cp},
    // prover: ler's endings on the stem of ver, the participle provisto.
    {106, "1a{>e}/2s{>*in/iche/eu/emos/estes/eron/}/4a{v>visto}"},
};
// clang-format on

}  // namespace

Text GetRule(int Model) { return FindRuleRow(kRows, Model); }

}  // namespace tamlor::C_gal
