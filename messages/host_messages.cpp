/*
 * Builds the XML messages and reads them back into a flat list of UTF-16 fields. Each Compose
 * function turns its arguments into 8-bit text, adds them as child elements and prints the tree;
 * parsing finds the type code first, then reads the fields by element name in the order of that
 * type's table. The tables thus fix the position at which a caller finds a field. Parsing only
 * returns the text of a window handle; storing it in HostWindowHandle is left to the caller.
 */
#include "messages/host_messages.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "kernel/code_pages.h"

namespace tamlor {
namespace {

// The fields of each type, in order; "A" fields are Windows-1252.
struct FieldSpec {
  const char* name;
  bool ansi;
};
// The order here is the index in TMessageData: sil is data[0], friendlyname data[4].
constexpr FieldSpec kLanguageChange[] = {{"sil", false},
                                         {"verb", false},
                                         {"comobject", true},
                                         {"comstring", true},
                                         {"friendlyname", true}};
constexpr FieldSpec kSendInfo[] = {{"tabcaption", false}, {"info", false}, {"iconindex", false}};
constexpr FieldSpec kNavigate[] = {{"url", false}};
constexpr FieldSpec kClientHandles[] = {{"hwnd", false}};

struct Document {
  pugi::xml_document doc;
  pugi::xml_node root;

  // The type indexes MessageTypeNames unchecked, so it must be one of the enum's codes. The names
  // are copied into strings because pugixml takes zero-terminated text and a view need not end in
  // a zero.
  Document(int type, std::string_view sender) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    root = doc.append_child("message");
    root.append_attribute("type") = std::string(MessageTypeNames[type]).c_str();
    root.append_attribute("sender") = std::string(sender).c_str();
  }
  // An empty value still gives an element; a zero byte inside the value would end it early.
  void Field(const char* name, std::string_view bytes) {
    root.append_child(name).text().set(std::string(bytes).c_str());
  }
  std::string Text() const {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, and UTF-8 output makes pugixml pass the bytes
    // on unconverted, which the Windows-1252 fields depend on.
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
  }
};

std::u16string ReadField(const pugi::xml_node& root, const FieldSpec& f) {
  // A missing element reads as empty text, so the fields after it keep their positions.
  std::string_view bytes = root.child(f.name).text().get();
  return f.ansi ? AnsiToUnicodeCP(kAnsiCodePage, bytes) : Utf8ToUtf16(bytes);
}

template <size_t N>
void ReadFields(const pugi::xml_node& root, const FieldSpec (&fields)[N], TMessageData& data) {
  data.clear();
  for (const FieldSpec& f : fields) data.push_back(ReadField(root, f));
}

}  // namespace

// The reference is to the stored value itself, so callers set the handle by assigning to the
// result.
HostHandle& HostWindowHandle() {
  static HostHandle handle = 0;
  return handle;
}

std::string ComposeLanguageChange(std::string_view sender, std::string_view comobject,
                                  std::string_view comstring, std::u16string_view sil,
                                  std::u16string_view verb, std::u16string_view friendlyname) {
  Document d(mtLanguageChange, sender);
  d.Field("sil", Utf16ToUtf8(sil));
  d.Field("verb", Utf16ToUtf8(verb));
  d.Field("comobject", comobject);
  d.Field("comstring", comstring);
  d.Field("friendlyname", UnicodeToAnsi(friendlyname));
  return d.Text();
}

std::string ComposeSendInfo(std::string_view sender, std::u16string_view tabcaption,
                            std::u16string_view info, int32_t iconindex) {
  Document d(mtSendInfo, sender);
  d.Field("tabcaption", Utf16ToUtf8(tabcaption));
  d.Field("info", Utf16ToUtf8(info));
  d.Field("iconindex", std::to_string(iconindex));
  return d.Text();
}

std::string ComposeSelectTab(std::string_view sender) {
  return Document(mtSelectTab, sender).Text();
}

std::string ComposeClientHandles(HostHandle hwnd) {
  Document d(mtClientHandles, "");
  d.Field("hwnd", std::to_string(hwnd));
  return d.Text();
}

int ParseMessageText(std::string_view ownsender, std::string_view text, TMessageData& data) {
  pugi::xml_document doc;
  // By byte count: a buffer without a terminating zero is never read past its end.
  pugi::xml_parse_result r =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    throw std::runtime_error(std::string("The message is not well-formed XML: ") + r.description() +
                             " at byte " + std::to_string(r.offset));
  }
  const pugi::xml_node root = doc.document_element();
  // Tested before the type, so data stays untouched. An empty ownsender also matches a message
  // with an empty or missing sender, such as one from ComposeClientHandles.
  if (std::string_view(root.attribute("sender").value()) == ownsender) return mtNone;
  const std::string_view type = root.attribute("type").value();
  int code = mtNone;
  // The index of a name is its type code, "navigate" at 3 being mtNavigate, so the array and the
  // enum must stay in step.
  for (size_t i = 1; i < MessageTypeNames.size(); ++i)
    if (MessageTypeNames[i] == type) code = static_cast<int>(i);
  switch (code) {
    case mtLanguageChange: ReadFields(root, kLanguageChange, data); break;
    case mtSendInfo: ReadFields(root, kSendInfo, data); break;
    case mtNavigate: ReadFields(root, kNavigate, data); break;
    case mtClientHandles: ReadFields(root, kClientHandles, data); break;
    case mtSelectTab: data.clear(); break;
    default: break;
  }
  return code;
}

int ParseMessage(std::string_view ownsender, const Variant& msg, TMessageData& data) {
  // The narrowed temporary lives until the call returns, which keeps the view on it valid.
  return ParseMessageText(ownsender, NarrowMessage(msg.AsString()), data);
}

std::u16string WidenMessage(std::string_view text) { return AnsiToUnicodeCP(kAnsiCodePage, text); }

std::string NarrowMessage(std::u16string_view text) { return UnicodeToAnsi(text); }

}  // namespace tamlor
