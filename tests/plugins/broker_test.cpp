// The broker of a plug-in: dispatching the host's messages, the "sendinfo"
// answer, the host handle and the messages a plug-in sends to its host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/host_messages.h"
#include "platform/automation/hostchannel.h"
#include "plugins/framework/message_broker.h"
#include "plugins/framework/send_to_host.h"

namespace tamlor {
namespace {

class BrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handle is state shared by the whole process, so it is cleared before and after each
    // test; otherwise a test could start with the handle of an earlier one.
    HostWindowHandle() = 0;
    channel_ = HostChannel::Open([this](std::string_view b) { received_.emplace_back(b); },
                                 [](std::function<void()>) {});
    broker_.SenderName = "Translations";
    broker_.TabCaption = u"&Translations";
    broker_.Info = u"This plugin shows translations of the selected verb.";
    broker_.IconIndex = 2;
  }
  void TearDown() override {
    // The channel's callback captures this fixture, so the channel is closed while the fixture
    // still exists.
    HostChannel::Close(channel_);
    HostWindowHandle() = 0;
  }
  void Handle(const std::string& msg) { broker_.HandleMessage(Variant(WidenMessage(msg))); }

  TMessageBroker broker_;
  HostHandle channel_ = 0;
  std::vector<std::string> received_;
};

TEST_F(BrokerTest, GetInfoIsTheSendInfoMessage) {
  Variant info;
  broker_.GetInfo(info);
  TMessageData data;
  EXPECT_EQ(ParseMessage("", info, data), mtSendInfo);
  // The icon index travels as text, so 2 arrives as "2".
  EXPECT_EQ(data, (TMessageData{u"&Translations",
                                u"This plugin shows translations of the selected verb.", u"2"}));
}

TEST_F(BrokerTest, LanguageChangeAndSelectTabReachTheView) {
  std::vector<std::string> calls;
  broker_.OnLanguageChange = [&](void* sender, const std::string& comobject,
                                 const std::string& comstring, const std::u16string& sil,
                                 const std::u16string& verb, const std::u16string& name) {
    EXPECT_EQ(sender, nullptr);
    // Narrowing the three wide fields lets a call be compared as one string. The byte \xE9 in the
    // second field must come through the widened message unchanged.
    calls.push_back(comobject + "|" + comstring + "|" + NarrowMessage(sil) + "|" +
                    NarrowMessage(verb) + "|" + NarrowMessage(name));
  };
  broker_.OnSelectTab = [&](void*) { calls.push_back("selecttab"); };
  const std::string change =
      ComposeLanguageChange("", "selvan8.languages", "caf\xE9.xml", u"spn", u"hablar", u"Spanish");
  Handle(change);
  Handle(change);  // unchanged fields are passed on again
  Handle(ComposeSelectTab(""));
  Handle(ComposeLanguageChange("Translations", "x", "", u"eng", u"go", u""));  // its own
  Handle("<message type=\"navigate\" sender=\"\"><url>u</url></message>");     // no handler
  const std::string expected = "selvan8.languages|caf\xE9.xml|spn|hablar|Spanish";
  // Five messages give three calls: the fourth carries the broker's own SenderName and is dropped,
  // and the fifth finds no handler.
  EXPECT_EQ(calls, (std::vector<std::string>{expected, expected, "selecttab"}));
}

TEST_F(BrokerTest, ClientHandlesDecidesWhereMessagesGo) {
  EXPECT_FALSE(broker_.SendText("before"));  // no handle yet: nothing is sent
  Handle(ComposeClientHandles(channel_));
  EXPECT_EQ(HostWindowHandle(), channel_);
  EXPECT_TRUE(broker_.SendLanguageChange("c", "", u"fin", u"olla"));

  // A handle that is no number fails and keeps the old one.
  for (const char* bad : {"abc", "12x", "", "-1"}) {
    EXPECT_THROW(Handle(std::string("<message type=\"clienthandles\" sender=\"\"><hwnd>") + bad +
                        "</hwnd></message>"),
                 std::invalid_argument)
        << bad;
    EXPECT_EQ(HostWindowHandle(), channel_) << bad;
  }
  EXPECT_TRUE(broker_.SendText("after"));

  Handle(ComposeClientHandles(0));  // "0" stops sending
  EXPECT_FALSE(broker_.SendText("stopped"));

  // Of the four sends just the language change and "after" count; "before" and "stopped" returned
  // false and must not have reached the channel.
  ASSERT_EQ(received_.size(), 2u);
  // The text travels with its terminating zero; the host reads it by count.
  const std::string first = received_[0];
  ASSERT_EQ(first.back(), '\0');
  TMessageData data;
  EXPECT_EQ(ParseMessageText("", std::string_view(first.data(), first.size() - 1), data),
            mtLanguageChange);
  // The parsed order differs from the order of arguments: language and verb come first, then the
  // library "c" that was passed as the first argument.
  EXPECT_EQ(data, (TMessageData{u"fin", u"olla", u"c", u"", u""}));
  // Length 6 takes in the zero that ends the five-letter literal.
  EXPECT_EQ(received_[1], std::string("after", 6));
}

TEST_F(BrokerTest, UnreadableMessageRaisesAndChangesNothing) {
  // A real handle is set first, so that a reset to 0 by the failing message would be visible.
  Handle(ComposeClientHandles(channel_));
  EXPECT_THROW(Handle("<message"), std::runtime_error);
  EXPECT_EQ(HostWindowHandle(), channel_);
}

}  // namespace
}  // namespace tamlor
