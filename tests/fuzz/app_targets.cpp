// The fuzz entries of the desktop program's readers.
#include <QString>
#include <stdexcept>

#include "tests/fuzz/fuzz_targets.h"
#include "ui/databasereader.h"
#include "ui/languagexml.h"

namespace tamlor::fuzz {

void LanguageXml(std::string_view bytes) {
  const QString file = QString::fromStdString(WriteScratch("languages.xml", bytes));
  try {
    TLanguageXML xml(file);
    xml.Select("spa");
    xml.GetName();
    xml.GetComObject();
    xml.AddLanguage("zzz", "Zed", "selvan8.Languages", "");
    xml.Save();
  } catch (const std::runtime_error&) {
    // A file that cannot be written is reported so.
  }
}

// Three parts: the catalogue, then the index and the data files it may name "a".
void AddOn(std::string_view bytes) {
  const std::vector<std::string_view> parts = Parts(bytes, 3);
  WriteScratch("wordinfo.txt", parts[0]);
  WriteScratch("a.index", parts[1]);
  WriteScratch("a.data", parts[2]);
  const QString folder = QString::fromStdString(ScratchFolder());
  TExtraDataGetter getter(folder);
  for (const char* word : {"tener", "hablar", "a", ""}) getter.GetInfo("spa", word, 0);
  const int keyLength = parts[1].size() >= 2 ? static_cast<signed char>(parts[1][0]) * 256 +
                                                   static_cast<unsigned char>(parts[1][1])
                                             : 12;
  TDataBaseReader reader(folder + "a.index", keyLength, folder + "a.data");
  for (int i = -1; i <= reader.Count() && i < 20; ++i) reader.TextAt(i);
  reader.Find("tener");
}

}  // namespace tamlor::fuzz
