#include "languages/germanic/proto_norse/conj_osc.h"

#include "kernel/endings.h"
#include "languages/common/code_page.h"

namespace tamlor::Conj_osc {

namespace {

// "?" in the ending list is a dual the inscriptions do not attest: no form.
Text Append(std::string_view stem, std::string_view ending) {
  return ending == "?" ? Text() : Text(stem) + Text(ending);
}

}  // namespace

const runic::Language kProtoNorse{
    .id = kLanguage,
    .persons = 8,
    .attach = &Append,
    .presentChangeFrom = 1,
    .presentChangeInMood1 = false,
    .presentFirstChangeTo = 1,
    .participleOn = "ôns"_cp,
    .participleOther = "inaR",
    .imperativeNoThirdPlural = false,
    .imperativePluralFromPresent = false,
};

Text GetRule(int model) { return runic::ModelRule(kProtoNorse, model); }

int LookUpVerb(std::string_view word, Text& rule, bool& found) {
  return runic::LookUpVerb(kProtoNorse, word, rule, found);
}

}  // namespace tamlor::Conj_osc
