#include "app/settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tamlor {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    AppSettings = TTamlorSettings();
    SelectedLanguage = TTamlorLanguage();
    HtmlFolder = dir_.path() + "/";
  }
  void WriteRaw(const QString& key, const QVariant& v) {
    QSettings reg(SettingsFile(), QSettings::IniFormat);
    reg.setValue("Software/Tamlor/Tamlor/8.0/" + key, v);
  }
  QByteArray ReadSheet() {
    QFile f(HtmlFolder + "style.css");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QTemporaryDir dir_;
};

TEST_F(SettingsTest, FirstStartGivesDefaults) {
  LoadSettings();
  EXPECT_EQ(AppSettings.silcode, "SPN");
  EXPECT_EQ(AppSettings.windowWidth, 800);
  EXPECT_EQ(AppSettings.windowHeight, 600);
  EXPECT_EQ(AppSettings.windowTop, 0);
  EXPECT_EQ(AppSettings.browsertype, 0);
  EXPECT_EQ(AppSettings.fonts[1], "\"Arial\", 10, [Bold], [clRed]");
  EXPECT_TRUE(AppSettings.warnnonexistent);
}

TEST_F(SettingsTest, RoundTripAndMalformedValuesFallBack) {
  SelectedLanguage.sil = "spa";
  SelectedLanguage.comobject = "selvan8.languages";
  AppSettings.windowWidth = 1024;
  AppSettings.warnnonexistent = false;
  AppSettings.plugins = "a.so\nb.so";
  SaveSettings();
  AppSettings = TTamlorSettings();
  LoadSettings();
  EXPECT_EQ(AppSettings.silcode, "spa");
  EXPECT_EQ(AppSettings.comobject, "selvan8.languages");
  EXPECT_EQ(AppSettings.windowWidth, 1024);
  EXPECT_FALSE(AppSettings.warnnonexistent);
  EXPECT_EQ(AppSettings.plugins, "a.so\nb.so");

  WriteRaw("warnnonexistent", "true");       // a boolean stored as text: default
  WriteRaw("window.width", "wide");          // not a number: default
  WriteRaw("font3", "\"Arial\", big, [], [clRed]");  // unreadable font: default
  LoadSettings();
  EXPECT_TRUE(AppSettings.warnnonexistent);
  EXPECT_EQ(AppSettings.windowWidth, 800);
  EXPECT_EQ(AppSettings.fonts[2], "\"Arial\", 10, [], [clBlue]");
}

TEST_F(SettingsTest, FontTextsAndCss) {
  TFontSpec f = TextToFont("\"Times New Roman\", 12, [Bold|Italic|Strikeout], [$00112233]");
  EXPECT_EQ(f.name, "Times New Roman");
  EXPECT_EQ(f.size, 12);
  EXPECT_TRUE(f.bold && f.italic && f.strikeout && !f.underline);
  EXPECT_EQ(f.color, 0x00112233u);
  EXPECT_EQ(FontToText(f), "\"Times New Roman\", 12, [Bold|Italic|Strikeout], [$00112233]");
  EXPECT_EQ(FontToCss(f),
            "\tfont-family: Times New Roman;\r\n\tfont-size: 12pt;\r\ncolor:#332211;\r\n"
            "  font-weight: bold;\r\n  font-style: italic;\r\n  text-decoration: line-through;");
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
    QFile t(HtmlFolder + "style_template.css");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("td {\n%font3%}\nbody {%FONT1%}");
  }
  WriteStyleSheet();
  const QByteArray sheet = ReadSheet();
  EXPECT_TRUE(sheet.startsWith("td {\r\n\tfont-family: Arial;"));
  EXPECT_TRUE(sheet.contains("color:#0000ff;"));  // font3 is blue
  EXPECT_TRUE(sheet.endsWith("}\r\n"));
  EXPECT_FALSE(sheet.contains("\n\n"));

  AppSettings.FontsExpertmode = true;
  WriteStyleSheet();
  EXPECT_EQ(ReadSheet(), QByteArray("\xF6\r\n"));

  AppSettings.FontsExpertmode = false;
  QFile::remove(HtmlFolder + "style_template.css");
  EXPECT_THROW(WriteStyleSheet(), std::runtime_error);
}

}  // namespace
}  // namespace tamlor
