// The one widget application of a test program, made on first use and kept
// for the program's life (widgets and pictures need it). Runs offscreen.
#pragma once

#include <QApplication>

namespace tamlor {

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

}  // namespace tamlor
