// Error information: what a failing member leaves for its caller, one record
// per thread (the interface that failed, a description, the source), and the
// exception type that carries a result code with that record.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/automation/export.h"
#include "platform/automation/guid.h"
#include "platform/automation/hresult.h"

namespace tamlor {

struct ErrorInfo {
  Guid iid;               // the interface whose member failed
  std::u16string source;  // empty, or the ProgID of a creatable class
  std::u16string description;
  std::u16string helpFile;
  uint32_t helpContext = 0;
};

// Replaces the calling thread's error information.
TAMLOR_AUTOMATION_API void SetErrorInfo(ErrorInfo info);
// Takes the calling thread's error information and clears it.
TAMLOR_AUTOMATION_API std::optional<ErrorInfo> TakeErrorInfo();
TAMLOR_AUTOMATION_API void ClearErrorInfo();

// A failure with a result code. Members throw it (or any std::exception); the
// member guard turns it into the result and the error information. A client
// receives it from AutoObject with the callee's error information.
class TAMLOR_AUTOMATION_API AutomationError : public std::runtime_error {
 public:
  AutomationError(HRESULT code, std::u16string description, uint32_t helpContext = 0);
  AutomationError(HRESULT code, std::string_view utf8Description, uint32_t helpContext = 0);
  AutomationError(HRESULT code, ErrorInfo info);
  ~AutomationError() override;

  HRESULT code() const { return code_; }
  const ErrorInfo& info() const { return info_; }

 private:
  HRESULT code_;
  ErrorInfo info_;
};

// UTF-8 <-> UTF-16 for texts of this layer (messages, names, paths). Bytes that
// are not valid UTF-8 are taken one by one as Latin-1, so no text is lost.
TAMLOR_AUTOMATION_API std::u16string WidenUtf8(std::string_view text);
TAMLOR_AUTOMATION_API std::string NarrowUtf8(std::u16string_view text);

}  // namespace tamlor
