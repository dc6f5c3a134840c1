/*
 * Implements the plug-in control as a thin automation layer over one QFrame that holds the
 * plug-in's view. Property calls run inside Guarded or GuardedCall and either reach the frame
 * through Form(), which throws once the frame is gone, or work on values kept in members. In the
 * other direction, an event filter on the frame turns Qt events into the *Event methods, which
 * Fire() sends to the connected sink. Messages and info requests pass straight to the view's
 * broker. Control and frame have separate lifetimes: the frame can be deleted first, so it is held
 * by a QPointer.
 */
#include "plugins/framework/media_form.h"

#include <QChildEvent>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <stdexcept>

namespace tamlor {

// Turns the form's own events (and, with KeyPreview, its children's key
// presses) into the control's events.
class TMediaFormEvents : public QObject {
 public:
  // The parent has to be the form itself: eventFilter compares the watched object with parent() to
  // tell the form's events from those of its children.
  TMediaFormEvents(TMediaForm& control, QObject* parent) : QObject(parent), control_(control) {}

  // Returns true only for a key press the sink cleared; everything else returns false and goes on
  // to the widget as usual. All cases but KeyPress check for the form, because with KeyPreview the
  // same filter also sits on the form's descendants.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate:
        if (watched == parent()) control_.ActivateEvent();
        break;
      case QEvent::WindowDeactivate:
        if (watched == parent()) control_.DeactivateEvent();
        break;
      // Fires on release, so a double click reaches the sink as click, double click, click: Qt
      // sends press, release, double click, release.
      case QEvent::MouseButtonRelease:
        if (watched == parent()) control_.ClickEvent();
        break;
      case QEvent::MouseButtonDblClick:
        if (watched == parent()) control_.DblClickEvent();
        break;
      case QEvent::Paint:
        if (watched == parent()) control_.PaintEvent();
        break;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys without text, such as the arrows or Shift, and texts of more than one UTF-16 unit
        // are not offered to the sink.
        if (key->text().size() != 1) break;
        const char16_t typed = key->text().at(0).unicode();
        const int16_t back = control_.KeyPressEvent(static_cast<int16_t>(typed));
        // A sink that clears the key swallows it.
        if (back == 0) return true;
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  // A plain reference, so the filter must not run once the control is gone; ~TMediaForm takes it
  // off the form for that reason.
  TMediaForm& control_;
};

namespace {

// The cursor numbers of the form's Cursor property and the shapes they name.
struct CursorShape {
  int16_t number;
  Qt::CursorShape shape;
};
// put_Cursor accepts exactly the numbers listed here; -1 has no row and is refused. Several
// numbers share a shape, for example -11 and -17.
constexpr CursorShape kCursors[] = {
    {0, Qt::ArrowCursor},       {-2, Qt::ArrowCursor},      {-3, Qt::CrossCursor},
    {-4, Qt::IBeamCursor},      {-5, Qt::SizeAllCursor},    {-6, Qt::SizeBDiagCursor},
    {-7, Qt::SizeVerCursor},    {-8, Qt::SizeFDiagCursor},  {-9, Qt::SizeHorCursor},
    {-10, Qt::UpArrowCursor},   {-11, Qt::WaitCursor},      {-12, Qt::DragMoveCursor},
    {-13, Qt::ForbiddenCursor}, {-14, Qt::SplitHCursor},    {-15, Qt::SplitVCursor},
    {-16, Qt::DragCopyCursor},  {-17, Qt::WaitCursor},      {-18, Qt::ForbiddenCursor},
    {-19, Qt::BusyCursor},      {-20, Qt::WhatsThisCursor}, {-21, Qt::PointingHandCursor},
    {-22, Qt::SizeAllCursor},
};

// A font object over the form's font: reading it reads the form's font,
// writing it changes the form's font.
class TFontDisp : public Object<TFontDisp, IFontDisp> {
 public:
  // Holds the form weakly: a client may keep the font object longer than the form lives, and then
  // each call fails in Form() instead of touching a deleted frame.
  explicit TFontDisp(QPointer<QFrame> form) : form_(std::move(form)) {}

