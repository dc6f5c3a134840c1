#include "platform/automation/hostchannel.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tamlor {

namespace {

struct Channel {
  HostChannel::Receiver receiver;
  HostChannel::Poster post;
  std::thread::id owner;
};

std::mutex gMutex;
std::map<HostHandle, std::shared_ptr<Channel>> gChannels;
HostHandle gNextHandle = 1;

std::shared_ptr<Channel> Find(HostHandle handle) {
  std::lock_guard lock(gMutex);
  auto it = gChannels.find(handle);
  return it == gChannels.end() ? nullptr : it->second;
}

// One message posted to the owner thread. If the task is dropped without
// running, the waiting sender learns that nothing was delivered.
struct Delivery {
  HostHandle handle;
  std::string bytes;
  std::promise<bool> done;
  bool settled = false;

  void Settle(bool delivered) {
    if (!settled) {
      settled = true;
      done.set_value(delivered);
    }
  }
  ~Delivery() { Settle(false); }
};

}  // namespace

HostHandle HostChannel::Open(Receiver receiver, Poster post) {
  auto ch = std::make_shared<Channel>(
      Channel{std::move(receiver), std::move(post), std::this_thread::get_id()});
  std::lock_guard lock(gMutex);
  HostHandle handle = gNextHandle++;
  gChannels.emplace(handle, std::move(ch));
  return handle;
}

void HostChannel::Close(HostHandle handle) {
  std::shared_ptr<Channel> closing;  // released outside the lock
  std::lock_guard lock(gMutex);
  auto it = gChannels.find(handle);
  if (it != gChannels.end()) {
    closing = std::move(it->second);
    gChannels.erase(it);
  }
}

bool HostChannel::Send(HostHandle handle, const void* data, size_t length) {
  if (handle == 0 || (length > 0 && !data)) return false;
  std::shared_ptr<Channel> ch = Find(handle);
  if (!ch) return false;
  std::string_view bytes(static_cast<const char*>(data), length);
  if (std::this_thread::get_id() == ch->owner) {
    ch->receiver(bytes);
    return true;
  }
  auto delivery = std::make_shared<Delivery>();
  delivery->handle = handle;
  delivery->bytes.assign(bytes);
  std::future<bool> done = delivery->done.get_future();
  // The task owns the delivery alone, so a dropped task settles it.
  ch->post([delivery = std::move(delivery)] {
    // The channel may have closed while the task waited in the queue.
    std::shared_ptr<Channel> current = Find(delivery->handle);
    if (!current) {
      delivery->Settle(false);
      return;
    }
    try {
      current->receiver(delivery->bytes);
      delivery->Settle(true);
    } catch (...) {
      // Nothing may escape into the owner's event loop; the sender learns
      // that the message was not handled.
      delivery->Settle(false);
    }
  });
  ch.reset();
  return done.get();
}

}  // namespace tamlor
