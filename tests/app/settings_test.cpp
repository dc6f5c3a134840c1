/*
 * Checks that program settings survive a save and a load, that unusable stored values give way to
 * defaults, and that fonts turn into CSS and a style sheet. The fixture points XDG_CONFIG_HOME at
 * a temporary folder, so SettingsFile() leads there and the user's own settings stay untouched.
 * SaveSettings takes the language's code and COM object from a separate structure, while
 * LoadSettings puts them into the settings. Saving reports failure as a text, empty on success,
 * whereas font parsing and the style sheet throw.
 */
#include "app/settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include "tests/common/scoped_env.h"

#include <unistd.h>

namespace tamlor {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    env_.Set("XDG_CONFIG_HOME", dir_.path().toStdString());
    // The slash at the end is needed, because file names are appended to this folder directly.
    state_.folders.html = dir_.path() + "/";
  }
  // Puts a value into the file past SaveSettings, so a test can store what a save would not. The
  // QSettings object writes to disk when it is destroyed, so the value is there on return.
  void WriteRaw(const QString& key, const QVariant& v) {
    QSettings reg(SettingsFile(), QSettings::IniFormat);
    reg.setValue("Software/Tamlor/Tamlor/8.0/" + key, v);
  }
  QByteArray ReadSheet() {
    QFile f(state_.folders.html + "style.css");
    // EXPECT and not ASSERT, since ASSERT can only be used in functions that return void.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  ScopedEnv env_;
  QTemporaryDir dir_;
  TProgramState state_;
};

TEST_F(SettingsTest, FirstStartGivesDefaults) {
  LoadSettings(state_.settings);
  EXPECT_EQ(state_.settings.silcode, "SPN");
  EXPECT_EQ(state_.settings.windowWidth, 800);
  EXPECT_EQ(state_.settings.windowHeight, 600);
  EXPECT_EQ(state_.settings.windowTop, 0);
  EXPECT_EQ(state_.settings.browsertype, 0);
  EXPECT_EQ(state_.settings.fonts[1], "\"Arial\", 10, [Bold], [clRed]");
  EXPECT_TRUE(state_.settings.warnnonexistent);
}

TEST_F(SettingsTest, RoundTripAndMalformedValuesFallBack) {
  state_.language.sil = "spa";
  state_.language.comobject = "selvan8.languages";
  state_.settings.windowWidth = 1024;
  state_.settings.warnnonexistent = false;
  state_.settings.plugins = "a.so\nb.so";
  SaveSettings(state_.settings, state_.language);
  // Resetting the structure makes sure that the values checked next come from the file and not
  // from memory.
  state_.settings = TTamlorSettings();
  LoadSettings(state_.settings);
  EXPECT_EQ(state_.settings.silcode, "spa");
  EXPECT_EQ(state_.settings.comobject, "selvan8.languages");
  EXPECT_EQ(state_.settings.windowWidth, 1024);
  EXPECT_FALSE(state_.settings.warnnonexistent);
  EXPECT_EQ(state_.settings.plugins, "a.so\nb.so");

  WriteRaw("warnnonexistent", "true");               // a boolean stored as text: default
  WriteRaw("window.width", "wide");                  // not a number: default
  WriteRaw("font3", "\"Arial\", big, [], [clRed]");  // unreadable font: default
  // The structure still holds false and 1024 here. Getting true and 800 shows that a bad value
  // yields the default, not the value held before. Font keys count from 1, so font3 is fonts[2].
  LoadSettings(state_.settings);
  EXPECT_TRUE(state_.settings.warnnonexistent);
  EXPECT_EQ(state_.settings.windowWidth, 800);
  EXPECT_EQ(state_.settings.fonts[2], "\"Arial\", 10, [], [clBlue]");
}

TEST_F(SettingsTest, SavesReplaceAPlantedLinkAndKeepOtherGroups) {
  // A link planted at the settings file's name: its target is not written.
  const QString target = dir_.filePath("target.txt");
  {
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("keep me\n");
  }
  // The folder must exist before the link can be made, as nothing has been saved yet.
  ASSERT_TRUE(QDir().mkpath(dir_.filePath("Tamlor")));
  ASSERT_TRUE(QFile::link(target, SettingsFile()));
  state_.language.sil = "fin";
  EXPECT_EQ(SaveSettings(state_.settings, state_.language), "");
  QFile t(target);
  ASSERT_TRUE(t.open(QIODevice::ReadOnly));
  EXPECT_EQ(t.readAll(), "keep me\n");
  // The save puts a regular file in the link's place instead of writing through it.
  EXPECT_FALSE(QFileInfo(SettingsFile()).isSymLink());
  // What the plug-ins keep in the same file stays through a save.
  QSettings(SettingsFile(), QSettings::IniFormat)
      .setValue("plugins/TamlorAmazon/endpoint", "https://shop.test");
  // The temporary QSettings above is destroyed at the end of its statement, so the plug-in's value
  // is already on disk when this save starts.
  EXPECT_EQ(SaveSettings(state_.settings, state_.language), "");
  QSettings reg(SettingsFile(), QSettings::IniFormat);
  EXPECT_EQ(reg.value("plugins/TamlorAmazon/endpoint").toString(), "https://shop.test");
  EXPECT_EQ(reg.value("Software/Tamlor/Tamlor/8.0/silcode").toString(), "fin");
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(dir_.filePath("Tamlor")).entryList(QDir::Files), QStringList{"Tamlor.ini"});
}

