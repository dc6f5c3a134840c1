// The control class of the framework, served by the test plug-in and used
// the way a host uses it: by ProgID, through late-bound calls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "messages/control_widget.h"
#include "messages/host_messages.h"
#include "platform/automation/automation.h"
#include "plugins/framework/media_form.h"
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
    // Has to precede the registration, so that the plug-in is entered in the temporary registry
    // and not in the user's own.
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
    // Reaches past the late-bound calls to the Qt widget in the same process; an object without
    // this interface gives null.
    ComPtr<IControlWidget> w = c.get().As<IControlWidget>();
    return w ? w->Widget() : nullptr;
  }
  // Types a language and verb into the test plug-in and presses "Send".
  static void ClickSend(QWidget* form, const QString& sil, const QString& verb) {
    // The children are found by object name and used without a check, so the form must keep these
    // three names.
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
  // The second round creates a control after the first has been released; both must answer before
  // any message has been sent to them.
  for (int instance = 0; instance < 2; ++instance) {
    AutoObject c = AutoObject::Create("TamlorTestTab.MediaForm");
    Variant info;
    // Passing the variant by reference lets the late-bound call write its answer into info.
    c.Call("GetInfo", Variant::ByRef(&info));
    TMessageData data;
    ASSERT_EQ(ParseMessage("", info, data), mtSendInfo);
    EXPECT_EQ(data,
              (TMessageData{u"&Test tab", u"This plugin lists the messages it receives.", u"12"}));
  }
}

// Follows the number of messages received: 0 without a handle, 1 once it is set, 2 after a refused
// handle left the old one in place, and still 2 after "0".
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
    // Beyond the failure code, the text of the error must come through the late-bound call and
    // quote the refused value.
    EXPECT_NE(std::string(e.what()).find("4x2"), std::string::npos) << e.what();
  }
  ClickSend(form, "spn", "ir");
  ASSERT_EQ(received_.size(), 2u);

  SetMessage(c, ComposeClientHandles(0));  // "0" stops sending
  ClickSend(form, "spn", "ir");
  EXPECT_EQ(received_.size(), 2u);

  TMessageData data;
  const std::string& last = received_[1];
  // The received text ends with a zero, which is left off before parsing.
  EXPECT_EQ(ParseMessageText("", std::string_view(last.data(), last.size() - 1), data),
            mtLanguageChange);
  // The test plug-in fills in just language and verb, so the library, its string and the name
  // arrive empty.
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
  // After two refused calls the control must still accept a good message without throwing.
  SetMessage(c, ComposeSelectTab(""));
}

// Every member of the control's interface answers by name, with the form's
// defaults where nothing was set.
TEST_F(ControlTest, EveryMemberAnswersByName) {
  AutoObject c = AutoObject::Create("TamlorTestTab.MediaForm");
  struct Default {
    const char* name;
    Variant value;
  };
  // The values differ in type, so both sides are compared as text. This lets one table serve
  // flags, numbers and strings, but does not check the type that a member returns.
  const Default defaults[] = {
      {"AutoScroll", false},
      {"AutoSize", false},
      {"AxBorderStyle", int32_t{0}},
      {"Caption", u"MediaForm"},
      {"KeyPreview", false},
      {"PixelsPerInch", int32_t{96}},
      {"PrintScale", int32_t{1}},
      {"Scaled", true},
      {"DropTarget", false},
      {"HelpFile", u""},
      {"DoubleBuffered", false},
      {"AlignDisabled", false},
      {"VisibleDockClientCount", int32_t{0}},
      {"Enabled", true},
      {"Cursor", int16_t{0}},
      {"HelpType", int32_t{1}},
      {"HelpKeyword", u""},
  };
  for (const Default& d : defaults) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(c.Get(d.name).AsString(), d.value.AsString());
  }
  // For these three it is enough that reading them does not throw; their values are not compared.
  c.Get("Visible");
  c.Get("Active");
  c.Get("Color");
  for (const char* flag : {"AutoScroll", "AutoSize", "KeyPreview", "Scaled", "DoubleBuffered"}) {
    c.Put(flag, true);
    EXPECT_TRUE(c.Get(flag).AsBool()) << flag;
  }
  c.Put("HelpKeyword", u"verbs");
  EXPECT_EQ(c.Get("HelpKeyword").AsString(), u"verbs");
  c.Put("Cursor", int16_t{-21});
  // The cursor number is translated to a Qt shape: -21 is the pointing hand, while 5 in the next
  // line has no accepted meaning and fails.
  EXPECT_EQ(WidgetOf(c)->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_THROW(c.Put("Cursor", int16_t{5}), AutomationError);
  EXPECT_THROW(c.Put("PrintScale", int32_t{3}), AutomationError);
  EXPECT_THROW(c.Put("HelpType", int32_t{2}), AutomationError);
  // A refused value must leave the earlier one standing: PrintScale is still 1 after the attempt
  // to set 3.
  EXPECT_EQ(c.Get("PrintScale").AsInt32(), 1);

  // The font object reads and changes the form's font; put copies another's.
  AutoObject font = c.Obj("Font");
  font.Put("Size", 14.0);
  font.Put("Bold", true);
  EXPECT_EQ(WidgetOf(c)->font().pointSizeF(), 14.0);
  EXPECT_TRUE(WidgetOf(c)->font().bold());
  AutoObject other = AutoObject::Create("TamlorTestTab.MediaForm");
  // Putting the first control's font into the second must carry over the size set above, 14
  // points.
  other.Put("Font", c.Get("Font"));
  EXPECT_EQ(WidgetOf(other)->font().pointSizeF(), 14.0);
  EXPECT_THROW(font.Put("Size", -1.0), AutomationError);
}

