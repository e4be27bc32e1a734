#include "frontends/desktop/best_scores_file.h"

#include <filesystem>

#include "frontends/desktop/user_files.h"
#include "os/atomic_file.h"
#include "os/files.h"

namespace desktop {

namespace {

// A table is a few hundred bytes; a far larger file is no table of ours.
constexpr size_t kMaxScoresBytes = 64 * 1024;
// How many damaged files may sit beside it before the next stays put.
constexpr int kAsideNames = 99;
// As the settings' saves: a name no player gives, cleaned up after a kill.
constexpr std::string_view kTempTag = ".saving-";
constexpr std::string_view kFileName = "best-scores.txt";

}  // namespace

std::string best_scores_path() {
  std::string why;
  return where_file_goes(play::FileKind::scores, kFileName, why);
}

ScoresFile best_scores_file() {
  std::string why;
  std::string path = where_file_goes(play::FileKind::scores, kFileName, why);
  return ScoresFile(std::move(path), std::move(why));
}

scores::Store::Got ScoresFile::read(std::string& text, std::string& why) {
  if (path_.empty()) {
    why = why_none_;
    return Got::unusable;
  }
  switch (os::file_kind(path_)) {
    case os::FileKind::none:
      return Got::nothing;
    case os::FileKind::directory:
      why = "it is a directory";
      return Got::unusable;
    case os::FileKind::other:
      why = "it is not a regular file";
      return Got::unusable;
    case os::FileKind::regular:
      break;
  }
  switch (os::read_regular_file(path_, kMaxScoresBytes, text, why)) {
    case os::Read::ok:
      return Got::text;
    case os::Read::missing:  // gone since it was looked at
      return Got::nothing;
    case os::Read::refused:
      break;
  }
  return Got::damaged;
}

bool ScoresFile::set_aside(std::string& new_name, std::string& why) {
  for (int n = 1; n <= kAsideNames; ++n) {
    new_name = path_ + ".bad-" + std::to_string(n);
    switch (os::rename_to_new(path_, new_name, why)) {
      case os::NewFile::made:
        return true;
      case os::NewFile::taken:
        continue;
      case os::NewFile::failed:
        return false;
    }
  }
  why = "every name up to .bad-" + std::to_string(kAsideNames) + " is taken";
  return false;
}

bool ScoresFile::write(std::string_view text, std::string& why) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    why = "cannot make " + folder.string() + ": " + ec.message();
    return false;
  }
  return os::replace_file(path_, text, kTempTag, why);
}

}  // namespace desktop
