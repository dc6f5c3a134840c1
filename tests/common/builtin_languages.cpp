// Linked into every test program that conjugates with the real languages: the
// built-in languages are registered once, before the first test, as a client
// of the engine does.
#include <gtest/gtest.h>

#include "languages/registry.h"

namespace {

class BuiltInLanguages : public ::testing::Environment {
 public:
  void SetUp() override { tamlor::RegisterBuiltInLanguages(); }
};

const ::testing::Environment* const kBuiltInLanguages =
    ::testing::AddGlobalTestEnvironment(new BuiltInLanguages);

}  // namespace