// A sink that counts the events it is given and clears the key "x".
class EventSink : public Object<EventSink, IMyExtensionFormXEvents> {
 public:
  HRESULT OnActivate() override { return Count("Activate"); }
  HRESULT OnClick() override { return Count("Click"); }
  HRESULT OnCreate() override { return Count("Create"); }
  HRESULT OnDblClick() override { return Count("DblClick"); }
  HRESULT OnDestroy() override { return Count("Destroy"); }
  HRESULT OnDeactivate() override { return Count("Deactivate"); }
  HRESULT OnKeyPress(Variant* key) override {
    // Recorded before the key is cleared, so a swallowed "x" still appears in keys.
    keys.push_back(static_cast<char16_t>(key->AsInt32()));
    // The key is passed by pointer and can be changed by the sink; setting it to 0 tells the form
    // to drop the key.
    if (key->AsInt32() == 'x') *key = Variant(int16_t{0});
    return Count("KeyPress");
  }
  HRESULT OnPaint() override { return Count("Paint"); }

  std::vector<std::string> events;
  std::u16string keys;

 private:
  // Keeps the names in order of arrival, which lets the test compare the whole sequence at once.
  HRESULT Count(const char* name) {
    events.emplace_back(name);
    return S_OK;
  }
};

TEST_F(ControlTest, EventsReachTheConnectedSink) {
  // Created outside the inner block so that it outlives the control and can still record the
  // "Destroy" sent when the control goes away.
  auto sink = MakeObject<EventSink>();
  {
    AutoObject c = AutoObject::Create("TamlorTestTab.MediaForm");
    ComPtr<IEventSinkHost> host = c.get().As<IEventSinkHost>();
    ASSERT_TRUE(host);
    QWidget* form = WidgetOf(c);
    const QPointF at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form, &release);  // no sink yet: nothing
    // Events from before this call are not delivered later: the first release leaves no "Click" in
    // the list.
    EXPECT_EQ(host->SetEventSink(ComPtr<IDispatch>(sink)), S_OK);
    QApplication::sendEvent(form, &release);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form, &twice);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(form, &a);
    // Fails just when the form accepted the key without passing it to the sink.
    EXPECT_FALSE(a.isAccepted() && sink->keys.empty());
    QApplication::sendEvent(form, &x);
    EXPECT_EQ(sink->keys, u"ax");
    // With KeyPreview the form sees the keys typed into its controls.
    auto* edit = form->findChild<QLineEdit*>("edtSil");
    ASSERT_NE(edit, nullptr);
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    // The key goes to the line edit while KeyPreview is off, so the sink's keys stay "ax" and the
    // letter lands in the edit.
    QApplication::sendEvent(edit, &b);
    EXPECT_EQ(sink->keys, u"ax");
    c.Put("KeyPreview", true);
    QKeyEvent x2(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(edit, &x2);
    EXPECT_EQ(sink->keys, u"axx");
    EXPECT_EQ(edit->text(), "b");  // the sink cleared "x": the edit never got it
  }
  // Comparing the full list also rules out unexpected events. The three key presses are "a", "x"
  // and the previewed "x"; the "b" typed without preview is missing.
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Click", "DblClick", "KeyPress", "KeyPress",
                                                    "KeyPress", "Destroy"}));
}

}  // namespace
}  // namespace tamlor
