// The homonym dialog: entries in two columns, the first one taken unless
// another is double-clicked.
#include "app/multipleverb.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include "tests/app/test_application.h"

namespace tamlor {
namespace {

TEST(MultipleVerb, ChoosesByDoubleClickAndTakesTheFirstOtherwise) {
  EnsureApplication();
  TMultipleVerb dialog({QStringLiteral("run\tto move fast"), QStringLiteral("run\tto manage")});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tamlor: Choose Verb"));
  ASSERT_EQ(dialog.ListBox1->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.ListBox1->topLevelItem(1)->text(1), QStringLiteral("to manage"));
  EXPECT_EQ(dialog.Chosen, 1);
  dialog.ListBox1->setCurrentItem(dialog.ListBox1->topLevelItem(1));
  emit dialog.ListBox1->itemDoubleClicked(dialog.ListBox1->topLevelItem(1), 0);
  EXPECT_EQ(dialog.Chosen, 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tamlor
