/*
 * Implements the conversions behind late-bound values: whatever a variant holds is turned into the
 * type the caller asks for. Each conversion first resolves references through Target(), then
 * switches on the stored type and reports the outcome as an HRESULT. ToInt64 does the work for the
 * narrower integers as well, and ParseNumber reads text for the numeric and boolean conversions.
 * The As methods wrap the To methods and turn a failure into an AutomationError through
 * ThrowConversion.
 */
#include "platform/automation/variant.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/automation/errorinfo.h"

namespace tamlor {

namespace {

double RoundHalfEven(double x) {
  double r = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5 && std::fmod(r, 2.0) != 0) r -= std::copysign(1.0, x);
  return r;
}

// The text trimmed of blanks as ASCII, or false when it holds anything else.
bool AsciiTrimmed(const std::u16string& text, std::string* out) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == u' ' || text[b] == u'\t')) ++b;
  while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t')) --e;
  out->clear();
  for (size_t i = b; i < e; ++i) {
    // Checked before the cast, because cutting a unit to char could turn it into a plausible
    // digit: U+0131 would become 0x31, which is "1".
    if (text[i] >= 0x80) return false;
    out->push_back(static_cast<char>(text[i]));
  }
  // Text made of blanks alone also succeeds and leaves *out empty, so callers have to deal with
  // the empty string themselves.
  return true;
}

// A decimal number written as text: "12", "-3", "2.5", "1e3". Integers are
// read exactly into *integer (isInteger true); others into *real.
HRESULT ParseNumber(const std::u16string& text, bool* isInteger, int64_t* integer, double* real) {
  std::string s;
  if (!AsciiTrimmed(text, &s) || s.empty()) return DISP_E_TYPEMISMATCH;
  // Restricting the characters keeps out forms strtod would accept, such as "inf", "nan" and
  // "0x10".
  for (char c : s) {
    bool allowed =
        (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    if (!allowed) return DISP_E_TYPEMISMATCH;
  }
  // from_chars reads a minus sign but not a plus, so a leading plus is stepped over.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  const char* last = s.data() + s.size();
  auto [p, ec] = std::from_chars(first, last, *integer);
  // The whole text must be used up: for "2.5" and "1e3" from_chars succeeds but stops after the
  // first digit, and both go on to strtod.
  if (ec == std::errc() && p == last) {
    *isInteger = true;
    return S_OK;
  }
  // A whole number beyond 64 bits, such as "9223372036854775808", ends here instead of being read
  // again as a double that has lost digits.
  if (ec == std::errc::result_out_of_range && p == last) return DISP_E_OVERFLOW;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  // The end test refuses text of allowed characters that is no number, such as "1e" or "1.2.3".
  if (end != s.c_str() + s.size() || !std::isfinite(d)) return DISP_E_TYPEMISMATCH;
  *isInteger = false;
  *real = d;
  return S_OK;
}

HRESULT DoubleToInt64(double d, int64_t* out) {
  // NaN has to be caught here: it compares false with both limits below and would reach the cast.
  if (!std::isfinite(d)) return DISP_E_OVERFLOW;
  // Rounding comes before the range test so that the value tested is the value cast. The lower
  // limit itself, -2^63, is still accepted.
  double r = RoundHalfEven(d);
  // 2^63 is exactly representable; everything at or above it overflows.
  if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) return DISP_E_OVERFLOW;
  *out = static_cast<int64_t>(r);
  return S_OK;
}

// Goes through ToInt64, so the narrow types follow the same rules for text, doubles and
// references, and the range is tested after rounding. For int16_t, 32767.5 rounds to 32768 and
// overflows.
template <class T>
HRESULT Narrow(const Variant& v, T* out) {
  int64_t wide = 0;
  HRESULT hr = v.ToInt64(&wide);
  if (Failed(hr)) return hr;
  if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max())
    return DISP_E_OVERFLOW;
  *out = static_cast<T>(wide);
  return S_OK;
}

// Used for error messages only. A reference that Target() could not resolve falls to the default.
const char* TypeName(VarType t) {
  switch (t) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::I2: return "Integer";
    case VarType::I4: return "Long";
    case VarType::I8: return "LongLong";
    case VarType::R8: return "Double";
    case VarType::String: return "String";
    case VarType::Dispatch: return "Object";
    case VarType::Bool: return "Boolean";
    case VarType::Unknown: return "Unknown";
    default: return "Variant";
  }
}

