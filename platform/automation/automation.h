// The automation layer: reference-counted objects, late-bound dispatch,
// in-process servers and the class registry. Include this one header.
//
// Declaring an interface
//   An interface is an abstract class derived from IDispatch. Its members are
//   pure virtual functions that return HRESULT; TAMLOR_INTERFACE gives its id
//   and lists every member once with its name and dispid. Kinds and types come
//   from the signatures (see dispatch.h for the allowed types):
//
//     class IWidget : public IDispatch {
//      public:
//       virtual HRESULT get_Name(std::u16string* value) = 0;             // get
//       virtual HRESULT put_Name(std::u16string value) = 0;              // put
//       virtual HRESULT get_Cell(int32_t row, int32_t col, int32_t* value) = 0;
//       virtual HRESULT Describe(Variant* text) = 0;                     // method, out argument
//       TAMLOR_INTERFACE(IWidget, "{01234567-89AB-CDEF-0123-456789ABCDEF}",
//                        TAMLOR_GET(Name, 201), TAMLOR_PUT(Name, 201),
//                        TAMLOR_GET(Cell, 202), TAMLOR_METHOD(Describe, 203))
//     };
//
//   A collection interface has get_Count (dispid 1), get_Item(int32_t index,
//   ComPtr<IItem>*) (DISPID_VALUE, 0) and get__NewEnum(ComPtr<IUnknown>*)
//   (DISPID_NEWENUM, -4), listed as TAMLOR_GET(_NewEnum, DISPID_NEWENUM).
//
// Implementing a class
//   Derive from Object<Class, IOwnInterface, more interfaces...>. The object
//   answers IUnknown, IDispatch (from the first interface's table),
//   ISupportErrorInfo and every listed interface. Listing IItemEnumerator or
//   IEnumVARIANT adds the enumerator over get_Count/get_Item (enumerator.h).
//   Write each member through the guard, which clears text and object
//   out-values first, stores numbers only on success, and turns an exception
//   into E_UNEXPECTED (or an AutomationError's own code) with error
//   information naming the first interface:
//
//     class TWidget : public Object<TWidget, IWidget> {
//      public:
//       explicit TWidget(ComPtr<TRoot> root) : root_(std::move(root)) {}
//       HRESULT get_Name(std::u16string* v) override {
//         return Guarded(v, [&] { return root_->Label(); });
//       }
//       HRESULT put_Name(std::u16string v) override {
//         return GuardedCall([&] { root_->SetLabel(v); });
//       }
//       HRESULT Describe(Variant* text) override {
//         return GuardedCall([&] { *text = std::u16string(u"..."); }, text);
//       }
//       ...
//      private:
//       ComPtr<TRoot> root_;  // a child keeps its root (and its engine) alive
//     };
//
//   Make objects with MakeObject<TWidget>(args...): the ComPtr returned holds
//   the one reference. A creatable class overrides ErrorSource() to return its
//   ProgID.
//
// Making a server
//   A shared library linked with tamlor_automation describes its creatable
//   classes and exports the entry points, at file scope:
//
//     const ServerInfo& Info() {
//       static const ServerInfo info{"Selvan8", Guid::Literal("{...}"), 1, 0, "help text",
//                                    {CoClass::Of<TLanguages>(kClsidLanguages, "Languages")}};
//       return info;
//     }
//     TAMLOR_AUTOMATION_SERVER(Info())
//
//   In CMake, tamlor_register_server(target) registers it into the build
//   tree's class registry after each build. ThisServerDataFolder() gives the
//   server's data folder (its file's folder plus the server name).
//
// Using objects
//   AutoObject (client.h) calls members by name and throws AutomationError;
//   CreateObject<I>(progId) gives a typed pointer.
#pragma once

#include "platform/automation/client.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/enumerator.h"
#include "platform/automation/errorinfo.h"
#include "platform/automation/guid.h"
#include "platform/automation/hostchannel.h"
#include "platform/automation/hresult.h"
#include "platform/automation/object.h"
#include "platform/automation/registry.h"
#include "platform/automation/server.h"
#include "platform/automation/unknown.h"
#include "platform/automation/variant.h"
