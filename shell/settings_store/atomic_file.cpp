/*
 * Reads small files into memory together with a stamp of their identity. A file is replaced by
 * writing a temporary file beside the link-resolved target, flushing it, renaming it over the
 * target and flushing the folder. Reads check the opened descriptor's type and size, then count
 * again while reading. A replacement clears earlier temporaries first and unlinks its own
 * temporary on failure.
 */
#include "shell/settings_store/atomic_file.h"

#include "shell/settings_store/file_descriptor.h"
#include "shell/settings_store/link_target.h"
#include "shell/settings_store/stale_temporaries.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarn::registry {
namespace {

std::int64_t nanoseconds(const struct timespec& time) {
  // For example, 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp stamp_of(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
          nanoseconds(status.st_ctim)};
}

// write may take only part of the buffer, so the rest is written again; an interrupted call is
// retried.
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

// Reads to the end of the file, refusing it once it holds more than `limit` bytes.
Result<void, RegistryError> read_all(int fd, std::size_t limit, std::string& out) {
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail_with(error_from_errno(errno));
    }
    if (got == 0) return {};
    // Compared as a remaining allowance rather than a sum, so the check cannot wrap, and out stays
    // at most limit. A file that grew since fstat is caught here.
    if (static_cast<std::size_t>(got) > limit - out.size()) return fail_with(too_large_error());
    out.append(buffer, static_cast<std::size_t>(got));
  }
}

// Fills the temporary file, flushes it to the disk and renames it over `target`.
// The file stays open, and so locked, until its name is gone.
Result<void, RegistryError> fill_and_rename(const TemporaryFile& temporary,
                                            const std::filesystem::path& target,
                                            std::string_view contents) {
  if (auto written = write_all(temporary.file.get(), contents); !written) return written;
  // The data reaches the disk before the rename, so the new name never points at unwritten
  // contents.
  if (::fsync(temporary.file.get()) != 0) return fail_with(error_from_errno(errno));
  if (::rename(temporary.path.c_str(), target.c_str()) != 0) {
    return fail_with(error_from_errno(errno));
  }
  return {};
}

// Flushes the folder itself so that a finished rename survives a crash. Not every
// file system can do that; the file is in place either way.
void sync_folder(const std::filesystem::path& folder) {
  // Errors here are ignored, since the rename has already taken effect.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<FileStamp> file_stamp(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return stamp_of(status);
}

Result<std::optional<FileContents>, RegistryError> read_file_if_present(
    const std::filesystem::path& path, std::size_t size_limit) {
  // O_NONBLOCK keeps a FIFO at the path from blocking the open; the type is then checked on this
  // descriptor, so the file checked is the one read.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.is_open()) {
    // A missing file gives an empty result, not an error.
    if (errno == ENOENT) return std::optional<FileContents>{};
    return fail_with(error_from_errno(errno));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return fail_with(error_from_errno(errno));
  if (!S_ISREG(status.st_mode)) return fail_with(not_regular_file_error());
  if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > size_limit) {
    return fail_with(too_large_error());
  }
  FileContents contents{{}, stamp_of(status)};
  contents.text.reserve(static_cast<std::size_t>(status.st_size));
  if (auto read = read_all(file.get(), size_limit, contents.text); !read) {
    return forward_error(std::move(read));
  }
  return std::optional<FileContents>{std::move(contents)};
}

Result<void, RegistryError> replace_file(const std::filesystem::path& path,
                                         std::string_view contents) {
  // Resolved so that the temporary is made in the target's own folder and the rename replaces the
  // target, not the link.
  auto target = link_target(path);
  if (!target) return forward_error(std::move(target));
  remove_stale_temporaries(*target);
  auto temporary = create_temporary(*target);
  if (!temporary) return forward_error(std::move(temporary));
  if (auto done = fill_and_rename(*temporary, *target, contents); !done) {
    ::unlink(temporary->path.c_str());
    return done;
  }
  sync_folder(target->parent_path());
  return {};
}

}  // namespace quarn::registry
