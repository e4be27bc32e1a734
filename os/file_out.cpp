/*
 * Buffers a stream's output in 8192 bytes and passes it to the system's write calls. Overflow,
 * sync, oversized writes and the destructor empty the buffer through drain, and write_out does the
 * writing. Once a write fails, failure_ keeps that first reason and later writes are refused.
 */
#include "os/file_out.h"

#include <cerrno>
#include <cstring>

namespace os {

FileOut::~FileOut() {
  if (fd_ < 0) return;
  drain();
  close_file(fd_);
}

bool FileOut::open(const std::string& path, std::string& why) {
  fd_ = open_file(path);
  if (fd_ < 0) {
    why = std::strerror(errno);
    return false;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return true;
}

bool FileOut::write_out(const char* data, size_t size) {
  if (!failure_.empty() || fd_ < 0) return false;
  while (size > 0) {
    const long n = write_file(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes no bytes sets no errno, so EIO stands in as the reason.
      failure_ = std::strerror(n < 0 ? errno : EIO);
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool FileOut::drain() {
  const bool ok = write_out(pbase(), static_cast<size_t>(pptr() - pbase()));
  // The buffer is emptied even when the write failed, so those bytes are dropped and not tried
  // again.
  setp(buffer_, buffer_ + sizeof buffer_);
  return ok;
}

FileOut::int_type FileOut::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FileOut::xsputn(const char* s, std::streamsize n) {
  const auto room = epptr() - pptr();
  if (n <= room) {
    std::memcpy(pptr(), s, static_cast<size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  // With 8000 bytes buffered, 300 more exceed the room of 192: the buffer goes out first to keep
  // the order, then the 300 directly.
  if (!drain() || !write_out(s, static_cast<size_t>(n))) return 0;
  return n;
}

int FileOut::sync() { return drain() ? 0 : -1; }

}  // namespace os
