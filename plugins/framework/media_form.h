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
// How a printed form is scaled (PrintScale).
enum TxPrintScale : int32_t { poNone = 0, poProportional = 1, poPrintToFit = 2 };
// The mouse buttons of mouse events.
enum TxMouseButton : int32_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
// What HelpKeyword or the help context names (HelpType).
enum TxHelpType : int32_t { htKeyword = 0, htContext = 1 };

// A font as an automation object: the form's font, read and changed through it.
class IFontDisp : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT put_Name(std::u16string value) = 0;
  // In points.
  virtual HRESULT get_Size(double* value) = 0;
  virtual HRESULT put_Size(double value) = 0;
  virtual HRESULT get_Bold(bool* value) = 0;
  virtual HRESULT put_Bold(bool value) = 0;
  virtual HRESULT get_Italic(bool* value) = 0;
  virtual HRESULT put_Italic(bool value) = 0;
  virtual HRESULT get_Underline(bool* value) = 0;
  virtual HRESULT put_Underline(bool value) = 0;
  virtual HRESULT get_Strikethrough(bool* value) = 0;
  virtual HRESULT put_Strikethrough(bool value) = 0;
  TAMLOR_INTERFACE(IFontDisp, "{BEF6E003-A874-101A-8BBA-00AA00300CAB}", TAMLOR_GET(Name, 0),
                   TAMLOR_PUT(Name, 0), TAMLOR_GET(Size, 2), TAMLOR_PUT(Size, 2),
                   TAMLOR_GET(Bold, 3), TAMLOR_PUT(Bold, 3), TAMLOR_GET(Italic, 4),
                   TAMLOR_PUT(Italic, 4), TAMLOR_GET(Underline, 5), TAMLOR_PUT(Underline, 5),
                   TAMLOR_GET(Strikethrough, 6), TAMLOR_PUT(Strikethrough, 6))

 protected:
  ~IFontDisp() = default;
};

