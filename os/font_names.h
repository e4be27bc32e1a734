// The family names a TrueType or OpenType font file gives itself, read from
// its own name table: what the font service of a system without one (the
// Windows game's fonts folder) matches a family against.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace os {

struct FileRange {
  size_t offset = 0;
  size_t length = 0;
};

// Where the name table lies in the file, read from `head`, the file's first
// bytes (its table directory: 12 bytes and 16 a table; 4 KiB hold any the
// game ships); nullopt when `head` shows no such file or no name table.
std::optional<FileRange> name_table_range(std::span<const unsigned char> head);

// Every family name (name IDs 1 and 16, in any language) the name table's
// bytes hold, in UTF-8.
std::vector<std::string> family_names(std::span<const unsigned char> name_table);

}  // namespace os
