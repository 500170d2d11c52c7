#include "common/file_io.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/file_names.h"

namespace velmora {

namespace {

constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens a file for reading only when it is a regular file; a named pipe is opened without
// waiting for a writer, and a device or a folder is closed again at once.
int OpenRegular(const std::string& path, struct stat& info) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void FlushFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes a new file beside `target` with `fill`, flushes it and renames it over `target`.
template <typename Fill>
bool ReplaceWith(const std::string& target, Fill fill) {
  struct stat old {};
  bool existed = lstat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return false;
  const std::string temporary = TemporaryFileFor(target);
  unlink(temporary.c_str());  // what a write cut short left behind
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                existed && S_ISREG(old.st_mode) ? 0600 : 0666);
  if (fd < 0) return false;
  bool ok = true;
  if (existed && S_ISREG(old.st_mode)) {
    // The player's choice of who may read the file outlives the write. Handing the file to
    // its old owner and group may be refused (another user's file); the bits still carry over.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) ok = true;
    ok = fchmod(fd, old.st_mode & 07777) == 0;
  }
  ok = ok && fill(fd) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  FlushFolder(FolderOf(target));
  return true;
}

}  // namespace

std::string TemporaryFileFor(const std::string& target) {
  const std::string name = NameOf(target);
  std::string temporary = "." + name + ".tmp";
  if (temporary.size() > kLongestFileName) {
    // A long name keeps a short, still fixed, temporary name.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    temporary = ".velmora-" + std::string(text) + ".tmp";
  }
  std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? temporary : target.substr(0, slash + 1) + temporary;
}

bool ReadRegularFile(const std::string& path, std::string& content) {
  struct stat info {};
  int fd = OpenRegular(path, info);
  if (fd < 0) return false;
  // One byte more than the file holds: a read that fills it shows the file grew since fstat.
  const std::size_t expected = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  content.clear();
  content.resize(expected > 0 ? expected + 1 : 4096);
  std::size_t total = 0;
  bool ok = true;
  while (true) {
    if (total == content.size()) content.resize(content.size() * 2);
    const std::size_t wanted = content.size() - total;
    ssize_t got = read(fd, content.data() + total, wanted);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
    // A short read that has brought all fstat promised is the file's end: key files are read
    // a key at a time, so the read that would only answer "nothing more" is saved. A file
    // that tells no size (as /proc does) is read on until a read brings nothing.
    if (expected > 0 && total >= expected && static_cast<std::size_t>(got) < wanted) break;
  }
  close(fd);
  content.resize(ok ? total : 0);
  return ok;
}

std::string WriteTarget(const std::string& path) {
  std::string current = path;
  for (int step = 0; step < kMostLinks; ++step) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::array<char, 4096> buffer{};
    ssize_t length = readlink(current.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return current;
    std::string link(buffer.data(), static_cast<std::size_t>(length));
    current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
  }
  return current;
}

bool ReplaceFileContent(const std::string& target, std::string_view content) {
  return ReplaceWith(target, [content](int fd) { return WriteAll(fd, content.data(), content.size()); });
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  struct stat info {};
  int source = OpenRegular(from, info);
  if (source < 0) return false;
  bool ok = ReplaceWith(to, [source](int fd) {
    std::array<char, 1 << 16> buffer{};
    while (true) {
      ssize_t got = read(source, buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) return true;
      if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(got))) return false;
    }
  });
  close(source);
  return ok;
}

}  // namespace velmora
