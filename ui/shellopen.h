// Opening a file or link with the desktop (the user's web browser, mail
// program ...). One injectable function, so tests see what would be opened.
#pragma once

#include <QString>
#include <functional>

namespace tamlor {

using ShellOpenFunction = std::function<bool(const QString& url)>;

// Opens url with the desktop, or hands it to the installed handler.
bool ShellOpen(const QString& url);
// Installs a handler in place of the desktop; an empty one restores it.
void SetShellOpenHandler(ShellOpenFunction handler);

}  // namespace tamlor
