// The plug-in messages: small XML documents that the host and the plug-ins
// hand each other. Root "message" with the attributes "type" and "sender",
// then one child element per field. Fields are UTF-8 except "comobject",
// "comstring" and "friendlyname", which hold Windows-1252 bytes; the whole
// message is 8-bit text. Across SetMessage and GetInfo it travels as a UTF-16
// string made by widening those bytes through Windows-1252 (every byte maps to
// one character and back, so nothing is altered on the way).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/hostchannel.h"
#include "platform/automation/variant.h"

namespace tamlor {

// The type codes; code 0 stands for "no message" (unknown type, own message).
enum TMessageType : int {
  mtNone = 0,
  mtLanguageChange = 1,
  mtSendInfo = 2,
  mtNavigate = 3,
  mtClientHandles = 4,
  mtSelectTab = 5,
  mtGetTranslations = 6,
};

inline constexpr std::array<std::string_view, 7> MessageTypeNames = {
    "", "languagechange", "sendinfo", "navigate", "clienthandles", "selecttab", "gettranslations"};

// The fields of one parsed message, in field order.
using TMessageData = std::vector<std::u16string>;

// Where this library's plug-in sends its messages: set by "clienthandles",
// 0 (nothing is sent) until then. One value per loaded plug-in library.
HostHandle& HostWindowHandle();

std::string ComposeLanguageChange(std::string_view sender, std::string_view comobject,
                                  std::string_view comstring, std::u16string_view sil,
                                  std::u16string_view verb, std::u16string_view friendlyname);
std::string ComposeSendInfo(std::string_view sender, std::u16string_view tabcaption,
                            std::u16string_view info, int32_t iconindex);
std::string ComposeSelectTab(std::string_view sender);
// The sender is empty: only the host composes it.
std::string ComposeClientHandles(HostHandle hwnd);

// Reads a message and returns its type code, filling data with its fields
// ("selecttab" empties it; "gettranslations" and code 0 leave it as it was).
// A message whose sender equals ownsender is the receiver's own and gives 0.
// The text is read by its byte count. Throws std::runtime_error when the text
// is not well-formed XML.
int ParseMessageText(std::string_view ownsender, std::string_view text, TMessageData& data);
// The same for a message carried as an automation string.
int ParseMessage(std::string_view ownsender, const Variant& msg, TMessageData& data);

// The carriage of the 8-bit message text as an automation string and back.
std::u16string WidenMessage(std::string_view text);
std::string NarrowMessage(std::u16string_view text);

}  // namespace tamlor
