// The byte format of a paradigm-class resource: a zlib stream (RFC 1950)
// whose inflated text is UTF-16 little-endian, begins with the byte-order
// mark FF FE and has its lines ended by CR LF (the last one too).
//
// EncodeParadigmText is the build-time side (tools/paradigmpack) and
// DecodeParadigmText the library's; tests use both.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tamlor {

// A resource that is missing or does not decode; what() names the resource
// and the fault.
class ParadigmResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lines of a UTF-8 text as a compressed resource (best compression, so the
// stream begins with 78 DA).
std::string EncodeParadigmText(const std::vector<std::string>& utf8Lines);

// The lines of a resource. Throws ParadigmResourceError, with `name` in the
// message, for a bad zlib header, a damaged or truncated stream, an inflated
// text of odd length or one without the byte-order mark.
std::vector<std::u16string> DecodeParadigmText(std::string_view bytes, std::string_view name);

}  // namespace tamlor
