// The seed inputs of each fuzz entry, from the shipped data (the source files
// under data/ and what the build makes of them in the core library's data
// folder); a reader whose files the build does not ship gets seeds composed
// from the shipped texts.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tamlor::fuzz {

// Seeds by entry name. sourceDir is the top of the tree, outDir the build's
// output folder (with selvan8/ and class-registry).
std::map<std::string, std::vector<std::string>> SeedInputs(const std::string& sourceDir,
                                                           const std::string& outDir);

}  // namespace tamlor::fuzz
