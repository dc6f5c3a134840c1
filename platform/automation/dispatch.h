// Member tables of dispatch interfaces and the glue that calls a typed member
// from a late-bound call. An interface declares its typed members as pure
// virtual functions and lists them once more in TAMLOR_INTERFACE with name
// and dispid; kinds, argument and value types are taken from the signatures:
//   Get:    HRESULT get_Name(args..., T* value)
//   Put:    HRESULT put_Name(args..., T value)
//   Method: HRESULT Name(args...)         (a Variant* argument is an out argument)
// Argument and value types: int16_t, int32_t, int64_t, double, bool,
// std::u16string, Variant, ComPtr<IUnknown>, ComPtr<ISomeDispatchInterface>.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/automation/export.h"
#include "platform/automation/unknown.h"
#include "platform/automation/variant.h"

namespace tamlor {

enum class MemberKind : uint16_t {
  Method = DISPATCH_METHOD,
  Get = DISPATCH_PROPERTYGET,
  Put = DISPATCH_PROPERTYPUT,
};

// Calls the typed member on `self` (a pointer to the interface) with the
// arguments converted from `args`; stores a Get's value into `result`.
using MemberThunk = HRESULT (*)(void* self, Variant* args, Variant* result);

struct MemberInfo {
  std::string_view name;
  DispId dispid = 0;
  MemberKind kind = MemberKind::Method;
  const VarType* args = nullptr;  // argument types; a Put's value not included
  uint32_t argCount = 0;
  VarType value = VarType::Empty;  // a Get's result or a Put's value
  MemberThunk call = nullptr;
};

struct TAMLOR_AUTOMATION_API InterfaceInfo {
  std::string_view name;
  Guid iid;
  const MemberInfo* members = nullptr;
  size_t memberCount = 0;

