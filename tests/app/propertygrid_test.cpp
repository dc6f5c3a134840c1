// The property grid: categories, value texts, checked input and the editors.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

#include "app/propertygrid.h"
#include "tests/app/test_application.h"
#include "ui/prompter.h"

namespace tamlor {
namespace {

// Each test starts with a prompter that answers Ok at once and records what it was asked, so a
// refused value can be checked by its message and no dialog waits for a user.
class PropertyGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The recorder captures this fixture by pointer and is held outside it, so it may stay
    // installed only as long as the fixture lives.
    SetPrompter([this](QWidget*, const Prompt& p) {
      prompts_.push_back(p);
      return PromptAnswer::Ok;
    });
  }
  void TearDown() override {
    // Both hooks are shared by the whole program. Clearing them here keeps the next test from
    // calling a recorder whose fixture is gone, or a colour chooser set by an earlier test.
    SetPrompter({});
    TVirtualPropertyTree::SetColorChooser({});
  }

  // The value is a pointer to the test's own variable, and the grid reads and writes through it.
  // The tests therefore declare their variables before the grid, so that these are destroyed after
  // it.
  static TField Field(const char* name, const char* category, uint8_t kind, TFieldValue value) {
    TField f;
    f.name = QString::fromUtf8(name);
    f.category = QString::fromUtf8(category);
    f.kind = kind;
    f.value = value;
    return f;
  }

  // sendEvent delivers straight to the widget and returns once the key has been handled, so the
  // result can be checked on the next line without an event loop.
  static void Key(QWidget* w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  // The position is in the coordinates of the widget given. For the grid this must be the
  // viewport, because an item view receives its mouse events there.
  static void Click(QWidget* w, QPoint at) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }

  std::vector<Prompt> prompts_;
};

TEST_F(PropertyGridTest, CategoriesInOrderOfFirstAppearanceWithTheirOptionsInArrayOrder) {
  int32_t a = 0, b = 0, c = 0, d = 0;
  TVirtualPropertyTree grid;
  grid.Fields = {Field("a", "Spanish", fkInteger, &a), Field("b", "Finnish", fkInteger, &b),
                 Field("c", "Spanish", fkInteger, &c), Field("d", "spanish", fkInteger, &d)};
  grid.BuildCategories();
  const TCategories& cats = grid.Categories();
  ASSERT_EQ(cats.size(), 3u);  // letter case makes another category
  EXPECT_EQ(cats[0].name, "Spanish");
  // The entries are indexes into Fields, not pointers: a is 0 and c is 2, although b of another
  // category stands between them.
  EXPECT_EQ(cats[0].fields, (std::vector<int>{0, 2}));
  EXPECT_EQ(cats[1].name, "Finnish");
  EXPECT_EQ(cats[2].name, "spanish");
  // The rows: each category followed by its options.
  QStringList rows;
  // Category and option rows are all top-level items, so an option is not a child of its
  // category's row.
  for (int i = 0; i < grid.topLevelItemCount(); ++i) rows << grid.topLevelItem(i)->text(0);
  EXPECT_EQ(rows, (QStringList{"Spanish", "a", "c", "Finnish", "b", "spanish", "d"}));
  EXPECT_TRUE(grid.IsCategoryOpen(0));

  // Rebuilding starts afresh.
  grid.Fields.resize(1);
  // Only a is left, which gives one category row and one option row, two in all; nothing of the
  // first build may remain.
  grid.BuildCategories();
  EXPECT_EQ(grid.Categories().size(), 1u);
  EXPECT_EQ(grid.topLevelItemCount(), 2);
}

TEST_F(PropertyGridTest, ValueTextsOfEveryKind) {
  int32_t n = -42, choice = 1, outside = 7, color = 0x0000FF;
  QString text = "abc";
  // 0.1 has no exact binary form, so the text has to be rounded to come out as 0.1 and not as a
  // long run of digits.
  long double real = 0.1L;
  TVirtualPropertyTree grid;
  TField list = Field("list", "x", fkChoice, &choice);
  list.choices = {"No", "Yes"};
  TField bad = Field("bad", "x", fkChoice, &outside);
  bad.choices = {"No", "Yes"};
  grid.Fields = {Field("n", "x", fkInteger, &n),
                 Field("t", "x", fkText, &text),
                 list,
                 bad,
                 Field("c", "x", fkColor, &color),
                 Field("r", "x", fkFloat, &real),
                 Field("wrong pointer", "x", fkText, &n)};
  // The texts come from Fields and the variables alone; BuildCategories has not been called, so
  // there are no rows yet.
  EXPECT_EQ(grid.FieldValueText(0), "-42");
  EXPECT_EQ(grid.FieldValueText(1), "abc");
  EXPECT_EQ(grid.FieldValueText(2), "Yes");
  EXPECT_EQ(grid.FieldValueText(3), "");  // an index outside the choices shows nothing
  EXPECT_EQ(grid.FieldValueText(4), "255, 0, 0");
  EXPECT_EQ(grid.FieldValueText(5), "0.1");
  // A text field that holds a pointer to an integer: kind and pointer disagree, so it reads as
  // empty, takes no input and leaves the integer alone.
  EXPECT_EQ(grid.FieldValueText(6), "");
  EXPECT_FALSE(grid.ApplyValue(6, "x"));
  EXPECT_EQ(n, -42);
}

