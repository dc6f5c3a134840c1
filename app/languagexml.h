// "languages.xml": the program's directory of every language it has met, by
// SIL code: name, the ProgID of the library that serves it and the extension
// file it needs. Read at creation, written at destruction when something was added.
#pragma once

#include <QString>
#include <memory>

namespace tamlor {

class TLanguageXML {
 public:
  // Opens the file, creating an empty document first when it does not exist.
  // Throws std::runtime_error when the file is not well-formed XML or cannot be created.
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
