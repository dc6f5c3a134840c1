/*
 * Turns a definition file into a parsed document and reads typed values out of its nodes. Load
 * brings the bytes to UTF-8, parses them and only then replaces the stored document, text and path
 * together. The free functions work on nodes of such a document, pass texts through ToAnsi and
 * report missing or malformed content by throwing XmlDefinitionError. Line numbers in messages
 * come from counting line breaks in the stored text, so that text must stay the one that was
 * parsed.
 */
#include "xmlcore/xml_reading.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

#include "kernel/code_pages.h"

namespace tamlor {

namespace {

// Only A to Z change, whatever the locale, which is enough for comparing encoding names.
Text LowerAsciiCopy(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  });
  return text;
}

int LineAt(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(),
                                         text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The file's bytes as UTF-8.
std::string ToUtf8(const std::string& bytes, const std::string& fileName) {
  auto fail = [&](const std::string& why) { throw XmlDefinitionError(fileName + ": " + why); };
  auto fromUtf16 = [&](bool bigEndian) {
    std::u16string wide;
    // Starts at 2 to skip the byte-order mark. In little-endian order the bytes 41 00 give hi 00
    // and lo 41, so U+0041.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
      const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
      wide.push_back(static_cast<char16_t>(hi << 8 | lo));
    }
    try {
      return Utf16ToUtf8(wide);
    } catch (const EncodingError& e) {
      fail(e.what());
    }
    // Not reached, because fail always throws; it gives the lambda a return value on every path.
    return std::string();
  };
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE)
    return fromUtf16(false);
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
      static_cast<unsigned char>(bytes[1]) == 0xFF)
    return fromUtf16(true);
  std::string body = bytes;
  // The mark has to go first, since the pattern below allows only white space before the
  // declaration. It doesn't settle the encoding: a declared name still decides.
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
  // The encoding named in the XML declaration.
  static const std::regex declaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']*)["'])");
  std::smatch match;
  // Only the first 300 bytes are searched, which bounds the regex work; without a match there,
  // UTF-8 is assumed.
  const std::string head = body.substr(0, 300);
  std::string encoding = "utf-8";
  if (std::regex_search(head, match, declaration)) encoding = LowerAsciiCopy(match[1].str());
  // The ISO-8859-1 names share the Windows-1252 decoder; the two differ only in bytes 80 to 9F.
  if (encoding == "windows-1252" || encoding == "cp1252" || encoding == "iso-8859-1" ||
      encoding == "latin1" || encoding == "iso8859-1")
    return Win1252ToUtf8(body);
  if (encoding != "utf-8" && encoding != "utf8")
    fail("the encoding \"" + encoding + "\" is not supported");
  try {
    // The converted text is thrown away; the call serves only to check the bytes.
    Utf8ToUtf16(body);
  } catch (const EncodingError& e) {
    fail(std::string("the file is not valid UTF-8: ") + e.what());
  }
  return body;
}

}  // namespace

void XmlDefinitionDocument::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw XmlDefinitionError(file.string() + ": the file cannot be opened");
  // Read one byte past the limit: a larger file (or an endless device) is
  // refused without being held whole.
  std::string bytes(kMaxDefinitionFileBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Cuts the buffer to what was read, so a size above the limit means that the extra byte was
  // filled.
  bytes.resize(static_cast<size_t>(in.gcount()));
  if (bytes.size() > kMaxDefinitionFileBytes)
    throw XmlDefinitionError(file.string() + ": the file is larger than " +
                             std::to_string(kMaxDefinitionFileBytes / (1024 * 1024)) +
                             " MB, the most a language definition may have");
  std::string text = ToUtf8(bytes, file.string());
  pugi::xml_document parsed;
  // The encoding is fixed to UTF-8 because the text is already converted, though its declaration
  // may still name another one. Comments are kept as nodes, so the readers below have to reckon
  // with them. The parser works on its own copy of the buffer.
  const pugi::xml_parse_result result = parsed.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
  if (!result)
    throw XmlDefinitionError(file.string() + ":" +
                             std::to_string(LineAt(text, static_cast<size_t>(result.offset))) +
                             ": " + result.description());
  if (!parsed.document_element())
    throw XmlDefinitionError(file.string() + ": the file has no document element");
  // Nothing before this point touches the members, so a throw leaves the previous document usable.
  // The text moves along with the tree because LineOf applies the tree's offsets to it.
  document_ = std::move(parsed);
  text_ = std::move(text);
  file_ = file;
}

