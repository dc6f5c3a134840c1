// Builds the language list of the core libraries: asks each library's root
// object for its languages as XML, adds the library's ProgID, extension file
// and version to every language, and keeps the list of the system libraries in
// the cache "tamlorlanguages.xml" of the data folder.
//
// The XML that the libraries hand out declares UTF-8 but carries names and
// families as Windows-1252 bytes; the list and its cache keep those bytes as
// they are (see LanguageAttribute / LanguageName to read them).
#pragma once

#include <QString>
#include <memory>
#include <string>

namespace pugi {
class xml_node;
}

namespace tamlor {

class AutoObject;
struct TProgramFolders;

// The cache and the languages.xml list are kept in folders.data; the
// libraries write their pages into folders.html. With no data folder nothing
// is kept.
class TComAnalyzer {
 public:
  explicit TComAnalyzer(const TProgramFolders& folders);
  ~TComAnalyzer();

  bool WriteLanguagesXml = false;

  void Clear();
  // Adds the languages of one library; throws when the library cannot be created
  // or its answer is not XML. True when the list now holds a language.
  bool AddLibrary(const QString& progId, const QString& stringdata, const QString& version,
                  bool clear);
  void WriteLanguagesXmlOf(const AutoObject& root, const QString& progId,
                           const QString& stringdata);
  // False when the library cannot be created; filter empty when it has none.
  bool QueryFilter(const QString& progId, QString* filter);
  void ScanLibraries();
  std::string GetExtensionLanguagesXml(const QString& progId, const QString& fileName);
  std::string GetSystemLanguagesXml();
  // The list as text (8-bit bytes in a QString through Latin-1, one unit per byte).
  std::string GetXml() const;
  int LanguageCount() const;

  QString CacheFile() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// Reading an element of the list: attribute values and the name are Windows-1252.
QString LanguageAttribute(const pugi::xml_node& language, const char* name);
QString LanguageName(const pugi::xml_node& language);

}  // namespace tamlor
