// The display converters by language id, read by TranscriptionToUnicode and
// TranscriptionToUnicodeAlt (tamlor_unicode.h). This layer knows no language:
// the engine sets each registered language's converters from its descriptor.
#pragma once

#include <string_view>

#include "kernel/code_pages.h"
#include "kernel/routine_types.h"

namespace tamlor {

// Sets the converters of a language id: its Latin orthography and its own
// script (null: Windows-1252). An id outside 0..255 is ignored.
void SetTranscribers(int languageId, Transcriber letters, Transcriber script);

}  // namespace tamlor
