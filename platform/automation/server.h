// In-process servers. A server is a shared library that describes itself with
// a ServerInfo (its type-library name, library id and creatable classes) and
// exports the entry points through TAMLOR_AUTOMATION_SERVER. Clients create
// its classes by ProgID ("<server name>.<class name>") or class id through
// the class registry; ServerLibrary loads a server file directly (the
// registration tool, a control host reading a file's class id).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/errorinfo.h"
#include "platform/automation/export.h"
#include "platform/automation/object.h"
#include "platform/automation/unknown.h"

namespace tamlor {

// A class that clients can create.
struct CoClass {
  Guid clsid;
  std::string_view name;  // the ProgID is the server name, "." and this name
  // Makes a new instance and stores its interface `iid` into *out. May throw;
  // the class factory reports the failure with the ProgID as error source.
  HRESULT (*create)(const Guid& iid, void** out) = nullptr;
  Guid defaultIid;  // the class's own interface, for error information
  std::string_view threadingModel = "Apartment";

  template <class T>
  static CoClass Of(const Guid& clsid, std::string_view name) {
    return {clsid, name,
            [](const Guid& iid, void** out) { return MakeObject<T>()->QueryInterface(iid, out); },
            T::PrimaryInterface::IID};
  }
};

struct TAMLOR_AUTOMATION_API ServerInfo {
  std::string_view name;  // type-library name, also the server's name
  Guid libid;
  uint16_t majorVersion = 1;
  uint16_t minorVersion = 0;
  std::string_view helpString;
  std::vector<CoClass> classes;  // the first one is the file's "first class id"

  std::string ProgId(const CoClass& c) const;
};

// What the server macro's exports call; servers need not use them directly.
TAMLOR_AUTOMATION_API HRESULT ServerGetClassObject(const ServerInfo& info, const Guid& clsid,
                                                   const Guid& iid, void** out);
TAMLOR_AUTOMATION_API HRESULT ServerCanUnloadNow();
TAMLOR_AUTOMATION_API HRESULT ServerRegister(const ServerInfo& info,
                                             const std::filesystem::path& file);
TAMLOR_AUTOMATION_API HRESULT ServerUnregister(const ServerInfo& info,
                                               const std::filesystem::path& file);
// The absolute path of the loaded file that holds `address`.
TAMLOR_AUTOMATION_API std::filesystem::path ModuleFileOf(const void* address);
// A server's data folder: the folder of its file followed by the server name
// and a separator ("/opt/tamlor/lib/Selvan8/").
TAMLOR_AUTOMATION_API std::filesystem::path ServerDataFolder(
    const std::filesystem::path& serverFile, std::string_view serverName);

// Defined by TAMLOR_AUTOMATION_SERVER inside each server, for its own code.
__attribute__((visibility("hidden"))) std::filesystem::path ThisServerFile();
__attribute__((visibility("hidden"))) std::filesystem::path ThisServerDataFolder();

// A loaded server file. Files are loaded once and stay loaded for the life of
// the process (objects they made may still be alive).
class TAMLOR_AUTOMATION_API ServerLibrary {
 public:
  // Loads the file and finds its entry points. Throws AutomationError:
  // E_FILE_NOT_FOUND when the file does not exist, CO_E_DLLNOTFOUND when it
  // cannot be loaded, CO_E_ERRORINDLL when an entry point is missing.
  static ServerLibrary Load(const std::filesystem::path& file);

  const std::filesystem::path& file() const { return file_; }
  const ServerInfo& info() const { return *info_; }
  // Type-library name and first class id, read without creating an object.
  std::string_view Name() const { return info_->name; }
  Guid FirstClassId() const;

  HRESULT Register() const;
  HRESULT Unregister() const;
  HRESULT GetClassObject(const Guid& clsid, const Guid& iid, void** out) const;
  bool CanUnloadNow() const;

