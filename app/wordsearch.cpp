/*
 * Scans the entries linearly on a worker thread and keeps the first row that does not sort before
 * the text, which is the right position only if the list is already ordered by the same
 * comparison.
 */
#include "app/wordsearch.h"

#include "ui/texthelpers.h"

namespace tamlor {

void TMyThread::SetSearch(QStringList entries, QString text, QLocale locale) {
  entries_ = std::move(entries);
  text_ = std::move(text);
  locale_ = std::move(locale);
}

int TMyThread::CompareNode(const QString& entry, const QString& text) const {
  return CompareTextWideLocale(entry, text, locale_);
}

void TMyThread::run() {
  done_ = false;
  result_ = -1;
  exact_ = false;
  for (int row = 0; row < entries_.size() && !isInterruptionRequested(); ++row) {
    const int c = CompareNode(entries_[row], text_);
    if (c == 0) {
      result_ = row;
      exact_ = true;
      break;
    }
    // Looking for "b" in "a", "c" stops at row 1, not exact.
    if (c > 0) {
      result_ = row;
      break;
    }
  }
  done_ = true;
}

int TMyThread::GetResult(bool& exact) {
  if (!isInterruptionRequested()) requestInterruption();
  exact = exact_;
  return result_;
}

}  // namespace tamlor
