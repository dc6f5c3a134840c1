// The control host: a widget that shows one plug-in control given by its file
// (folder and file name). It takes the control's class id from the class
// registry's record of that file, so that no file the registry does not name
// is ever loaded (only with AutoRegister does an unregistered file register
// itself through its own code), creates the control through the automation layer, shows the
// control's widget inside itself and calls the control's members by name or
// dispatch id. Failures are raised as std::runtime_error with the host's texts.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/automation/automation.h"

namespace tamlor {

class TpsvAppletHost : public QWidget {
  Q_OBJECT
 public:
  explicit TpsvAppletHost(QWidget* parent = nullptr);
  ~TpsvAppletHost() override;

  bool Active() const { return static_cast<bool>(control_); }
  void SetActive(bool value);

  // The control's class id in its text form; empty while unknown.
  QString GUID() const;
  void SetGUID(const QString& text);

  // Where the control's file lies. The folder keeps a trailing "/"; a file
  // name without "." gets "." and DefaultExt.
  const QString& Folder() const { return folder_; }
  void SetFolder(const QString& folder);
  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& name);
  const QString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const QString& ext);

  bool AutoExtractGUID = true;  // take the class id from the registry's record of the file
  bool AutoResize = true;       // take the control's size on activation
  bool AutoRegister = false;    // register an unregistered file through its own entry point
  QColor InActiveColor = Qt::black;
  std::function<void(TpsvAppletHost*)> BeforeActivate;
  std::function<void(TpsvAppletHost*)> AfterActivate;
  std::function<void(TpsvAppletHost*)> BeforeDeactivate;
  std::function<void(TpsvAppletHost*)> AfterDeactivate;

  // The class id of the first class a server file serves; the null id when
  // the name is empty. Loader failures are raised.
  static Guid ClassIdOfFile(const QString& path);
  // The class id of the first class the class registry records for this
  // server file (the same file, whatever path names it); the null id when
  // the registry names it nowhere. The file is not loaded.
  static Guid RegisteredClassIdOfFile(const QString& path);
  // Registers a server file through its own DllRegisterServer.
  static void RegisterFile(const QString& path);

  // Members of the active control. Throw when the host is inactive.
  DispId GetDispIDOfName(const QString& name) const;
  // Calls a member by name and returns the control's result code (the
  // callers of the tab host do not examine it).
  HRESULT InvokeMethod(const QString& name, std::vector<Variant> args);
  void SetProperty(DispId id, const Variant& value);
  void SetFloatProperty(DispId id, double value) { SetProperty(id, Variant(value)); }
  Variant GetProperty(DispId id) const;

  const AutoObject& Control() const { return control_; }
  QWidget* ControlWidget() const { return widget_; }

 private:
  void Activate();
  void Deactivate();
  const AutoObject& ActiveControl() const;
  void PaintInactive();

  QString folder_;
  QString fileName_;
  QString defaultExt_ = QStringLiteral("so");
  Guid clsid_;
  AutoObject control_;
  QWidget* widget_ = nullptr;  // owned by the control
};

}  // namespace tamlor
