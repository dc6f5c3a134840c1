// The plug-in message format: composing, parsing, the field encodings and
// the carriage as an automation string.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kernel/code_pages.h"
#include "messages/host_messages.h"

namespace tamlor {
namespace {

TEST(PluginMessages, LanguageChangeRoundTripsEveryField) {
  // The wide strings are passed as UTF-16, the narrow ones as bytes in the ANSI code page, which
  // is why the checks below convert only the latter.
  struct Case {
    std::u16string sil, verb, friendlyname;
    std::string comobject, comstring;
  };
  // The cases cover characters that XML must escape, letters outside ASCII, a byte above 127 in a
  // narrow field, and fields that are all empty. The friendly names stay within the code page, as
  // others would not survive the trip.
  const Case cases[] = {
      {u"spn", u"hablar", u"Spanish", "selvan8.languages", ""},
      {u"eng", u"rock & <roll>", u"English \"quoted\" 'too'", "a&b", "/home/u/My <file>.xml"},
      {u"rus", u"\u0447\u0438\u0442\u0430\u0442\u044C", u"R\u00E9sum\u00E9", "x", "caf\xE9.xml"},
      {u"", u"", u"", "", ""},
  };
  for (const Case& c : cases) {
    const std::string msg =
        ComposeLanguageChange("", c.comobject, c.comstring, c.sil, c.verb, c.friendlyname);
    TMessageData data;
    // The empty sender is accepted because the receiver has a name of its own; the two must
    // differ.
    EXPECT_EQ(ParseMessageText("Receiver", msg, data), mtLanguageChange) << msg;
    // Stops the test here on a wrong count, since the lines below index into the list. The fields
    // come back in document order, which differs from the argument order of ComposeLanguageChange.
    ASSERT_EQ(data.size(), 5u);
    EXPECT_EQ(data[0], c.sil);
    EXPECT_EQ(data[1], c.verb);
    EXPECT_EQ(data[2], AnsiToUnicodeCP(kAnsiCodePage, c.comobject));
    EXPECT_EQ(data[3], AnsiToUnicodeCP(kAnsiCodePage, c.comstring));
    EXPECT_EQ(data[4], c.friendlyname);
  }
}

TEST(PluginMessages, DocumentHasTheRootAttributesAndFieldsInOrder) {
  const std::string msg =
      ComposeLanguageChange("Translations", "com", "", u"fin", u"olla", u"Finnish");
  // rfind with position 0 can match only at the very start, so this tests the prefix.
  EXPECT_EQ(msg.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << msg;
  EXPECT_NE(
      msg.find("<message type=\"languagechange\" sender=\"Translations\">"
               "<sil>fin</sil><verb>olla</verb><comobject>com</comobject><comstring></comstring>"
               "<friendlyname>Finnish</friendlyname></message>"),
      std::string::npos)
      << msg;
  // The text searched for ends after the handle, which leaves whatever follows it in the message
  // open.
  EXPECT_NE(ComposeClientHandles(4711).find(
                "<message type=\"clienthandles\" sender=\"\"><hwnd>4711</hwnd>"),
            std::string::npos);
}

TEST(PluginMessages, UtfFieldsKeepEveryLetterWhileAnsiFieldsHoldOnlyTheCodePage) {
  const std::u16string cyrillic = u"\u043F\u0438\u0441\u0430\u0442\u044C";
  const std::string msg = ComposeLanguageChange("", "", "", u"rus", cyrillic, cyrillic);
  TMessageData data;
  // Sender and receiver are both empty here, so the message counts as the receiver's own. Read
  // under another name below, the same text gives its fields.
  ASSERT_EQ(ParseMessageText("", msg + "", data), mtNone);  // the host's own message
  ParseMessageText("plugin", msg, data);
  EXPECT_EQ(data[1], cyrillic);
  // The friendly name goes through the code page, where each of the six Cyrillic letters becomes a
  // question mark; the verb above keeps them.
  EXPECT_EQ(data[4], u"??????");
}

TEST(PluginMessages, SendInfoAndOtherTypesGiveTheirFields) {
  TMessageData data;
  EXPECT_EQ(ParseMessageText("",
                             ComposeSendInfo("LanguageBooks", u"Books at Ama&zon",
                                             u"This plugin shows books.", 15),
                             data),
            mtSendInfo);
  // The number 15 comes back as text, because each field is a string.
  EXPECT_EQ(data, (TMessageData{u"Books at Ama&zon", u"This plugin shows books.", u"15"}));

  EXPECT_EQ(ParseMessageText("", ComposeSelectTab("x"), data), mtSelectTab);
  // The three fields of the previous message are gone: a recognised message without fields empties
  // the list.
  EXPECT_TRUE(data.empty());

  // Seeded to show the contrast with "selecttab": for "gettranslations" the parser leaves the list
  // as it was.
  data = {u"kept"};
  EXPECT_EQ(ParseMessageText("",
                             "<message type=\"gettranslations\" sender=\"Translations\">"
                             "<language sil=\"eng\"/></message>",
                             data),
            mtGetTranslations);
  EXPECT_EQ(data, TMessageData{u"kept"});

  EXPECT_EQ(
      ParseMessageText(
          "", "<message type=\"navigate\" sender=\"p\"><url>http://x/?a=1&amp;b=2</url></message>",
          data),
      mtNavigate);
  EXPECT_EQ(data, TMessageData{u"http://x/?a=1&b=2"});

  // Missing field elements read as empty fields.
  EXPECT_EQ(
      ParseMessageText(
          "", "<message type=\"languagechange\" sender=\"p\"><verb>go</verb></message>", data),
      mtLanguageChange);
  // Each field has a fixed place, so the verb stays at index 1 even when the sil before it is
  // missing.
  EXPECT_EQ(data, (TMessageData{u"", u"go", u"", u"", u""}));
}

TEST(PluginMessages, OwnUnknownAndSenderlessMessagesAreIgnored) {
  const char* ignored[] = {
      "<message type=\"selecttab\" sender=\"Me\"/>",  // own sender
      "<message type=\"SelectTab\" sender=\"p\"/>",   // names match exactly
      "<message type=\"\" sender=\"p\"/>",            // empty type
      "<message sender=\"p\"/>",                      // no type
      "<message type=\"whatever\" sender=\"p\"/>",
  };
  for (const char* text : ignored) {
    // A fresh seed for each text shows that an ignored message leaves the caller's list alone and
    // does not merely return mtNone.
    TMessageData data{u"untouched"};
    EXPECT_EQ(ParseMessageText("Me", text, data), mtNone) << text;
    EXPECT_EQ(data, TMessageData{u"untouched"}) << text;
  }
  // The host (empty own sender) ignores messages without a sender.
  TMessageData data;
  EXPECT_EQ(ParseMessageText("", "<message type=\"selecttab\"/>", data), mtNone);
}

TEST(PluginMessages, MessageIsReadByItsByteCount) {
  const std::string msg = ComposeSelectTab("p");
  // What follows the message in memory is never read.
  const std::string buffer = msg + "<trailing garbage that is no XML";
  TMessageData data;
  // The view ends after msg.size() bytes. Parsing the whole buffer below takes in the broken tag
  // and throws, which proves that the tail would matter if it were read.
  EXPECT_EQ(ParseMessageText("", std::string_view(buffer.data(), msg.size()), data), mtSelectTab);
  EXPECT_THROW(ParseMessageText("", buffer, data), std::runtime_error);
}

TEST(PluginMessages, UnreadableTextRaisesAClearError) {
  TMessageData data;
  // In turn: no text at all, text without markup, an element that is never closed, and an end tag
  // that does not match.
  for (const char* text : {"", "not xml", "<message type=\"selecttab\" sender=\"p\">", "<a></b>"}) {
    try {
      ParseMessageText("", text, data);
      // Reached only when the parser did not throw.
      ADD_FAILURE() << "no error for " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("not well-formed XML"), std::string::npos) << e.what();
    }
  }
}

TEST(PluginMessages, CarriageAsAutomationStringKeepsEveryByte) {
  std::string all;
  // Covers the 255 byte values from 1 to 255, leaving out zero. The counter is an int because a
  // char could not reach 256.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(NarrowMessage(WidenMessage(all)), all);

  // Mixes both encodings in one message: the comobject is a code page byte string, the verb has
  // letters that take two and three bytes in UTF-8. Both must survive the way through the Variant.
  const std::string msg =
      ComposeLanguageChange("", "caf\xE9", "", u"fra", u"\u00EAtre \u20AC", u"");
  TMessageData data;
  EXPECT_EQ(ParseMessage("p", Variant(WidenMessage(msg)), data), mtLanguageChange);
  EXPECT_EQ(data[1], u"\u00EAtre \u20AC");
  EXPECT_EQ(data[2], u"caf\u00E9");
}

}  // namespace
}  // namespace tamlor
