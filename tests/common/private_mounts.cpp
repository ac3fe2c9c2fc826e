#include "private_mounts.h"

#include <sched.h>
#include <sys/mount.h>

namespace private_mounts {

namespace {
bool in_private_namespace = false;
}  // namespace

bool Use() {
  if (in_private_namespace) return true;
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // The system's mounts still reach the copy; the copy's go nowhere.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0) return false;
  in_private_namespace = true;
  return true;
}

bool Private() { return in_private_namespace; }

}  // namespace private_mounts
