/*
 * Implements both ends of an in-process server: the functions behind its exported entry points,
 * and the client code that loads server files and creates objects. CreateInstance looks the name
 * up in the registry, loads the file through ServerLibrary::Load, asks its entry point for a class
 * factory and lets that factory call the `create` function of the CoClass. A file that loads
 * successfully is kept open, so the pointers taken from it stay valid.
 */
#include "platform/automation/server.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <system_error>

#include "platform/automation/registry.h"

namespace tamlor {

namespace {

std::atomic<int> gServerLocks{0};
std::mutex gLoadMutex;

// Holds plain pointers into the ServerInfo, so that description and its class list must outlive
// the factory and stay unchanged. As an Object, a factory in use also counts as alive for
// ServerCanUnloadNow.
class ClassFactory : public Object<ClassFactory, IClassFactory> {
 public:
  ClassFactory(const ServerInfo* server, const CoClass* coclass)
      : server_(server), coclass_(coclass) {}

  HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    try {
      return coclass_->create(iid, out);
    } catch (...) {
      // Callers of an interface expect a result code, not an exception. MemberFailed has to run
      // inside this handler, where it can read the current exception.
      return object_detail::MemberFailed(coclass_->defaultIid,
                                         WidenUtf8(server_->ProgId(*coclass_)));
    }
  }

  HRESULT LockServer(bool lock) override {
    // Locks and unlocks must pair up, because ServerCanUnloadNow needs a count of exactly zero.
    lock ? ++gServerLocks : --gServerLocks;
    return S_OK;
  }

 private:
  const ServerInfo* server_;
  const CoClass* coclass_;
};

HRESULT FailWith(HRESULT hr, const std::string& description, std::string_view source = {}) {
  SetErrorInfo(ErrorInfo{{}, WidenUtf8(source), WidenUtf8(description), {}, 0});
  return hr;
}

std::string Quoted(const std::filesystem::path& p) { return "\"" + p.string() + "\""; }

}  // namespace

std::string ServerInfo::ProgId(const CoClass& c) const {
  return std::string(name) + "." + std::string(c.name);
}