TEST_F(PropertyGridTest, IntegerAndFloatInputIsCheckedWithTheMessages) {
  int32_t n = 5;
  long double real = 2.5L;
  TVirtualPropertyTree grid;
  TField integer = Field("n", "x", fkInteger, &n);
  // Only the upper limit is set. The lower one stays at its default, which the messages below show
  // to be 0.
  integer.maximum = 10;
  TField floating = Field("r", "x", fkFloat, &real);
  floating.maximum = 10;
  grid.Fields = {integer, floating};
  grid.BuildCategories();

  struct Case {
    int field;
    const char* input;
    const char* message;  // empty: accepted
  };
  // Both limits belong to the range, so 10 is accepted and 11 refused. Empty input counts as no
  // number, and its message starts with a space because the input is placed before the words.
  const Case cases[] = {
      {0, "11", "Value must be between 0 and 10"},
      {0, "x", "x is not a valid number"},
      {0, "-1", "Value must be between 0 and 10"},
      {0, "", " is not a valid number"},
      {0, "10", ""},
      {1, "10.5", "Value must be between 0 and 10"},
      {1, "abc", "abc is not a valid number"},
      {1, "7.25", ""},
  };
  for (const Case& c : cases) {
    // Without this the prompts of earlier cases would be counted too, and the check for exactly
    // one message would fail from the second case on.
    prompts_.clear();
    const QString before = grid.FieldValueText(c.field);
    const bool stored = grid.ApplyValue(c.field, c.input);
    if (*c.message) {
      ASSERT_EQ(prompts_.size(), 1u) << c.input;
      EXPECT_EQ(prompts_[0].text, c.message);
      EXPECT_EQ(prompts_[0].caption, "Error");
      EXPECT_EQ(prompts_[0].kind, PromptKind::Warning);
      EXPECT_FALSE(stored);
      EXPECT_EQ(grid.FieldValueText(c.field), before) << c.input;
    } else {
      EXPECT_TRUE(prompts_.empty()) << c.input;
      EXPECT_TRUE(stored);
    }
  }
  EXPECT_EQ(n, 10);
  EXPECT_EQ(real, 7.25L);
  // The row shows the stored value.
  EXPECT_EQ(grid.ItemOfField(0)->text(1), "10");
}

TEST_F(PropertyGridTest, ChoicesTextsAndColours) {
  int32_t choice = 0, color = 0;
  QString text;
  TVirtualPropertyTree grid;
  TField list = Field("list", "x", fkChoice, &choice);
  // Two choices differ only in letter case, so storing index 2 for "on" proves that "On" at index
  // 1 was not taken.
  list.choices = {"Off", "On", "on"};
  grid.Fields = {list, Field("t", "x", fkText, &text), Field("c", "x", fkColor, &color)};
  grid.BuildCategories();
  EXPECT_TRUE(grid.ApplyValue(0, "on"));  // exact comparison
  EXPECT_EQ(choice, 2);
  EXPECT_FALSE(grid.ApplyValue(0, "maybe"));
  EXPECT_EQ(choice, 2);
  EXPECT_TRUE(grid.ApplyValue(1, "free text"));
  EXPECT_EQ(text, "free text");
  EXPECT_TRUE(grid.ApplyValue(2, "255,0,  0"));
  EXPECT_EQ(color, 0x0000FF);  // red in the lowest byte
  EXPECT_TRUE(grid.ApplyValue(2, "1, 2, 3"));
  // Red 1 goes into the lowest byte, green 2 into the next and blue 3 into the third: 1 + 2 * 256
  // + 3 * 65536 = 0x030201.
  EXPECT_EQ(color, 0x030201);
  // Too few parts, a part above 255, parts that are not numbers and an empty part; each is refused
  // as a whole, so no single component gets stored.
  for (const char* bad : {"1, 2", "1, 2, 300", "a, b, c", "1,,2"}) {
    EXPECT_FALSE(grid.ApplyValue(2, bad)) << bad;
    EXPECT_EQ(color, 0x030201);
  }
  // Unlike numbers, refused choices and colours are turned down without a message.
  EXPECT_TRUE(prompts_.empty());
}

