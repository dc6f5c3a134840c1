/*
 * Keeps the program's settings in an INI file, turns fonts and colours into text and back, and
 * builds the style sheet from them. Reading falls back value by value to a freshly built default
 * record, while writing goes through one routine that copies the old file, changes the key's group
 * in the copy and renames the copy into place. Fonts stay in the record as text and are parsed
 * again where they are used, so the layout FontToText writes and the positions TextToFont cuts at
 * must change together. The settings key is shared by loading and saving and picks the group, so
 * it has to be set before either.
 */
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "ui/osversion.h"
#include "ui/sysenv.h"

namespace tamlor {

namespace {

// Turned into a group name anew on each load and save, so a change takes effect at the next one.
QString g_settingsKey = QStringLiteral("\\Software\\Tamlor\\Tamlor\\8.0");

// The value has red in its low byte: clRed is 0x0000FF and clBlue is 0xFF0000. The table is
// searched from the top in both directions, by value for writing and by name for reading.
struct NamedColor {
  const char* name;
  uint32_t value;
};

// The colour identifiers of the platform's colour table.
const NamedColor kColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0xFF000000},
    {"clBackground", 0xFF000001},
    {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003},
    {"clMenu", 0xFF000004},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clMenuText", 0xFF000007},
    {"clWindowText", 0xFF000008},
    {"clCaptionText", 0xFF000009},
    {"clActiveBorder", 0xFF00000A},
    {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F},
    {"clBtnShadow", 0xFF000010},
    {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012},
    {"clInactiveCaptionText", 0xFF000013},
    {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018},
    {"clHotLight", 0xFF00001A},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuBar", 0xFF00001E},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

// There is no range check: n must be 0 to 7. Entry 0 also serves TextToFont as the meaning of an
// empty text.
QString DefaultFontText(int n) {
  static const char* const kDefaults[8] = {
      "\"Arial\", 10, [], [clBlack]", "\"Arial\", 10, [Bold], [clRed]",
      "\"Arial\", 10, [], [clBlue]",  "\"Arial\", 10, [], [clPurple]",
      "\"Arial\", 10, [], [clGray]",  "\"Arial\", 10, [], [clGreen]",
      "\"Arial\", 10, [], [clBlack]", "\"Arial\", 10, [], [clBlack]"};
  return QString::fromLatin1(kDefaults[n]);
}

// The group of the settings file that stands for the key.
QString Group() {
  QString g = g_settingsKey;
  // QSettings separates nested groups with '/', and a leading one has to go:
  // "\Software\Tamlor\Tamlor\8.0" becomes "Software/Tamlor/Tamlor/8.0".
  g.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (g.startsWith(QLatin1Char('/'))) g.remove(0, 1);
  return g;
}

// Returns false for a missing key and for text that is not a decimal integer, and leaves *out
// untouched in both cases, so the callers can put their default in its place.
bool ParseInt(const QVariant& v, int* out) {
  if (!v.isValid()) return false;
  bool ok = false;
  int n = v.toString().trimmed().toInt(&ok);
  if (ok) *out = n;
  return ok;
}

// A stored empty string counts as missing. A silcode saved empty therefore comes back as the
// default "SPN", not as an empty text.
QString ReadRegString(QSettings& reg, const QString& name, const QString& def) {
  QString s = reg.value(name).toString();
  return s.isEmpty() ? def : s;
}
int ReadRegInteger(QSettings& reg, const QString& name, int def) {
  int n = def;
  return ParseInt(reg.value(name), &n) ? n : def;
}
// Any number but 0 is true. A word such as "true" is not a number and gives the default, which is
// why SaveSettings writes 1 and 0.
bool ReadRegBool(QSettings& reg, const QString& name, bool def) {
  int n = 0;
  return ParseInt(reg.value(name), &n) ? n != 0 : def;
}

// Bold and italic together give "Bold|Italic", and no style gives an empty string. TextToFont
// looks for each name with a '|' before it, so the separator and the spelling must match there.
QString StyleNames(const TFontSpec& f) {
  QStringList s;
  if (f.bold) s << QStringLiteral("Bold");
  if (f.italic) s << QStringLiteral("Italic");
  if (f.underline) s << QStringLiteral("Underline");
  if (f.strikeout) s << QStringLiteral("Strikeout");
  return s.join(QLatin1Char('|'));
}

}  // namespace