  // The member with that dispid whose kind is among `flags` (a method or a
  // get when both are asked); null when there is none.
  const MemberInfo* Find(DispId id, uint16_t flags) const;
  // The dispid of a member name, letter case ignored.
  bool FindName(std::u16string_view name, DispId* id) const;
};

namespace dispatch_detail {

template <class T>
inline constexpr bool kIsComPtr = false;
template <class T>
inline constexpr bool kIsComPtr<ComPtr<T>> = true;

template <class T>
constexpr VarType TypeOf() {
  using U = std::decay_t<T>;
  if constexpr (std::is_same_v<U, int16_t>)
    return VarType::I2;
  else if constexpr (std::is_same_v<U, int32_t>)
    return VarType::I4;
  else if constexpr (std::is_same_v<U, int64_t>)
    return VarType::I8;
  else if constexpr (std::is_same_v<U, double>)
    return VarType::R8;
  else if constexpr (std::is_same_v<U, bool>)
    return VarType::Bool;
  else if constexpr (std::is_same_v<U, std::u16string>)
    return VarType::String;
  else if constexpr (std::is_same_v<U, Variant>)
    return VarType::Variant;
  else if constexpr (std::is_same_v<U, Variant*>)
    return VarType::ByRef;
  else if constexpr (std::is_same_v<U, ComPtr<IUnknown>>)
    return VarType::Unknown;
  else if constexpr (kIsComPtr<U>)
    return VarType::Dispatch;
  else
    static_assert(sizeof(U) == 0, "type not usable in a dispatch interface");
}

// Converts an argument variant into the stored form of a parameter.
template <class S>
HRESULT FromVariant(Variant& v, S& out) {
  const Variant& t = v.Target();
  if constexpr (std::is_same_v<S, int16_t>)
    return t.ToInt16(&out);
  else if constexpr (std::is_same_v<S, int32_t>)
    return t.ToInt32(&out);
  else if constexpr (std::is_same_v<S, int64_t>)
    return t.ToInt64(&out);
  else if constexpr (std::is_same_v<S, double>)
    return t.ToDouble(&out);
  else if constexpr (std::is_same_v<S, bool>)
    return t.ToBool(&out);
  else if constexpr (std::is_same_v<S, std::u16string>)
    return t.ToString(&out);
  else if constexpr (std::is_same_v<S, Variant>) {
    out = t;
    return S_OK;
  } else if constexpr (std::is_same_v<S, Variant*>) {
    out = &v.Target();
    return S_OK;
  } else if constexpr (std::is_same_v<S, ComPtr<IUnknown>>) {
    return t.ToUnknown(&out);
  } else {
    ComPtr<IDispatch> d;
    HRESULT hr = t.ToDispatch(&d);
    if (Failed(hr)) return hr;
    if (!d) {
      out = nullptr;
      return S_OK;
    }
    out = d.template As<typename S::element_type>();
    return out ? S_OK : DISP_E_TYPEMISMATCH;
  }
}

template <class F>
struct MemFn;
template <class I, class... A>
struct MemFn<HRESULT (I::*)(A...)> {
  using Iface = I;
  using Args = std::tuple<std::decay_t<A>...>;
  static constexpr size_t kArity = sizeof...(A);
};

template <class Tuple, size_t... Is>
HRESULT ConvertArgs(Variant* args, Tuple& vals, std::index_sequence<Is...>) {
  HRESULT hr = S_OK;
  ((hr = Succeeded(hr) ? FromVariant(args[Is], std::get<Is>(vals)) : hr), ...);
  return hr;
}

template <auto PM, size_t... Is>
HRESULT CallGet(void* self, Variant* args, Variant* result, std::index_sequence<Is...> seq) {
  using F = MemFn<decltype(PM)>;
  using Value = std::remove_pointer_t<std::tuple_element_t<F::kArity - 1, typename F::Args>>;
  std::tuple<std::tuple_element_t<Is, typename F::Args>...> vals;
  HRESULT hr = ConvertArgs(args, vals, seq);
  if (Failed(hr)) return hr;
  Value value{};
  hr = (static_cast<typename F::Iface*>(self)->*PM)(std::move(std::get<Is>(vals))..., &value);
  if (Succeeded(hr) && result) *result = Variant(std::move(value));
  return hr;
}

template <auto PM, size_t... Is>
HRESULT CallAll(void* self, Variant* args, std::index_sequence<Is...> seq) {
  using F = MemFn<decltype(PM)>;
  typename F::Args vals;
  HRESULT hr = ConvertArgs(args, vals, seq);
  if (Failed(hr)) return hr;
  return (static_cast<typename F::Iface*>(self)->*PM)(std::move(std::get<Is>(vals))...);
}

template <auto PM>
HRESULT GetThunk(void* self, Variant* args, Variant* result) {
  return CallGet<PM>(self, args, result,
                     std::make_index_sequence<MemFn<decltype(PM)>::kArity - 1>());
}
template <auto PM>
HRESULT CallThunk(void* self, Variant* args, Variant*) {
  return CallAll<PM>(self, args, std::make_index_sequence<MemFn<decltype(PM)>::kArity>());
}

template <class Tuple, size_t... Is>
constexpr auto ArgTypes(std::index_sequence<Is...>) {
  return std::array<VarType, sizeof...(Is) + 1>{TypeOf<std::tuple_element_t<Is, Tuple>>()...,
                                                VarType::Empty};
}
// The argument types of the first N parameters, kept in static storage.
template <auto PM, size_t N>
inline constexpr auto kArgTypes =
    ArgTypes<typename MemFn<decltype(PM)>::Args>(std::make_index_sequence<N>());

}  // namespace dispatch_detail

template <auto PM>
constexpr MemberInfo GetMember(std::string_view name, DispId id) {
  using F = dispatch_detail::MemFn<decltype(PM)>;
  static_assert(F::kArity >= 1, "a getter takes a pointer to its value last");
  using Last = std::tuple_element_t<F::kArity - 1, typename F::Args>;
  static_assert(std::is_pointer_v<Last>, "a getter takes a pointer to its value last");
  constexpr uint32_t n = F::kArity - 1;
  return {name,
          id,
          MemberKind::Get,
          dispatch_detail::kArgTypes<PM, n>.data(),
          n,
          dispatch_detail::TypeOf<std::remove_pointer_t<Last>>(),
          &dispatch_detail::GetThunk<PM>};
}

template <auto PM>
constexpr MemberInfo PutMember(std::string_view name, DispId id) {
  using F = dispatch_detail::MemFn<decltype(PM)>;
  static_assert(F::kArity >= 1, "a setter takes its value last");
  constexpr uint32_t n = F::kArity - 1;
  return {name,
          id,
          MemberKind::Put,
          dispatch_detail::kArgTypes<PM, n>.data(),
          n,
          dispatch_detail::TypeOf<std::tuple_element_t<n, typename F::Args>>(),
          &dispatch_detail::CallThunk<PM>};
}

template <auto PM>
constexpr MemberInfo MethodMember(std::string_view name, DispId id) {
  using F = dispatch_detail::MemFn<decltype(PM)>;
  constexpr uint32_t n = F::kArity;
  return {name,
          id,
          MemberKind::Method,
          dispatch_detail::kArgTypes<PM, n>.data(),
          n,
          VarType::Empty,
          &dispatch_detail::CallThunk<PM>};
}

// The call lock of the module that compiles this: every server library has
// its own (its symbols stay local to it), the program another. Each
// late-bound call into an object, each step of an enumerator and each
// object's end runs under the lock of the object's module, so the module's
// process-wide state (the engine of a core library) serves one call at a
// time, whatever threads the clients use. Recursive: a member may call
// another object of its module.
inline std::recursive_mutex& ModuleCallLock() {
  static std::recursive_mutex lock;
  return lock;
}

// Runs a dispatch call against an interface's table (used by DispatchImpl).
TAMLOR_AUTOMATION_API HRESULT DispatchInvoke(const InterfaceInfo& info, void* self, DispId id,
                                             uint16_t flags, Variant* args, uint32_t argCount,
                                             Variant* result);
TAMLOR_AUTOMATION_API HRESULT DispatchFindName(const InterfaceInfo& info, const char16_t* name,
                                               DispId* id);

// Implements IDispatch for interface I from I::Info().
template <class I>
class DispatchImpl : public I {
 public:
  uint32_t GetTypeInfoCount() override { return 1; }
  const InterfaceInfo* GetTypeInfo() override { return &I::Info(); }
  HRESULT GetIDsOfNames(const char16_t* name, DispId* id) override {
    return DispatchFindName(I::Info(), name, id);
  }
  HRESULT Invoke(DispId id, uint16_t flags, Variant* args, uint32_t argCount,
                 Variant* result) override {
    std::lock_guard<std::recursive_mutex> lock(ModuleCallLock());
    return DispatchInvoke(I::Info(), static_cast<I*>(this), id, flags, args, argCount, result);
  }
};

}  // namespace tamlor

// Inside an interface class: its interface id and member table.
//   TAMLOR_INTERFACE(IWidget, "{...}",
//       TAMLOR_GET(Name, 201), TAMLOR_PUT(Name, 201), TAMLOR_METHOD(Refresh, 202));
#define TAMLOR_INTERFACE(Iface, iidText, ...)                                        \
  using Self = Iface;                                                                \
  static constexpr ::tamlor::Guid IID = ::tamlor::Guid::Literal(iidText);            \
  static const ::tamlor::InterfaceInfo& Info() {                                     \
    static const ::tamlor::MemberInfo members[] = {__VA_ARGS__};                     \
    static const ::tamlor::InterfaceInfo info{#Iface, IID, members,                  \
                                              sizeof(members) / sizeof(members[0])}; \
    return info;                                                                     \
  }

#define TAMLOR_GET(Name, dispid) ::tamlor::GetMember<&Self::get_##Name>(#Name, dispid)
#define TAMLOR_PUT(Name, dispid) ::tamlor::PutMember<&Self::put_##Name>(#Name, dispid)
#define TAMLOR_METHOD(Name, dispid) ::tamlor::MethodMember<&Self::Name>(#Name, dispid)
