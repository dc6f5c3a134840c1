#pragma once

#include <string>

namespace tamlor {

// Opens verb.db for the engine; false with the reason when it cannot be read.
bool OpenFormsDatabase(const std::string& path, std::string& error);

}  // namespace tamlor
