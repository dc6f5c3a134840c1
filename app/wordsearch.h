// The incremental search of the verb list: a worker thread walks the texts of
// the list's top-level entries (copied on the GUI thread before it starts)
// and stops at the first one that sorts at or after the typed text under the
// language's locale, case ignored. It touches no widget and calls no core
// library; the word frame reads its result when it has finished.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QThread>

namespace tamlor {

class TMyThread : public QThread {
  Q_OBJECT
 public:
  explicit TMyThread(QObject* parent = nullptr) : QThread(parent) {}

  // The entries' texts in list order and the text to look for; call before
  // start().
  void SetSearch(QStringList entries, QString text, QLocale locale);
  // The row found (-1 for none) and whether it matches exactly; asks the
  // thread to end when it has not been asked yet. Read after it finished.
  int GetResult(bool& exact);
  bool Done() const { return done_; }

  // -1, 0 or 1 as the entry sorts before, with or after the text.
  int CompareNode(const QString& entry, const QString& text) const;

 protected:
  void run() override;

 private:
  QStringList entries_;
  QString text_;
  QLocale locale_;
  int result_ = -1;
  bool exact_ = false;
  bool done_ = false;
};

}  // namespace tamlor
