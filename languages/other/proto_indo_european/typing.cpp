// How Proto-Indo-European is typed: the laryngeals h₁ h₂ h₃ (or h1 h2 h3),
// dʰ as D, ē as E, ʷ as w.
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"₁", "1"}, {"₂", "2"}, {"₃", "3"}, {"dʰ", "D"}, {"ē", "E"}, {"ʷ", "w"},
};
}  // namespace

const TypingTable kProtoIndoEuropean{
    kRows, "its reconstruction (h₁ h₂ h₃ or h1 h2 h3, dʰ or D, ē or E, ʷ or w)"};

}  // namespace tamlor::typing