// Names the type of the resolved value, not of the reference to it, as in "Type mismatch: cannot
// convert Null to Long".
[[noreturn]] void ThrowConversion(HRESULT hr, const Variant& v, const char* target) {
  std::string text = hr == DISP_E_OVERFLOW ? "Overflow" : "Type mismatch";
  text += std::string(": cannot convert ") + TypeName(v.Target().Type()) + " to " + target;
  throw AutomationError(hr, text);
}

}  // namespace

// A null pointer still makes a Dispatch variant, not an empty one; ToDispatch hands the null on,
// AsDispatch refuses it.
Variant::Variant(ComPtr<IDispatch> v) : type_(VarType::Dispatch), dispatch_(std::move(v)) {}
Variant::Variant(ComPtr<IUnknown> v) : type_(VarType::Unknown), unknown_(std::move(v)) {}

Variant Variant::Null() {
  Variant v;
  v.type_ = VarType::Null;
  return v;
}

// Only the address is stored. Copies of the result refer to the same target, and none of them
// keeps it alive.
Variant Variant::ByRef(Variant* target) {
  Variant v;
  v.type_ = VarType::ByRef;
  v.ref_ = target;
  return v;
}

Variant::Variant(const Variant&) = default;
// The source keeps its type_ while its string and pointers are moved out, so a moved-from variant
// should only be assigned to or destroyed.
Variant::Variant(Variant&&) noexcept = default;
Variant& Variant::operator=(const Variant&) = default;
Variant& Variant::operator=(Variant&&) noexcept = default;
Variant::~Variant() = default;

// On a reference this drops the link and leaves the target's value alone.
void Variant::Clear() { *this = Variant(); }

Variant& Variant::Target() {
  // A reference to a reference is followed; a chain longer than any caller
  // builds (or a cycle) stops at the last variant reached.
  Variant* v = this;
  // A null ref_ also ends the walk. The result is then still of type ByRef, which the conversions
  // answer with DISP_E_TYPEMISMATCH.
  for (int depth = 0; depth < 16 && v->type_ == VarType::ByRef && v->ref_; ++depth) v = v->ref_;
  return *v;
}

// The cast is harmless because the other overload only reads while it walks.
const Variant& Variant::Target() const { return const_cast<Variant*>(this)->Target(); }

