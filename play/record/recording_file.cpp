/*
 * Reads a recording whole through os::read_regular_file, and decides from a path's file kind
 * whether a recording may be written there.
 */
#include "play/record/recording_file.h"

#include "os/files.h"

namespace record {

bool read_recording_file(const std::string& path, std::string& text, std::string& why) {
  return os::read_regular_file(path, kMaxRecordingBytes, text, why) == os::Read::ok;
}

bool may_write_recording(const std::string& path, std::string& why) {
  switch (os::file_kind(path)) {
    case os::FileKind::none:  // a new file, or opening it will say why not
    case os::FileKind::regular:
      return true;
    case os::FileKind::directory:
      why = "it is a directory";
      return false;
    // A FIFO or a device leaves the switch for the message below it.
    case os::FileKind::other:
      break;
  }
  why = "it is not a regular file";
  return false;
}

}  // namespace record
