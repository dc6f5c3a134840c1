// The control every plug-in serves: class "MediaForm" with the automation
// interface IMyExtensionFormX (SetMessage, GetInfo and the form properties a
// host uses) and IControlWidget, which hands the host the control's widget to
// show on its tab. The control is a frame-less form holding the plug-in's own
// view, TMediaFrame, which each plug-in makes through CreateMediaFrame.
//
// A plug-in is a shared library that defines CreateMediaFrame and, once, at
// file scope:
//   TAMLOR_PLUGIN("TamlorMap", "{8C40EC4E-...}", "{1E9EB96A-...}")
// Its file is named after its library name ("TamlorMap.so"), so that the
// ProgID "TamlorMap.MediaForm" is the file name with ".MediaForm".
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "messages/control_widget.h"
#include "platform/automation/automation.h"
#include "plugins/framework/message_broker.h"

class QFrame;

namespace tamlor {

// The border styles of the form (AxBorderStyle).
enum TxActiveFormBorderStyle : int32_t { afbNone = 0, afbSingle = 1, afbSunken = 2, afbRaised = 3 };

class IMyExtensionFormX : public IDispatch {
 public:
  virtual HRESULT get_Visible(bool* value) = 0;
  virtual HRESULT put_Visible(bool value) = 0;
  virtual HRESULT get_AxBorderStyle(int32_t* value) = 0;
  virtual HRESULT put_AxBorderStyle(int32_t value) = 0;
  virtual HRESULT get_Caption(std::u16string* value) = 0;
  virtual HRESULT put_Caption(std::u16string value) = 0;
  // The form's colour as 0x00BBGGRR.
  virtual HRESULT get_Color(int32_t* value) = 0;
  virtual HRESULT put_Color(int32_t value) = 0;
  virtual HRESULT get_Active(bool* value) = 0;
  virtual HRESULT get_DropTarget(bool* value) = 0;
  virtual HRESULT put_DropTarget(bool value) = 0;
  virtual HRESULT get_Enabled(bool* value) = 0;
  virtual HRESULT put_Enabled(bool value) = 0;
  virtual HRESULT SetMessage(Variant aMessage) = 0;
  virtual HRESULT GetInfo(Variant* aResult) = 0;
  TAMLOR_INTERFACE(IMyExtensionFormX, "{43E79F6E-D373-4F31-9E5D-584DD5E9DE7C}",
                   TAMLOR_GET(Visible, 1), TAMLOR_PUT(Visible, 1), TAMLOR_GET(AxBorderStyle, 4),
                   TAMLOR_PUT(AxBorderStyle, 4), TAMLOR_GET(Caption, -518),
                   TAMLOR_PUT(Caption, -518), TAMLOR_GET(Color, -501), TAMLOR_PUT(Color, -501),
                   TAMLOR_GET(Active, 9), TAMLOR_GET(DropTarget, 10), TAMLOR_PUT(DropTarget, 10),
                   TAMLOR_GET(Enabled, -514), TAMLOR_PUT(Enabled, -514),
                   TAMLOR_METHOD(SetMessage, 18), TAMLOR_METHOD(GetInfo, 19))

 protected:
  ~IMyExtensionFormX() = default;
};

// The base of each plug-in's view: a widget with the broker that feeds it.
class TMediaFrameBase : public QWidget {
 public:
  explicit TMediaFrameBase(QWidget* parent) : QWidget(parent) {}
  TMessageBroker& Broker() { return broker_; }

 protected:
  TMessageBroker broker_;
};

// Defined by each plug-in: makes its view inside the form.
TMediaFrameBase* CreateMediaFrame(QWidget* parent);

class TMediaForm : public Object<TMediaForm, IMyExtensionFormX, IControlWidget> {
 public:
  TMediaForm();
  ~TMediaForm() override;

  HRESULT get_Visible(bool* value) override;
  HRESULT put_Visible(bool value) override;
  HRESULT get_AxBorderStyle(int32_t* value) override;
  HRESULT put_AxBorderStyle(int32_t value) override;
  HRESULT get_Caption(std::u16string* value) override;
  HRESULT put_Caption(std::u16string value) override;
  HRESULT get_Color(int32_t* value) override;
  HRESULT put_Color(int32_t value) override;
  HRESULT get_Active(bool* value) override;
  HRESULT get_DropTarget(bool* value) override;
  HRESULT put_DropTarget(bool value) override;
  HRESULT get_Enabled(bool* value) override;
  HRESULT put_Enabled(bool value) override;
  HRESULT SetMessage(Variant aMessage) override;
  HRESULT GetInfo(Variant* aResult) override;

  QWidget* Widget() override;

  TMediaFrameBase* mediaFrame = nullptr;

 private:
  QFrame& Form();

  QPointer<QFrame> form_;  // the host's tab may delete it first
  int32_t borderStyle_ = afbNone;
};

}  // namespace tamlor

// The server description and entry points of a plug-in with one class,
// "MediaForm".
#define TAMLOR_PLUGIN(libraryName, clsidText, libidText)                                           \
  namespace {                                                                                      \
  const ::tamlor::ServerInfo& TamlorPluginInfo() {                                                 \
    static const ::tamlor::ServerInfo info{libraryName,                                            \
                                           ::tamlor::Guid::Literal(libidText),                     \
                                           1,                                                      \
                                           0,                                                      \
                                           "MyExtensionFormX Control",                             \
                                           {::tamlor::CoClass::Of<::tamlor::TMediaForm>(           \
                                               ::tamlor::Guid::Literal(clsidText), "MediaForm")}}; \
    return info;                                                                                   \
  }                                                                                                \
  }                                                                                                \
  TAMLOR_AUTOMATION_SERVER(TamlorPluginInfo())
