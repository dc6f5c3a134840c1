// Text a tool echoes back and lines it reads: what came from the user is
// shown with its control characters escaped, and an input line is read only
// up to a limit, so that neither a terminal nor the tool's memory is at the
// mercy of the input.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace tamlor {

// The longest input line a tool takes: a verb or form is a few dozen bytes.
inline constexpr size_t kMaxInputLineBytes = 4096;

// UTF-8 text fit for a terminal and for TAB-separated output: C0 controls
// (TAB and line breaks too), DEL and bytes that are not UTF-8 as "\xNN", C1
// controls as "\u00NN"; everything else unchanged.
std::string EscapeControls(const std::string& text);

enum class LineRead { kLine, kTooLong, kEnd };
// Reads one line (without its LF and a CR before it). A longer line than
// maxBytes is skipped to its end without being held, and reported kTooLong
// with the first maxBytes in line.
LineRead ReadBoundedLine(std::istream& in, std::string& line, size_t maxBytes = kMaxInputLineBytes);

}  // namespace tamlor