TTamlorSettings::TTamlorSettings() {
  for (int i = 0; i < 8; ++i) fonts[i] = DefaultFontText(i);
  OSVersionCode = GetWindowsVersionCode();
}

void SetSettingsKey(const QString& key) { g_settingsKey = key; }
QString SettingsKey() { return g_settingsKey; }
QString SettingsFile() {
  const QString folder = GetConfigFolder();
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/Tamlor/Tamlor.ini");
}

// Each value is read on its own, so one bad entry costs only that entry. OSVersionCode is not
// stored: it keeps what the record already holds, except without a settings file, when the whole
// record is replaced by a new one.
void LoadSettings(TTamlorSettings& s) {
  if (SettingsFile().isEmpty()) {
    s = TTamlorSettings();
    return;
  }
  QSettings reg(SettingsFile(), QSettings::IniFormat);
  reg.beginGroup(Group());
  const TTamlorSettings d;
  s.comobject = ReadRegString(reg, "comobject", d.comobject);
  s.comstring = ReadRegString(reg, "comstring", d.comstring);
  s.silcode = ReadRegString(reg, "silcode", d.silcode);
  s.windowTop = ReadRegInteger(reg, "window.top", d.windowTop);
  s.windowLeft = ReadRegInteger(reg, "window.left", d.windowLeft);
  s.windowHeight = ReadRegInteger(reg, "window.height", d.windowHeight);
  s.windowWidth = ReadRegInteger(reg, "window.width", d.windowWidth);
  s.samecount = ReadRegInteger(reg, "samecount", d.samecount);
  s.warnnonexistent = ReadRegBool(reg, "warnnonexistent", d.warnnonexistent);
  s.showaboutbox = ReadRegBool(reg, "showaboutbox", d.showaboutbox);
  s.showarchaic = ReadRegBool(reg, "showarchaic", d.showarchaic);
  for (int i = 0; i < 8; ++i) {
    // The keys count from 1 and the array from 0: "font1" fills fonts[0] and "font8" fills
    // fonts[7].
    QString text = ReadRegString(reg, QStringLiteral("font%1").arg(i + 1), d.fonts[i]);
    // A font text that does not read falls back to its default.
    try {
      // Called only to see whether it throws; the result is dropped and the text is kept exactly
      // as it was read.
      TextToFont(text);
      s.fonts[i] = text;
    } catch (const std::exception&) {
      s.fonts[i] = d.fonts[i];
    }
  }
  s.FontsExpertmode = ReadRegBool(reg, "FontsExpertmode", d.FontsExpertmode);
  s.FontsCSS = ReadRegString(reg, "FontsCSS", d.FontsCSS);
  s.checksystemdirectory = ReadRegBool(reg, "checksystemdirectory", d.checksystemdirectory);
  s.browsertype = ReadRegInteger(reg, "browsertype", d.browsertype);
  s.plugins = ReadRegString(reg, "plugins", d.plugins);
}

namespace {

// Writes the settings file anew with what `write` sets in the key's group and
// renames it over the old one (see SaveSettings).
QString RewriteSettings(const std::function<void(QSettings&)>& write) {
  // Returns an empty string on success and also when there is no settings file, in which case
  // `write` is not called. Otherwise it returns the reason for the failure, ready to show.
  const QString file = SettingsFile();
  if (file.isEmpty()) return {};
  const QFileInfo info(file);
  const QString folder = info.absolutePath();
  const auto failed = [&](const QString& why) {
    return QStringLiteral("The settings could not be saved in %1: %2").arg(file, why);
  };
  if (!QDir().mkpath(folder)) return failed(QStringLiteral("the folder cannot be created"));
  // The new file is written beside the old one under a name nobody else can
  // have made, then renamed over it: a symbolic link planted at the file's
  // name is replaced, never written through, and a failed write leaves the
  // old settings whole.
  QTemporaryFile temp(folder + QStringLiteral("/Tamlor.ini.XXXXXX"));
  if (!temp.open()) return failed(temp.errorString());
  // The groups other parts of the program keep in the file stay.
  if (info.isFile() && !info.isSymLink()) {
    // Copying the old content first is also what keeps the keys of the own group that `write` does
    // not touch, such as "openingfile" during SaveSettings.
    QFile old(file);
    if (old.open(QIODevice::ReadOnly) && temp.write(old.readAll()) < 0)
      return failed(temp.errorString());
  }
  // QSettings opens the file by its name and does not see bytes still held in this object's
  // buffer, so they must reach the file first.
  if (!temp.flush()) return failed(temp.errorString());
  {
    // The inner block ends the life of this object before the rename, so nothing is left for its
    // destructor to write under the temporary name afterwards.
    QSettings reg(temp.fileName(), QSettings::IniFormat);
    reg.beginGroup(Group());
    write(reg);
    reg.endGroup();
    // Changes are held in memory until a sync, so a write error shows in status() only after this
    // call.
    reg.sync();
    if (reg.status() != QSettings::NoError)
      return failed(QStringLiteral("the file cannot be written"));
  }
  // std::rename replaces an existing target, which QFile::rename refuses to do. Both names lie in
  // the same folder, so the file is not moved between file systems.
  if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                  QFile::encodeName(file).constData()) != 0)
    return failed(QString::fromLocal8Bit(std::strerror(errno)));
  // Until this point removal stays on, so each earlier return deletes the half-made file when
  // `temp` goes out of scope.
  temp.setAutoRemove(false);  // it is the settings file now
  return {};
}

}  // namespace

