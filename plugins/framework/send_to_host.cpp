/*
 * Passes each kind of message down to SendCopyData, the one place that checks the host handle, so
 * that all of them fail alike without one.
 */
#include "plugins/framework/send_to_host.h"

#include "messages/host_messages.h"
#include "platform/automation/hostchannel.h"

namespace tamlor {

bool SendCopyData(const void* data, size_t length) {
  const HostHandle host = HostWindowHandle();
  if (host == 0) return false;
  return HostChannel::Send(host, data, length);
}

bool SendStringToHost(const std::string& text) {
  // The one extra byte is the terminating zero: "abc" goes out as 4 bytes.
  return SendCopyData(text.c_str(), text.size() + 1);
}

bool SendLanguageChangeToHost(std::string_view sender, std::string_view comobject,
                              std::string_view comstring, std::u16string_view sil,
                              std::u16string_view verb) {
  return SendStringToHost(ComposeLanguageChange(sender, comobject, comstring, sil, verb, u""));
}

}  // namespace tamlor
