// The files a language folder keeps beside its module for the tests:
// languages/<family>/<language>/golden.txt, reference.tsv, verbs.txt. A folder
// that registers more than one language (germanic/swedish: 19 and 21) names
// each language's file with its id: golden-19.txt, reference-21.tsv.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/language_registry.h"

namespace tamlor {

#ifdef TAMLOR_LANGUAGES_DIR
// The path of a file of a language folder ("romance/latin", "reference.tsv").
inline std::filesystem::path LanguageFolderFile(std::string_view folder, std::string_view file) {
  return std::filesystem::path(TAMLOR_LANGUAGES_DIR) / folder / file;
}
#endif

// The ids the registered descriptors of a folder serve, in registration order.
inline std::vector<int> FolderLanguageIds(std::string_view folder) {
  std::vector<int> ids;
  for (const LanguageDescriptor* d : RegisteredDescriptors())
    if (folder == d->folder)
      for (int id : d->ids)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  return ids;
}

// The language of a folder's file by its stem: "golden" the folder's only
// language, "golden-19" language 19 of the folder. 0 when the stem names no
// language of the folder (or a folder of several languages without an id).
inline int FolderFileLanguage(std::string_view folder, std::string_view stem) {
  const std::vector<int> ids = FolderLanguageIds(folder);
  const size_t dash = stem.rfind('-');
  if (dash == std::string_view::npos) return ids.size() == 1 ? ids.front() : 0;
  const std::string digits(stem.substr(dash + 1));
  if (digits.empty() || digits.size() > 3 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  const int id = std::stoi(digits);
  return std::find(ids.begin(), ids.end(), id) != ids.end() ? id : 0;
}

}  // namespace tamlor
