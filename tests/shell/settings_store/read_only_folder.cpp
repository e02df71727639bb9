/*
 * Makes a folder read-only while a ReadOnlyFolder object lives. The constructor saves the folder's
 * permissions and leaves read and search for owner and group. When running as root, it also masks
 * three override capabilities out of the thread's effective set and records the previous sets. The
 * destructor puts back the capabilities and then the permissions, and holds() checks by trying to
 * create a file.
 */
#include "tests/shell/settings_store/read_only_folder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quarn::testing {
namespace {

using CapabilitySets = __user_cap_data_struct[2];

bool get_capabilities(CapabilitySets& sets) {
  // Version 3 passes two data structs covering 64 capability bits. Pid 0 in the header means the
  // calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &header, sets) == 0;
}

bool set_capabilities(CapabilitySets& sets) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &header, sets) == 0;
}

// All three capabilities lie below 32, so only sets[0] needs masking.
constexpr std::uint32_t override_capabilities =
    CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH) | CAP_TO_MASK(CAP_FOWNER);

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  saved_permissions_ = std::filesystem::status(folder_).permissions();
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_exec |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec);
  if (::geteuid() != 0) return;
  CapabilitySets sets{};
  if (!get_capabilities(sets)) return;
  // Both sets are saved before masking, so the destructor restores exactly what was in effect.
  saved_effective_[0] = sets[0].effective;
  saved_effective_[1] = sets[1].effective;
  sets[0].effective &= ~override_capabilities;
  // The destructor restores capabilities only when this capset succeeded.
  capabilities_dropped_ = set_capabilities(sets);
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (capabilities_dropped_) {
    CapabilitySets sets{};
    if (get_capabilities(sets)) {
      sets[0].effective = saved_effective_[0];
      sets[1].effective = saved_effective_[1];
      set_capabilities(sets);
    }
  }
  // Errors are swallowed, so the destructor never throws even if the folder is gone.
  std::error_code ignored;
  std::filesystem::permissions(folder_, saved_permissions_, ignored);
}

bool ReadOnlyFolder::holds() const {
  const auto probe = folder_ / "probe";
  // O_EXCL makes an existing file count as a refusal instead of a success, and any failure to
  // create means the folder is read-only.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  ::close(fd);
  ::unlink(probe.c_str());
  // The probe was created, so it is removed and the folder is not read-only.
  return false;
}

}  // namespace quarn::testing
