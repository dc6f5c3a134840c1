/*
 * Keeps one error record per thread, builds the exception that carries such a record, and converts
 * text between UTF-8 and UTF-16. The record is handed over by moving: SetErrorInfo replaces what
 * was there, and TakeErrorInfo empties the slot. The exception constructors all end in the one
 * taking an ErrorInfo, which derives the what() text through NarrowUtf8 or, without a description,
 * ResultText.
 */
#include "platform/automation/errorinfo.h"

#include "kernel/utf8.h"

#include <cstdio>
#include <utility>

#include "platform/automation/hresult.h"

namespace tamlor {

namespace {

thread_local std::optional<ErrorInfo> tCurrentError;

std::string DescribeForWhat(HRESULT code, const ErrorInfo& info) {
  std::string text = NarrowUtf8(info.description);
  if (text.empty()) text = ResultText(code);
  return text;
}

}  // namespace

std::string ResultText(HRESULT hr) {
  const char* name = nullptr;
  switch (hr) {
    case S_OK: name = "success"; break;
    case S_FALSE: name = "false"; break;
    case E_NOTIMPL: name = "not implemented"; break;
    case E_NOINTERFACE: name = "interface not supported"; break;
    case E_POINTER: name = "invalid pointer"; break;
    case E_FAIL: name = "unspecified failure"; break;
    case E_UNEXPECTED: name = "unexpected failure"; break;
    case E_INVALIDARG: name = "invalid argument"; break;
    case E_OUTOFMEMORY: name = "out of memory"; break;
    case E_FILE_NOT_FOUND: name = "file not found"; break;
    case DISP_E_MEMBERNOTFOUND: name = "member not found"; break;
    case DISP_E_TYPEMISMATCH: name = "type mismatch"; break;
    case DISP_E_UNKNOWNNAME: name = "unknown name"; break;
    case DISP_E_BADVARTYPE: name = "bad variant type"; break;
    case DISP_E_OVERFLOW: name = "overflow"; break;
    case DISP_E_BADPARAMCOUNT: name = "wrong number of arguments"; break;
    case CLASS_E_NOAGGREGATION: name = "class does not support aggregation"; break;
    case CLASS_E_CLASSNOTAVAILABLE: name = "class not available from this server"; break;
    case REGDB_E_CLASSNOTREG: name = "class not registered"; break;
    case SELFREG_E_CLASS: name = "class registration failed"; break;
    case CO_E_DLLNOTFOUND: name = "server file could not be loaded"; break;
    case CO_E_ERRORINDLL: name = "server file lacks an entry point"; break;
    default: break;
  }
  char buf[64];
  // The cast prints a negative code as its bit pattern: E_FAIL gives "0x80004005 (unspecified
  // failure)", and a code without a case gives the hex alone.
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
  std::string text = buf;
  if (name) text += std::string(" (") + name + ")";
  return text;
}

void SetErrorInfo(ErrorInfo info) { tCurrentError = std::move(info); }

// The exchange leaves nullopt behind, so a second call returns nothing until SetErrorInfo runs
// again on this thread.
std::optional<ErrorInfo> TakeErrorInfo() { return std::exchange(tCurrentError, std::nullopt); }

void ClearErrorInfo() { tCurrentError.reset(); }

AutomationError::AutomationError(HRESULT code, std::u16string description, uint32_t helpContext)
    : AutomationError(code, ErrorInfo{{}, {}, std::move(description), {}, helpContext}) {}

AutomationError::AutomationError(HRESULT code, std::string_view utf8Description,
                                 uint32_t helpContext)
    : AutomationError(code, WidenUtf8(utf8Description), helpContext) {}

// The base class is initialised first, so DescribeForWhat reads info before info_ moves from it.
AutomationError::AutomationError(HRESULT code, ErrorInfo info)
    : std::runtime_error(DescribeForWhat(code, info)), code_(code), info_(std::move(info)) {}

AutomationError::~AutomationError() = default;

std::u16string WidenUtf8(std::string_view text) {
  std::u16string out;
  // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b0 = static_cast<unsigned char>(text[i]);
    char32_t cp = b0;
    size_t len = 1;
    // C0 and C1 could only start overlong forms, and F5 upwards would exceed 0x10FFFF. Those
    // bytes, like stray continuation bytes, keep cp = b0 and len = 1.
    if (b0 >= 0xC2 && b0 <= 0xF4) {
      size_t need = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
      if (i + need <= text.size()) {
        char32_t v = b0 & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
        bool ok = true;
        for (size_t k = 1; k < need; ++k) {
          auto b = static_cast<unsigned char>(text[i + k]);
          if ((b & 0xC0) != 0x80) {
            ok = false;
            break;
          }
          v = (v << 6) | (b & 0x3F);
        }
        char32_t minimum = need == 2 ? 0x80 : need == 3 ? 0x800 : 0x10000;
        // Rejects overlong forms, surrogates and values past 0x10FFFF. After a rejection only the
        // first byte is consumed: E0 80 80 decodes to 0, below 0x800, and so becomes three
        // separate units.
        if (ok && v >= minimum && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
          cp = v;
          len = need;
        }
      }
    }
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600: the upper bits 0x3D give D83D, the low ten bits 0x200 give DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

std::string NarrowUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // The reverse of the split in WidenUtf8: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      // The extra increment skips the low half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace tamlor
