// Writes the seed corpus of every fuzz entry: fuzz-seeds <folder> gives
// <folder>/<entry>/seed-<n>.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/fuzz/seeds.h"

// Exits with 2 for a wrong argument count, 1 at the first file that cannot be written and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz-seeds FOLDER\n";
    return 2;
  }
  namespace fs = std::filesystem;
  for (const auto& [name, inputs] : tamlor::fuzz::SeedInputs(TAMLOR_SOURCE_DIR, TAMLOR_OUT_DIR)) {
    const fs::path dir = fs::path(argv[1]) / name;
    // Accepts a folder that already exists, so a second run overwrites seeds of the same number
    // and leaves other files there alone.
    fs::create_directories(dir);
    for (size_t i = 0; i < inputs.size(); ++i) {
      std::ofstream out(dir / ("seed-" + std::to_string(i)), std::ios::binary);
      out.write(inputs[i].data(), static_cast<std::streamsize>(inputs[i].size()));
      // A stream that failed to open stays failed through write, so this test covers both.
      if (!out) {
        std::cerr << "fuzz-seeds: cannot write " << (dir / ("seed-" + std::to_string(i))) << "\n";
        return 1;
      }
    }
  }
  return 0;
}
