// tamlor-register [-u] FILE
// Registers the automation server FILE in the class registry (or, with -u,
// removes its classes) by calling the server's own DllRegisterServer or
// DllUnregisterServer. The registry is $TAMLOR_CLASS_REGISTRY when set, else
// the per-user one.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/automation/automation.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: tamlor-register [-u] FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool unregister = false;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-u" && !unregister) {
      unregister = true;
    } else if (arg == "--") {
      if (i + 2 != argc || !file.empty()) return Usage();
      file = argv[i + 1];
      break;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else if (file.empty()) {
      file = arg;
    } else {
      return Usage();
    }
  }
  if (file.empty()) return Usage();

  using namespace tamlor;
  try {
    ServerLibrary lib = ServerLibrary::Load(file);
    ClearErrorInfo();
    HRESULT hr = unregister ? lib.Unregister() : lib.Register();
    if (Failed(hr)) {
      auto info = TakeErrorInfo();
      std::string why = info ? NarrowUtf8(info->description) : ResultText(hr);
      std::fprintf(stderr, "tamlor-register: %s \"%s\" failed: %s\n",
                   unregister ? "unregistering" : "registering", lib.file().c_str(), why.c_str());
      return 1;
    }
    std::printf("tamlor-register: %s %s \"%s\" %s %s\n", unregister ? "unregistered" : "registered",
                std::string(lib.Name()).c_str(), lib.file().c_str(), unregister ? "from" : "in",
                ClassRegistry::WritableFile().c_str());
    return 0;
  } catch (const AutomationError& e) {
    std::fprintf(stderr, "tamlor-register: %s\n", e.what());
    return 1;
  }
}
