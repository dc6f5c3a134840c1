// The shared letter helpers beyond the vowel-table ones tested with the
// module toolkit: front and acute vowels and the ";"-alternatives of a person form.
#include <gtest/gtest.h>

#include "kernel/letters.h"
#include "kernel/tamlor_strings.h"

namespace tamlor {
namespace {

TEST(Letters, VowelClasses) {
  for (char letter : std::string_view("e\xE9\xE8\xEA\xEBi\xED\xEC\xEE\xEF"))
    EXPECT_TRUE(IsFrontVowel(letter));
  for (char letter : std::string_view("ao\xE1uyc\xFC"))
    EXPECT_FALSE(IsFrontVowel(letter)) << letter;
  EXPECT_FALSE(IsFrontVowel('\0'));
  EXPECT_FALSE(IsVowel('\0'));
  EXPECT_TRUE(IsVowel('@'));
  EXPECT_TRUE(HasAcuteVowel("l\xE1vate"));
  EXPECT_FALSE(HasAcuteVowel("l\xE0vate"));
  EXPECT_EQ(AccentVowel('o'), "\xF3");
  EXPECT_EQ(AccentVowel('x'), "@");
}

TEST(Letters, Alternatives) {
  EXPECT_EQ(SplitAlternatives("a;;b"), (std::vector<Text>{"a", "", "b"}));
  EXPECT_EQ(SplitAlternatives(""), std::vector<Text>{""});
  EXPECT_EQ(JoinAlternatives({"a", "", "b"}), "a;;b");
  EXPECT_EQ(JoinAlternatives({}), "");
  EXPECT_EQ(MapAlternatives("hablad;comed",
                            [](std::string_view form) { return ReplaceLast(form, "d", "!"); }),
            "habla!;come!");
  EXPECT_EQ(ReplaceInAlternatives("tened;ten", "e", "\xE9"),
            "ten\xE9"
            "d;t\xE9n");
}

}  // namespace
}  // namespace tamlor
