#include "shell/settings_store/stale_temporaries.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>

namespace quarn::registry {
namespace {

constexpr std::string_view marker = ".saving-";
constexpr std::string_view random_part = "XXXXXX";  // as mkostemp fills it: letters, digits

bool is_random_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int lock(int fd, int operation) {
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the file at `path` when it is a regular file that no writer holds.
void remove_if_unheld(const std::filesystem::path& path) {
  const FileDescriptor file(
      ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.is_open()) return;
  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  if (lock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !same_file(opened, named)) return;
  ::unlink(path.c_str());
}

}  // namespace

bool is_temporary_name(std::string_view entry_name, std::string_view file_name) {
  if (entry_name.size() != file_name.size() + marker.size() + random_part.size()) return false;
  if (!entry_name.starts_with(file_name)) return false;
  entry_name.remove_prefix(file_name.size());
  if (!entry_name.starts_with(marker)) return false;
  entry_name.remove_prefix(marker.size());
  return std::all_of(entry_name.begin(), entry_name.end(), is_random_character);
}

Result<TemporaryFile, RegistryError> create_temporary(const std::filesystem::path& file) {
  // A cleaner may take the new file for a stale one between its creation and its
  // lock and remove it; then the locked file has no name left, and another is made.
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string path = file.string() + std::string(marker) + std::string(random_part);
    FileDescriptor made(::mkostemp(path.data(), O_CLOEXEC));
    if (!made.is_open()) return fail_with(error_from_errno(errno));
    if (lock(made.get(), LOCK_EX) != 0) {
      const int error = errno;
      ::unlink(path.c_str());
      return fail_with(error_from_errno(error));
    }
    struct stat status {};
    if (::fstat(made.get(), &status) == 0 && status.st_nlink > 0) {
      return TemporaryFile{std::move(made), std::move(path)};
    }
  }
  return fail_with(error_from_errno(EAGAIN));
}

void remove_stale_temporaries(const std::filesystem::path& file) {
  const std::string file_name = file.filename().string();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(file.parent_path(), error), end;
       !error && entry != end; entry.increment(error)) {
    if (is_temporary_name(entry->path().filename().string(), file_name)) {
      remove_if_unheld(entry->path());
    }
  }
}

}  // namespace quarn::registry
