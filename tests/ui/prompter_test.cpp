/*
 * Builds a message box from a prompt whose text contains markup, then checks that the markup
 * appears as literal characters and that both requested buttons are there.
 */
#include "ui/prompter.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QMessageBox>

#include "tests/app/test_application.h"

namespace tamlor {
namespace {

// A typed verb with markup is shown as the letters typed, never rendered.
TEST(Prompter, MessageBoxesShowPlainText) {
  EnsureApplication();
  const QString verb = QStringLiteral("<b>x</b><img src=x onerror=y>ar");
  auto box = MakeMessageBox(nullptr, {PromptKind::Error, PromptButtons::YesNo, "Caption",
                                      "The verb " + verb + " is not found"});
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), "The verb " + verb + " is not found");
  bool shown = false;
  // The box builds its own labels, so the one carrying the verb is checked too; shown fails the
  // test if no label matched.
  for (QLabel* label : box->findChildren<QLabel*>()) {
    if (!label->text().contains(verb)) continue;
    shown = true;
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
}

}  // namespace
}  // namespace tamlor
