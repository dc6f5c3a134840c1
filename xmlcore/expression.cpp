/*
 * Evaluates an integer expression by recursive descent, computing while it reads. Sum takes its
 * operands from Product and Product from Factor, which calls Sum again inside parentheses; this
 * nesting gives the operators their precedence. The methods share at_, the next unread position.
 * Unreadable text and results beyond 64 bits end in an XmlDefinitionError.
 */
#include "xmlcore/expression.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "xmlcore/xml_reading.h"

namespace tamlor {

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  int64_t Whole() {
    const int64_t value = Sum();
    SkipBlanks();
    if (at_ != text_.size()) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const {
    throw XmlDefinitionError("Expression \"" + std::string(text_) + "\" cannot be read");
  }
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(std::string_view word) {
    SkipBlanks();
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  int64_t Sum() {
    int64_t value = Product();
    for (;;) {
      if (Take("+")) {
        const int64_t b = Product();
        if (__builtin_add_overflow(value, b, &value)) Fail();
      } else if (Take("-")) {
        const int64_t b = Product();
        if (__builtin_sub_overflow(value, b, &value)) Fail();
      } else
        return value;
    }
  }
  int64_t Product() {
    int64_t value = Factor();
    for (;;) {
      if (Take("*")) {
        const int64_t b = Factor();
        if (__builtin_mul_overflow(value, b, &value)) Fail();
      } else if (Take("/")) {
        const int64_t divisor = Factor();
        // The first two tests must precede the remainder, which is undefined for zero and for
        // INT64_MIN by -1. "6/3" gives 2, "7/2" raises.
        if (divisor == 0 || (divisor == -1 && value == INT64_MIN) || value % divisor != 0)
          throw XmlDefinitionError("Cannot read " + std::string(text_) + " as Integer");
        value /= divisor;
      } else if (Take("div") || Take("mod")) {
        // Both words have three letters, so the three characters just taken tell which one
        // matched.
        const bool isDiv = text_.substr(at_ - 3, 3) == "div";
        const int64_t divisor = Factor();
        if (divisor == 0 || (divisor == -1 && value == INT64_MIN)) Fail();
        // Both round toward zero: "-7 div 2" is -3 and "-7 mod 2" is -1.
        value = isDiv ? value / divisor : value % divisor;
      } else {
        return value;
      }
    }
  }
  int64_t Factor() {
    // Each sign or parenthesis recurses once more, so this bounds the stack use.
    if (++depth_ > 100) Fail();
    int64_t value = 0;
    if (Take("-")) {
      const int64_t b = Factor();
      if (__builtin_sub_overflow(int64_t{0}, b, &value)) Fail();
    } else if (Take("+")) {
      value = Factor();
    } else if (Take("(")) {
      value = Sum();
      if (!Take(")")) Fail();
    } else {
      SkipBlanks();
      const size_t start = at_;
      // Twelve digits always fit std::stoll; a thirteenth is left unread and fails below.
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) &&
             at_ - start < 12)
        ++at_;
      if (at_ == start ||
          (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))))
        Fail();
      value = std::stoll(std::string(text_.substr(start, at_ - start)));
    }
    --depth_;
    return value;
  }

  std::string_view text_;
  size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

int64_t EvaluateInteger(std::string_view expression) { return Parser(expression).Whole(); }

}  // namespace tamlor
