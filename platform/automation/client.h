// Late-bound calls for clients: members by name, arguments as variants,
// failures as AutomationError carrying the result code and the callee's error
// information.
//   AutoObject root = AutoObject::Create("Selvan8.Languages");
//   root.Put("htmldir", u"/tmp/html/");
//   std::u16string name = root.Obj("Item", 0).Get("Name").AsString();
//   Variant xml;
//   root.Call("GetXML", Variant::ByRef(&xml));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/errorinfo.h"
#include "platform/automation/export.h"
#include "platform/automation/unknown.h"
#include "platform/automation/variant.h"

namespace tamlor {

class TAMLOR_AUTOMATION_API AutoObject {
 public:
  AutoObject() = default;
  explicit AutoObject(ComPtr<IDispatch> object) : object_(std::move(object)) {}

  // Creates an object by ProgID or class id (see CreateInstance).
  static AutoObject Create(std::string_view progIdOrClsid);

  // A property's value; arguments are the property's indexes.
  template <class... A>
  Variant Get(std::string_view name, A&&... args) const {
    std::vector<Variant> v{Variant(std::forward<A>(args))...};
    return Invoke(name, DISPATCH_PROPERTYGET, v);
  }
  // A property's value that must be an object; throws DISP_E_TYPEMISMATCH if not.
  template <class... A>
  AutoObject Obj(std::string_view name, A&&... args) const {
    return AutoObject(Get(name, std::forward<A>(args)...).AsDispatch());
  }
  // Sets a property: the indexes first, the value last.
  template <class... A>
  void Put(std::string_view name, A&&... argsThenValue) const {
    std::vector<Variant> v{Variant(std::forward<A>(argsThenValue))...};
    Invoke(name, DISPATCH_PROPERTYPUT, v);
  }
  // Calls a method (or reads a property) by name; pass Variant::ByRef(&out)
  // for an out argument.
  template <class... A>
  Variant Call(std::string_view name, A&&... args) const {
    std::vector<Variant> v{Variant(std::forward<A>(args))...};
    return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, v);
  }

  DispId IdOf(std::string_view name) const;
  Variant Invoke(std::string_view name, uint16_t flags, std::vector<Variant>& args) const;
  Variant Invoke(DispId id, uint16_t flags, std::vector<Variant>& args,
                 std::string_view nameForErrors = {}) const;

  const ComPtr<IDispatch>& get() const { return object_; }
  explicit operator bool() const { return static_cast<bool>(object_); }
  void Reset() { object_.Reset(); }

 private:
  ComPtr<IDispatch> object_;
};

}  // namespace tamlor