  HRESULT get_Name(std::u16string* v) override {
    return Guarded(v, [&] { return Font().family().toStdU16String(); });
  }
  HRESULT put_Name(std::u16string v) override {
    return Change([&](QFont& f) { f.setFamily(QString::fromStdU16String(v)); });
  }
  // QFont gives -1 here when the font's size was set in pixels.
  HRESULT get_Size(double* v) override {
    return Guarded(v, [&] { return Font().pointSizeF(); });
  }
  HRESULT put_Size(double v) override {
    return Change([&](QFont& f) {
      // Written as a negated range so that NaN, which fails every comparison, is refused too.
      // 999.5 passes; 0 and 1000 do not.
      if (!(v > 0 && v < 1000)) throw AutomationError(E_INVALIDARG, "Invalid font size");
      f.setPointSizeF(v);
    });
  }
  HRESULT get_Bold(bool* v) override {
    return Guarded(v, [&] { return Font().bold(); });
  }
  HRESULT put_Bold(bool v) override {
    return Change([&](QFont& f) { f.setBold(v); });
  }
  HRESULT get_Italic(bool* v) override {
    return Guarded(v, [&] { return Font().italic(); });
  }
  HRESULT put_Italic(bool v) override {
    return Change([&](QFont& f) { f.setItalic(v); });
  }
  HRESULT get_Underline(bool* v) override {
    return Guarded(v, [&] { return Font().underline(); });
  }
  HRESULT put_Underline(bool v) override {
    return Change([&](QFont& f) { f.setUnderline(v); });
  }
  HRESULT get_Strikethrough(bool* v) override {
    return Guarded(v, [&] { return Font().strikeOut(); });
  }
  HRESULT put_Strikethrough(bool v) override {
    return Change([&](QFont& f) { f.setStrikeOut(v); });
  }

 private:
  QFrame& Form() const {
    if (!form_) throw std::runtime_error("The control's form no longer exists");
    return *form_;
  }
  QFont Font() const { return Form().font(); }
  template <class F>
  HRESULT Change(F change) {
    // Edits a copy and sets it back, since QWidget::font() gives no way to change the font in
    // place. When `change` throws, setFont is not reached and the form keeps its font.
    return GuardedCall([&] {
      QFont f = Font();
      change(f);
      Form().setFont(f);
    });
  }

