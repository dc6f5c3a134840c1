// The homonym dialog: entries in two columns, the first one taken unless
// another is double-clicked.
#include "app/multipleverb.h"

#include <gtest/gtest.h>
#include <QTreeWidget>

#include "tests/app/test_application.h"

namespace tamlor {
namespace {

TEST(MultipleVerb, ChoosesByDoubleClickAndTakesTheFirstOtherwise) {
  EnsureApplication();
  TMultipleVerb dialog({QStringLiteral("run\tto move fast"), QStringLiteral("run\tto manage")});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tamlor: Choose Verb"));
  ASSERT_EQ(dialog.verbList->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.verbList->topLevelItem(1)->text(1), QStringLiteral("to manage"));
  EXPECT_EQ(dialog.Chosen, 1);
  dialog.verbList->setCurrentItem(dialog.verbList->topLevelItem(1));
  emit dialog.verbList->itemDoubleClicked(dialog.verbList->topLevelItem(1), 0);
  EXPECT_EQ(dialog.Chosen, 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tamlor