HRESULT Variant::ToInt64(int64_t* out) const {
  const Variant& v = Target();
  switch (v.type_) {
    case VarType::Empty: *out = 0; return S_OK;
    case VarType::I2:
    case VarType::I4:
    case VarType::I8:
    // Booleans are stored as -1 and 0, so true converts to -1, not 1.
    case VarType::Bool: *out = v.int_; return S_OK;
    case VarType::R8: return DoubleToInt64(v.double_, out);
    case VarType::String: {
      bool isInteger = false;
      int64_t i = 0;
      double d = 0;
      HRESULT hr = ParseNumber(v.string_, &isInteger, &i, &d);
      if (Failed(hr)) return hr;
      if (isInteger) {
        *out = i;
        return S_OK;
      }
      // Text with a fraction or exponent rounds as a double does: "2.5" gives 2 and "1e3" gives
      // 1000.
      return DoubleToInt64(d, out);
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT Variant::ToInt32(int32_t* out) const { return Narrow(*this, out); }
HRESULT Variant::ToInt16(int16_t* out) const { return Narrow(*this, out); }

HRESULT Variant::ToDouble(double* out) const {
  const Variant& v = Target();
  switch (v.type_) {
    case VarType::Empty: *out = 0; return S_OK;
    case VarType::I2:
    case VarType::I4:
    case VarType::I8:
    case VarType::Bool: *out = static_cast<double>(v.int_); return S_OK;
    case VarType::R8: *out = v.double_; return S_OK;
    case VarType::String: {
      bool isInteger = false;
      int64_t i = 0;
      double d = 0;
      HRESULT hr = ParseNumber(v.string_, &isInteger, &i, &d);
      if (Failed(hr)) return hr;
      *out = isInteger ? static_cast<double>(i) : d;
      return S_OK;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT Variant::ToBool(bool* out) const {
  const Variant& v = Target();
  switch (v.type_) {
    case VarType::Empty: *out = false; return S_OK;
    case VarType::I2:
    case VarType::I4:
    case VarType::I8:
    case VarType::Bool: *out = v.int_ != 0; return S_OK;
    case VarType::R8: *out = v.double_ != 0; return S_OK;
    case VarType::String: {
      std::string s;
      // The two words are tried first, in any letter case; other text must be a number, so " TRUE
      // " and "2" are true, "0.0" is false, and "yes" or "" is a type mismatch.
      if (AsciiTrimmed(v.string_, &s)) {
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (s == "true") return *out = true, S_OK;
        if (s == "false") return *out = false, S_OK;
      }
      double d = 0;
      HRESULT hr = v.ToDouble(&d);
      if (Failed(hr)) return hr;
      *out = d != 0;
      return S_OK;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT Variant::ToString(std::u16string* out) const {
  const Variant& v = Target();
  switch (v.type_) {
    case VarType::Empty: out->clear(); return S_OK;
    case VarType::I2:
    case VarType::I4:
    case VarType::I8: *out = WidenUtf8(std::to_string(v.int_)); return S_OK;
    case VarType::Bool: *out = v.int_ ? u"True" : u"False"; return S_OK;
    case VarType::R8: {
      char buf[64];
      // Without a precision, to_chars writes the shortest text that reads back as the same double,
      // whatever the locale: 0.1 gives "0.1" and 2.0 gives "2".
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v.double_);
      if (ec != std::errc()) return DISP_E_OVERFLOW;
      *out = WidenUtf8(std::string_view(buf, p - buf));
      return S_OK;
    }
    case VarType::String: *out = v.string_; return S_OK;
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT Variant::ToDispatch(ComPtr<IDispatch>* out) const {
  const Variant& v = Target();
  switch (v.type_) {
    case VarType::Empty: *out = nullptr; return S_OK;
    case VarType::Dispatch: *out = v.dispatch_; return S_OK;
    case VarType::Unknown: {
      ComPtr<IDispatch> d = v.unknown_.As<IDispatch>();
      // A held null pointer converts to null with S_OK; only a real object that does not answer
      // IDispatch is a mismatch.
      if (v.unknown_ && !d) return DISP_E_TYPEMISMATCH;
      *out = d;
      return S_OK;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT Variant::ToUnknown(ComPtr<IUnknown>* out) const {
  const Variant& v = Target();
  switch (v.type_) {
    case VarType::Empty: *out = nullptr; return S_OK;
    case VarType::Unknown: *out = v.unknown_; return S_OK;
    // Asks the object instead of casting, since the IUnknown obtained by QueryInterface is the
    // pointer that identifies a COM object.
    case VarType::Dispatch: *out = v.dispatch_.As<IUnknown>(); return S_OK;
    default: return DISP_E_TYPEMISMATCH;
  }
}

int32_t Variant::AsInt32() const {
  int32_t x = 0;
  if (HRESULT hr = ToInt32(&x); Failed(hr)) ThrowConversion(hr, *this, "Long");
  return x;
}

int64_t Variant::AsInt64() const {
  int64_t x = 0;
  if (HRESULT hr = ToInt64(&x); Failed(hr)) ThrowConversion(hr, *this, "LongLong");
  return x;
}

double Variant::AsDouble() const {
  double x = 0;
  if (HRESULT hr = ToDouble(&x); Failed(hr)) ThrowConversion(hr, *this, "Double");
  return x;
}

bool Variant::AsBool() const {
  bool x = false;
  if (HRESULT hr = ToBool(&x); Failed(hr)) ThrowConversion(hr, *this, "Boolean");
  return x;
}

std::u16string Variant::AsString() const {
  std::u16string x;
  if (HRESULT hr = ToString(&x); Failed(hr)) ThrowConversion(hr, *this, "String");
  return x;
}

ComPtr<IDispatch> Variant::AsDispatch() const {
  ComPtr<IDispatch> x;
  // Stricter than ToDispatch: empty variants and null objects throw too, so callers can use the
  // result without testing it.
  if (HRESULT hr = ToDispatch(&x); Failed(hr) || !x) {
    ThrowConversion(DISP_E_TYPEMISMATCH, *this, "Object");
  }
  return x;
}

// Neither converts nor follows references: an I4 of 5 differs from an I8 of 5, and two references
// are equal only when they point to the same variant.
bool operator==(const Variant& a, const Variant& b) {
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case VarType::Empty:
    case VarType::Null: return true;
    case VarType::R8: return a.double_ == b.double_;
    case VarType::String: return a.string_ == b.string_;
    case VarType::Dispatch: return a.dispatch_ == b.dispatch_;
    case VarType::Unknown: return a.unknown_ == b.unknown_;
    case VarType::ByRef: return a.ref_ == b.ref_;
    default: return a.int_ == b.int_;
  }
}

}  // namespace tamlor
