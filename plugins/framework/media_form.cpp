#include "plugins/framework/media_form.h"

#include <QFrame>
#include <QVBoxLayout>
#include <stdexcept>

namespace tamlor {

TMediaForm::TMediaForm() {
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
}

TMediaForm::~TMediaForm() { delete form_.data(); }

QFrame& TMediaForm::Form() {
  if (!form_) throw std::runtime_error("The control's form no longer exists");
  return *form_;
}

QWidget* TMediaForm::Widget() { return form_.data(); }

HRESULT TMediaForm::get_Visible(bool* value) {
  return Guarded(value, [&] { return Form().isVisible(); });
}
HRESULT TMediaForm::put_Visible(bool value) {
  return GuardedCall([&] { Form().setVisible(value); });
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
    return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
  });
}
HRESULT TMediaForm::put_Color(int32_t value) {
  return GuardedCall([&] {
    QFrame& f = Form();
    QPalette p = f.palette();
    p.setColor(QPalette::Window, QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
    f.setPalette(p);
    f.setAutoFillBackground(true);
  });
}

HRESULT TMediaForm::get_Active(bool* value) {
  return Guarded(value, [&] { return Form().isActiveWindow(); });
}

HRESULT TMediaForm::get_DropTarget(bool* value) {
  return Guarded(value, [&] { return Form().acceptDrops(); });
}
HRESULT TMediaForm::put_DropTarget(bool value) {
  return GuardedCall([&] { Form().setAcceptDrops(value); });
}

HRESULT TMediaForm::get_Enabled(bool* value) {
  return Guarded(value, [&] { return Form().isEnabled(); });
}
HRESULT TMediaForm::put_Enabled(bool value) {
  return GuardedCall([&] { Form().setEnabled(value); });
}

HRESULT TMediaForm::SetMessage(Variant aMessage) {
  return GuardedCall([&] {
    Form();  // the view lives in the form
    mediaFrame->Broker().HandleMessage(aMessage);
  });
}

HRESULT TMediaForm::GetInfo(Variant* aResult) {
  return GuardedCall(
      [&] {
        Form();
        mediaFrame->Broker().GetInfo(*aResult);
      },
      aResult);
}

}  // namespace tamlor
