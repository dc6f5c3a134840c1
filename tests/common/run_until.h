// Runs the event loop of a test until a condition holds, within a bound.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>

namespace tamlor {

// Runs the event loop until done() or the bound passes; false on the bound.
inline bool RunUntil(const std::function<bool()>& done, int boundMs = 10000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > boundMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace tamlor
