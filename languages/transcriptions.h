// The display converters of the languages' 8-bit transcriptions to UTF-16,
// named by the descriptors (LanguageDescriptor::transcribe, transcribeScript).
#pragma once

#include <string_view>

#include "kernel/tamlor_unicode.h"

namespace tamlor::transcription {

// Latin orthographies.
WideText ClassicalLatin(std::string_view text);  // Latin, Old Swedish, Old English
WideText Romanian(std::string_view text);
WideText Setu(std::string_view text);
WideText Gothic(std::string_view text);
WideText OldNorse(std::string_view text);
WideText Welsh(std::string_view text);
WideText Turkish(std::string_view text);
WideText Hindi(std::string_view text);  // Hindi, Urdu
WideText Tamil(std::string_view text);
WideText Romany(std::string_view text);
WideText ProtoNorse(std::string_view text);
WideText RunicSwedish(std::string_view text);
WideText Yiddish(std::string_view text);
WideText ProtoIndoEuropean(std::string_view text);
WideText Hausa(std::string_view text);
WideText Lingala(std::string_view text);
WideText Hittite(std::string_view text);
// Own scripts.
WideText GothicScript(std::string_view text);
WideText Runes(std::string_view text);
WideText HebrewLetters(std::string_view text);
WideText Devanagari(std::string_view text);
WideText TamilScript(std::string_view text);

}  // namespace tamlor::transcription
