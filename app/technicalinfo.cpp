/*
 * Gathers the build's version numbers, the system, the COM libraries and the active language into
 * one plain-text report, and turns that report into a web page when an error is to be reported.
 * ReportFatalError asks first and hands over to WriteErrorReport on Yes; WriteErrorReport calls
 * GetTechnicalInfo, fills the placeholders of a template and opens the result. Nothing is kept
 * between calls: the version is read afresh each time, and settings, folders and language come
 * from the program state passed in.
 */
#include "app/technicalinfo.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "app/library_finder.h"
#include "app/settings.h"
#include "platform/versioninfo/versioninfo.h"
#include "ui/helptopics.h"
#include "ui/osversion.h"
#include "ui/prompter.h"
#include "ui/shellopen.h"
#include "ui/texthelpers.h"

namespace tamlor {
namespace {

VersionInfo ProgramVersion() { return ThisBuildVersion("Tamlor", "Tamlor verb conjugator"); }

// A browsertype of 1 forces the embedded viewer and 2 the internal one; any other value, such as
// 0, leaves the choice to the system check.
QString PageProducer(const TTamlorSettings& settings) {
  bool embedded =
      settings.browsertype == 1 || (settings.browsertype != 2 && IsWindows2000OrLater());
  return embedded ? QStringLiteral("Page producer: Internet Explorer.")
                  : QStringLiteral("Page producer: [Internal].");
}

}  // namespace

QString GetVersionKey() {
  const VersionInfo v = ProgramVersion();
  return QStringLiteral("%1.%2").arg(v.fileVersion[0]).arg(v.fileVersion[1]);
}

QString GetApplicationTitle() { return QStringLiteral("Tamlor %1").arg(GetVersionKey()); }

QString GetTechnicalInfo(const TProgramState& state) {
  const VersionInfo v = ProgramVersion();
  QString r;
  r += QStringLiteral("Versions:\r\n");
  r += QStringLiteral("\t%1 v. %2, copyright %3; \r\n")
           .arg(QString::fromStdString(v.productName),
                QString::fromStdString(VersionText(v.fileVersion)),
                QString::fromStdString(v.legalCopyright));
  r += QStringLiteral("Operating system:\r\n");
  r += QStringLiteral("\t%1\r\n").arg(GetWindowsVersionText());
  r += QStringLiteral("\t%1\r\n").arg(PageProducer(state.settings));
  r += QStringLiteral("COM object information\r\n");
  r += TCOMFinder(QStringLiteral("selvan8.*.languages")).GetReport();
  r += QStringLiteral("Active language:\r\n");
  r += QStringLiteral("\t%1 (%2): %3[%4] \r\n")
           .arg(state.language.sil, state.language.name, state.language.comobject,
                state.language.comstring);
  return r;
}

bool ReportFatalError(const TProgramState& state, const QString& text, int mode, int code,
                      QWidget* parent) {
  const QString message =
      QStringLiteral("Fatal error in Tamlor: %1\r\nError code: #%2").arg(text).arg(code);
  // The mode only decides whether to ask at all; 0, 1 and 2 behave alike from here on.
  if (mode < 0 || mode > 2) return false;
  Prompt p;
  p.kind = PromptKind::Error;
  p.buttons = PromptButtons::YesNo;
  p.caption = GetApplicationTitle();
  p.text = message + QStringLiteral("\r\nSend report to Tamlor about this?");
  if (Ask(parent, p) != PromptAnswer::Yes) return false;
  // A failure to write the page is thrown on to the caller, so true means that the report was
  // written.
  WriteErrorReport(state, message, code);
  return true;
}

void WriteErrorReport(const TProgramState& state, const QString& text, int code) {
  if (state.folders.html.isEmpty()) throw std::runtime_error("No html folder for the error report");
  QString report = GetTechnicalInfo(state);
  // The message goes before the versions, and an empty text adds no line.
  if (!text.isEmpty()) report = QStringLiteral("Error message: %1.\r\n").arg(text) + report;
  QFile in(state.folders.html + QStringLiteral("error.html"));
  if (!in.open(QIODevice::ReadOnly))
    throw std::runtime_error("Cannot open " + in.fileName().toStdString());
  QString page = QString::fromUtf8(in.readAll());
  in.close();
  // This copy keeps its line breaks and tabs but swaps double quotes for single ones; the copy for
  // #TECHNICAL1 below keeps the quotes.
  QString plain = report;
  plain.replace(QLatin1Char('"'), QLatin1Char('\''));
  // The report goes into the page as text: markup in it (an error message may
  // quote a verb) must not become part of the page.
  page.replace(QStringLiteral("#TECHNICAL2"), HtmlEscape(plain));
  // Escaping has to come before the breaks and blanks are put in, or the inserted tags would
  // themselves show as text.
  QString html = HtmlEscape(report);
  html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  html.replace(QLatin1Char('\t'), QStringLiteral("&nbsp;&nbsp;"));
  page.replace(QStringLiteral("#TECHNICAL1"), html);
  // Code 0 means no code, so its place on the page stays blank.
  page.replace(QStringLiteral("#ERRORCODE"), code == 0 ? QString() : QString::number(code));
  const QString outName = state.folders.html + QStringLiteral("errorreport.html");
  QFile out(outName);
  const QByteArray bytes = page.toUtf8();
  // A short write counts as a failure too, so a truncated page is not opened.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    throw std::runtime_error("Cannot write " + outName.toStdString());
  out.close();
  // Where the desktop cannot open a page, the program shows it itself.
  if (!ShellOpen(QStringLiteral("file://") + QFileInfo(outName).absoluteFilePath()))
    ShowHelpInViewer(outName);
}

}  // namespace tamlor
