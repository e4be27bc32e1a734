#include "frontends/desktop/kept_recordings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "os/files.h"
#include "os/local_time.h"
#include "os/user_folders.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// Only names the game itself gives are ever removed.
bool ours(const std::string& name) {
  return name.size() >= 24 && name.starts_with("game-") && name.ends_with(".rec") && name[13] == '-' &&
         std::all_of(name.begin() + 5, name.begin() + 13, [](char c) { return c >= '0' && c <= '9'; });
}

void keep_newest(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && ours(entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  if (names.size() <= kKeptRecordings) return;
  // The stamp sorts by time; "-2" after the plain name of the same second.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() && a.compare(0, 20, b, 0, 20) == 0 ? a.size() < b.size() : a < b;
  });
  for (size_t i = 0; i + kKeptRecordings < names.size(); ++i) fs::remove(dir / names[i], ec);
}

}  // namespace

std::string kept_recordings_dir() {
  const std::string folder = os::user_folder(os::UserFolder::state);
  return folder.empty() ? folder : folder + "/recordings";
}

std::string new_kept_recording(const std::string& dir, std::time_t when, std::string& error) {
  if (dir.empty()) {
    error = "no place for recordings: " + os::user_folder_unset(os::UserFolder::state);
    return {};
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot make " + dir + ": " + ec.message();
    return {};
  }
  const std::tm local = os::local_time(when);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "game-%Y%m%d-%H%M%S", &local);
  for (int n = 1; n < 100; ++n) {
    const std::string path = dir + "/" + stamp + (n == 1 ? "" : "-" + std::to_string(n)) + ".rec";
    // A new file only: a game started in the same second never writes over
    // another's.
    std::string why;
    switch (os::make_new_file(path, why)) {
      case os::NewFile::made:
        keep_newest(dir);
        return path;
      case os::NewFile::taken:
        continue;
      case os::NewFile::failed:
        error = "cannot write " + path + ": " + why;
        return {};
    }
  }
  error = "cannot find a free name for a recording in " + dir;
  return {};
}

}  // namespace desktop
