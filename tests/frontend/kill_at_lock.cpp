// Preloaded into the program by the single-copy test: kills the process with SIGKILL at the
// moment it takes its single-copy lock, just before or just after the lock call, as a crash or
// a power cut could. Which moment comes from VELMORA_TEST_KILL_AT ("before" or "after"); only
// the lock on the game's own lock file is touched.
#include <dlfcn.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsGameLock(int fd) {
  char link[64];
  char target[4096] = {};
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  std::string path(target, static_cast<std::size_t>(length));
  return path.ends_with("/.velmora.lock") ||
         (path.ends_with(".lock") && path.find("/velmora-") != std::string::npos);
}

}  // namespace

extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static Flock real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
  const char* when = std::getenv("VELMORA_TEST_KILL_AT");
  const bool game = when != nullptr && IsGameLock(fd);
  if (game && std::strcmp(when, "before") == 0) raise(SIGKILL);
  int result = real(fd, operation);
  if (game && std::strcmp(when, "after") == 0) raise(SIGKILL);
  return result;
}
