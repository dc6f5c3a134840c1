// A small evaluator of integer expressions, for the numeric arguments of
// word-class macros: decimal numbers, + - * /, "div", "mod", unary minus and
// parentheses.
#pragma once

#include <cstdint>
#include <string_view>

namespace tamlor {

// The value of the expression. An expression that does not parse raises
// XmlDefinitionError "Expression "text" cannot be read"; a division whose
// result is not a whole number raises "Cannot read text as Integer".
int64_t EvaluateInteger(std::string_view expression);

}  // namespace tamlor
