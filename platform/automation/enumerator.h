// Enumerators over collections: the IEnumVARIANT shape and the custom
// IItemEnumerator, with one implementation that works on the collection's own
// cursor. A collection lists IItemEnumerator (or IEnumVARIANT) among the
// interfaces of its Object and provides get_Count(int32_t*) and
// get_Item(int32_t, ComPtr<IItem>*); its get__NewEnum returns NewEnum().
//
// Cursor rules (a 32-bit signed cursor, compared as unsigned against Count):
//   Next(celt)  fetches items at the cursor while fewer than celt were fetched
//               and the cursor is below Count (a negative Count has no items);
//               S_OK when celt were fetched,
//               else S_FALSE. Each item is made exactly as Item makes it and
//               stored as a Dispatch variant owned by the caller.
//   Skip(celt)  cursor + celt <= Count - 1: advance, S_OK; else the cursor
//               goes to Count - 1 (the last item, -1 when empty), S_FALSE.
//   Reset       cursor := 0.
//   Clone       the same object (the clone shares the cursor).
#pragma once

#include <cstdint>
#include <mutex>
#include <tuple>
#include <type_traits>

#include "platform/automation/dispatch.h"
#include "platform/automation/unknown.h"
#include "platform/automation/variant.h"

namespace tamlor {

class IEnumVARIANT : public IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{00020404-0000-0000-C000-000000000046}");
  // rgVar holds at least celt variants; fetched may be null.
  virtual HRESULT Next(uint32_t celt, Variant* rgVar, uint32_t* fetched) = 0;
  virtual HRESULT Skip(uint32_t celt) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(ComPtr<IEnumVARIANT>* out) = 0;

 protected:
  ~IEnumVARIANT() = default;
};

class IItemEnumerator : public IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{828C5E76-F3D4-4D55-AF86-5C1E35B861CA}");
  virtual HRESULT Next(uint32_t celt, Variant* rgVar, uint32_t* fetched) = 0;
  virtual HRESULT Skip(uint32_t celt) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(ComPtr<IItemEnumerator>* out) = 0;

 protected:
  ~IItemEnumerator() = default;
};

// The enumerator methods of a collection class Derived (see above).
template <class Derived, class E>
class EnumeratorImpl : public E {
 public:
  HRESULT Next(uint32_t celt, Variant* rgVar, uint32_t* fetched) override {
    std::lock_guard<std::recursive_mutex> lock(ModuleCallLock());
    if (fetched) *fetched = 0;
    if (celt > 0 && !rgVar) return E_POINTER;
    int32_t count = 0;
    HRESULT hr = self().get_Count(&count);
    if (Failed(hr)) return hr;
    // A negative count means no items (it must not read as a huge unsigned one).
    const uint32_t items = count > 0 ? static_cast<uint32_t>(count) : 0;
    uint32_t got = 0;
    while (got < celt && static_cast<uint32_t>(cursor_) < items) {
      hr = FetchItem(cursor_, &rgVar[got]);
      if (Failed(hr)) {
        for (uint32_t i = 0; i < got; ++i) rgVar[i].Clear();
        return hr;
      }
      ++cursor_;
      ++got;
    }
    if (fetched) *fetched = got;
    return got == celt ? S_OK : S_FALSE;
  }

  HRESULT Skip(uint32_t celt) override {
    std::lock_guard<std::recursive_mutex> lock(ModuleCallLock());
    int32_t count = 0;
    HRESULT hr = self().get_Count(&count);
    if (Failed(hr)) return hr;
    if (int64_t{cursor_} + celt <= int64_t{count} - 1) {
      cursor_ += static_cast<int32_t>(celt);
      return S_OK;
    }
    cursor_ = count - 1;
    return S_FALSE;
  }

  HRESULT Reset() override {
    std::lock_guard<std::recursive_mutex> lock(ModuleCallLock());
    cursor_ = 0;
    return S_OK;
  }

  HRESULT Clone(ComPtr<E>* out) override {
    if (!out) return E_POINTER;
    *out = ComPtr<E>(static_cast<E*>(this));
    return S_OK;
  }

 protected:
  // For get__NewEnum: the collection itself, cursor reset to 0.
  ComPtr<IUnknown> NewEnum() {
    cursor_ = 0;
    ComPtr<IUnknown> me;
    this->QueryInterface(IUnknown::IID, me.ReceiveVoid());
    return me;
  }
  int32_t cursor() const { return cursor_; }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }

  HRESULT FetchItem(int32_t index, Variant* out) {
    using F = dispatch_detail::MemFn<decltype(&Derived::get_Item)>;
    static_assert(F::kArity == 2, "get_Item(int32_t, ComPtr<IItem>*) expected");
    std::remove_pointer_t<std::tuple_element_t<1, typename F::Args>> item;
    HRESULT hr = self().get_Item(index, &item);
    if (Succeeded(hr)) *out = Variant(item);
    return hr;
  }

  int32_t cursor_ = 0;
};

}  // namespace tamlor
