// The message broker of a plug-in: turns the host's messages into calls of
// the plug-in's view, answers GetInfo with the "sendinfo" message and sends
// the plug-in's own messages to the host. Each control instance has its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/automation/variant.h"

namespace tamlor {

class TMessageBroker {
 public:
  // Sender is always null, as the events are raised by the broker itself.
  std::function<void(void* sender)> OnSelectTab;
  std::function<void(void* sender, const std::string& comobject, const std::string& comstring,
                     const std::u16string& sil, const std::u16string& verb,
                     const std::u16string& friendlyname)>
      OnLanguageChange;
  std::function<void(void* sender, const std::u16string& url)> OnNavigate;
  int32_t IconIndex = 0;
  std::u16string Info;
  std::u16string TabCaption;  // "&" before the accelerator letter
  std::string SenderName;     // in the "sender" of the plug-in's messages

  // The "sendinfo" message as an automation string.
  void GetInfo(Variant& out) const;
  // Dispatches one message of the host. Throws on an unreadable message and
  // on a "clienthandles" whose handle is not a decimal number (the handle
  // then stays as it was); the control returns that as a failure result.
  void HandleMessage(const Variant& msg);
  // Messages to the host; false when none was delivered.
  bool SendLanguageChange(const std::string& comobject, const std::string& comstring,
                          const std::u16string& sil, const std::u16string& verb) const;
  bool SendText(const std::string& text) const;
};

}  // namespace tamlor
