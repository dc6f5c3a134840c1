// The channel on which a plug-in sends messages to its host window. The host
// opens a channel on its GUI thread (the owner thread) and passes the handle
// to the plug-in as decimal text; the plug-in sends bytes with a length.
// Delivery is synchronous: on the owner thread the receiver runs at once
// (nested inside whatever the owner was doing, so it may call the plug-in
// again); from any other thread the message is posted to the owner thread
// through the channel's post hook and the sender waits until it was handled.
// A Qt program wires the post hook to its event loop
// (QMetaObject::invokeMethod with a queued connection). As with any
// synchronous message, a thread the owner is waiting for must not send.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/automation/export.h"

namespace tamlor {

using HostHandle = uint64_t;  // 0 is no handle

class TAMLOR_AUTOMATION_API HostChannel {
 public:
  using Receiver = std::function<void(std::string_view bytes)>;
  // Runs a task on the owner thread, later; it may drop the task when the
  // owner is shutting down (the waiting sender then gets false).
  using Poster = std::function<void(std::function<void()> task)>;

  // Opens a channel owned by the calling thread.
  static HostHandle Open(Receiver receiver, Poster post);
  // Closes it: later sends to the handle are skipped.
  static void Close(HostHandle handle);
  // Delivers the bytes to the channel's receiver; false when the handle is
  // 0, unknown or closed before delivery (nothing is delivered then).
  static bool Send(HostHandle handle, const void* data, size_t length);
};

}  // namespace tamlor
