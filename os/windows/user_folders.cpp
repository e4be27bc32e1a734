// Windows' known folders: the settings roam with the user (%APPDATA%), the
// kept recordings stay on this machine (%LOCALAPPDATA%).
#include "os/user_folders.h"

#include <shlobj.h>
#include <windows.h>

#include "os/windows/text.h"

namespace os {

std::string user_folder(UserFolder kind) {
  const KNOWNFOLDERID& id = kind == UserFolder::config ? FOLDERID_RoamingAppData : FOLDERID_LocalAppData;
  PWSTR path = nullptr;
  std::string base;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) base = windows::utf8(path);
  CoTaskMemFree(path);  // owed even when the call failed
  return base.empty() ? base : base + "\\zappolo";
}

std::string user_folder_unset(UserFolder kind) {
  return std::string("Windows does not say where the user's ") +
         (kind == UserFolder::config ? "roaming" : "local") + " application data folder is";
}

std::string in_folder(const std::string& folder, std::string_view name) {
  return folder + "\\" + std::string(name);
}

}  // namespace os
