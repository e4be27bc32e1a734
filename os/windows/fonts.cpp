// Windows has none of the game's faces and no fontconfig: the game carries
// the font files, in a fonts folder beside the executable, and each family
// is matched against the names the files give themselves.
#include "os/fonts.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "os/font_names.h"
#include "os/windows/text.h"

namespace os {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool read_at(std::FILE* f, size_t offset, std::vector<unsigned char>& out) {
  return std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 &&
         std::fread(out.data(), 1, out.size(), f) == out.size();
}

// The family names of one font file; none when it cannot be read.
std::vector<std::string> families_of(const std::wstring& path) {
  const File f(::_wfopen(path.c_str(), L"rb"), &std::fclose);
  if (!f) return {};
  std::vector<unsigned char> head(4096);
  head.resize(std::fread(head.data(), 1, head.size(), f.get()));
  const std::optional<FileRange> range = name_table_range(head);
  if (!range || range->length > (1 << 20)) return {};
  std::vector<unsigned char> table(range->length);
  if (!read_at(f.get(), range->offset, table)) return {};
  return family_names(table);
}

std::wstring fonts_folder() {
  std::wstring exe(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (n == 0) return L"fonts\\";
    if (n < exe.size()) {
      exe.resize(n);
      break;
    }
    exe.resize(exe.size() * 2);  // a longer path than MAX_PATH
  }
  return exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"fonts\\";
}

}  // namespace

std::vector<std::string> find_font_files(std::span<const std::string_view> families, std::string& error) {
  const std::wstring folder = fonts_folder();
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"*.ttf").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    error = "no fonts in " + windows::utf8(folder.c_str()) + " (the game's fonts folder)";
    return {};
  }
  std::vector<std::string> files(families.size());
  do {
    const std::wstring path = folder + found.cFileName;
    for (const std::string& name : families_of(path))
      for (size_t i = 0; i < families.size(); ++i)
        if (files[i].empty() && families[i] == name) files[i] = windows::utf8(path.c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return files;
}

std::string missing_font_remedy(std::string_view) {
  return "it belongs in the fonts folder beside zappolo.exe: unpack the whole zip again";
}

}  // namespace os
