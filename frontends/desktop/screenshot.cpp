/*
 * Saves a frame as a numbered PNG and words the window title that reports it. save_screenshot
 * finds the folder, encodes the picture, then tries numbers from 1 until a file can be made. Its
 * result, a path or an empty string, is what shot_caption takes to choose between the saved and
 * the failed text.
 */
#include "frontends/desktop/screenshot.h"

#include <cstdio>
#include <filesystem>

#include "frontends/desktop/user_files.h"
#include "lang/texts.h"
#include "os/files.h"
#include "play/message/printable.h"
#include "render/png.h"

namespace desktop {

namespace {

// More than anyone keeps in one folder; past it, the folder is said full.
constexpr int kMostShots = 99999;

// Four digits are the least, not the most: 7 gives zappolo-0007.png and 12345 gives
// zappolo-12345.png.
std::string shot_name(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "zappolo-%04d.png", n);
  return name;
}

}  // namespace

std::string shot_caption(const lang::Words& words, const std::string& path, std::string_view caption) {
  std::string text = path.empty() ? words("shot.failed") : words("shot.saved");
  const auto fill = [&](std::string_view mark, std::string_view value) {
    // A text without the mark stays as it is, and only the first occurrence is filled.
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  };
  fill("{caption}", caption);
  fill("{file}", message::printable(std::filesystem::path(path).filename().string()));
  return text;
}

std::string save_screenshot(const render::Frame& frame, std::string& why, const PicturePlace& place) {
  const auto where = [&](std::string_view name, std::string& unset) {
    return place ? place(name, unset) : where_file_goes(play::FileKind::pictures, name, unset);
  };
  std::string reason;
  const std::string first = where(shot_name(1), reason);
  if (first.empty()) {
    why = "no pictures folder: " + reason;
    return {};
  }
  const std::filesystem::path folder = std::filesystem::path(first).parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    why = "cannot make " + folder.string() + ": " + ec.message();
    return {};
  }
  // Encoded once, ahead of the loop, as the picture is the same whichever number it gets.
  const std::vector<uint8_t> png = render::encode_png(frame);
  for (int n = 1; n <= kMostShots; ++n) {
    const std::string path = where(shot_name(n), reason);
    // Making the file is also the test whether its name is free. With 1 and 2 taken, `continue`
    // moves the for loop on twice and the third pass makes zappolo-0003.png.
    switch (os::make_new_file(path, reason)) {
      case os::NewFile::taken:
        continue;
      case os::NewFile::failed:
        why = "cannot write " + path + ": " + reason;
        return {};
      case os::NewFile::made:
        if (os::write_regular_file(path, png, reason)) return path;
        // Half a picture is none: the name goes back for the next one.
        std::filesystem::remove(path, ec);
        // The removal reports into ec, so `reason` still tells why the write failed.
        why = "cannot write " + path + ": " + reason;
        return {};
    }
  }
  why = folder.string() + " already holds " + std::to_string(kMostShots) + " screenshots";
  return {};
}

}  // namespace desktop
