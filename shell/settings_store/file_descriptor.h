/*
 * Owns one descriptor and closes it on destruction when it is not negative, so a failed open (-1)
 * can be wrapped and tested with is_open. It can be moved from, but neither copied nor assigned.
 */
#pragma once
// A file descriptor closed when the object goes.

#include <cerrno>
#include <unistd.h>

namespace quarn::registry {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;

  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace quarn::registry
