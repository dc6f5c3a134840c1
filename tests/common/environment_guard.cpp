// Linked into every test program: each test, and each test suite with its
// suite-wide set-up, must leave the variables that point the code at folders
// (and at a proxy) as it found them. A fixture that sets one restores it
// (tests/common/scoped_env.h), so no later test in the same process runs
// against a registry or a home that has already been deleted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>

namespace tamlor {
namespace {

using Variables = std::map<std::string, std::string>;

bool Watched(const std::string& name) {
  return name.starts_with("TAMLOR_") || name.starts_with("XDG_") || name == "HOME" ||
         name == "http_proxy" || name == "HTTP_PROXY";
}

Variables Snapshot() {
  Variables vars;
  for (char** e = environ; e && *e; ++e) {
    const std::string entry(*e);
    const size_t eq = entry.find('=');
    std::string name = entry.substr(0, eq);
    if (Watched(name)) vars[name] = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
  }
  return vars;
}

// "NAME: before -> after" for every watched variable that differs.
std::string Changes(const Variables& before, const Variables& after) {
  const auto shown = [](const Variables& v, const std::string& name) {
    const auto it = v.find(name);
    return it == v.end() ? std::string("(unset)") : '"' + it->second + '"';
  };
  Variables names = before;
  names.insert(after.begin(), after.end());
  std::string changes;
  for (const auto& entry : names) {
    const std::string& name = entry.first;
    const std::string was = shown(before, name);
    const std::string is = shown(after, name);
    if (was != is) changes += "\n  " + name + ": " + was + " -> " + is;
  }
  return changes;
}

class EnvironmentGuard : public ::testing::EmptyTestEventListener {
 public:
  void OnTestSuiteStart(const ::testing::TestSuite&) override { suite_ = Snapshot(); }
  void OnTestStart(const ::testing::TestInfo&) override { test_ = Snapshot(); }
  // End events reach this listener before the result printer, so the failure
  // is shown on the test that leaked.
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::string changes = Changes(test_, Snapshot());
    if (!changes.empty()) ADD_FAILURE() << "the test left the environment changed:" << changes;
  }
  void OnTestSuiteEnd(const ::testing::TestSuite& suite) override {
    const std::string changes = Changes(suite_, Snapshot());
    if (!changes.empty())
      ADD_FAILURE() << "the test suite " << suite.name()
                    << " left the environment changed:" << changes;
  }

 private:
  Variables suite_;
  Variables test_;
};

[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentGuard);
  return true;
}();

}  // namespace
}  // namespace tamlor
