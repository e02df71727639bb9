/*
 * Follows a chain of symbolic links with lstat and read_symlink until it reaches a path that is no
 * link or does not exist.
 */
#include "shell/settings_store/link_target.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace quarn::registry {
namespace {

constexpr int max_links = 40;

}  // namespace

Result<std::filesystem::path, RegistryError> link_target(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  // Iterations 0 to 40 follow at most 40 links; when the path reached after a 40th link is itself
  // a link, the loop ends and the chain is refused.
  for (int links = 0; links <= max_links; ++links) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0) {
      if (errno == ENOENT) return current;
      return fail_with(error_from_errno(errno));
    }
    if (!S_ISLNK(status.st_mode)) return current;
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(current, error);
    if (error) return fail_with(error_from_errno(error.value()));
    // A relative target is taken from the link's own folder.
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return fail_with(error_from_errno(ELOOP));
}

}  // namespace quarn::registry