  QPointer<QFrame> form_;
};

}  // namespace

TMediaForm::TMediaForm() {
  // Made without a parent, so the control owns the frame until a host puts it into a widget of its
  // own.
  form_ = new QFrame();
  form_->setObjectName(QStringLiteral("MediaForm"));
  form_->setWindowTitle(QStringLiteral("MediaForm"));
  form_->resize(363, 288);
  form_->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(form_);
  layout->setContentsMargins(0, 0, 0, 0);
  mediaFrame = CreateMediaFrame(form_);
  mediaFrame->setObjectName(QStringLiteral("MediaFrame1"));
  layout->addWidget(mediaFrame);
  // A child of the form, so it is deleted with it. That parent link is also how the filter
  // recognises the form.
  events_ = new TMediaFormEvents(*this, form_);
  form_->installEventFilter(events_);
  // No sink can be connected yet: a client connects one to the created control.
  CreateEvent();
}

TMediaForm::~TMediaForm() {
  // Has to come before the sink is dropped, or the client would never get OnDestroy.
  DestroyEvent();
  sink_ = nullptr;
  // Deleting the form can still send it events, and the filter would pass them to a control
  // already being destroyed. If the form is gone, events_ went with it and must not be used.
  if (form_) form_->removeEventFilter(events_);
  // Takes the layout, the view and the event filter along; does nothing when the form was deleted
  // earlier.
  delete form_.data();
}

HRESULT TMediaForm::SetEventSink(ComPtr<IDispatch> sink) {
  return GuardedCall([&] { sink_ = std::move(sink); });
}

// Calls through its own reference, so the sink stays alive even if its handler connects another
// sink or disconnects during the call. The result of Invoke is ignored.
void TMediaForm::Fire(DispId id, Variant* args, uint32_t count) {
  if (!sink_) return;
  // The sink's failure is the client's: the control goes on.
  ComPtr<IDispatch> sink = sink_;
  sink->Invoke(id, DISPATCH_METHOD, args, count, nullptr);
}

// The numbers are the dispids declared in IMyExtensionFormXEvents and have to stay equal to them.
void TMediaForm::ActivateEvent() { Fire(1); }
void TMediaForm::ClickEvent() { Fire(2); }
void TMediaForm::CreateEvent() { Fire(3); }
void TMediaForm::DblClickEvent() { Fire(5); }
void TMediaForm::DestroyEvent() { Fire(6); }
void TMediaForm::DeactivateEvent() { Fire(7); }
void TMediaForm::PaintEvent() { Fire(16); }

// Passes the key by reference, so the sink writes its answer into the local `value`, which is read
// after Fire returns. With 97 ("a") going in, a sink that writes 0 makes this return 0, and
// eventFilter then swallows the key press.
int16_t TMediaForm::KeyPressEvent(int16_t key) {
  if (!sink_) return key;
  Variant value(key);
  Variant arg = Variant::ByRef(&value);
  Fire(11, &arg, 1);
  // The low byte of what the sink gave back is the key.
  try {
    return static_cast<int16_t>(value.AsInt32() & 0xFF);
  } catch (const std::exception&) {
    // The sink left something that does not convert to a number: the key counts as unchanged.
    return key;
  }
}

// findChildren searches recursively, so this reaches all descendants that exist at the time of the
// call. The widget itself is left out: the form's own filter is installed by the constructor and
// must stay when KeyPreview is switched off.
void TMediaForm::WatchKeys(QWidget* widget, bool watch) {
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (watch)
      child->installEventFilter(events_);
    else
      child->removeEventFilter(events_);
  }
}

QFrame& TMediaForm::Form() {
  if (!form_) throw std::runtime_error("The control's form no longer exists");
  return *form_;
}

// Null once the form is gone; unlike Form() it does not throw.
QWidget* TMediaForm::Widget() { return form_.data(); }

HRESULT TMediaForm::get_Visible(bool* value) {
  // isVisible also depends on the ancestors: after put_Visible(true) this still reads false while
  // the form sits on a hidden tab.
  return Guarded(value, [&] { return Form().isVisible(); });
}
HRESULT TMediaForm::put_Visible(bool value) {
  return GuardedCall([&] { Form().setVisible(value); });
}

HRESULT TMediaForm::get_AutoScroll(bool* value) {
  return Guarded(value, [&] { return autoScroll_; });
}
HRESULT TMediaForm::put_AutoScroll(bool value) {
  return GuardedCall([&] { autoScroll_ = value; });
}

HRESULT TMediaForm::get_AutoSize(bool* value) {
  return Guarded(value, [&] { return autoSize_; });
}
HRESULT TMediaForm::put_AutoSize(bool value) {
  return GuardedCall([&] {
    // Fetched before the flag is stored, so a call without a form changes nothing.
    QFrame& f = Form();
    autoSize_ = value;
    // Fits the size once, at this moment; setting false leaves the size as it is.
    if (value) f.adjustSize();
  });
}

HRESULT TMediaForm::get_AxBorderStyle(int32_t* value) {
  return Guarded(value, [&] { return borderStyle_; });
}
HRESULT TMediaForm::put_AxBorderStyle(int32_t value) {
  return GuardedCall([&] {
    QFrame& f = Form();
    switch (value) {
      case afbNone: f.setFrameStyle(QFrame::NoFrame); break;
      case afbSingle: f.setFrameStyle(QFrame::Box | QFrame::Plain); break;
      case afbSunken: f.setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
      case afbRaised: f.setFrameStyle(QFrame::Panel | QFrame::Raised); break;
      default: throw AutomationError(E_INVALIDARG, "Invalid border style " + std::to_string(value));
    }
    // Stored last: an invalid value has thrown by now, so the number read back matches the frame
    // style applied.
    borderStyle_ = value;
  });
}

