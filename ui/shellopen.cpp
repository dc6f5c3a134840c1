/*
 * Passes a link to the installed handler if there is one, else to QDesktopServices, and returns
 * the result of whichever was called.
 */
#include "ui/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace tamlor {
namespace {

ShellOpenFunction& Handler() {
  static ShellOpenFunction handler;
  return handler;
}

}  // namespace

bool ShellOpen(const QString& url) {
  if (Handler()) return Handler()(url);
  return QDesktopServices::openUrl(QUrl(url));
}

void SetShellOpenHandler(ShellOpenFunction handler) { Handler() = std::move(handler); }

}  // namespace tamlor