HRESULT ServerGetClassObject(const ServerInfo& info, const Guid& clsid, const Guid& iid,
                             void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  for (const CoClass& c : info.classes) {
    // The temporary pointer owns the first reference and QueryInterface adds the caller's, so the
    // count goes 1, 2, 1. With an unsupported `iid` it goes 1, 0 and the factory is freed.
    if (c.clsid == clsid) return MakeObject<ClassFactory>(&info, &c)->QueryInterface(iid, out);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ServerCanUnloadNow() {
  // Objects are counted for the whole process, so this answers S_OK only when
  // no server has an object alive: never too early.
  return LiveObjectCount() == 0 && gServerLocks.load() == 0 ? S_OK : S_FALSE;
}

HRESULT ServerRegister(const ServerInfo& info, const std::filesystem::path& file) {
  if (file.empty())
    return FailWith(SELFREG_E_CLASS, "Cannot tell the server's own file", info.name);
  std::vector<ClassRecord> classes;
  for (const CoClass& c : info.classes) {
    classes.push_back({c.clsid, info.ProgId(c), std::string(c.threadingModel), file});
  }
  TypeLibRecord lib{info.libid, std::string(info.name),
                    std::to_string(info.majorVersion) + "." + std::to_string(info.minorVersion),
                    file};
  try {
    // One call for all the records, so the registry file is replaced once and takes in the whole
    // server or nothing of it.
    RegisterClasses(classes, lib);
  } catch (const std::exception& e) {
    return FailWith(SELFREG_E_CLASS, e.what(), info.name);
  }
  return S_OK;
}

// The file is ignored: records go by id, even those that name another copy of the server.
HRESULT ServerUnregister(const ServerInfo& info, const std::filesystem::path&) {
  std::vector<Guid> clsids;
  for (const CoClass& c : info.classes) clsids.push_back(c.clsid);
  try {
    UnregisterClasses(clsids, info.libid);
  } catch (const std::exception& e) {
    return FailWith(SELFREG_E_CLASS, e.what(), info.name);
  }
  return S_OK;
}

std::filesystem::path ModuleFileOf(const void* address) {
  Dl_info dl{};
  // The address must lie in the wanted module itself, which is why the server macro passes a
  // constant of its own. ServerRegister treats an empty result as a failure.
  if (!dladdr(address, &dl) || !dl.dli_fname || !*dl.dli_fname) return {};
  std::error_code ec;
  auto p = std::filesystem::absolute(dl.dli_fname, ec);
  return ec ? std::filesystem::path(dl.dli_fname) : p.lexically_normal();
}

std::filesystem::path ServerDataFolder(const std::filesystem::path& serverFile,
                                       std::string_view serverName) {
  return serverFile.parent_path() / std::string(serverName) / "";
}

ServerLibrary ServerLibrary::Load(const std::filesystem::path& file) {
  std::error_code ec;
  // dlopen() searches the library path for a name without a slash, so the path is made absolute
  // first.
  std::filesystem::path abs = std::filesystem::absolute(file, ec).lexically_normal();
  if (ec) abs = file;
  if (!std::filesystem::is_regular_file(abs, ec)) {
    throw AutomationError(E_FILE_NOT_FOUND, "Server file " + Quoted(abs) + " does not exist");
  }
  // Held until return, so it covers the DllGetServerInfo call too; a server must not call Load
  // from there, as the mutex is not recursive.
  std::lock_guard lock(gLoadMutex);
  // RTLD_NOW makes an unresolved function fail here and not at a later call. RTLD_LOCAL keeps the
  // entry points, which have the same names in different servers, out of the global symbol scope.
  void* handle = dlopen(abs.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    throw AutomationError(CO_E_DLLNOTFOUND, "Cannot load server file " + Quoted(abs) + ": " +
                                                (why ? why : "unknown reason"));
  }
  ServerLibrary lib;
  lib.file_ = abs;
  auto find = [&](const char* name) {
    void* sym = dlsym(handle, name);
    if (!sym) {
      dlclose(handle);  // made no object yet
      throw AutomationError(CO_E_ERRORINDLL,
                            "Server file " + Quoted(abs) + " has no entry point " + name);
    }
    return sym;
  };
  lib.getClassObject_ = reinterpret_cast<GetClassObjectFn>(find("DllGetClassObject"));
  lib.canUnloadNow_ = reinterpret_cast<PlainFn>(find("DllCanUnloadNow"));
  lib.registerServer_ = reinterpret_cast<PlainFn>(find("DllRegisterServer"));
  lib.unregisterServer_ = reinterpret_cast<PlainFn>(find("DllUnregisterServer"));
  // Called last: after it, no failed lookup can unload the file that the info lies in.
  lib.info_ = reinterpret_cast<InfoFn>(find("DllGetServerInfo"))();
  if (!lib.info_) {
    throw AutomationError(CO_E_ERRORINDLL, "Server file " + Quoted(abs) + " describes no server");
  }
  return lib;
}

Guid ServerLibrary::FirstClassId() const {
  return info_->classes.empty() ? Guid{} : info_->classes.front().clsid;
}

HRESULT ServerLibrary::Register() const { return registerServer_(); }
HRESULT ServerLibrary::Unregister() const { return unregisterServer_(); }

HRESULT ServerLibrary::GetClassObject(const Guid& clsid, const Guid& iid, void** out) const {
  return getClassObject_(&clsid, &iid, out);
}

// S_FALSE is a success code too, so a test for failure would not do.
bool ServerLibrary::CanUnloadNow() const { return canUnloadNow_() == S_OK; }

HRESULT CreateInstance(std::string_view name, const Guid& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ClassRegistry registry = ClassRegistry::Load();
  std::optional<ClassRecord> record;
  // A malformed class id leaves `record` empty and ends as an unregistered class.
  if (!name.empty() && name.front() == '{') {
    if (auto clsid = Guid::TryParse(name)) record = registry.FindClass(*clsid);
  } else {
    record = registry.FindProgId(name);
  }
  if (!record) {
    std::string where;
    for (const auto& f : ClassRegistry::SearchPath())
      where += (where.empty() ? "" : ", ") + f.string();
    return FailWith(
        REGDB_E_CLASSNOTREG,
        "Class \"" + std::string(name) + "\" is not registered (looked in " + where + ")", name);
  }
  std::optional<ServerLibrary> lib;
  try {
    lib = ServerLibrary::Load(record->server);
  } catch (const AutomationError& e) {
    return FailWith(e.code(), NarrowUtf8(e.info().description), name);
  }
  ComPtr<IClassFactory> factory;
  HRESULT hr = lib->GetClassObject(record->clsid, IClassFactory::IID, factory.ReceiveVoid());
  if (Failed(hr) || !factory) {
    return FailWith(Failed(hr) ? hr : E_UNEXPECTED,
                    "Server file \"" + record->server.string() + "\" does not serve class " +
                        record->clsid.ToString(),
                    name);
  }
  // Drops older error information, so a caller that sees the creation fail does not take a stale
  // message for its cause.
  ClearErrorInfo();
  return factory->CreateInstance(nullptr, iid, out);
}

}  // namespace tamlor
