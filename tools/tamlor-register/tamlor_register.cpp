// tamlor-register [-u] FILE
// Registers the automation server FILE in the class registry (or, with -u,
// removes its classes) by calling the server's own DllRegisterServer or
// DllUnregisterServer. The registry is $TAMLOR_CLASS_REGISTRY when set, else
// the per-user one.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/automation.h"
#include "tools/cli/options.h"

int main(int argc, char** argv) {
  bool unregister = false;
  tamlor::ToolOptions options("tamlor-register",
                              "usage: tamlor-register [-u] FILE\n"
                              "  -u, --unregister  remove the server's classes instead\n");
  options.Flag("unregister", &unregister, 'u');
  std::vector<std::string> args;
  if (const auto status = options.Parse(argc, argv, args)) return *status;
  if (args.size() != 1) return options.UsageError("give one server file");
  const std::string& file = args[0];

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
