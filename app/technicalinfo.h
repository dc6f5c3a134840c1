// The program's version key and title, the technical report (versions,
// operating system, page viewer, registered core libraries, active language),
// the error question of the word frame and the error-report page.
#pragma once

#include <QString>

class QWidget;

namespace tamlor {

struct TProgramState;

// "major.minor" of the program's version: part of the settings key and caption.
QString GetVersionKey();
// "Tamlor <version key>"
QString GetApplicationTitle();
// CR LF terminated lines.
QString GetTechnicalInfo(const TProgramState& state);
// Asks whether to send a report about the error (modes 0, 1 and 2; any other
// mode asks nothing and gives false); on Yes writes and opens the report.
bool ReportFatalError(const TProgramState& state, const QString& text, int mode, int code,
                      QWidget* parent = nullptr);
// Fills error.html of the html folder into errorreport.html there and opens
// it. Throws std::runtime_error when there is no html folder, the template is
// missing or the page cannot be written.
void WriteErrorReport(const TProgramState& state, const QString& text, int code);

}  // namespace tamlor
