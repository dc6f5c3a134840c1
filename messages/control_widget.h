// How a host gets the widget of a control it created through the automation
// layer: the control answers IControlWidget in QueryInterface.
#pragma once

#include "platform/automation/unknown.h"

class QWidget;

namespace tamlor {

// The widget of a control, for a host that shows it in its own window. The
// control owns the widget; the host may reparent it but must not delete it.
class IControlWidget : public IUnknown {
 public:
  static constexpr Guid IID = Guid::Literal("{5B0C6E7A-3F1D-4C52-9A8E-2D7F41B6C903}");
  virtual QWidget* Widget() = 0;

 protected:
  ~IControlWidget() = default;
};

}  // namespace tamlor