TEST_F(PropertyGridTest, TheFocusedRowGetsTheEditorOfItsKind) {
  int32_t n = 3, choice = 1, color = 0x00FF00;
  TVirtualPropertyTree grid;
  TField integer = Field("n", "Numbers", fkInteger, &n);
  integer.maximum = 10;
  TField list = Field("list", "Lists", fkChoice, &choice);
  list.choices = {"No", "Yes"};
  grid.Fields = {integer, list, Field("c", "Lists", fkColor, &color)};
  grid.BuildCategories();
  grid.resize(400, 200);
  // The grid must be shown, since isVisible is false for an editor as long as its parent window is
  // hidden.
  grid.show();

  // Changing the current item is what switches the editor; a category row has no value, so it gets
  // none.
  grid.setCurrentItem(grid.topLevelItem(0));  // a category row
  EXPECT_EQ(grid.ActiveEditor(), nullptr);
  grid.setCurrentItem(grid.ItemOfField(0));
  ASSERT_EQ(grid.ActiveEditor(), grid.PropertyEdit);
  EXPECT_TRUE(grid.PropertyEdit->isVisible());
  EXPECT_EQ(grid.PropertyEdit->text(), "3");

  // Typing 11 and Enter: the range message, and the old value shown again.
  grid.PropertyEdit->setFocus();
  grid.PropertyEdit->setText("11");
  Key(grid.PropertyEdit, Qt::Key_Return);
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_EQ(prompts_[0].text, "Value must be between 0 and 10");
  EXPECT_EQ(grid.PropertyEdit->text(), "3");
  // Escape restores the shown value without applying anything.
  grid.PropertyEdit->setText("7");
  Key(grid.PropertyEdit, Qt::Key_Escape);
  EXPECT_EQ(grid.PropertyEdit->text(), "3");
  EXPECT_EQ(n, 3);
  // Tab commits.
  grid.PropertyEdit->setText("8");
  Key(grid.PropertyEdit, Qt::Key_Tab);
  EXPECT_EQ(n, 8);
  EXPECT_EQ(grid.ItemOfField(0)->text(1), "8");

  grid.setCurrentItem(grid.ItemOfField(1));
  ASSERT_EQ(grid.ActiveEditor(), grid.PropertyCombo);
  EXPECT_FALSE(grid.PropertyEdit->isVisible());
  EXPECT_EQ(grid.PropertyCombo->currentText(), "Yes");
  // The signal is emitted by hand because Qt sends activated only for a user's choice, not when
  // the index is set from code.
  emit grid.PropertyCombo->activated(0);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(grid.ItemOfField(1)->text(1), "No");

  // The colour editor's button: the chooser's colour is stored.
  grid.setCurrentItem(grid.ItemOfField(2));
  ASSERT_EQ(grid.ActiveEditor(), grid.PropertyColor);
  EXPECT_EQ(grid.PropertyColor->Edit->text(), "0, 255, 0");
  // The chooser receives the stored colour and returns the new one. 0x804020 has 0x20 in its
  // lowest byte, so it reads as red 32, green 64, blue 128.
  TVirtualPropertyTree::SetColorChooser([](QWidget*, int32_t current) -> std::optional<int32_t> {
    EXPECT_EQ(current, 0x00FF00);
    return 0x804020;
  });
  grid.PropertyColor->Button->click();
  EXPECT_EQ(color, 0x804020);
  EXPECT_EQ(grid.PropertyColor->Edit->text(), "32, 64, 128");
  // An empty optional stands for a chooser closed without a choice, and the stored colour stays.
  TVirtualPropertyTree::SetColorChooser([](QWidget*, int32_t) { return std::optional<int32_t>(); });
  grid.PropertyColor->Button->click();
  EXPECT_EQ(color, 0x804020);

  // Closing a category hides its options and the editor over them.
  grid.SetCategoryOpen(1, false);
  EXPECT_TRUE(grid.ItemOfField(2)->isHidden());
  EXPECT_FALSE(grid.PropertyColor->isVisible());
  grid.SetCategoryOpen(1, true);
  EXPECT_FALSE(grid.ItemOfField(1)->isHidden());
}

TEST_F(PropertyGridTest, AClickInTheGutterOpensAndClosesACategory) {
  int32_t n = 0;
  TVirtualPropertyTree grid;
  grid.Fields = {Field("n", "Numbers", fkInteger, &n)};
  grid.BuildCategories();
  grid.resize(300, 120);
  grid.show();
  // The rectangle is in viewport coordinates, as Click needs. It stays valid for the second click,
  // because the category is the first row and hiding the option below does not move it.
  const QRect row = grid.visualItemRect(grid.topLevelItem(0));
  Click(grid.viewport(), QPoint(5, row.center().y()));
  EXPECT_FALSE(grid.IsCategoryOpen(0));
  EXPECT_TRUE(grid.ItemOfField(0)->isHidden());
  // The click also makes the category row current, besides closing it.
  EXPECT_EQ(grid.currentItem(), grid.topLevelItem(0));
  Click(grid.viewport(), QPoint(5, row.center().y()));
  EXPECT_TRUE(grid.IsCategoryOpen(0));
}

}  // namespace
}  // namespace tamlor
