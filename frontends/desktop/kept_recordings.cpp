#include "frontends/desktop/kept_recordings.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "frontends/desktop/user_files.h"
#include "lang/marks.h"
#include "os/files.h"
#include "os/local_time.h"
#include "os/user_folders.h"
#include "play/message/file_trouble.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// Where a name the game gives sorts among the others: its stamp, then the
// number a second game of the same second got (1 for none).
struct Stamp {
  std::string time;  // YYYYMMDD-HHMMSS
  int n = 1;
  auto operator<=>(const Stamp&) const = default;
};

bool digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stamp of a name exactly as new_kept_recording gives it
// (game-YYYYMMDD-HHMMSS.rec or game-YYYYMMDD-HHMMSS-N.rec, N from 2 to 99);
// nullopt for every other name, which is the player's and never removed.
std::optional<Stamp> stamp_of(std::string_view name) {
  if (!name.starts_with("game-") || !name.ends_with(".rec")) return std::nullopt;
  name = name.substr(5, name.size() - 9);
  if (name.size() < 15 || !digits(name.substr(0, 8)) || name[8] != '-' || !digits(name.substr(9, 6)))
    return std::nullopt;
  Stamp stamp{std::string(name.substr(0, 15))};
  const std::string_view rest = name.substr(15);
  if (rest.empty()) return stamp;
  const std::string_view n = rest.substr(1);
  if (rest[0] != '-' || !digits(n) || n.size() > 2 || n[0] == '0' || n == "1") return std::nullopt;
  stamp.n = std::stoi(std::string(n));
  return stamp;
}

// Removes the oldest of the game's own recordings until kKeptRecordings
// stay, `made` among them. Names dated later than `made` come from a clock
// that was wrong then or is wrong now: sorted by name they would outlast
// every game played since, so they go first, the oldest of them first.
// Symbolic links are never followed nor removed, whatever their names.
void keep_newest(const fs::path& dir, const std::string& made) {
  const std::optional<Stamp> now = stamp_of(made);
  std::vector<std::tuple<bool, Stamp, std::string>> ours;  // (not dated later, stamp, name)
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == made || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    if (auto stamp = stamp_of(name)) {
      const bool in_time = !now || stamp->time <= now->time;
      ours.emplace_back(in_time, std::move(*stamp), name);
    }
  }
  if (ours.size() < kKeptRecordings) return;
  std::sort(ours.begin(), ours.end());
  for (size_t i = 0; i + kKeptRecordings - 1 < ours.size(); ++i) fs::remove(dir / std::get<2>(ours[i]), ec);
}

}  // namespace

std::string kept_recordings_dir() {
  std::string unset;
  return where_file_goes(play::FileKind::recordings, "recordings", unset);
}

std::string new_kept_recording(const std::string& dir, std::time_t when, const lang::Words& words,
                               std::string& error) {
  if (dir.empty()) {
    error = std::string(words("record.no-place")) + ": " + os::user_folder_unset(os::UserFolder::state);
    return {};
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = message::cannot_make(dir, ec.message(), words);
    return {};
  }
  const std::tm local = os::local_time(when);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "game-%Y%m%d-%H%M%S", &local);
  for (int n = 1; n < 100; ++n) {
    const std::string path = os::in_folder(dir, stamp + (n == 1 ? "" : "-" + std::to_string(n)) + ".rec");
    // A new file only: a game started in the same second never writes over
    // another's.
    std::string why;
    switch (os::make_new_file(path, why)) {
      case os::NewFile::made:
        keep_newest(dir, fs::path(path).filename().string());
        return path;
      case os::NewFile::taken:
        continue;
      case os::NewFile::failed:
        error = message::cannot_write(path, why, words);
        return {};
    }
  }
  error = lang::fill(words("record.no-free-name").view(), {{"folder", dir}});
  return {};
}

}  // namespace desktop
