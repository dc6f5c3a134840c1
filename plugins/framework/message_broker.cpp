/*
 * Reads one host message at a time and calls the view's handler that fits it, and composes what
 * the plug-in says about itself from the public fields. An event whose handler is not set is
 * dropped. The host handle read here is kept in HostWindowHandle(), where the send functions look
 * for it.
 */
#include "plugins/framework/message_broker.h"

#include <charconv>
#include <stdexcept>

#include "messages/host_messages.h"
#include "plugins/framework/send_to_host.h"

namespace tamlor {
namespace {

// The whole text must be one number: "12x" stops from_chars before the end and fails, and so does
// a number too large for the type.
HostHandle ReadHandle(const std::string& text) {
  HostHandle value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end)
    throw std::invalid_argument("'" + text + "' is not a valid window handle");
  return value;
}

}  // namespace

void TMessageBroker::GetInfo(Variant& out) const {
  out = WidenMessage(ComposeSendInfo(SenderName, TabCaption, Info, IconIndex));
}

void TMessageBroker::HandleMessage(const Variant& msg) {
  TMessageData data;
  switch (ParseMessage(SenderName, msg, data)) {
    case mtLanguageChange:
      if (OnLanguageChange)
        OnLanguageChange(nullptr, NarrowMessage(data[2]), NarrowMessage(data[3]), data[0], data[1],
                         data[4]);
      break;
    case mtNavigate:
      if (OnNavigate) OnNavigate(nullptr, data[0]);
      break;
    case mtClientHandles: HostWindowHandle() = ReadHandle(NarrowMessage(data[0])); break;
    case mtSelectTab:
      if (OnSelectTab) OnSelectTab(nullptr);
      break;
    default: break;
  }
}

bool TMessageBroker::SendLanguageChange(const std::string& comobject, const std::string& comstring,
                                        const std::u16string& sil,
                                        const std::u16string& verb) const {
  return SendLanguageChangeToHost(SenderName, comobject, comstring, sil, verb);
}

bool TMessageBroker::SendText(const std::string& text) const { return SendStringToHost(text); }

}  // namespace tamlor
