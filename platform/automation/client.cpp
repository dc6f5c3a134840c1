/*
 * Turns late-bound calls on an object into return values and exceptions: a name is looked up to a
 * dispid, the call runs with it, and a failed result code is thrown as AutomationError with the
 * callee's error information.
 */
#include "platform/automation/client.h"

#include "platform/automation/server.h"

namespace tamlor {

namespace {

[[noreturn]] void ThrowCallFailure(HRESULT hr, std::string_view what) {
  std::optional<ErrorInfo> info = TakeErrorInfo();
  if (info && !info->description.empty()) throw AutomationError(hr, std::move(*info));
  // The callee gave no description, so one is made from the call and the result code, while other
  // details it did set are kept.
  ErrorInfo made = info ? *info : ErrorInfo{};
  made.description = WidenUtf8(std::string(what) + " failed: " + ResultText(hr));
  throw AutomationError(hr, std::move(made));
}

}  // namespace

AutoObject AutoObject::Create(std::string_view progIdOrClsid) {
  return AutoObject(CreateObject<IDispatch>(progIdOrClsid));
}

DispId AutoObject::IdOf(std::string_view name) const {
  if (!object_)
    throw AutomationError(E_POINTER, "No object to look up \"" + std::string(name) + "\" on");
  DispId id = DISPID_UNKNOWN;
  ClearErrorInfo();
  HRESULT hr = object_->GetIDsOfNames(WidenUtf8(name).c_str(), &id);
  if (Failed(hr)) ThrowCallFailure(hr, "Looking up member \"" + std::string(name) + "\"");
  return id;
}

Variant AutoObject::Invoke(std::string_view name, uint16_t flags,
                           std::vector<Variant>& args) const {
  // The name is looked up again on each call; a caller that repeats one can keep the id from IdOf.
  return Invoke(IdOf(name), flags, args, name);
}

Variant AutoObject::Invoke(DispId id, uint16_t flags, std::vector<Variant>& args,
                           std::string_view nameForErrors) const {
  std::string what = nameForErrors.empty() ? "Member " + std::to_string(id)
                                           : "Member \"" + std::string(nameForErrors) + "\"";
  if (!object_) throw AutomationError(E_POINTER, "No object to call " + what + " on");
  Variant result;
  // Cleared first so that a failure isn't explained by information left from an earlier call.
  ClearErrorInfo();
  HRESULT hr = object_->Invoke(id, flags, args.data(), static_cast<uint32_t>(args.size()), &result);
  if (Failed(hr)) ThrowCallFailure(hr, what);
  return result;
}

}  // namespace tamlor
