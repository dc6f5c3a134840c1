// Builds the language list of the core libraries: asks each library's root
// object for its languages as XML, adds the library's ProgID, extension file
// and version to every language, and keeps the list of the system libraries in
// the cache "tamlorlanguages.xml" of the data folder.
//
// The libraries' names and families reach the program as text; the list and
// its cache hold them as UTF-8 (see LanguageAttribute / LanguageName to read
// them). The cache is built again when it is missing, when a registered
// library or its data is newer than it, and when the set of registered
// libraries (ProgIDs and server files) is not the one it was built from.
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
  // The system list from the cache, building the cache when it is stale.
  std::string GetSystemLanguagesXml();
  // The system list built anew from the registered libraries, and cached.
  std::string RebuildSystemLanguagesXml();
  // The list as UTF-8 text.
  std::string GetXml() const;
  int LanguageCount() const;

  QString CacheFile() const;

 private:
  std::string SystemLanguagesXml(bool rebuild);

  struct Impl;
  std::unique_ptr<Impl> d_;
};

// Reading an element of the list.
QString LanguageAttribute(const pugi::xml_node& language, const char* name);
QString LanguageName(const pugi::xml_node& language);

}  // namespace tamlor