void XmlDefinitionDocument::Clear() {
  document_.reset();
  text_.clear();
  file_.clear();
}

int XmlDefinitionDocument::LineOf(pugi::xml_node node) const {
  // A negative offset means pugixml has no position for the node, as with a null node.
  const ptrdiff_t offset = node.offset_debug();
  return offset < 0 ? 0 : LineAt(text_, static_cast<size_t>(offset));
}

// Uses the bare file name without its folder, as in "def.xml:12: <tense>".
Text XmlDefinitionDocument::Where(pugi::xml_node node) const {
  return file_.filename().string() + ":" + std::to_string(LineOf(node)) + ": <" +
         ToAnsi(node.name()) + ">";
}

std::vector<pugi::xml_node> ChildElements(pugi::xml_node node) {
  std::vector<pugi::xml_node> out;
  // The type test is needed because text and comments are children too.
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) out.push_back(child);
  return out;
}

bool HasChildElements(pugi::xml_node node) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) return true;
  return false;
}

pugi::xml_node ChildNode(pugi::xml_node parent, const char* name) {
  pugi::xml_node child = parent.child(name);
  if (!child) throw XmlDefinitionError(std::string("Node \"") + name + "\" not found");
  return child;
}

Text ToAnsi(const char* utf8) { return UnicodeToAnsi(Utf8ToUtf16(utf8)); }

// An element holding only white space also gives an empty text, as the default parse options drop
// such text nodes.
Text NodeText(pugi::xml_node node) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
    return ToAnsi(node.value());
  pugi::xml_node first = node.first_child();
  if (!first) return {};
  // A comment beside the text counts as a second node, so "x<!--c-->" is refused as well.
  if (first.next_sibling() ||
      (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata))
    throw XmlDefinitionError("Element does not contain a single text node");
  return ToAnsi(first.value());
}

// Only spaces are skipped at the ends, not tabs, and none may follow the sign. The value is left
// untouched when the result is false.
bool ParseInt32(std::string_view text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t end = text.size();
  while (end > i && text[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Refuses an empty text, blanks only, and a sign without digits.
  if (i == end) return false;
  long long v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Stopping here keeps v far from overflow however many digits follow. The bound is one above
    // the largest int32_t so that "-2147483648" gets through; line-end checks then refuse the same
    // digits without a minus.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToIntStrict(std::string_view text) {
  int32_t value = 0;
  if (!ParseInt32(text, value))
    throw XmlDefinitionError("'" + Text(text) + "' is not a valid integer value");
  return value;
}

// A missing attribute and an empty one look the same to the caller.
Text ReadAttribute(pugi::xml_node node, const char* name) {
  pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? ToAnsi(attribute.value()) : Text();
}

int32_t ReadIntAttribute(pugi::xml_node node, const char* name) {
  pugi::xml_attribute attribute = node.attribute(name);
  // Only a missing attribute gives 0; one that is present but empty goes to the parser and throws.
  return attribute ? StrToIntStrict(ToAnsi(attribute.value())) : 0;
}

Text RequiredAttribute(pugi::xml_node node, const char* name) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute)
    throw XmlDefinitionError("Could not convert variant of type (Null) into type (String)");
  return ToAnsi(attribute.value());
}

int32_t RequiredIntAttribute(pugi::xml_node node, const char* name) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute)
    throw XmlDefinitionError("Could not convert variant of type (Null) into type (Integer)");
  int32_t value = 0;
  // Calls ParseInt32 directly rather than StrToIntStrict, because a malformed required value such
  // as "12a" has its own message.
  if (!ParseInt32(ToAnsi(attribute.value()), value))
    throw XmlDefinitionError("Could not convert variant of type (String) into type (Integer)");
  return value;
}

}  // namespace tamlor
