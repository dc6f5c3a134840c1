// Kept apart from forms_cli.cpp: the verb database header and the language
// tables header both define kMaxLanguageId and cannot share a source file.
#include "open_database.h"

#include "kernel/verb_db.h"

namespace tamlor {

bool OpenFormsDatabase(const std::string& path, std::string& error) {
  if (OpenVerbDatabase(path) == 0) return true;
  error = VerbDbOpenError();
  return false;
}

}  // namespace tamlor
