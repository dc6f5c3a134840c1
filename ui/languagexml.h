// "languages.xml": the program's directory of every language it has met, by
// SIL code: name, the ProgID of the library that serves it and the extension
// file it needs. Read at creation, written at destruction when something was added.
#pragma once

#include <QString>
#include <memory>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tamlor {

// Writes the document (indented) to a new file beside fileName and renames it
// over the file: a failed write (a full disk) leaves the old file whole.
// Throws std::runtime_error when the file cannot be written.
void SaveXmlAtomically(const pugi::xml_document& doc, const QString& fileName);

// True for a "language" element that holds text only.
bool IsLanguageEntry(const pugi::xml_node& node);
// True when the node is a language list as the program writes it: element
// children named "language" that hold text only. A file of another shape (or
// nested without bound) is not read as a language list.
bool IsLanguageList(const pugi::xml_node& languages);

class TLanguageXML {
 public:
  // Opens the file, creating an empty document first when it does not exist.
  // A file that is not well-formed or not a language list is set aside as
  // "<file>.damaged" and an empty one is written in its place. Throws
  // std::runtime_error when the file cannot be created.
  explicit TLanguageXML(const QString& fileName);
  ~TLanguageXML();
  TLanguageXML(const TLanguageXML&) = delete;
  TLanguageXML& operator=(const TLanguageXML&) = delete;

  void AddLanguage(const QString& sil, const QString& name, const QString& comobject,
                   const QString& comstring);
  void Select(const QString& sil);
  bool NotFound() const;
  QString GetName() const;
  QString GetComObject() const;
  QString GetComString() const;
  // Writes the file now when something was added (the destructor does the same,
  // but cannot report a failure). Throws std::runtime_error on a write error.
  void Save();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace tamlor
