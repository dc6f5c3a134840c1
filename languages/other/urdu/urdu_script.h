// Urdu in its own script: the romanised notation the Hindi and Urdu modules
// share, written in Arabic-script Urdu letters (Unicode, in reading order;
// the page sets the direction).
#pragma once

#include <string>
#include <string_view>

namespace tamlor::Taiv_urd {

// Each word of the romanised text in Urdu letters: consonants, long vowels
// and the vowels of the first and last place; short vowels inside a word are
// not written. Blanks, ";" and the form marks pass unchanged.
std::u16string UrduScript(std::string_view text);

}  // namespace tamlor::Taiv_urd
