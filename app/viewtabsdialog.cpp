/*
 * Lets the user choose which plug-ins are shown as tabs. On opening, the list is filled from the
 * plug-in folders and ticked against what the tab host has loaded; moving through the list asks
 * the plug-in for its description. Ticks change nothing until OK, which unloads every plug-in tab
 * and loads the ticked ones again through the host. The host is held by reference and must outlive
 * the dialog.
 */
#include "app/viewtabsdialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tabhost.h"

namespace tamlor {

TPluginForm::TPluginForm(TPluginTabHost& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("PluginForm"));
  setWindowTitle(QStringLiteral("View tabs"));
  setModal(true);
  resize(440, 300);
  auto* layout = new QVBoxLayout(this);
  lblHeader = new QLabel(
      QStringLiteral("Configure the tabs that are shown in Tamlor. Click the items in the list "
                     "below to get more information."),
      this);
  lblHeader->setWordWrap(true);
  layout->addWidget(lblHeader);

  auto* middle = new QHBoxLayout();
  chkPluginList = new QListWidget(this);
  chkPluginList->setObjectName(QStringLiteral("chkPluginList"));
  middle->addWidget(chkPluginList, 1);
  grpInfo = new QGroupBox(QStringLiteral("Info:"), this);
  auto* infoLayout = new QVBoxLayout(grpInfo);
  memInfo = new QPlainTextEdit(grpInfo);
  memInfo->setObjectName(QStringLiteral("memInfo"));
  memInfo->setReadOnly(true);
  memInfo->setFrameShape(QFrame::NoFrame);
  QPalette p = memInfo->palette();
  // The text area takes the button colour as its background, so the read-only description does not
  // look like a field to type in.
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  memInfo->setPalette(p);
  infoLayout->addWidget(memInfo);
  middle->addWidget(grpInfo, 1);
  layout->addLayout(middle, 1);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  btnOK->setDefault(true);
  btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(btnOK, &QPushButton::clicked, this, &TPluginForm::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The current item also changes with the arrow keys, so the description follows the keyboard as
  // well as the mouse.
  connect(chkPluginList, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { chkPluginListClick(item); });

  // The list must exist before it is filled.
  FormCreate();
}

void TPluginForm::FormCreate() {
  QStringList loaded;
  host_.GetPluginFileNames(loaded);
  for (const QString& name : host_.AvailablePluginFiles()) {
    auto* item = new QListWidgetItem(name, chkPluginList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Case is ignored, so a loaded "Verbs.so" ticks an item listed as "verbs.so".
    item->setCheckState(loaded.contains(name, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
  }
}

// The description comes from a fresh instance of the plug-in, so a plug-in need not be loaded to
// be described. A failure shows its reason in the description's place, and an answer without
// information leaves the previous text standing.
void TPluginForm::chkPluginListClick(QListWidgetItem* item) {
  if (!item) return;
  try {
    if (auto info = TPluginTabHost::ReadPluginInfo(item->text())) memInfo->setPlainText(info->info);
  } catch (const std::exception& e) {
    memInfo->setPlainText(QString::fromStdString(e.what()));
  }
}

void TPluginForm::btnOKClick() {
  ApplyPlugins();
  accept();
}

void TPluginForm::ApplyPlugins() {
  // Everything is unloaded first because each load adds a last tab: starting from none is what
  // makes the tabs follow the list. A plug-in that stays ticked is therefore restarted too.
  host_.UnloadPlugins();
  for (int row = 0; row < chkPluginList->count(); ++row) {
    const QListWidgetItem* item = chkPluginList->item(row);
    if (item->checkState() == Qt::Checked) host_.LoadPlugin(host_.FindPluginFile(item->text()));
  }
}

}  // namespace tamlor