// The first three values come from the language in use; comobject, comstring and silcode of the
// settings record are not written. LoadSettings later reads the language's sil back as silcode.
QString SaveSettings(const TTamlorSettings& s, const TTamlorLanguage& language) {
  return RewriteSettings([&](QSettings& reg) {
    reg.setValue("comobject", language.comobject);
    reg.setValue("comstring", language.comstring);
    reg.setValue("silcode", language.sil);
    reg.setValue("window.top", s.windowTop);
    reg.setValue("window.left", s.windowLeft);
    reg.setValue("window.height", s.windowHeight);
    reg.setValue("window.width", s.windowWidth);
    reg.setValue("samecount", s.samecount);
    // Stored as a number because ReadRegBool accepts only numbers; a plain bool would be written
    // as a word and read back as the default.
    reg.setValue("warnnonexistent", s.warnnonexistent ? 1 : 0);
    reg.setValue("showaboutbox", s.showaboutbox ? 1 : 0);
    reg.setValue("showarchaic", s.showarchaic ? 1 : 0);
    for (int i = 0; i < 8; ++i) reg.setValue(QStringLiteral("font%1").arg(i + 1), s.fonts[i]);
    reg.setValue("FontsCSS", s.FontsCSS);
    reg.setValue("FontsExpertmode", s.FontsExpertmode ? 1 : 0);
    reg.setValue("checksystemdirectory", s.checksystemdirectory ? 1 : 0);
    reg.setValue("browsertype", s.browsertype);
    reg.setValue("plugins", s.plugins);
  });
}

// Gives an empty string both when nothing is noted and when there is no settings file.
QString OpeningExtensionFile() {
  if (SettingsFile().isEmpty()) return {};
  QSettings reg(SettingsFile(), QSettings::IniFormat);
  return reg.value(Group() + QStringLiteral("/openingfile")).toString();
}

// The other keys of the group survive, because RewriteSettings starts from a copy of the old file.
QString SetOpeningExtensionFile(const QString& file) {
  return RewriteSettings([&](QSettings& reg) {
    if (file.isEmpty())
      reg.remove(QStringLiteral("openingfile"));
    else
      reg.setValue(QStringLiteral("openingfile"), file);
  });
}

// A value in the table gives its name, so 0x0000FF becomes "clRed". Any other value becomes '$'
// and eight upper-case hex digits, so 0x123456 becomes "$00123456". TextToColor reads both forms.
QString ColorToText(uint32_t color) {
  for (const auto& c : kColors)
    if (c.value == color) return QString::fromLatin1(c.name);
  return QStringLiteral("$") + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

// Tries the names first, ignoring case, then hex after a '$', then decimal. On failure it returns
// false and *color keeps its old value.
bool TextToColor(const QString& text, uint32_t* color) {
  for (const auto& c : kColors) {
    if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
      *color = c.value;
      return true;
    }
  }
  bool ok = false;
  qlonglong v = 0;
  if (text.startsWith(QLatin1Char('$')))
    v = text.mid(1).toLongLong(&ok, 16);
  else
    v = text.toLongLong(&ok, 10);
  // Negative numbers are let in because a system colour has its top bit set and may be written as
  // a signed 32-bit number: -16777211 wraps to 0xFF000005, which is clWindow.
  if (!ok || v < INT32_MIN || v > UINT32_MAX) return false;
  *color = static_cast<uint32_t>(v);
  return true;
}

