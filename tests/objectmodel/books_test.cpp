// Book lines as the book objects read them: line breaks, missing fields,
// numbers that are not numbers, padded ISBNs.
#include <gtest/gtest.h>

#include "objectmodel/books.h"

namespace tamlor {
namespace {

// Each text is measured twice, once by SplitLines and once as the Count of a Tbooks built from it,
// so the two must agree on what a line is. "a\r\n\r\nb" gives 3: CR LF is one break, and the empty
// line between the two breaks counts.
TEST(BooksTest, LinesEndAtAnyLineBreakAndAFinalBreakAddsNone) {
  const std::pair<const char*, size_t> cases[] = {
      {"", 0},       {"a", 1},      {"a\r\n", 1},      {"a\r\nb", 2},
      {"a\nb\n", 2}, {"a\rb\r", 2}, {"a\r\n\r\nb", 3},
  };
  for (auto [text, count] : cases) {
    EXPECT_EQ(SplitLines(text).size(), count) << text;
    ComPtr<Tbooks> books = MakeObject<Tbooks>(text);
    int32_t n = -1;
    ASSERT_EQ(books->get_Count(&n), S_OK);
    EXPECT_EQ(n, static_cast<int32_t>(count)) << text;
  }
}

TEST(BooksTest, FieldsOfABookLine) {
  ComPtr<Tbooks> books = MakeObject<Tbooks>(
      "Author\tTitle\tPublisher\t2nd\tPlace\t1999\tEnglish\r\n"
      "A\tT\tP\t3\tX\t 1950\tGerman\tSeries\t  0-123-45678-9 \t\r\n");
  ComPtr<IBook> first;
  ASSERT_EQ(books->get_Item(0, &first), S_OK);
  std::u16string text;
  int32_t number = -1;
  first->get_Author(&text);
  EXPECT_EQ(text, u"Author");
  first->get_Booklanguage(&text);
  EXPECT_EQ(text, u"English");
  // The variable still holds "English" here, so the getter has to write an empty string for a
  // missing field, not leave its argument alone.
  first->get_Serie(&text);  // seven fields: no series, no ISBN
  EXPECT_EQ(text, u"");
  first->get_ISBN(&text);
  EXPECT_EQ(text, u"");
  first->get_Edition(&number);
  EXPECT_EQ(number, 0);  // "2nd" is no number
  first->get_PrintYear(&number);
  EXPECT_EQ(number, 1999);

  ComPtr<IBook> second;
  ASSERT_EQ(books->get_Item(1, &second), S_OK);
  second->get_Edition(&number);
  EXPECT_EQ(number, 3);
  second->get_PrintYear(&number);
  EXPECT_EQ(number, 1950);
  second->get_Serie(&text);
  EXPECT_EQ(text, u"Series");
  second->get_ISBN(&text);
  EXPECT_EQ(text, u"0-123-45678-9");
}

TEST(BooksTest, ItemOutsideTheListIsAnEmptyBook) {
  ComPtr<Tbooks> books = MakeObject<Tbooks>("A\tT\tP\t1\tX\t2000\tSpanish\r\n");
  // With one line in the list, 1 is just past the end and -1 just before the start. Both still
  // return S_OK and a usable book, and the preset "x" and -1 show that its getters write their
  // empty values.
  for (int32_t index : {1, -1}) {
    ComPtr<IBook> book;
    ASSERT_EQ(books->get_Item(index, &book), S_OK);
    std::u16string text = u"x";
    int32_t number = -1;
    book->get_Name(&text);
    EXPECT_EQ(text, u"");
    book->get_PrintYear(&number);
    EXPECT_EQ(number, 0);
  }
}

// Blanks are skipped before the number but not after it. A value too large for 32 bits gives 0 and
// is not clamped, so a result of 0 does not tell a bad field from a real zero.
TEST(BooksTest, NumbersAreWholeDecimalIntegers) {
  const std::pair<const char*, int32_t> cases[] = {
      {"1999", 1999}, {"-2", -2}, {"+7", 7},          {"", 0}, {"2nd", 0}, {" 12", 12},
      {"12 ", 0},     {"1 2", 0}, {"99999999999", 0},
  };
  for (auto [field, value] : cases) EXPECT_EQ(BookNumber(field), value) << field;
}

}  // namespace
}  // namespace tamlor
