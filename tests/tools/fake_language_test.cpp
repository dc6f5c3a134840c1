// The fake language (tests/kernel/fake_language), added with its folder and
// its one registration line, conjugated by the program: tamlor-forms finds it
// by its SIL code, its unit code or its id and writes the tenses of its layout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/common/scoped_language.h"
#include "tests/kernel/fake_language/fakish.h"
#include "tools/tamlor-forms/forms_cli.h"

namespace tamlor {
namespace {

std::string RunForms(const std::vector<std::string>& args, std::string* error = nullptr) {
  std::istringstream in;
  std::ostringstream out, err;
  std::vector<std::string> all = {"--db", TAMLOR_OUT_DIR "/selvan8/verb.db"};
  all.insert(all.end(), args.begin(), args.end());
  const int status = RunFormsTool(all, "/nonexistent", "", in, out, err);
  if (error) *error = err.str();
  return status == 0 ? out.str() : "status " + std::to_string(status);
}

TEST(FormsToolFakeLanguage, ConjugatesTheRegisteredFakeLanguage) {
  std::string error;
  EXPECT_EQ(RunForms({"FAK", "cantar", "0"}, &error), "status 2");
  EXPECT_NE(error.find("unknown language \"FAK\""), std::string::npos) << error;

  ScopedLanguage fakish(Taiv_fak::FakishDescriptor());
  const std::string present = RunForms({"FAK", "cantar", "0"});
  EXPECT_NE(present.find("canto"), std::string::npos) << present;
  EXPECT_EQ(RunForms({"fak", "cantar", "0"}), present);
  EXPECT_EQ(RunForms({"119", "cantar", "0"}), present);
  const std::string all = RunForms({"FAK", "cantar"});
  for (const char* form : {"canto", "cantant", "canti", "cantado", "avant cantado"})
    EXPECT_NE(all.find(form), std::string::npos) << form << "\n" << all;
}

}  // namespace
}  // namespace tamlor
