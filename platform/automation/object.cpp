/*
 * Keeps an atomic count of live objects and turns the exception being handled into a result code
 * plus the thread's error record.
 */
#include "platform/automation/object.h"

#include <exception>
#include <new>

namespace tamlor {

namespace {
std::atomic<uint64_t> gLiveObjects{0};
}  // namespace

uint64_t LiveObjectCount() { return gLiveObjects.load(); }

namespace object_detail {

void ObjectCreated() { ++gLiveObjects; }
void ObjectDestroyed() { --gLiveObjects; }

HRESULT MemberFailed(const Guid& iid, std::u16string_view source) noexcept {
  HRESULT hr = E_UNEXPECTED;
  ErrorInfo info;
  info.iid = iid;
  info.source = std::u16string(source);
  try {
    try {
      // Rethrows the current exception to sort it by type, so the caller must be inside a catch
      // block; otherwise this terminates the program.
      throw;
    } catch (const AutomationError& e) {
      // A non-negative code leaves E_UNEXPECTED in place, as callers would read it as success.
      if (Failed(e.code())) hr = e.code();
      info.description = e.info().description;
      info.helpContext = e.info().helpContext;
    } catch (const std::exception& e) {
      info.description = WidenUtf8(e.what());
    } catch (...) {
      info.description = u"Unknown failure";
    }
    SetErrorInfo(std::move(info));
  } catch (...) {
    // Out of memory while recording the failure: the result still says it.
  }
  return hr;
}

}  // namespace object_detail
}  // namespace tamlor