TEST_F(SettingsTest, AFailedSaveIsToldAndKeepsTheOldFile) {
  state_.language.sil = "fin";
  ASSERT_EQ(SaveSettings(state_.settings, state_.language), "");
  // The folder loses its write permission, not the file: putting a new file in the old one's place
  // needs the right to change the folder.
  QFile::setPermissions(dir_.filePath("Tamlor"), QFile::ReadOwner | QFile::ExeOwner);
  state_.language.sil = "swe";
  const QString error = SaveSettings(state_.settings, state_.language);
  // The permission comes back before any check, so the temporary folder can be removed even if a
  // check fails.
  QFile::setPermissions(dir_.filePath("Tamlor"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (::geteuid() != 0) {  // the superuser writes anywhere
    EXPECT_TRUE(error.startsWith("The settings could not be saved in " + SettingsFile()))
        << error.toStdString();
    LoadSettings(state_.settings);
    // The value of the first save; the failed one has left nothing of "swe" behind.
    EXPECT_EQ(state_.settings.silcode, "fin");
  }
}

TEST_F(SettingsTest, NoHomeMeansNoSettingsFile) {
  env_.Unset("XDG_CONFIG_HOME");
  env_.Unset("HOME");
  EXPECT_EQ(SettingsFile(), "");
  state_.language.sil = "fin";
  // Having no place for the file is not an error: the save reports nothing and the load gives
  // defaults.
  EXPECT_EQ(SaveSettings(state_.settings, state_.language), "");
  LoadSettings(state_.settings);
  EXPECT_EQ(state_.settings.silcode, "SPN");
  // An empty home joined with the usual path would point at the root folder; no file may appear
  // there.
  EXPECT_FALSE(QFile::exists("/.config/Tamlor/Tamlor.ini"));
}

TEST_F(SettingsTest, TheReopenNoteComesAndGoes) {
  EXPECT_EQ(OpeningExtensionFile(), "");
  EXPECT_EQ(SetOpeningExtensionFile("/x/lang.xml"), "");
  EXPECT_EQ(OpeningExtensionFile(), "/x/lang.xml");
  // An empty name removes the note.
  EXPECT_EQ(SetOpeningExtensionFile({}), "");
  EXPECT_EQ(OpeningExtensionFile(), "");
}

TEST_F(SettingsTest, FontTextsAndCss) {
  TFontSpec f = TextToFont("\"Times New Roman\", 12, [Bold|Italic|Strikeout], [$00112233]");
  EXPECT_EQ(f.name, "Times New Roman");
  EXPECT_EQ(f.size, 12);
  EXPECT_TRUE(f.bold && f.italic && f.strikeout && !f.underline);
  EXPECT_EQ(f.color, 0x00112233u);
  EXPECT_EQ(FontToText(f), "\"Times New Roman\", 12, [Bold|Italic|Strikeout], [$00112233]");
  // The number holds red in its lowest byte while CSS puts red first, so $00112233 becomes
  // #332211.
  EXPECT_EQ(FontToCss(f),
            "\tfont-family: Times New Roman;\r\n\tfont-size: 12pt;\r\ncolor:#332211;\r\n"
            "  font-weight: bold;\r\n  font-style: italic;\r\n  text-decoration: line-through;");
  // With neither underline nor strikeout set, the CSS says text-decoration:none outright.
  EXPECT_EQ(FontTextToCss("\"Arial\", 10, [Bold], [clRed]"),
            "\tfont-family: Arial;\r\n\tfont-size: 10pt;\r\ncolor:#ff0000;\r\n"
            "  font-weight: bold;\r\n  text-decoration:none;");
  EXPECT_NE(FontTextToCss("\"Arial\", 10, [], [clWindowText]").find("#080000"), std::string::npos);
  EXPECT_THROW(TextToFont("\"A,B\", 10, [], [clRed]"), std::invalid_argument);  // cut at the comma
  EXPECT_THROW(TextToFont("\"Arial\", x, [], [clRed]"), std::invalid_argument);
  EXPECT_THROW(TextToFont("\"Arial\", 10, [], [clNoSuch]"), std::invalid_argument);
}

TEST_F(SettingsTest, StyleSheetFromTemplate) {
  {
    QFile t(state_.folders.html + "style_template.css");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // The placeholders are written in different letter case and both must be filled in. The
    // template has bare line feeds and no line end after its last line, while the sheet gets CR LF
    // throughout, the last line included.
    t.write("td {\n%font3%}\nbody {%FONT1%}");
  }
  WriteStyleSheet(state_.settings, state_.folders.html);
  const QByteArray sheet = ReadSheet();
  EXPECT_TRUE(sheet.startsWith("td {\r\n\tfont-family: Arial;"));
  EXPECT_TRUE(sheet.contains("color:#0000ff;"));  // font3 is blue
  EXPECT_TRUE(sheet.endsWith("}\r\n"));
  EXPECT_FALSE(sheet.contains("\n\n"));

  state_.settings.FontsExpertmode = true;
  WriteStyleSheet(state_.settings, state_.folders.html);
  // In this mode nothing of the template reaches the sheet. The comparison is by bytes, as 0xF6
  // followed by a line end is not valid UTF-8.
  EXPECT_EQ(ReadSheet(), QByteArray("\xF6\r\n"));

  state_.settings.FontsExpertmode = false;
  QFile::remove(state_.folders.html + "style_template.css");
  // With the mode off the template is needed again, so its absence throws.
  EXPECT_THROW(WriteStyleSheet(state_.settings, state_.folders.html), std::runtime_error);
}

}  // namespace
}  // namespace tamlor
