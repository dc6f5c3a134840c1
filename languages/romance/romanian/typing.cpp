// How Romanian is typed: the alphabet's ă, ş and ţ (cedilla or comma below),
// or the notation the verb list is written in.
#include "languages/common/code_page.h"
#include "languages/typing_tables.h"

namespace tamlor::typing {

namespace {
constexpr TypedSpelling kRows[] = {
    {"ă", "å"_cp}, {"ş", "S"}, {"ș", "S"}, {"ţ", "T"}, {"ț", "T"},
};
}  // namespace

const TypingTable kRomanian{kRows,
                            "the Romanian alphabet, or with å for ă, S for ş, T for ţ: \"spăla\" "
                            "or \"spåla\""};

}  // namespace tamlor::typing
