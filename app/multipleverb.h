// The dialog in which the user chooses among homonyms ("Tamlor: Choose
// Verb"), and the hook that hands it to a core library that asks for a choice
// while it looks a word up.
#pragma once

#include <QDialog>
#include <QStringList>

class QTreeWidget;

namespace tamlor {

class TMultipleVerb : public QDialog {
 public:
  // entries: one per homonym, the word, a TAB and its context.
  explicit TMultipleVerb(const QStringList& entries, QWidget* parent = nullptr);

  QTreeWidget* verbList = nullptr;
  // The 1-based number of the chosen entry: 1 until an entry is
  // double-clicked (so closing the dialog takes the first), 0 when a
  // double-click hit no entry.
  int Chosen = 1;

  void ListBox1DblClick();
};

// Gives the core library that serves progId the program's homonym chooser,
// when the library is loaded and takes one.
void InstallHomonymChooser(const QString& progId);

}  // namespace tamlor