class IMyExtensionFormX : public IDispatch {
 public:
  virtual HRESULT get_Visible(bool* value) = 0;
  virtual HRESULT put_Visible(bool value) = 0;
  virtual HRESULT get_AutoScroll(bool* value) = 0;
  virtual HRESULT put_AutoScroll(bool value) = 0;
  virtual HRESULT get_AutoSize(bool* value) = 0;
  virtual HRESULT put_AutoSize(bool value) = 0;
  virtual HRESULT get_AxBorderStyle(int32_t* value) = 0;
  virtual HRESULT put_AxBorderStyle(int32_t value) = 0;
  virtual HRESULT get_Caption(std::u16string* value) = 0;
  virtual HRESULT put_Caption(std::u16string value) = 0;
  // The form's colour as 0x00BBGGRR.
  virtual HRESULT get_Color(int32_t* value) = 0;
  virtual HRESULT put_Color(int32_t value) = 0;
  // The form's font as a font object that changes the form's font when
  // written; put takes any object with the font object's properties.
  virtual HRESULT get_Font(ComPtr<IDispatch>* value) = 0;
  virtual HRESULT put_Font(ComPtr<IDispatch> value) = 0;
  virtual HRESULT get_KeyPreview(bool* value) = 0;
  virtual HRESULT put_KeyPreview(bool value) = 0;
  virtual HRESULT get_PixelsPerInch(int32_t* value) = 0;
  virtual HRESULT put_PixelsPerInch(int32_t value) = 0;
  virtual HRESULT get_PrintScale(int32_t* value) = 0;
  virtual HRESULT put_PrintScale(int32_t value) = 0;
  virtual HRESULT get_Scaled(bool* value) = 0;
  virtual HRESULT put_Scaled(bool value) = 0;
  virtual HRESULT get_Active(bool* value) = 0;
  virtual HRESULT get_DropTarget(bool* value) = 0;
  virtual HRESULT put_DropTarget(bool value) = 0;
  virtual HRESULT get_HelpFile(std::u16string* value) = 0;
  virtual HRESULT put_HelpFile(std::u16string value) = 0;
  virtual HRESULT get_DoubleBuffered(bool* value) = 0;
  virtual HRESULT put_DoubleBuffered(bool value) = 0;
  virtual HRESULT get_AlignDisabled(bool* value) = 0;
  virtual HRESULT get_VisibleDockClientCount(int32_t* value) = 0;
  virtual HRESULT get_Enabled(bool* value) = 0;
  virtual HRESULT put_Enabled(bool value) = 0;
  virtual HRESULT get_Cursor(int16_t* value) = 0;
  virtual HRESULT put_Cursor(int16_t value) = 0;
  virtual HRESULT get_HelpType(int32_t* value) = 0;
  virtual HRESULT put_HelpType(int32_t value) = 0;
  virtual HRESULT get_HelpKeyword(std::u16string* value) = 0;
  virtual HRESULT put_HelpKeyword(std::u16string value) = 0;
  virtual HRESULT SetMessage(Variant aMessage) = 0;
  virtual HRESULT GetInfo(Variant* aResult) = 0;
  TAMLOR_INTERFACE(IMyExtensionFormX, "{43E79F6E-D373-4F31-9E5D-584DD5E9DE7C}",
                   TAMLOR_GET(Visible, 1), TAMLOR_PUT(Visible, 1), TAMLOR_GET(AutoScroll, 2),
                   TAMLOR_PUT(AutoScroll, 2), TAMLOR_GET(AutoSize, 3), TAMLOR_PUT(AutoSize, 3),
                   TAMLOR_GET(AxBorderStyle, 4), TAMLOR_PUT(AxBorderStyle, 4),
                   TAMLOR_GET(Caption, -518), TAMLOR_PUT(Caption, -518), TAMLOR_GET(Color, -501),
                   TAMLOR_PUT(Color, -501), TAMLOR_GET(Font, -512), TAMLOR_PUT(Font, -512),
                   TAMLOR_GET(KeyPreview, 5), TAMLOR_PUT(KeyPreview, 5),
                   TAMLOR_GET(PixelsPerInch, 6), TAMLOR_PUT(PixelsPerInch, 6),
                   TAMLOR_GET(PrintScale, 7), TAMLOR_PUT(PrintScale, 7), TAMLOR_GET(Scaled, 8),
                   TAMLOR_PUT(Scaled, 8), TAMLOR_GET(Active, 9), TAMLOR_GET(DropTarget, 10),
                   TAMLOR_PUT(DropTarget, 10), TAMLOR_GET(HelpFile, 11), TAMLOR_PUT(HelpFile, 11),
                   TAMLOR_GET(DoubleBuffered, 12), TAMLOR_PUT(DoubleBuffered, 12),
                   TAMLOR_GET(AlignDisabled, 13), TAMLOR_GET(VisibleDockClientCount, 14),
                   TAMLOR_GET(Enabled, -514), TAMLOR_PUT(Enabled, -514), TAMLOR_GET(Cursor, 15),
                   TAMLOR_PUT(Cursor, 15), TAMLOR_GET(HelpType, 16), TAMLOR_PUT(HelpType, 16),
                   TAMLOR_GET(HelpKeyword, 17), TAMLOR_PUT(HelpKeyword, 17),
                   TAMLOR_METHOD(SetMessage, 18), TAMLOR_METHOD(GetInfo, 19))

 protected:
  ~IMyExtensionFormX() = default;
};

// The events a control fires at the sink a client connected: a dispatch
// interface the client implements (any object whose Invoke answers these
// dispids will do).
class IMyExtensionFormXEvents : public IDispatch {
 public:
  virtual HRESULT OnActivate() = 0;
  virtual HRESULT OnClick() = 0;
  virtual HRESULT OnCreate() = 0;
  virtual HRESULT OnDblClick() = 0;
  virtual HRESULT OnDestroy() = 0;
  virtual HRESULT OnDeactivate() = 0;
  // Key: the typed character; the sink may change it (0 swallows the key).
  virtual HRESULT OnKeyPress(Variant* Key) = 0;
  virtual HRESULT OnPaint() = 0;
  TAMLOR_INTERFACE(IMyExtensionFormXEvents, "{AC984076-AEC4-4B10-BCA4-8A5B1B951E4B}",
                   TAMLOR_METHOD(OnActivate, 1), TAMLOR_METHOD(OnClick, 2),
                   TAMLOR_METHOD(OnCreate, 3), TAMLOR_METHOD(OnDblClick, 5),
                   TAMLOR_METHOD(OnDestroy, 6), TAMLOR_METHOD(OnDeactivate, 7),
                   TAMLOR_METHOD(OnKeyPress, 11), TAMLOR_METHOD(OnPaint, 16))

 protected:
  ~IMyExtensionFormXEvents() = default;
};

