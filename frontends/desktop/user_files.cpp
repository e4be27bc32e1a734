/*
 * Picks the per-user folder for a kind of file and joins the file's name to it.
 */
#include "frontends/desktop/user_files.h"

#include "os/user_folders.h"

namespace desktop {

namespace {
os::UserFolder folder_for(play::FileKind kind) {
  switch (kind) {
    case play::FileKind::settings:
      return os::UserFolder::config;
    case play::FileKind::recordings:
      return os::UserFolder::state;
    case play::FileKind::scores:
      return os::UserFolder::data;
    case play::FileKind::pictures:
      return os::UserFolder::pictures;
  }
  // Reached only by a value outside the cases above, which is then filed with the recordings.
  return os::UserFolder::state;
}
}  // namespace

std::string where_file_goes(play::FileKind kind, std::string_view name, std::string& why) {
  const os::UserFolder folder_kind = folder_for(kind);
  const std::string folder = os::user_folder(folder_kind);
  // The empty folder string doubles as the failure result, and `why` is written only here.
  if (folder.empty()) {
    why = os::user_folder_unset(folder_kind);
    return folder;
  }
  return os::in_folder(folder, name);
}

}  // namespace desktop
