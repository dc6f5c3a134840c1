// The "Options" dialog: font rows, "Set all fonts...", the font dialog's
// colour, and what OK and Cancel keep.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/optionsform.h"
#include "app/propertygrid.h"
#include "app/settings.h"
#include "tests/app/test_application.h"
#include "tests/common/scoped_env.h"

namespace tamlor {
namespace {

// Fixture for the dialog tests. The window values put into state_ differ from the owner's
// geometry, so a test can tell whether OK took over the owner's placement or left the old one.
class OptionsFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(dir_.isValid());
    // Points the configuration folder into the temporary directory before a test builds its form,
    // so the settings written by OK land there.
    env_.Set("XDG_CONFIG_HOME", (dir_.path() + "/config").toStdString());
    state_.settings.windowLeft = 11;
    state_.settings.windowTop = 22;
    state_.settings.windowWidth = 640;
    state_.settings.windowHeight = 480;
    owner_ = std::make_unique<QWidget>();
    owner_->setGeometry(100, 120, 700, 500);
  }
  // The colour chooser is static and would outlive the test that set it; the empty function takes
  // it away again.
  void TearDown() override { TVirtualPropertyTree::SetColorChooser({}); }

  ScopedEnv env_;
  QTemporaryDir dir_;
  TProgramState state_;
  // Handed to each form as a plain pointer. The forms are locals of the test bodies, so they are
  // gone before this widget is destroyed.
  std::unique_ptr<QWidget> owner_;
};

TEST_F(OptionsFormTest, RowsShowTheSettingsAndCancelledFontDialogsChangeNothing) {
  state_.settings.fonts[2] = "\"Courier\", 12, [Italic], [clNavy]";
  TOptionsForm form(state_, owner_.get());
  EXPECT_EQ(form.windowTitle(), "Options");
  for (int i = 0; i < TOptionsForm::kFontCount; ++i)
    EXPECT_EQ(form.FontText(i), state_.settings.fonts[i]);
  form.RunFontDialog = [](TFontDialog& d) {
    d.SetColor(0x00FF00);
    return false;
  };
  form.FontButtons[2]->click();
  EXPECT_EQ(form.FontText(2), "\"Courier\", 12, [Italic], [clNavy]");
  form.btnSetAllFonts->click();
  EXPECT_EQ(form.FontText(0), state_.settings.fonts[0]);
  EXPECT_EQ(form.FontText(2), "\"Courier\", 12, [Italic], [clNavy]");
}

// The dialog must give back a font name the system can't match, and still let the colour be
// changed on its own.
TEST_F(OptionsFormTest, TheFontDialogKeepsAFontUntouchedAndEditsItsColour) {
  state_.settings.fonts[4] = "\"No Such Font Here\", 13, [Bold|Underline], [clWindowText]";
  TOptionsForm form(state_, owner_.get());
  int calls = 0;
  form.RunFontDialog = [&](TFontDialog& d) {
    ++calls;
    EXPECT_EQ(FontToText(d.FontSpec()),
              "\"No Such Font Here\", 13, [Bold|Underline], [clWindowText]");
    // Set before the click on btnColor, so the click gets 0x123456 at once and no real colour
    // dialog waits for a user.
    TVirtualPropertyTree::SetColorChooser(
        [](QWidget*, int32_t) { return std::optional<int32_t>(0x123456); });
    d.btnColor->click();
    return true;
  };
  form.FontButtons[4]->click();
  EXPECT_EQ(calls, 1);
  // A font this system lacks stays as it was; the colour is the chosen one.
  EXPECT_EQ(form.FontText(4), "\"No Such Font Here\", 13, [Bold|Underline], [$00123456]");

  // A font picked in the chooser replaces the old one.
  form.RunFontDialog = [](TFontDialog& d) {
    // Changes a copy and hands it back whole, so only the size and the slant differ from what the
    // chooser held.
    QFont f = d.Chooser->currentFont();
    f.setPointSize(17);
    f.setItalic(true);
    d.Chooser->setCurrentFont(f);
    return true;
  };
  form.FontButtons[0]->click();
  const TFontSpec chosen = TextToFont(form.FontText(0));
  EXPECT_EQ(chosen.size, 17);
  EXPECT_TRUE(chosen.italic);
  EXPECT_EQ(chosen.color, 0u);  // clBlack kept
}