// Where a client connects its event sink: one sink at a time, an empty
// pointer disconnects it.
class IEventSinkHost : public IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{7C1D2E44-93A6-4F0B-8E25-61B0C9D4A7F2}");
  virtual HRESULT SetEventSink(ComPtr<IDispatch> sink) = 0;

 protected:
  ~IEventSinkHost() = default;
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

class TMediaFormEvents;

class TMediaForm : public Object<TMediaForm, IMyExtensionFormX, IControlWidget, IEventSinkHost> {
 public:
  TMediaForm();
  ~TMediaForm() override;

  HRESULT get_Visible(bool* value) override;
  HRESULT put_Visible(bool value) override;
  HRESULT get_AutoScroll(bool* value) override;
  HRESULT put_AutoScroll(bool value) override;
  HRESULT get_AutoSize(bool* value) override;
  HRESULT put_AutoSize(bool value) override;
  HRESULT get_AxBorderStyle(int32_t* value) override;
  HRESULT put_AxBorderStyle(int32_t value) override;
  HRESULT get_Caption(std::u16string* value) override;
  HRESULT put_Caption(std::u16string value) override;
  HRESULT get_Color(int32_t* value) override;
  HRESULT put_Color(int32_t value) override;
  HRESULT get_Font(ComPtr<IDispatch>* value) override;
  HRESULT put_Font(ComPtr<IDispatch> value) override;
  HRESULT get_KeyPreview(bool* value) override;
  HRESULT put_KeyPreview(bool value) override;
  HRESULT get_PixelsPerInch(int32_t* value) override;
  HRESULT put_PixelsPerInch(int32_t value) override;
  HRESULT get_PrintScale(int32_t* value) override;
  HRESULT put_PrintScale(int32_t value) override;
  HRESULT get_Scaled(bool* value) override;
  HRESULT put_Scaled(bool value) override;
  HRESULT get_Active(bool* value) override;
  HRESULT get_DropTarget(bool* value) override;
  HRESULT put_DropTarget(bool value) override;
  HRESULT get_HelpFile(std::u16string* value) override;
  HRESULT put_HelpFile(std::u16string value) override;
  HRESULT get_DoubleBuffered(bool* value) override;
  HRESULT put_DoubleBuffered(bool value) override;
  HRESULT get_AlignDisabled(bool* value) override;
  HRESULT get_VisibleDockClientCount(int32_t* value) override;
  HRESULT get_Enabled(bool* value) override;
  HRESULT put_Enabled(bool value) override;
  HRESULT get_Cursor(int16_t* value) override;
  HRESULT put_Cursor(int16_t value) override;
  HRESULT get_HelpType(int32_t* value) override;
  HRESULT put_HelpType(int32_t value) override;
  HRESULT get_HelpKeyword(std::u16string* value) override;
  HRESULT put_HelpKeyword(std::u16string value) override;
  HRESULT SetMessage(Variant aMessage) override;
  HRESULT GetInfo(Variant* aResult) override;

  QWidget* Widget() override;
  HRESULT SetEventSink(ComPtr<IDispatch> sink) override;

  // The event firers: each calls the sink's member of the same name when a
  // sink is connected, and does nothing otherwise.
  void ActivateEvent();
  void ClickEvent();
  void CreateEvent();
  void DblClickEvent();
  void DeactivateEvent();
  void DestroyEvent();
  // Returns the key the sink gave back (the key itself without a sink).
  int16_t KeyPressEvent(int16_t key);
  void PaintEvent();

  TMediaFrameBase* mediaFrame = nullptr;

 private:
  QFrame& Form();
  void Fire(DispId id, Variant* args = nullptr, uint32_t count = 0);
  void WatchKeys(QWidget* widget, bool watch);

  QPointer<QFrame> form_;               // the host's tab may delete it first
  TMediaFormEvents* events_ = nullptr;  // owned by the form
  ComPtr<IDispatch> sink_;
  int32_t borderStyle_ = afbNone;
  bool autoScroll_ = false;
  bool autoSize_ = false;
  bool keyPreview_ = false;
  int32_t pixelsPerInch_ = 96;
  int32_t printScale_ = poProportional;
  bool scaled_ = true;
  std::u16string helpFile_;
  bool doubleBuffered_ = false;
  int16_t cursor_ = 0;
  int32_t helpType_ = htContext;
  std::u16string helpKeyword_;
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