// Cuts the text by position and expects exactly one space after each comma. With "Arial", 10,
// [Bold], [clRed] the first comma is at 7, so five characters from position 1 give the name; the
// rest then yields 10, Bold and clRed in the same way. A missing part, a bad size or an unknown
// colour throws std::invalid_argument. An empty text stands for the first default font.
TFontSpec TextToFont(const QString& textIn) {
  QString text = textIn.isEmpty() ? DefaultFontText(0) : textIn;
  TFontSpec f;
  // name: between the opening quote and the quote before the first comma
  int p = text.indexOf(QLatin1Char(','));
  if (p < 0) throw std::invalid_argument("font text without a size");
  // The test keeps the length from falling below 0, since mid() takes a length of -1 to mean the
  // whole rest of the text. The styles below are guarded the same way.
  f.name = text.mid(1, p - 2 > 0 ? p - 2 : 0);
  text = text.mid(p + 1);
  p = text.indexOf(QLatin1Char(','));
  if (p < 0) throw std::invalid_argument("font text without styles");
  bool ok = false;
  f.size = text.mid(1, p - 1).toInt(&ok);
  if (!ok) throw std::invalid_argument("font size is not a decimal integer");
  text = text.mid(p + 1);
  p = text.indexOf(QLatin1Char(','));
  if (p < 0) throw std::invalid_argument("font text without a colour");
  // The added '|' lets the first style be found by the same search as later ones: "Bold|Italic"
  // becomes "|Bold|Italic". The search is case-sensitive.
  const QString styles = QStringLiteral("|") + text.mid(2, p - 3 > 0 ? p - 3 : 0);
  text = text.mid(p + 1);
  const QString colorText = text.mid(2, text.size() - 3);
  if (!TextToColor(colorText, &f.color)) throw std::invalid_argument("font colour is not valid");
  f.bold = styles.contains(QLatin1String("|Bold"));
  f.italic = styles.contains(QLatin1String("|Italic"));
  f.underline = styles.contains(QLatin1String("|Underline"));
  f.strikeout = styles.contains(QLatin1String("|Strikeout"));
  return f;
}

// The spaces, quotes and brackets are part of the format, since TextToFont counts them. Times at
// 12 points, bold and blue, gives "Times", 12, [Bold], [clBlue].
QString FontToText(const TFontSpec& f) {
  return QStringLiteral("\"%1\", %2, [%3], [%4]")
      .arg(f.name)
      .arg(f.size)
      .arg(StyleNames(f), ColorToText(f.color));
}

// Gives only the declarations, with no selector or braces, and no line end after the last one.
std::string FontToCss(const TFontSpec& f) {
  char color[32];
  // The low byte is red, so the bytes go out lowest first: clMaroon, 0x000080, becomes #800000.
  std::snprintf(color, sizeof color, "color:#%.2x%.2x%.2x;", f.color & 0xFF, (f.color >> 8) & 0xFF,
                (f.color >> 16) & 0xFF);
  std::string css;
  css += "\tfont-family: " + f.name.toStdString() + ";\r\n";
  css += "\tfont-size: " + std::to_string(f.size) + "pt;\r\n";
  css += std::string(color) + "\r\n";
  css += f.bold ? "  font-weight: bold;\r\n" : "  font-weight: normal;\r\n";
  if (f.italic) css += "  font-style: italic;\r\n";
  // Both decorations have to share one declaration, because a second text-decoration would
  // override the first. Underlined and struck out gives "text-decoration: underline
  // line-through;".
  std::string deco;
  if (f.underline) deco += " underline";
  if (f.strikeout) deco += " line-through";
  css += "  text-decoration:" + (deco.empty() ? std::string("none") : deco) + ";";
  return css;
}

QFont FontSpecToQFont(const TFontSpec& fontSpec) {
  QFont font(fontSpec.name);
  // QFont accepts only point sizes above 0, while TextToFont lets 0 and negative numbers through.
  font.setPointSize(fontSpec.size > 0 ? fontSpec.size : 10);
  font.setBold(fontSpec.bold);
  font.setItalic(fontSpec.italic);
  font.setUnderline(fontSpec.underline);
  font.setStrikeOut(fontSpec.strikeout);
  return font;
}

// An unreadable text throws out of TextToFont to the caller.
std::string FontTextToCss(const QString& text) { return FontToCss(TextToFont(text)); }

std::string FontTextToCssOrEmpty(const QString& text) {
  try {
    return FontTextToCss(text);
  } catch (const std::exception&) {
    return {};
  }
}

