// One file the system holds open, closed when the handle goes: what the file
// calls of files.h are written over once for every system (files.cpp). The
// system's own calls are in each system's files.cpp (posix/, windows/),
// beside the calls on a path alone (file_kind, rename_to_new); each failure
// sets errno, as the C library's calls do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "os/files.h"

namespace os {

class FileHandle {
 public:
  enum class Mode {
    read,        // never waiting for a FIFO's writer
    write,       // made when missing, never through a symbolic link, not emptied yet
    create_new,  // made only when no file has that name
  };

  FileHandle() = default;
  ~FileHandle() { close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // Opens `path` so, never to be inherited by a child process, in binary;
  // false with errno set: ELOOP for a symbolic link and EISDIR for a folder
  // that `write` refuses, ENXIO for a FIFO with no reader.
  bool open(const std::string& path, Mode mode);
  // What is open, and its size in bytes; false with errno set.
  bool look(FileKind& kind, uint64_t& size) const;
  // Up to `size` bytes: how many were read (0 at the end) or written, or
  // -1 with errno set.
  long read(char* data, size_t size);
  long write(const uint8_t* data, size_t size);
  // Empties the file; false with errno set.
  bool truncate();
  // Closes it now; false with errno set when the system reports a failure
  // late (a full disk, on some file systems). Nothing when none is open.
  bool close();

 private:
  static int close_file(int fd);  // the system's close: 0, or -1 with errno set

  int fd_ = -1;
};

}  // namespace os
