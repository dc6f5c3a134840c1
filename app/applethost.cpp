/*
 * Hosts one plug-in control inside a widget, from finding its class id to calling its members. The
 * folder and extension are to be set before the file name, because SetFileName combines them at
 * once and may look up the class id. Activate checks the file and the registry, creates the
 * control and puts its widget into the host's layout; Deactivate undoes this in reverse. Whether
 * control_ holds an object is the single mark of being active. Member calls go through
 * ActiveControl or GetDispIDOfName, which throw while the host is inactive.
 */
#include "app/applethost.h"

#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QVBoxLayout>
#include <filesystem>
#include <stdexcept>

#include "messages/control_widget.h"

namespace tamlor {
namespace {

// toStdString gives UTF-8, so whoever shows what() must decode it as UTF-8.
std::runtime_error Error(const QString& text) { return std::runtime_error(text.toStdString()); }

}  // namespace

TpsvAppletHost::TpsvAppletHost(QWidget* parent) : QWidget(parent) {
  resize(100, 100);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PaintInactive();
}

TpsvAppletHost::~TpsvAppletHost() {
  // Deactivating here still runs both deactivation callbacks, so they must be able to cope with a
  // host that is being destroyed.
  if (Active()) Deactivate();
}

QString TpsvAppletHost::GUID() const {
  return clsid_.IsNull() ? QString() : QString::fromStdString(clsid_.ToString());
}

void TpsvAppletHost::SetGUID(const QString& text) {
  if (text.isEmpty()) {
    clsid_ = Guid{};
    return;
  }
  auto g = Guid::TryParse(text.toStdString());
  // Text that does not parse leaves the earlier class id in place.
  if (!g) throw Error(QStringLiteral("Invalid class id %1").arg(text));
  clsid_ = *g;
}

void TpsvAppletHost::SetFolder(const QString& folder) {
  folder_ = folder;
  if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/'))) folder_ += QLatin1Char('/');
}

void TpsvAppletHost::SetDefaultExt(const QString& ext) {
  // The extension is kept without its dot because SetFileName adds one: ".so" is stored as "so",
  // and "viewer" then becomes "viewer.so".
  defaultExt_ = ext.startsWith(QLatin1Char('.')) ? ext.mid(1) : ext;
}

void TpsvAppletHost::SetFileName(const QString& name) {
  if (Active()) throw Error(QStringLiteral("Cannot change file name while host is active"));
  // An empty name is ignored and does not clear the earlier one.
  if (name.isEmpty()) return;
  fileName_ = name.contains(QLatin1Char('.')) ? name : name + QLatin1Char('.') + defaultExt_;
  const QString path = folder_ + fileName_;
  // The lookup replaces an id set by SetGUID, even with the null id when the registry has no
  // record of the file.
  if (AutoExtractGUID && QFileInfo(path).isFile()) clsid_ = RegisteredClassIdOfFile(path);
}

Guid TpsvAppletHost::RegisteredClassIdOfFile(const QString& path) {
  namespace fs = std::filesystem;
  if (path.isEmpty()) return {};
  const fs::path file = path.toStdString();
  const ClassRegistry registry = ClassRegistry::Load();
  for (const ClassRecord& record : registry.classes()) {
    // The error_code overload does not throw, so a record whose server file is gone is passed over
    // and the search goes on.
    std::error_code error;
    if (fs::equivalent(record.server, file, error) && !error) return record.clsid;
  }
  return {};
}

Guid TpsvAppletHost::ClassIdOfFile(const QString& path) {
  if (path.isEmpty()) return {};
  return ServerLibrary::Load(path.toStdString()).FirstClassId();
}

void TpsvAppletHost::RegisterFile(const QString& path) {
  if (QFileInfo(path).fileName().isEmpty()) throw Error(QStringLiteral("Unknown file name"));
  const char* entry = "DllRegisterServer";
  HRESULT hr = S_OK;
  try {
    hr = ServerLibrary::Load(path.toStdString()).Register();
  } catch (const AutomationError& e) {
    // This code is told apart to report a missing entry point; any other automation error is
    // reported as a failure to load.
    if (e.code() == CO_E_ERRORINDLL)
      throw Error(
          QStringLiteral("%1 procedure not found in \"%2\"").arg(QLatin1String(entry), path));
    throw Error(QStringLiteral("Failed to load \"%1\"").arg(path));
  }
  // Any code but S_OK counts as failure, other success codes such as S_FALSE included.
  if (hr != S_OK)
    throw Error(QStringLiteral("Call to %1 failed in \"%2\"").arg(QLatin1String(entry), path));
}

void TpsvAppletHost::SetActive(bool value) {
  if (value == Active()) return;
  if (value)
    Activate();
  else
    Deactivate();
}

void TpsvAppletHost::Activate() {
  if (!AutoExtractGUID && clsid_.IsNull()) throw Error(QStringLiteral("GUID Unknown"));
  if (fileName_.isEmpty()) throw Error(QStringLiteral("File name missing"));
  const QString path = folder_ + fileName_;
  if (!QFileInfo(path).isFile())
    throw Error(QStringLiteral("File %1 not exists in %2").arg(fileName_, folder_));
  // Tries again, since the file may have been put in place or registered after SetFileName ran.
  if (clsid_.IsNull() && AutoExtractGUID) clsid_ = RegisteredClassIdOfFile(path);
  if (clsid_.IsNull()) {
    // Only a file that is to register itself is loaded before it is known.
    if (!AutoRegister) throw Error(QStringLiteral("Applet not registered"));
    RegisterFile(path);
    // The id is read back from the registry, not from the file; if there is still none, activation
    // stops.
    clsid_ = RegisteredClassIdOfFile(path);
    if (clsid_.IsNull()) throw Error(QStringLiteral("GUID Unknown"));
  } else if (!ClassRegistry::Load().FindClass(clsid_)) {
    // The id is known here, for instance from SetGUID, but the registry has no class for it.
    if (!AutoRegister) throw Error(QStringLiteral("Applet not registered"));
    RegisterFile(path);
  }
  // Runs after the file and registry checks but before creation, so AfterActivate does not follow
  // when creation throws.
  if (BeforeActivate) BeforeActivate(this);
  AutoObject control = AutoObject::Create(clsid_.ToString());
  ComPtr<IControlWidget> site = control.get().As<IControlWidget>();
  QWidget* widget = site ? site->Widget() : nullptr;
  if (!widget) throw Error(QStringLiteral("Could not obtain OLE control window handle"));
  // The members are set only once the widget is known; a throw above leaves the host inactive.
  control_ = std::move(control);
  widget_ = widget;
  // The control's own size must be read before the layout takes the widget and fits it to the
  // host.
  if (AutoResize) resize(widget->size());
  widget->setParent(this);
  layout()->addWidget(widget);
  widget->show();
  setAutoFillBackground(false);
  if (AfterActivate) AfterActivate(this);
}

void TpsvAppletHost::Deactivate() {
  if (BeforeDeactivate) BeforeDeactivate(this);
  // The pointer is cleared before the control goes, so ControlWidget() does not return a deleted
  // widget.
  if (widget_) {
    layout()->removeWidget(widget_);
    widget_->hide();
    widget_ = nullptr;
  }
  control_.Reset();  // the control deletes its widget
  PaintInactive();
  if (AfterDeactivate) AfterDeactivate(this);
}

void TpsvAppletHost::PaintInactive() {
  QPalette p = palette();
  p.setColor(QPalette::Window, InActiveColor);
  setPalette(p);
  setAutoFillBackground(true);
}

const AutoObject& TpsvAppletHost::ActiveControl() const {
  if (!control_) throw Error(QStringLiteral("The control host is not active"));
  return control_;
}

DispId TpsvAppletHost::GetDispIDOfName(const QString& name) const {
  const AutoObject& c = ActiveControl();
  DispId id = DISPID_UNKNOWN;
  // At most 255 UTF-16 units of the name are looked up.
  const std::u16string wide = name.left(255).toStdU16String();
  if (Failed(c.get()->GetIDsOfNames(wide.c_str(), &id)))
    throw Error(QStringLiteral("Method %1 not supporrted").arg(name));
  return id;
}

HRESULT TpsvAppletHost::InvokeMethod(const QString& name, std::vector<Variant> args) {
  if (args.size() > 64) throw Error(QStringLiteral("Too many arguments for %1").arg(name));
  // This also throws when the host is inactive, which is what makes the use of control_ below
  // valid.
  const DispId id = GetDispIDOfName(name);
  Variant result;
  // Both flags are passed so that the name may be a method or a readable property. The value it
  // gives is dropped and only the result code is returned.
  return control_.get()->Invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args.data(),
                                static_cast<uint32_t>(args.size()), &result);
}

void TpsvAppletHost::SetProperty(DispId id, const Variant& value) {
  std::vector<Variant> args{value};
  ActiveControl().Invoke(id, DISPATCH_PROPERTYPUT, args);
}

Variant TpsvAppletHost::GetProperty(DispId id) const {
  std::vector<Variant> args;
  return ActiveControl().Invoke(id, DISPATCH_PROPERTYGET, args);
}

}  // namespace tamlor
