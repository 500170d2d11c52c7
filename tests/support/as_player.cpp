/*
 * Runs a check in a forked child and returns the text the child writes back through a pipe. When
 * the tests run as root, the child first drops to user and group 65534. OpenToAnyone sets a path's
 * mode and, on request, hands the path to that user so the child can reach it.
 */
#include "support/as_player.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace velmora::testing {

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

bool ChecksRunAsNobody() { return geteuid() == 0; }

void OpenToAnyone(const std::string& path, bool owned) {
  chmod(path.c_str(), 0755);
  if (owned && ChecksRunAsNobody() && chown(path.c_str(), kNobody, kNobody) != 0) {
    std::perror("chown");
  }
}

std::string RunInChild(const std::function<std::string()>& enter,
                       const std::function<std::string()>& check) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  // Flushes stdio before forking, so output still buffered is not written twice, once by the
  // parent and once by the child.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(channel[0]);
    // A non-empty reason from `enter` replaces the check, which then never runs.
    std::string answer = enter();
    if (answer.empty()) answer = check();
    if (write(channel[1], answer.data(), answer.size()) < 0) _exit(2);
    _exit(0);
  }
  // The parent closes its write end so that `read` sees end of file once the child has exited.
  close(channel[1]);
  std::string answer;
  char buffer[512];
  ssize_t got;
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A crash or a failed write (exit 2) still returns whatever text arrived, after a prefix.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the check did not end well: " + answer;
  return answer;
}

std::string RunAsPlayer(const std::function<std::string()>& check) {
  return RunInChild(
      [] {
        // Groups are cleared and the gid is set before the uid, since once the uid is dropped the
        // process may no longer change its groups.
        const bool became = !ChecksRunAsNobody() || (setgroups(0, nullptr) == 0 &&
                                                     setgid(kNobody) == 0 && setuid(kNobody) == 0);
        return became ? std::string() : std::string("could not become nobody");
      },
      check);
}

}  // namespace velmora::testing
