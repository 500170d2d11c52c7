#pragma once
// Runs a check in a child process as an ordinary user: as the user "nobody" when the tests run
// as root (as CI does), since root may write where a player may not. The child's folders must
// be open to that user: OpenToAnyone gives a folder the bits for it.
#include <functional>
#include <string>

namespace velmora::testing {

// The text the check returned (empty when it passed), or why the child failed.
std::string RunAsPlayer(const std::function<std::string()>& check);

// Runs `check` in a child process once `enter` (run in the child first) has set the child up;
// `enter` returns why it could not, which is then the answer. The check's text, or why the child
// failed.
std::string RunInChild(const std::function<std::string()>& enter,
                       const std::function<std::string()>& check);

// Whether the checks run as another user than the test (true when the test runs as root).
bool ChecksRunAsNobody();

// Lets any user enter and read `path` (rwxr-xr-x), and hands it to the user the checks run as
// when `owned`.
void OpenToAnyone(const std::string& path, bool owned = false);

}  // namespace velmora::testing