namespace {

// Turns a lone CR, a lone LF and a CR LF pair each into one CR LF and makes sure that the text
// ends with one. "a\nb\r\rc" becomes "a\r\nb\r\n\r\nc\r\n", and an empty text becomes a single
// line end.
std::string ToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      // Steps over the LF of a pair, which would otherwise count as a second line end.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  // The size is tested first because size() - 2 is unsigned and would wrap round for a shorter
  // text.
  if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
  return out;
}

// Folds ASCII letters only, which keeps the length, so a position found in the lowered copy is
// valid in s as well. `what` must not be empty: an empty search text is found at every position
// and the loop would not end.
void ReplaceNoCase(std::string& s, const std::string& what, const std::string& with) {
  auto lower = [](std::string t) {
    for (char& c : t)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
  };
  const std::string lw = lower(what);
  size_t pos = 0;
  while (true) {
    std::string ls = lower(s);
    pos = ls.find(lw, pos);
    if (pos == std::string::npos) return;
    s.replace(pos, what.size(), with);
    // Going on behind the inserted text keeps a replacement that contains the search text from
    // being replaced again without end.
    pos += with.size();
  }
}

}  // namespace

std::string BaselineRules(const TTamlorSettings& settings) {
  // Measuring fonts needs the program's font system.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  // An unreadable font text is measured as the default TFontSpec, Arial at 10 points, so a bad
  // entry does not stop the style sheet here.
  const auto descent = [&settings](int n) {
    TFontSpec chosen;
    try {
      chosen = TextToFont(settings.fonts[n]);
    } catch (const std::exception&) {
      chosen = TFontSpec();
    }
    return QFontMetricsF(FontSpecToQFont(chosen)).descent();
  };
  // The first five fonts count as forms, and the one reaching furthest below the baseline decides;
  // fonts[5] is the pronoun's. With descents of 4.2 and 2.9 the difference of 1.3 rounds to 1 and
  // td.pronoun gets 1px. A negative result pads td.form instead, and less than half a pixel gives
  // no rule.
  double forms = 0;
  for (int n = 0; n < 5; ++n) forms = std::max(forms, descent(n));
  const long pad = std::lround(forms - descent(5));
  if (pad == 0) return {};
  return "\r\n/* The pronoun and the form of a row stand on one baseline: the cell whose font\r\n"
         "   reaches less far below it is padded by the difference. */\r\n" +
         std::string(pad > 0 ? "td.pronoun" : "td.form") +
         " { padding-bottom: " + std::to_string(std::labs(pad)) + "px; }\r\n";
}

// The folder must end in '/', since the file names are simply appended. In expert mode the user's
// text is the whole sheet: no template is read and no baseline rule is added.
void WriteStyleSheet(const TTamlorSettings& settings, const QString& htmlFolder) {
  if (htmlFolder.isEmpty()) throw std::runtime_error("No html folder for the style sheet");
  std::string sheet;
  if (settings.FontsExpertmode) {
    sheet = settings.FontsCSS.toLatin1().toStdString();
  } else {
    QFile in(htmlFolder + QStringLiteral("style_template.css"));
    if (!in.open(QIODevice::ReadOnly))
      throw std::runtime_error("Cannot open " + in.fileName().toStdString());
    sheet = in.readAll().toStdString();
    // %FONT1% to %FONT7% take fonts[0] to fonts[6]; fonts[7] has no placeholder here.
    for (int n = 1; n <= 7; ++n)
      ReplaceNoCase(sheet, "%FONT" + std::to_string(n) + "%", FontTextToCss(settings.fonts[n - 1]));
    sheet += BaselineRules(settings);
  }
  sheet = ToCrLf(sheet);
  // Opened only once the sheet is complete, because opening truncates the file: a missing template
  // or a bad font text throws earlier and leaves the old style.css as it was. A short write counts
  // as a failure too.
  QFile out(htmlFolder + QStringLiteral("style.css"));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(sheet.data(), static_cast<qint64>(sheet.size())) !=
          static_cast<qint64>(sheet.size()))
    throw std::runtime_error("Cannot write " + out.fileName().toStdString());
}

// Every code other than 8 gives an empty string, so a caller must be ready for no font name.
QString GetVistaFont() {
  return GetWindowsVersionCode() == 8 ? QStringLiteral("Segoe UI") : QString();
}

}  // namespace tamlor
