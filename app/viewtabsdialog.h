// The "View tabs" dialog: the plug-ins of the plug-in folders with a check
// for each loaded one, the chosen plug-in's description, and OK, which
// rebuilds every plug-in tab from the checked items in list order.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace tamlor {

class TPluginTabHost;

class TPluginForm : public QDialog {
  Q_OBJECT
 public:
  TPluginForm(TPluginTabHost& host, QWidget* parent = nullptr);

  void FormCreate();
  void chkPluginListClick(QListWidgetItem* item);
  void btnOKClick();
  void ApplyPlugins();

  QLabel* lblHeader = nullptr;
  QListWidget* chkPluginList = nullptr;
  QGroupBox* grpInfo = nullptr;
  QPlainTextEdit* memInfo = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  TPluginTabHost& host_;
};

}  // namespace tamlor
