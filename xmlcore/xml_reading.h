// Reading a language-definition file with pugixml the way the definition
// format fixes it: a UTF-8, UTF-16 or Windows-1252 file, element texts that
// must be a single text node, required and optional attributes, every text
// handed on in Windows-1252. The error texts are the format's own.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/text.h"

namespace tamlor {

// The largest definition file read. Real ones are tens of kilobytes, a few
// megabytes with pictures in them.
inline constexpr size_t kMaxDefinitionFileBytes = size_t{16} * 1024 * 1024;

// Any failure while reading the definition: a file that does not parse, an
// element or attribute that is missing or malformed.
class XmlDefinitionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A parsed definition file and the UTF-8 text it was parsed from (kept for
// line numbers in messages).
class XmlDefinitionDocument {
 public:
  // Reads and parses the file. The encoding comes from a byte-order mark or
  // from the XML declaration (UTF-8, UTF-16, Windows-1252 and ISO-8859-1);
  // bytes that are not valid in it, or a document that does not parse, raise
  // XmlDefinitionError naming the file and line; so does a file larger than
  // kMaxDefinitionFileBytes. The document is left as it was on failure.
  void Load(const std::filesystem::path& file);
  void Clear();

  pugi::xml_node Root() const { return document_.document_element(); }
  const std::filesystem::path& FileName() const { return file_; }
  bool Loaded() const { return !document_.empty(); }
  // 1-based line of a node in the file (0 when unknown).
  int LineOf(pugi::xml_node node) const;
  // "file:line: <name>" for messages about a node.
  Text Where(pugi::xml_node node) const;

 private:
  pugi::xml_document document_;
  std::string text_;
  std::filesystem::path file_;
};

// The element children of a node in document order (comments and text left out).
std::vector<pugi::xml_node> ChildElements(pugi::xml_node node);
// Whether the node has element children.
bool HasChildElements(pugi::xml_node node);
// The first child element of that name; "Node "name" not found" when missing.
pugi::xml_node ChildNode(pugi::xml_node parent, const char* name);

// The element's text in Windows-1252: empty for an empty element; "Element
// does not contain a single text node" when it holds anything but one text or
// CDATA node. A text node is its own text.
Text NodeText(pugi::xml_node node);

// Optional attributes: missing gives 0 or the empty text; an integer value
// that is not a decimal 32-bit integer raises "'value' is not a valid integer
// value".
Text ReadAttribute(pugi::xml_node node, const char* name);
int32_t ReadIntAttribute(pugi::xml_node node, const char* name);
// Required attributes: a missing one raises "Could not convert variant of
// type (Null) into type (String)" (or "(Integer)"); a malformed integer
// raises "Could not convert variant of type (String) into type (Integer)".
Text RequiredAttribute(pugi::xml_node node, const char* name);
int32_t RequiredIntAttribute(pugi::xml_node node, const char* name);

// A decimal 32-bit integer with optional sign and surrounding blanks.
bool ParseInt32(std::string_view text, int32_t& value);
// "'text' is not a valid integer value" unless text is such an integer.
int32_t StrToIntStrict(std::string_view text);

// UTF-8 from pugixml to Windows-1252; characters the code page lacks become "?".
Text ToAnsi(const char* utf8);

}  // namespace tamlor