// A new size keeps the font's style and colour; the rows say in words what
// each font is.
TEST_F(OptionsFormTest, ANewSizeKeepsTheStyleAndRowsReadAsWords) {
  state_.settings.fonts[1] = "\"Arial\", 10, [Bold], [clRed]";
  state_.settings.fonts[3] = "\"Times\", 9, [Italic|Strikeout], [$00123456]";
  TOptionsForm form(state_, owner_.get());
  EXPECT_EQ(form.FontLabels[1]->text(), "Arial 10, bold, red");
  // The colour keeps red in its lowest byte: $00123456 has red 56, green 34 and blue 12, which the
  // label writes in the web order as #563412.
  EXPECT_EQ(form.FontLabels[3]->text(), "Times 9, italic, struck out, #563412");
  EXPECT_EQ(form.FontLabels[1]->toolTip(), state_.settings.fonts[1]);
  EXPECT_TRUE(form.FontLabels[1]->font().bold());
  form.RunFontDialog = [](TFontDialog& d) {
    QFont f = d.Chooser->currentFont();
    f.setPointSize(18);
    d.Chooser->setCurrentFont(f);
    return true;
  };
  form.FontButtons[1]->click();
  EXPECT_EQ(form.FontText(1), "\"Arial\", 18, [Bold], [clRed]");
  EXPECT_EQ(form.FontLabels[1]->text(), "Arial 18, bold, red");
  form.btnOk->click();
  EXPECT_EQ(state_.settings.fonts[1], "\"Arial\", 18, [Bold], [clRed]");
}

TEST_F(OptionsFormTest, SetAllFontsThenCancelLeavesEverySetting) {
  const TTamlorSettings before = state_.settings;
  {
    TOptionsForm form(state_, owner_.get());
    form.RunFontDialog = [](TFontDialog& d) {
      d.SetColor(0x0000FF);
      return true;
    };
    form.btnSetAllFonts->click();
    // The rows show the new font at once, before OK or Cancel is pressed. 0x0000FF is full red, so
    // it is written by its name clRed.
    for (int i = 0; i < TOptionsForm::kFontCount; ++i) {
      EXPECT_EQ(form.FontText(i), "\"Arial\", 10, [], [clRed]");
      EXPECT_EQ(form.FontLabels[i]->text(), "Arial 10, red");
    }
    form.btnCancel->click();  // Cancel
  }
  // The form edits its own copies of the fonts, so after Cancel the program state still equals the
  // copy taken at the start.
  for (int i = 0; i < TOptionsForm::kFontCount; ++i)
    EXPECT_EQ(state_.settings.fonts[i], before.fonts[i]);
}

TEST_F(OptionsFormTest, OkSavesTheFontsAndThePlacementOnlyWhenTicked) {
  {
    TOptionsForm form(state_, owner_.get());
    form.RunFontDialog = [](TFontDialog& d) {
      d.SetColor(0x008000);
      return true;
    };
    form.FontButtons[7]->click();
    form.chkSaveWindow->setChecked(false);
    form.btnOk->click();
  }
  EXPECT_EQ(state_.settings.fonts[7], "\"Arial\", 10, [], [clGreen]");
  EXPECT_EQ(state_.settings.windowLeft, 11);
  EXPECT_EQ(state_.settings.windowWidth, 640);
  // Written at once.
  QSettings saved(SettingsFile(), QSettings::IniFormat);
  // Buttons count from 0 and the stored keys from 1, so button 7 is font8. The key loses its first
  // character and gets slashes, which QSettings uses between groups.
  EXPECT_EQ(saved.value(SettingsKey().mid(1).replace('\\', '/') + "/font8").toString(),
            state_.settings.fonts[7]);

  TOptionsForm form(state_, owner_.get());
  // The first form was closed with the box unticked, yet a new form starts with it ticked, so this
  // OK replaces 11 and 640 with the owner's values.
  EXPECT_TRUE(form.chkSaveWindow->isChecked());
  form.btnOk->click();
  EXPECT_EQ(state_.settings.windowLeft, owner_->x());
  EXPECT_EQ(state_.settings.windowTop, owner_->y());
  EXPECT_EQ(state_.settings.windowWidth, 700);
  EXPECT_EQ(state_.settings.windowHeight, 500);
}

}  // namespace
}  // namespace tamlor
