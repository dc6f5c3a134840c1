// How Turkish is typed: the alphabet's ı, ğ and ş, or the notation with I, G
// and S.
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ı", "I"},
    {"ğ", "G"},
    {"ş", "S"},
    {"İ", "i"},
};
}  // namespace

const TypingTable kTurkish{
    kRows, "the Turkish alphabet, or with I for ı, G for ğ, S for ş: \"çalışmak\" or \"çalISmak\""};

}  // namespace tamlor::typing
