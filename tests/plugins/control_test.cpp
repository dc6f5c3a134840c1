// The control class of the framework, served by the test plug-in and used
// the way a host uses it: by ProgID, through late-bound calls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "messages/control_widget.h"
#include "messages/host_messages.h"
#include "platform/automation/automation.h"
#include "tests/app/test_application.h"
#include "tests/common/scoped_env.h"
#include "tests/common/test_plugins.h"

#include "tests/common/fontconfig_leaks.h"

namespace tamlor {
namespace {

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    EnsureApplication();
    env_.Set("TAMLOR_CLASS_REGISTRY", dir_.filePath("class-registry").toStdString());
    RegisterTestPlugin(kTestTab);
    channel_ = HostChannel::Open([this](std::string_view b) { received_.emplace_back(b); },
                                 [](std::function<void()>) {});
  }
  void TearDown() override { HostChannel::Close(channel_); }

  static void SetMessage(const AutoObject& c, const std::string& msg) {
    c.Call("SetMessage", std::u16string(WidenMessage(msg)));
  }
  static QWidget* WidgetOf(const AutoObject& c) {
    ComPtr<IControlWidget> w = c.get().As<IControlWidget>();
    return w ? w->Widget() : nullptr;
  }
  // Types a language and verb into the test plug-in and presses "Send".
  static void ClickSend(QWidget* form, const QString& sil, const QString& verb) {
    form->findChild<QLineEdit*>("edtSil")->setText(sil);
    form->findChild<QLineEdit*>("edtVerb")->setText(verb);
    form->findChild<QPushButton*>("btnSend")->click();
  }

  ScopedEnv env_;
  QTemporaryDir dir_;
  HostHandle channel_ = 0;
  std::vector<std::string> received_;
};

TEST_F(ControlTest, GetInfoOfAFreshControlIsItsSendInfo) {
  for (int instance = 0; instance < 2; ++instance) {
    AutoObject c = AutoObject::Create("TamlorTestTab.MediaForm");
    Variant info;
    c.Call("GetInfo", Variant::ByRef(&info));
    TMessageData data;
    ASSERT_EQ(ParseMessage("", info, data), mtSendInfo);
    EXPECT_EQ(data,
              (TMessageData{u"&Test tab", u"This plugin lists the messages it receives.", u"12"}));
  }
}

TEST_F(ControlTest, ClientHandlesDecidesWhereTheControlSends) {
  AutoObject c = AutoObject::Create("TamlorTestTab.MediaForm");
  QWidget* form = WidgetOf(c);
  ASSERT_NE(form, nullptr);

  ClickSend(form, "fin", "olla");  // no handle yet
  EXPECT_TRUE(received_.empty());

  SetMessage(c, ComposeClientHandles(channel_));
  ClickSend(form, "fin", "olla");
  ASSERT_EQ(received_.size(), 1u);

  // A bad handle is a failure and the old handle stays.
  try {
    SetMessage(c, "<message type=\"clienthandles\" sender=\"\"><hwnd>4x2</hwnd></message>");
    ADD_FAILURE() << "a bad handle was accepted";
  } catch (const AutomationError& e) {
    EXPECT_TRUE(Failed(e.code()));
    EXPECT_NE(std::string(e.what()).find("4x2"), std::string::npos) << e.what();
  }
  ClickSend(form, "spn", "ir");
  ASSERT_EQ(received_.size(), 2u);

  SetMessage(c, ComposeClientHandles(0));  // "0" stops sending
  ClickSend(form, "spn", "ir");
  EXPECT_EQ(received_.size(), 2u);

  TMessageData data;
  const std::string& last = received_[1];
  EXPECT_EQ(ParseMessageText("", std::string_view(last.data(), last.size() - 1), data),
            mtLanguageChange);
  EXPECT_EQ(data, (TMessageData{u"spn", u"ir", u"", u"", u""}));
}

TEST_F(ControlTest, UnreadableMessageIsAFailureAndTheControlGoesOn) {
  AutoObject c = AutoObject::Create("TamlorTestTab.MediaForm");
  EXPECT_THROW(SetMessage(c, "<message type="), AutomationError);
  EXPECT_THROW(c.Put("AxBorderStyle", int32_t{7}), AutomationError);
  c.Put("AxBorderStyle", 0.0);  // the host passes a floating-point value
  EXPECT_EQ(c.Get("AxBorderStyle").AsInt32(), 0);
  c.Put("Caption", u"My tab");
  EXPECT_EQ(c.Get("Caption").AsString(), u"My tab");
  SetMessage(c, ComposeSelectTab(""));
}

}  // namespace
}  // namespace tamlor
