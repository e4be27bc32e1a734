// A folder of a test's own under the system's temporary directory, removed
// with all it holds when the test ends, whether it passes or not.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

struct TempDir {
  // `name`: what the folder is called before its six random characters.
  explicit TempDir(const std::string& name = "zappolo") {
    std::string t = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    path = mkdtemp(t.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::filesystem::path path;
};
