/*
 * Converts between UTF-8 and UTF-16, asking for the length first, then filling a string of it.
 */
#include "os/windows/text.h"

#include <windows.h>

namespace os::windows {

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int in = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, nullptr, 0);
  // A failed count, 0, gives an empty string.
  std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, out.data(), n);
  return out;
}

std::string utf8(const wchar_t* wide_text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide_text, -1, nullptr, 0, nullptr, nullptr);
  // With -1 the count includes the NUL: "abc" gives 4, an empty text 1, a failure 0.
  if (n <= 1) return {};
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide_text, -1, out.data(), n, nullptr, nullptr);
  out.pop_back();  // the terminating NUL
  return out;
}

}  // namespace os::windows
