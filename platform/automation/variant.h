// The value type of late-bound calls: empty, null, 16/32/64-bit integers,
// double, boolean (true is -1), UTF-16 string, object, and a reference to
// another variant for out parameters.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/export.h"
#include "platform/automation/unknown.h"

namespace tamlor {

enum class VarType : uint16_t {
  Empty = 0,
  Null = 1,
  I2 = 2,
  I4 = 3,
  R8 = 5,
  String = 8,
  Dispatch = 9,
  Bool = 11,
  Variant = 12,  // in a member table: any value
  Unknown = 13,
  I8 = 20,
  ByRef = 0x4000 | 12,  // a reference to another Variant
};

// The 16-bit boolean of automation: true is -1, false 0.
using VariantBool = int16_t;
inline constexpr VariantBool VARIANT_TRUE = -1;
inline constexpr VariantBool VARIANT_FALSE = 0;

class TAMLOR_AUTOMATION_API Variant {
 public:
  Variant() = default;
  Variant(int16_t v) : type_(VarType::I2), int_(v) {}
  Variant(int32_t v) : type_(VarType::I4), int_(v) {}
  Variant(int64_t v) : type_(VarType::I8), int_(v) {}
  Variant(double v) : type_(VarType::R8), double_(v) {}
  Variant(bool v) : type_(VarType::Bool), int_(v ? VARIANT_TRUE : VARIANT_FALSE) {}
  Variant(std::u16string v) : type_(VarType::String), string_(std::move(v)) {}
  Variant(const char16_t* v) : Variant(std::u16string(v)) {}
  // Any other pointer (a char text, a raw interface pointer) would silently
  // become a bool.
  template <class T>
  Variant(T*) = delete;
  Variant(ComPtr<IDispatch> v);
  Variant(ComPtr<IUnknown> v);
  template <class T, class = std::enable_if_t<std::is_base_of_v<IDispatch, T> &&
                                              !std::is_same_v<T, IDispatch>>>
  Variant(const ComPtr<T>& v) : Variant(ComPtr<IDispatch>(v)) {}

  static Variant Null();
  // A reference to `target`, which must outlive the call it is passed to.
  static Variant ByRef(Variant* target);

  Variant(const Variant&);
  Variant(Variant&&) noexcept;
  Variant& operator=(const Variant&);
  Variant& operator=(Variant&&) noexcept;
  ~Variant();

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::Empty; }
  bool IsNull() const { return type_ == VarType::Null; }
  bool IsByRef() const { return type_ == VarType::ByRef; }
  bool IsObject() const { return type_ == VarType::Dispatch || type_ == VarType::Unknown; }
  void Clear();

  // The variant a reference points to (itself when it is no reference).
  Variant& Target();
  const Variant& Target() const;

  // Coercions in the manner of late-bound callers: numbers convert into each
  // other (doubles round half to even), strings holding a number convert to
  // numbers, empty is 0 or "" or false, booleans are -1 and 0. Failures:
  // DISP_E_TYPEMISMATCH (null, an object, text that is no number) and
  // DISP_E_OVERFLOW (out of the target's range). Nothing is written on failure.
  HRESULT ToInt16(int16_t* out) const;
  HRESULT ToInt32(int32_t* out) const;
  HRESULT ToInt64(int64_t* out) const;
  HRESULT ToDouble(double* out) const;
  HRESULT ToBool(bool* out) const;
  HRESULT ToString(std::u16string* out) const;
  // An object variant as IDispatch (asking an IUnknown for it); empty gives null.
  HRESULT ToDispatch(ComPtr<IDispatch>* out) const;
  HRESULT ToUnknown(ComPtr<IUnknown>* out) const;

  // The same coercions, throwing AutomationError on failure.
  int32_t AsInt32() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  bool AsBool() const;
  std::u16string AsString() const;
  ComPtr<IDispatch> AsDispatch() const;

  // Same type and value (objects by identity of the pointer held).
  friend TAMLOR_AUTOMATION_API bool operator==(const Variant& a, const Variant& b);

 private:
  VarType type_ = VarType::Empty;
  int64_t int_ = 0;
  double double_ = 0;
  std::u16string string_;
  ComPtr<IUnknown> unknown_;    // Unknown
  ComPtr<IDispatch> dispatch_;  // Dispatch
  Variant* ref_ = nullptr;      // ByRef
};

}  // namespace tamlor
