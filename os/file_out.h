// A file written as a stream (a recording), that keeps why the first write
// failed: a full disk is then told as one, not as "could not be written".
#pragma once

#include <streambuf>
#include <string>

namespace os {

class FileOut final : public std::streambuf {
 public:
  FileOut() = default;
  ~FileOut() override;
  FileOut(const FileOut&) = delete;
  FileOut& operator=(const FileOut&) = delete;

  // Creates or empties the file at `path`; false with the reason in `why`.
  bool open(const std::string& path, std::string& why);
  bool is_open() const { return fd_ >= 0; }
  // The reason the first write that failed gave; empty while none did.
  const std::string& failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool write_out(const char* data, size_t size);
  bool drain();

  // The system's own calls, one file per system (posix/, windows/); the
  // buffering above them is file_out.cpp's. Each failure sets errno.
  static int open_file(const std::string& path);                  // created or emptied; -1 on failure
  static long write_file(int fd, const char* data, size_t size);  // bytes written, or -1
  static int close_file(int fd);

  int fd_ = -1;
  std::string failure_;
  char buffer_[8192];
};

}  // namespace os
