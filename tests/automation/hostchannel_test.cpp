// The host-message channel with a plain thread standing in for the GUI thread.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation/hostchannel.h"

namespace tamlor {
namespace {

// An owner thread running posted tasks until stopped; tasks still queued when
// it stops are dropped.
class OwnerLoop {
 public:
  OwnerLoop() : thread_([this] { Run(); }) {}
  ~OwnerLoop() {
    Stop();
    thread_.join();
  }
  void Post(std::function<void()> task) {
    std::lock_guard lock(m_);
    if (stopped_) return;  // dropped
    tasks_.push_back(std::move(task));
    cv_.notify_one();
  }
  void Stop() {
    std::deque<std::function<void()>> dropped;
    {
      std::lock_guard lock(m_);
      stopped_ = true;
      dropped.swap(tasks_);
      cv_.notify_one();
    }
  }
  // Runs fn on the owner thread and waits for it.
  void RunOnOwner(std::function<void()> fn) {
    std::mutex done;
    std::condition_variable cv;
    bool finished = false;
    Post([&] {
      fn();
      std::lock_guard lock(done);
      finished = true;
      cv.notify_one();
    });
    std::unique_lock lock(done);
    cv.wait(lock, [&] { return finished; });
  }
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Run() {
    std::unique_lock lock(m_);
    while (true) {
      cv_.wait(lock, [&] { return stopped_ || !tasks_.empty(); });
      if (stopped_) return;
      auto task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> tasks_;
  bool stopped_ = false;
  std::thread thread_;
};

struct Received {
  std::mutex m;
  std::vector<std::pair<std::string, std::thread::id>> messages;
};

TEST(HostChannelTest, DeliversOnTheOwnerThreadFromAnyThread) {
  OwnerLoop owner;
  Received got;
  HostHandle handle = 0;
  auto receiver = [&](std::string_view bytes) {
    std::lock_guard lock(got.m);
    got.messages.emplace_back(std::string(bytes), std::this_thread::get_id());
  };
  owner.RunOnOwner([&] {
    handle =
        HostChannel::Open(receiver, [&](std::function<void()> t) { owner.Post(std::move(t)); });
  });
  ASSERT_NE(handle, 0u);

  // From other threads: the sender returns only after the owner handled it.
  const std::string withZero("a\0b", 3);
  std::vector<std::thread> senders;
  for (int i = 0; i < 4; ++i) {
    senders.emplace_back([&, i] {
      std::string text = i == 0 ? withZero : "message " + std::to_string(i);
      EXPECT_TRUE(HostChannel::Send(handle, text.data(), text.size()));
      std::lock_guard lock(got.m);
      bool seen = false;
      for (auto& m : got.messages) seen = seen || m.first == text;
      EXPECT_TRUE(seen) << "returned before delivery";
    });
  }
  for (auto& t : senders) t.join();
  // From the owner itself: delivered at once, nested.
  owner.RunOnOwner([&] {
    size_t before = got.messages.size();
    EXPECT_TRUE(HostChannel::Send(handle, "direct", 6));
    EXPECT_EQ(got.messages.size(), before + 1);
  });
  ASSERT_EQ(got.messages.size(), 5u);
  for (auto& m : got.messages) EXPECT_EQ(m.second, owner.id());
  bool zeroKept = false;
  for (auto& m : got.messages) zeroKept = zeroKept || m.first == withZero;
  EXPECT_TRUE(zeroKept);

  HostChannel::Close(handle);
  EXPECT_FALSE(HostChannel::Send(handle, "late", 4));
}

TEST(HostChannelTest, UnknownHandlesAndDroppedDeliveriesReportFalse) {
  EXPECT_FALSE(HostChannel::Send(0, "x", 1));
  EXPECT_FALSE(HostChannel::Send(987654321, "x", 1));

  // An owner whose loop drops the task (shutting down): the sender is released.
  std::atomic<int> calls{0};
  HostHandle handle = HostChannel::Open([&](std::string_view) { ++calls; },
                                        [](std::function<void()>) { /* dropped */ });
  std::thread([&] { EXPECT_FALSE(HostChannel::Send(handle, "x", 1)); }).join();
  // A receiver that throws does not take down the owner's loop.
  OwnerLoop owner;
  HostHandle throwing = 0;
  owner.RunOnOwner([&] {
    throwing = HostChannel::Open([](std::string_view) { throw std::runtime_error("bad"); },
                                 [&](std::function<void()> t) { owner.Post(std::move(t)); });
  });
  EXPECT_FALSE(HostChannel::Send(throwing, "x", 1));
  EXPECT_EQ(calls.load(), 0);
  HostChannel::Close(handle);
  HostChannel::Close(throwing);
}

}  // namespace
}  // namespace tamlor
