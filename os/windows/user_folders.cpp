// Windows' known folders: the settings and the best scores roam with the
// user (%APPDATA%), the kept recordings stay on this machine
// (%LOCALAPPDATA%), the screenshots go with the user's pictures.
#include "os/user_folders.h"

#include <shlobj.h>
#include <windows.h>

#include "os/windows/text.h"

namespace os {

std::string user_folder(UserFolder kind) {
  const KNOWNFOLDERID& id = kind == UserFolder::state      ? FOLDERID_LocalAppData
                            : kind == UserFolder::pictures ? FOLDERID_Pictures
                                                           : FOLDERID_RoamingAppData;
  PWSTR path = nullptr;
  std::string base;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) base = windows::utf8(path);
  CoTaskMemFree(path);  // owed even when the call failed
  return base.empty() ? base : base + "\\zappolo";
}

std::string user_folder_unset(UserFolder kind) {
  return std::string("Windows does not say where the user's ") +
         (kind == UserFolder::state      ? "local application data folder"
          : kind == UserFolder::pictures ? "pictures folder"
                                         : "roaming application data folder") +
         " is";
}

// SHGetKnownFolderPath follows the user's folders, not %APPDATA% and the
// like, which a program may not even see right.
std::string user_folders_environment() { return ""; }

std::string in_folder(const std::string& folder, std::string_view name) {
  return folder + "\\" + std::string(name);
}

}  // namespace os
