// The game keeps text, paths among them, in UTF-8; Windows' own calls take
// and give UTF-16. For the files of this folder only.
#pragma once

#include <string>

namespace os::windows {

std::wstring wide(const std::string& utf8);
std::string utf8(const wchar_t* wide_text);

}  // namespace os::windows
