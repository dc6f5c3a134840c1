// The program's settings record, the font text form and the style sheet.
// Settings live in an INI file ($XDG_CONFIG_HOME/Tamlor/Tamlor.ini) under the
// group named by the settings key ("Software/Tamlor/Tamlor/8.0").
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/automation/client.h"

namespace tamlor {

// A font as the settings store it: name, size in points, styles and a colour
// value in the platform's form (0x00BBGGRR, or a system colour 0xFF0000nn).
struct TFontSpec {
  QString name = QStringLiteral("Arial");
  int size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  uint32_t color = 0;
};

struct TTamlorSettings {
  int samecount = 0;
  int OSVersionCode = 0;
  QString comobject;
  QString comstring;
  QString silcode = QStringLiteral("SPN");
  int windowTop = 0;
  int windowLeft = 0;
  int windowHeight = 600;
  int windowWidth = 800;
  bool checksystemdirectory = true;
  bool showarchaic = false;
  bool warnnonexistent = true;
  bool showaboutbox = true;
  bool FontsExpertmode = false;
  QString FontsCSS = QString(QChar(0x00F6));
  QString fonts[8];  // font1 .. font8 as font texts
  int browsertype = 0;
  QString plugins;

  TTamlorSettings();
};

// The language in use (what the settings remember of it; the word frame and
// the language frame fill the rest).
struct TTamlorLanguage {
  QString sil;
  QString name;
  QString partOfSpeech;
  QString verb;
  int index = -1;
  int infoLevel = 0;
  QString comobject;
  QString comstring;
  AutoObject root;  // the library's Languages object, while one is held
};

// One row of the verb list: the word as the library knows it (used to
// conjugate; empty on heading rows), the text shown, its position in the
// library's list, its type, whether it is common, and its add-on lines.
struct TWordRecord {
  QString name;
  QString nameW;
  int index = -1;
  int ty = 0;
  bool IsCommon = false;
  QString extra;
};

// The program's folders, each ending in '/': the per-user data folder, its
// "html/" folder of pages and the folder of the add-on data. Empty until the
// main window made them; the language list keeps no file, and the style sheet
// and the error report are not written, while theirs is empty.
struct TProgramFolders {
  QString data;
  QString html;
  QString addOn;
};

// What the main window hands its frames and forms: the settings record, the
// language in use and the folders. Whoever makes the main window owns it.
struct TProgramState {
  TTamlorSettings settings;
  TTamlorLanguage language;
  TProgramFolders folders;
};

inline const char* const kCaptionFormat4 = "Tamlor %s - %s - %s - %s";
inline const char* const kCaptionFormat3 = "Tamlor %s - %s - %s";

// The settings key; "\Software\Tamlor\Tamlor\8.0" until set.
void SetSettingsKey(const QString& key);
QString SettingsKey();
// The INI file that stands in for the user's registry hive; empty when there
// is no configuration folder (no home folder), and then no settings are read
// or written.
QString SettingsFile();

void LoadSettings(TTamlorSettings& settings);
// The language in use is saved as the one to come back to. The file is
// written anew and renamed over the old one, so that a link planted at its
// name is replaced and a failed save leaves the old file. Returns why the
// save failed; empty when it succeeded or there is no settings file.
QString SaveSettings(const TTamlorSettings& settings, const TTamlorLanguage& language);
// The extension file the program is reopening at start-up, noted in the
// settings file until the reopening is over: a file still noted at the next
// start stopped the program (or hung it) and is not opened again by itself.
QString OpeningExtensionFile();
// Notes the file (empty: removes the note); returns why it failed, as SaveSettings.
QString SetOpeningExtensionFile(const QString& file);

// Font text: "Arial", 10, [Bold], [clRed]
TFontSpec TextToFont(const QString& text);  // throws std::invalid_argument on a bad size or colour
QString FontToText(const TFontSpec& font);
std::string FontToCss(const TFontSpec& font);
// The font to draw with (10 points for a size that is not positive); the
// colour is not part of it.
QFont FontSpecToQFont(const TFontSpec& font);
std::string FontTextToCss(const QString& text);
// FontTextToCss, or empty when the text is no font text.
std::string FontTextToCssOrEmpty(const QString& text);

// Colour identifiers ("clRed", "clWindowText" ...) and "$00RRGGBB"-style numbers.
QString ColorToText(uint32_t color);
bool TextToColor(const QString& text, uint32_t* color);

// Writes htmlFolder + "style.css" from "style_template.css" there (or the
// expert text). Throws std::runtime_error when the template is missing or the
// sheet cannot be written.
void WriteStyleSheet(const TTamlorSettings& settings, const QString& htmlFolder);
// The style rules that put the pronoun and the form of a row on one baseline
// with the fonts of the settings (their cells stand on their bottoms, and the
// cell whose font has the smaller descent is padded); empty when the fonts
// cannot be measured or need no padding.
std::string BaselineRules(const TTamlorSettings& settings);

QString GetVistaFont();

}  // namespace tamlor
