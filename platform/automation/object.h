// The base of every automation object: reference counting, QueryInterface over
// the listed interfaces (plus IUnknown, IDispatch and ISupportErrorInfo),
// dispatch from each dual interface's member table, enumerators, and the
// member guard.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/automation/dispatch.h"
#include "platform/automation/enumerator.h"
#include "platform/automation/errorinfo.h"
#include "platform/automation/export.h"
#include "platform/automation/unknown.h"
#include "platform/automation/variant.h"

namespace tamlor {

// Objects alive in the process (all servers and clients together).
TAMLOR_AUTOMATION_API uint64_t LiveObjectCount();

namespace object_detail {
TAMLOR_AUTOMATION_API void ObjectCreated();
TAMLOR_AUTOMATION_API void ObjectDestroyed();
// Inside a catch block: records the error information of a failed member
// (interface iid, the exception's message and help context, source) and
// returns its result code: the code of an AutomationError that carries a
// negative one, else E_UNEXPECTED.
TAMLOR_AUTOMATION_API HRESULT MemberFailed(const Guid& iid, std::u16string_view source) noexcept;

// Which class implements an interface listed in Object<Derived, ...>.
template <class Derived, class I>
struct Implementation {
  using type = std::conditional_t<std::is_base_of_v<IDispatch, I>, DispatchImpl<I>, I>;
};
template <class Derived>
struct Implementation<Derived, IEnumVARIANT> {
  using type = EnumeratorImpl<Derived, IEnumVARIANT>;
};
template <class Derived>
struct Implementation<Derived, IItemEnumerator> {
  using type = EnumeratorImpl<Derived, IItemEnumerator>;
};

template <class T>
inline constexpr bool kClearedFirst = std::is_same_v<T, std::u16string> ||
                                      std::is_same_v<T, Variant> || dispatch_detail::kIsComPtr<T>;
}  // namespace object_detail

template <class Derived, class Primary, class... Others>
class Object : public object_detail::Implementation<Derived, Primary>::type,
               public object_detail::Implementation<Derived, Others>::type...,
               public ISupportErrorInfo {
 public:
  using PrimaryInterface = Primary;

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  HRESULT QueryInterface(const Guid& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::IID) {
      *out = static_cast<IUnknown*>(static_cast<Primary*>(this));
    } else if (iid == ISupportErrorInfo::IID) {
      *out = static_cast<ISupportErrorInfo*>(this);
    } else if (!Match<Primary>(iid, out)) {
      (void)(Match<Others>(iid, out) || ...);
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++refs_; }
  uint32_t Release() override {
    uint32_t left = --refs_;
    if (left == 0) {
      // An object's end may free what the module's state shares.
      std::lock_guard<std::recursive_mutex> lock(ModuleCallLock());
      delete this;
    }
    return left;
  }
  HRESULT InterfaceSupportsErrorInfo(const Guid& iid) override {
    return iid == Primary::IID ? S_OK : S_FALSE;
  }

 protected:
  Object() { object_detail::ObjectCreated(); }
  virtual ~Object() { object_detail::ObjectDestroyed(); }

  // The source recorded with error information: empty for objects the server
  // hands out, the ProgID for a creatable class.
  virtual std::u16string ErrorSource() const { return {}; }

  // Runs a getter: clears a text, variant or object out-value, computes the
  // value with fn() and stores it; numbers are written only on success. Any
  // exception becomes the member's failure result with error information.
  template <class T, class Fn>
  HRESULT Guarded(T* out, Fn&& fn) {
    if (!out) return E_POINTER;
    if constexpr (object_detail::kClearedFirst<T>) *out = T{};
    try {
      *out = fn();
      return S_OK;
    } catch (...) {
      return object_detail::MemberFailed(Primary::IID, ErrorSource());
    }
  }
  // Runs a setter or method body; the out-values listed are cleared first.
  template <class Fn, class... Outs>
  HRESULT GuardedCall(Fn&& fn, Outs*... outs) {
    ((outs ? void(*outs = Outs{}) : void()), ...);
    try {
      fn();
      return S_OK;
    } catch (...) {
      return object_detail::MemberFailed(Primary::IID, ErrorSource());
    }
  }

 private:
  template <class I>
  bool Match(const Guid& iid, void** out) {
    if (iid == I::IID) {
      *out = static_cast<I*>(this);
      return true;
    }
    if constexpr (std::is_base_of_v<IDispatch, I>) {
      if (iid == IDispatch::IID) {
        *out = static_cast<IDispatch*>(static_cast<I*>(this));
        return true;
      }
    }
    return false;
  }

  std::atomic<uint32_t> refs_{1};
};

// A new object with one reference owned by the returned pointer.
template <class T, class... A>
ComPtr<T> MakeObject(A&&... args) {
  return ComPtr<T>::Adopt(new T(std::forward<A>(args)...));
}

}  // namespace tamlor