 private:
  using GetClassObjectFn = HRESULT (*)(const Guid*, const Guid*, void**);
  using PlainFn = HRESULT (*)();
  using InfoFn = const ServerInfo* (*)();

  std::filesystem::path file_;
  GetClassObjectFn getClassObject_ = nullptr;
  PlainFn canUnloadNow_ = nullptr;
  PlainFn registerServer_ = nullptr;
  PlainFn unregisterServer_ = nullptr;
  const ServerInfo* info_ = nullptr;
};

// Creates an object through the class registry. `name` is a ProgID (letter
// case ignored) or a class id in braces. On failure the result is
// REGDB_E_CLASSNOTREG (unknown name), E_FILE_NOT_FOUND, CO_E_DLLNOTFOUND,
// CO_E_ERRORINDLL (see ServerLibrary::Load), CLASS_E_CLASSNOTAVAILABLE or the
// class's own failure, with error information describing it.
TAMLOR_AUTOMATION_API HRESULT CreateInstance(std::string_view name, const Guid& iid, void** out);

// The same, throwing AutomationError.
template <class I>
ComPtr<I> CreateObject(std::string_view name) {
  ComPtr<I> out;
  HRESULT hr = CreateInstance(name, I::IID, out.ReceiveVoid());
  if (Failed(hr)) {
    auto info = TakeErrorInfo();
    throw AutomationError(hr,
                          info ? *info : ErrorInfo{I::IID, {}, WidenUtf8(ResultText(hr)), {}, 0});
  }
  return out;
}

}  // namespace tamlor

// Placed once in a server's source, at file scope, with an expression giving
// its `const ServerInfo&`. Exports DllGetClassObject, DllCanUnloadNow,
// DllRegisterServer, DllUnregisterServer and DllGetServerInfo.
#define TAMLOR_AUTOMATION_SERVER(...)                                                         \
  namespace {                                                                                 \
  const char tamlor_server_anchor = 0;                                                        \
  const ::tamlor::ServerInfo& TamlorThisServer() {                                            \
    static const ::tamlor::ServerInfo& info = (__VA_ARGS__);                                  \
    return info;                                                                              \
  }                                                                                           \
  }                                                                                           \
  std::filesystem::path tamlor::ThisServerFile() {                                            \
    return ::tamlor::ModuleFileOf(&tamlor_server_anchor);                                     \
  }                                                                                           \
  std::filesystem::path tamlor::ThisServerDataFolder() {                                      \
    return ::tamlor::ServerDataFolder(ThisServerFile(), TamlorThisServer().name);             \
  }                                                                                           \
  extern "C" __attribute__((visibility("default"))) ::tamlor::HRESULT DllGetClassObject(      \
      const ::tamlor::Guid* clsid, const ::tamlor::Guid* iid, void** out) {                   \
    if (!clsid || !iid) return ::tamlor::E_POINTER;                                           \
    return ::tamlor::ServerGetClassObject(TamlorThisServer(), *clsid, *iid, out);             \
  }                                                                                           \
  extern "C" __attribute__((visibility("default"))) ::tamlor::HRESULT DllCanUnloadNow() {     \
    return ::tamlor::ServerCanUnloadNow();                                                    \
  }                                                                                           \
  extern "C" __attribute__((visibility("default"))) ::tamlor::HRESULT DllRegisterServer() {   \
    return ::tamlor::ServerRegister(TamlorThisServer(), ::tamlor::ThisServerFile());          \
  }                                                                                           \
  extern "C" __attribute__((visibility("default"))) ::tamlor::HRESULT DllUnregisterServer() { \
    return ::tamlor::ServerUnregister(TamlorThisServer(), ::tamlor::ThisServerFile());        \
  }                                                                                           \
  extern "C" __attribute__((visibility("default"))) const ::tamlor::ServerInfo*               \
  DllGetServerInfo() {                                                                        \
    return &TamlorThisServer();                                                               \
  }
