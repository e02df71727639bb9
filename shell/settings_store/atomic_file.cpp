#include "shell/settings_store/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace quarn::registry {
namespace {

// A file descriptor closed when the object goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  // Closes now and answers the error number of a failed close, or 0.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

Result<void, RegistryError> write_all(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail_with(error_from_errno(errno));
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

Result<void, RegistryError> read_all(int fd, std::string& out) {
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail_with(error_from_errno(errno));
    }
    if (got == 0) return {};
    out.append(buffer, static_cast<std::size_t>(got));
  }
}

// Writes, flushes and closes the temporary file.
Result<void, RegistryError> fill_file(Descriptor& file, std::string_view contents) {
  if (auto written = write_all(file.get(), contents); !written) return written;
  if (::fsync(file.get()) != 0) return fail_with(error_from_errno(errno));
  if (const int error = file.close(); error != 0) return fail_with(error_from_errno(error));
  return {};
}

// Flushes the folder itself so that a finished rename survives a crash. Not every
// file system can do that; the file is in place either way.
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Result<std::optional<std::string>, RegistryError> read_file_if_present(
    const std::filesystem::path& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::optional<std::string>{};
    return fail_with(error_from_errno(errno));
  }
  std::string contents;
  if (auto read = read_all(file.get(), contents); !read) return fail_with(read.error());
  return std::optional<std::string>{std::move(contents)};
}

Result<void, RegistryError> replace_file(const std::filesystem::path& path,
                                         std::string_view contents) {
  std::string temporary = path.string() + ".XXXXXX";
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) return fail_with(error_from_errno(errno));
  auto filled = fill_file(file, contents);
  if (filled && ::rename(temporary.c_str(), path.c_str()) != 0) {
    filled = fail_with(error_from_errno(errno));
  }
  if (!filled) {
    ::unlink(temporary.c_str());
    return filled;
  }
  sync_folder(path.parent_path());
  return {};
}

}  // namespace quarn::registry