HRESULT TMediaForm::get_Caption(std::u16string* value) {
  return Guarded(value, [&] { return Form().windowTitle().toStdU16String(); });
}
HRESULT TMediaForm::put_Caption(std::u16string value) {
  return GuardedCall([&] { Form().setWindowTitle(QString::fromStdU16String(value)); });
}

HRESULT TMediaForm::get_Color(int32_t* value) {
  return Guarded(value, [&] {
    const QColor c = Form().palette().color(QPalette::Window);
    // Red is in the low byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, or
    // 0x000080FF.
    return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
  });
}
HRESULT TMediaForm::put_Color(int32_t value) {
  return GuardedCall([&] {
    QFrame& f = Form();
    QPalette p = f.palette();
    // The reverse of get_Color: 0x000080FF gives red 0xFF, green 0x80, blue 0. The top byte is
    // ignored.
    p.setColor(QPalette::Window, QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
    f.setPalette(p);
    // A child widget does not paint its own Window colour by default, so without this the colour
    // would not show once the form is inside a host.
    f.setAutoFillBackground(true);
  });
}

HRESULT TMediaForm::get_Font(ComPtr<IDispatch>* value) {
  return Guarded(value, [&] {
    // Called only for its check: the request fails now rather than returning a font object with no
    // form behind it.
    Form();
    return ComPtr<IDispatch>(MakeObject<TFontDisp>(form_));
  });
}
// Copies the values out of the given object by property name; later changes to that object do not
// reach the form. The font is set once at the end, so a missing property or a bad size leaves the
// form's font as it was.
HRESULT TMediaForm::put_Font(ComPtr<IDispatch> value) {
  return GuardedCall([&] {
    QFrame& f = Form();
    if (!value) throw AutomationError(E_INVALIDARG, "No font object");
    AutoObject given(value);
    QFont font = f.font();
    font.setFamily(QString::fromStdU16String(given.Get("Name").AsString()));
    const double size = given.Get("Size").AsDouble();
    if (!(size > 0 && size < 1000)) throw AutomationError(E_INVALIDARG, "Invalid font size");
    font.setPointSizeF(size);
    font.setBold(given.Get("Bold").AsBool());
    font.setItalic(given.Get("Italic").AsBool());
    font.setUnderline(given.Get("Underline").AsBool());
    font.setStrikeOut(given.Get("Strikethrough").AsBool());
    f.setFont(font);
  });
}

HRESULT TMediaForm::get_KeyPreview(bool* value) {
  return Guarded(value, [&] { return keyPreview_; });
}
HRESULT TMediaForm::put_KeyPreview(bool value) {
  return GuardedCall([&] {
    QFrame& f = Form();
    // Only a real change touches the filters; setting the same value again does nothing.
    if (value != keyPreview_) WatchKeys(&f, value);
    keyPreview_ = value;
  });
}

HRESULT TMediaForm::get_PixelsPerInch(int32_t* value) {
  return Guarded(value, [&] { return pixelsPerInch_; });
}
HRESULT TMediaForm::put_PixelsPerInch(int32_t value) {
  return GuardedCall([&] {
    if (value <= 0) throw AutomationError(E_INVALIDARG, "Invalid pixels per inch");
    pixelsPerInch_ = value;
  });
}

HRESULT TMediaForm::get_PrintScale(int32_t* value) {
  return Guarded(value, [&] { return printScale_; });
}
HRESULT TMediaForm::put_PrintScale(int32_t value) {
  return GuardedCall([&] {
    // Relies on the TxPrintScale values being consecutive, 0 to 2.
    if (value < poNone || value > poPrintToFit)
      throw AutomationError(E_INVALIDARG, "Invalid print scale " + std::to_string(value));
    printScale_ = value;
  });
}

HRESULT TMediaForm::get_Scaled(bool* value) {
  return Guarded(value, [&] { return scaled_; });
}
HRESULT TMediaForm::put_Scaled(bool value) {
  return GuardedCall([&] { scaled_ = value; });
}

HRESULT TMediaForm::get_Active(bool* value) {
  // True when the window containing the form is active, even if the focus is in another widget of
  // that window.
  return Guarded(value, [&] { return Form().isActiveWindow(); });
}

HRESULT TMediaForm::get_DropTarget(bool* value) {
  return Guarded(value, [&] { return Form().acceptDrops(); });
}
HRESULT TMediaForm::put_DropTarget(bool value) {
  return GuardedCall([&] { Form().setAcceptDrops(value); });
}

HRESULT TMediaForm::get_HelpFile(std::u16string* value) {
  return Guarded(value, [&] { return helpFile_; });
}
HRESULT TMediaForm::put_HelpFile(std::u16string value) {
  return GuardedCall([&] { helpFile_ = std::move(value); });
}

HRESULT TMediaForm::get_DoubleBuffered(bool* value) {
  return Guarded(value, [&] { return doubleBuffered_; });
}
HRESULT TMediaForm::put_DoubleBuffered(bool value) {
  return GuardedCall([&] { doubleBuffered_ = value; });
}

// Aligning is never switched off and nothing docks into the form.
HRESULT TMediaForm::get_AlignDisabled(bool* value) {
  return Guarded(value, [&] { return false; });
}
HRESULT TMediaForm::get_VisibleDockClientCount(int32_t* value) {
  return Guarded(value, [&] { return int32_t{0}; });
}

// Returns the stored number, because the shape cannot tell which one was set: -5 and -22 both give
// SizeAllCursor.
HRESULT TMediaForm::get_Cursor(int16_t* value) {
  return Guarded(value, [&] { return cursor_; });
}
HRESULT TMediaForm::put_Cursor(int16_t value) {
  return GuardedCall([&] {
    QFrame& f = Form();
    for (const CursorShape& c : kCursors) {
      if (c.number != value) continue;
      // 0 removes the form's own cursor, so the parent's shows; the shape in its table row is not
      // used.
      if (value == 0)
        f.unsetCursor();
      else
        f.setCursor(c.shape);
      cursor_ = value;
      return;
    }
    // Reached only when no row matched, as a match returns from the lambda; cursor and stored
    // number are then unchanged.
    throw AutomationError(E_INVALIDARG, "Invalid cursor " + std::to_string(value));
  });
}

HRESULT TMediaForm::get_HelpType(int32_t* value) {
  return Guarded(value, [&] { return helpType_; });
}
HRESULT TMediaForm::put_HelpType(int32_t value) {
  return GuardedCall([&] {
    if (value != htKeyword && value != htContext)
      throw AutomationError(E_INVALIDARG, "Invalid help type " + std::to_string(value));
    helpType_ = value;
  });
}

HRESULT TMediaForm::get_HelpKeyword(std::u16string* value) {
  return Guarded(value, [&] { return helpKeyword_; });
}
HRESULT TMediaForm::put_HelpKeyword(std::u16string value) {
  return GuardedCall([&] { helpKeyword_ = std::move(value); });
}

HRESULT TMediaForm::get_Enabled(bool* value) {
  // Also false while an ancestor is disabled, whatever put_Enabled was given.
  return Guarded(value, [&] { return Form().isEnabled(); });
}
HRESULT TMediaForm::put_Enabled(bool value) {
  return GuardedCall([&] { Form().setEnabled(value); });
}

// mediaFrame is a raw pointer to a child of the form, so Form() must throw before it is used once
// the form is gone.
HRESULT TMediaForm::SetMessage(Variant aMessage) {
  return GuardedCall([&] {
    Form();  // the view lives in the form
    mediaFrame->Broker().HandleMessage(aMessage);
  });
}

HRESULT TMediaForm::GetInfo(Variant* aResult) {
  return GuardedCall(
      [&] {
        // The same check as in SetMessage, needed before mediaFrame is used; the broker then
        // writes its answer straight into the caller's Variant.
        Form();
        mediaFrame->Broker().GetInfo(*aResult);
      },
      aResult);
}

}  // namespace tamlor
