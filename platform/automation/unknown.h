// The reference-counted object model: IUnknown, the smart pointer ComPtr and
// the interfaces every object and client share (IDispatch, ISupportErrorInfo,
// IClassFactory). Interfaces are abstract classes whose static member IID
// names them in QueryInterface.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/automation/guid.h"
#include "platform/automation/hresult.h"

namespace tamlor {

class Variant;
struct InterfaceInfo;

// Member ids of dispatch interfaces.
using DispId = int32_t;
inline constexpr DispId DISPID_VALUE = 0;
inline constexpr DispId DISPID_UNKNOWN = -1;
inline constexpr DispId DISPID_NEWENUM = -4;

// What a dispatch call asks for; a caller may combine method and get.
enum DispatchFlags : uint16_t {
  DISPATCH_METHOD = 1,
  DISPATCH_PROPERTYGET = 2,
  DISPATCH_PROPERTYPUT = 4,
};

class IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{00000000-0000-0000-C000-000000000046}");
  // Stores the object's interface `iid` with one new reference into *out, or
  // null and E_NOINTERFACE.
  virtual HRESULT QueryInterface(const Guid& iid, void** out) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// Owns one reference on an interface pointer.
template <class T>
class ComPtr {
 public:
  using element_type = T;
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Takes a new reference on p.
  explicit ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
  ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ComPtr(const ComPtr<U>& o) : ComPtr(static_cast<T*>(o.get())) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ComPtr(ComPtr<U>&& o) noexcept : p_(o.Detach()) {}
  ~ComPtr() { Reset(); }

  ComPtr& operator=(ComPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  // Adopts a pointer that already carries a reference for us.
  static ComPtr Adopt(T* p) {
    ComPtr c;
    c.p_ = p;
    return c;
  }
  T* Detach() { return std::exchange(p_, nullptr); }
  void Reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  // For out parameters of the T** kind: releases the current pointer.
  T** Receive() {
    Reset();
    return &p_;
  }
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // QueryInterface for U; null when the object does not answer it.
  template <class U>
  ComPtr<U> As() const {
    ComPtr<U> out;
    if (p_) p_->QueryInterface(U::IID, out.ReceiveVoid());
    return out;
  }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }

 private:
  T* p_ = nullptr;
};

// Late-bound access to an object's members.
class IDispatch : public IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{00020400-0000-0000-C000-000000000046}");
  // Always 1: the object describes one interface.
  virtual uint32_t GetTypeInfoCount() = 0;
  // The member table of the object's dispatch interface.
  virtual const InterfaceInfo* GetTypeInfo() = 0;
  // Finds a member by name, letter case ignored: DISP_E_UNKNOWNNAME and
  // DISPID_UNKNOWN when there is none.
  virtual HRESULT GetIDsOfNames(const char16_t* name, DispId* id) = 0;
  // Calls member `id`. The arguments are in call order (first argument
  // first); for a property put the value comes last. An out argument is a
  // by-reference variant (Variant::ByRef) or, failing that, the argument's own
  // slot receives the value. `result` may be null.
  virtual HRESULT Invoke(DispId id, uint16_t flags, Variant* args, uint32_t argCount,
                         Variant* result) = 0;

 protected:
  ~IDispatch() = default;
};

class ISupportErrorInfo : public IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{DF0B3D60-548F-101B-8E65-08002B2BF4B2}");
  // S_OK when members of interface `iid` set error information on failure.
  virtual HRESULT InterfaceSupportsErrorInfo(const Guid& iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};

class IClassFactory : public IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{00000001-0000-0000-C000-000000000046}");
  // `outer` must be null: no class supports aggregation.
  virtual HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** out) = 0;
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

}  // namespace tamlor
