/*
 * Shows homonyms in a small dialog and returns the number of the chosen one to a core library.
 * InstallHomonymChooser passes ChooseHomonym to the library as a callback; when called, it runs
 * TMultipleVerb and reads Chosen after the dialog has closed.
 */
#include "app/multipleverb.h"

#include <dlfcn.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/automation/registry.h"

namespace tamlor {

TMultipleVerb::TMultipleVerb(const QStringList& entries, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tamlor: Choose Verb"));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  resize(270, 115);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  verbList = new QTreeWidget(this);
  verbList->setColumnCount(2);
  verbList->header()->hide();
  verbList->setRootIsDecorated(false);
  verbList->setColumnWidth(0, 60);
  // The TAB splits an entry into the two columns.
  for (const QString& entry : entries)
    verbList->addTopLevelItem(new QTreeWidgetItem(entry.split(QLatin1Char('\t'))));
  layout->addWidget(verbList);
  connect(verbList, &QTreeWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
}

void TMultipleVerb::ListBox1DblClick() {
  const QTreeWidgetItem* item = verbList->currentItem();
  Chosen = item ? verbList->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
  accept();
}

namespace {

// Takes UTF-8 text with one entry per line. The library waits in this call until the dialog is
// closed.
int ChooseHomonym(const char* entries, void* /*context*/) {
  TMultipleVerb dialog(QString::fromUtf8(entries).split(QLatin1Char('\n')),
                       QApplication::activeWindow());
  dialog.exec();
  return dialog.Chosen;
}

}  // namespace

void InstallHomonymChooser(const QString& progId) {
  std::optional<ClassRecord> record;
  try {
    record = ClassRegistry::Load().FindProgId(progId.toStdString());
  } catch (const std::exception&) {
    return;
  }
  if (!record) return;
  // Only a library that is loaded already: the root object holds it.
  void* library = ::dlopen(record->server.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return;
  using SetChooser = void (*)(int (*)(const char*, void*), void*);
  if (auto set = reinterpret_cast<SetChooser>(::dlsym(library, "TamlorSetHomonymChooser")))
    set(&ChooseHomonym, nullptr);
  ::dlclose(library);
}

}  // namespace tamlor
