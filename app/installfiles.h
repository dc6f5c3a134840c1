// The files a new user's html folder needs (the style-sheet template and the
// error-report template) ship inside the program and are copied in when missing.
#pragma once

#include <QString>

namespace tamlor {

// Copies every shipped html file that htmlFolder lacks. Existing files are
// left as they are (the user may have edited them). Returns false when a
// file could not be written.
bool InstallHtmlFiles(const QString& htmlFolder);

}  // namespace tamlor
