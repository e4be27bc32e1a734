// Files read and written with the care outside input asks for: a directory,
// a FIFO, a device or a symbolic link where a file was expected is refused
// with the reason instead of blocking, throwing or writing through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace os {

enum class Read { ok, missing, refused };

// Reads the regular file at `path` whole into `text`, when it holds at most
// `max_bytes`. `missing` when there is none; `refused` when it cannot be
// opened or read, is not a regular file (a directory, a FIFO, a device such
// as /dev/zero: never read without end or waited on) or is larger. `why`
// says which: the system's reason ("No such file or directory", "Is a
// directory"), "it is not a regular file" or "larger than N bytes".
Read read_regular_file(const std::string& path, size_t max_bytes, std::string& text, std::string& why);

enum class FileKind { none, regular, directory, other };

// What is at `path` now, following symbolic links; none when nothing is, or
// it cannot be looked at (opening it will then say why).
FileKind file_kind(const std::string& path);

enum class NewFile { made, taken, failed };

// Makes a new, empty file at `path` (mode 0644 less the umask), never opening
// one that is there: taken when that name is in use, failed with `why` (the
// system's reason) otherwise.
NewFile make_new_file(const std::string& path, std::string& why);

// Renames the file at `from` to `to` when no file is called `to`, never
// replacing one: taken when that name is in use, failed with `why` (the
// system's reason) otherwise. Used to set a damaged file aside.
NewFile rename_to_new(const std::string& from, const std::string& to, std::string& why);

// Writes `bytes` to `path` only when it is a regular file or a new one:
// never through a symbolic link, never blocking on a FIFO, and a file's old
// contents go only once it is known to be a regular one. False with `why`:
// "it is a symbolic link", "it is a directory", "it is not a regular file",
// or the system's reason (a full disk is seen when the file is closed).
bool write_regular_file(const std::string& path, std::span<const uint8_t> bytes, std::string& why);

}  // namespace os
