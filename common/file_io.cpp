#include "common/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "common/file_names.h"

namespace velmora {

namespace {

constexpr int kMostLinks = 40;
// Files are read and written in pieces of this size; a file below it is read in one go.
constexpr std::size_t kPiece = 64 * 1024;
// A run of zeros at least this long is left as a hole in a new file rather than written.
constexpr std::uint64_t kHoleWorth = 4096;
// The most that a rewrite in place holds in memory.
constexpr std::uint64_t kInPlaceLimit = 16 * 1024 * 1024;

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

bool WriteAllAt(int fd, const char* data, std::size_t size, std::uint64_t at) {
  while (size > 0) {
    ssize_t written = pwrite(fd, data, size, static_cast<off_t>(at));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    at += static_cast<std::uint64_t>(written);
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

// Collects what it is given into one text, up to `limit` bytes.
class TextOutput : public PieceVisitor {
 public:
  explicit TextOutput(std::uint64_t limit) : limit_(limit) {}
  bool Data(std::string_view bytes) override {
    if (!Room(bytes.size())) return false;
    text.append(bytes);
    return true;
  }
  bool Zeros(std::uint64_t count) override {
    if (!Room(count)) return false;
    text.append(static_cast<std::size_t>(count), '\0');
    return true;
  }
  std::string text;
  bool overflow = false;

 private:
  bool Room(std::uint64_t more) {
    overflow = more > limit_ - text.size();
    return !overflow;
  }
  std::uint64_t limit_;
};

// Writes what it is given into a new file, leaving long runs of zeros as holes.
class FileOutput : public PieceVisitor {
 public:
  explicit FileOutput(int fd) : fd_(fd) {}
  bool Data(std::string_view bytes) override {
    buffer_.append(bytes);
    return buffer_.size() < kPiece || Flush();
  }
  bool Zeros(std::uint64_t count) override {
    if (count < kHoleWorth) return Data(std::string(static_cast<std::size_t>(count), '\0'));
    if (!Flush()) return false;
    at_ += count;
    return true;
  }
  // Writes what is left; the file's length takes in a hole at its end.
  bool Finish() {
    if (!Flush()) return false;
    if (ftruncate(fd_, static_cast<off_t>(at_)) != 0) {
      error = errno;
      return false;
    }
    finished_ = true;
    return true;
  }
  bool Finished() const { return finished_; }
  int error = 0;

 private:
  bool Flush() {
    if (!WriteAllAt(fd_, buffer_.data(), buffer_.size(), at_)) {
      error = errno;
      return false;
    }
    at_ += buffer_.size();
    buffer_.clear();
    return true;
  }
  int fd_;
  std::uint64_t at_ = 0;
  std::string buffer_;
  bool finished_ = false;
};

// Hands the new content to `output` from old offset `from` on: the bytes of `base` with the
// splices applied. False when a read or the output failed.
bool EmitContent(RegularFile* base, const std::vector<Splice>& splices, std::uint64_t from,
                 PieceVisitor& output, bool& outputFailed) {
  // A visitor in front of the output that notes when the output gave up.
  class Relay : public PieceVisitor {
   public:
    Relay(PieceVisitor& output, bool& failed) : output_(output), failed_(failed) {}
    bool Data(std::string_view bytes) override { return Note(output_.Data(bytes)); }
    bool Zeros(std::uint64_t count) override { return Note(output_.Zeros(count)); }

   private:
    bool Note(bool ok) {
      failed_ = failed_ || !ok;
      return ok;
    }
    PieceVisitor& output_;
    bool& failed_;
  } relay(output, outputFailed);

  std::uint64_t at = from;
  for (const Splice& splice : splices) {
    if (splice.from < at) continue;  // before the part asked for
    if (base != nullptr && splice.from > at && !base->Visit(at, splice.from, relay)) return false;
    if (outputFailed || !relay.Data(splice.text)) return false;
    at = splice.to;
  }
  if (base != nullptr && !base->Visit(at, RegularFile::kToEnd, relay)) return false;
  return !outputFailed;
}

WriteOutcome TooBigInPlace(const std::string& target) {
  return {"Could not write " + target +
          ": its folder may not be written, and the file is too big to be rewritten where it is."};
}

bool ReadAllAt(int fd, char* data, std::size_t size, std::uint64_t at) {
  while (size > 0) {
    ssize_t got = pread(fd, data, size, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;  // shorter than it was a moment ago
      return false;
    }
    data += got;
    at += static_cast<std::uint64_t>(got);
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// The last resort of ReplaceFile: the target rewritten from byte `kept` on. A write that fails
// leaves the file as it was, its length included.
WriteOutcome RewriteInPlace(const std::string& target, RegularFile* base,
                            const std::vector<Splice>& splices, std::uint64_t kept) {
  TextOutput rest(kInPlaceLimit);
  bool outputFailed = false;
  if (!EmitContent(base, splices, kept, rest, outputFailed)) {
    if (rest.overflow) return TooBigInPlace(target);
    return WriteFailure(target, base != nullptr ? base->Error() : EIO);
  }
  // Opened for reading too: the bytes the write changes are kept, to be put back on a failure.
  int fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return WriteFailure(target, errno);
  struct stat info {};
  int error = fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : kNotARegularFile;
  if (error != 0) {
    close(fd);
    return WriteFailure(target, error);
  }
  const std::uint64_t oldSize = static_cast<std::uint64_t>(info.st_size);
  const std::uint64_t newSize = kept + rest.text.size();
  const std::uint64_t from = std::min(kept, oldSize);
  if (oldSize - from > kInPlaceLimit) {
    close(fd);
    return TooBigInPlace(target);
  }
  std::string before(static_cast<std::size_t>(oldSize - from), '\0');
  if (!ReadAllAt(fd, before.data(), before.size(), from)) {
    error = errno;
  } else {
    // Room for a longer file is taken first, so that a full disk stops the write before it
    // changes a byte, where the file system can take room ahead.
    if (newSize > oldSize &&
        fallocate(fd, 0, static_cast<off_t>(oldSize), static_cast<off_t>(newSize - oldSize)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
      error = errno;
    } else if (!WriteAllAt(fd, rest.text.data(), rest.text.size(), kept) ||
               (newSize < oldSize && ftruncate(fd, static_cast<off_t>(newSize)) != 0) ||
               fsync(fd) != 0) {
      error = errno;
    }
    if (error != 0) {
      // Elsewhere a full disk stops the write halfway, and room that could not all be taken
      // may still lengthen the file: its old bytes and its old length come back.
      WriteAllAt(fd, before.data(), before.size(), from);
      if (ftruncate(fd, static_cast<off_t>(oldSize)) == 0) fsync(fd);
    }
  }
  if (close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? WriteOutcome{} : WriteFailure(target, error);
}

}  // namespace

WriteOutcome WriteFailure(const std::string& path, int error) {
  const std::string reason =
      error == kNotARegularFile ? "it is no regular file" : std::generic_category().message(error);
  return {"Could not write " + path + ": " + reason + "."};
}

RegularFile::RegularFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error_ = errno;
    return;
  }
  if (fstat(fd, &info_) != 0 || !S_ISREG(info_.st_mode)) {
    error_ = S_ISDIR(info_.st_mode) ? EISDIR : kNotARegularFile;
    close(fd);
    return;
  }
  fd_ = fd;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) close(fd_);
}

bool RegularFile::Visit(std::uint64_t from, std::uint64_t to, PieceVisitor& visitor) {
  if (fd_ < 0) return false;
  const std::uint64_t size = Size();
  if (!whole_ && from == 0 && size < kPiece) {
    // A small file is read at once, asking for a byte more than it holds: a read that brings
    // less has met the file's end, so no read is spent on learning that there is nothing more.
    content_.resize(static_cast<std::size_t>(size) + 1);
    std::size_t total = 0;
    while (total < content_.size()) {
      ssize_t got =
          pread(fd_, content_.data() + total, content_.size() - total, static_cast<off_t>(total));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        error_ = errno;
        return false;
      }
      total += static_cast<std::size_t>(got);
      if (got == 0 || total < content_.size()) {
        content_.resize(total);
        whole_ = true;
        break;
      }
    }
    if (!whole_) content_.clear();  // it grew since it was opened: read on in pieces
  }
  if (whole_) {
    if (from < content_.size() && from < to) {
      const std::uint64_t end = std::min<std::uint64_t>(to, content_.size());
      visitor.Data(std::string_view(content_).substr(from, end - from));
    }
    return true;
  }

  if (!piece_) piece_ = std::make_unique<char[]>(kPiece);
  // Only a big file is asked where its holes are: most file systems keep small ones whole.
  bool holes = size >= kPiece;
  std::uint64_t dataUntil = 0;  // the end of the run of data last asked for
  std::uint64_t at = from;
  while (at < to) {
    std::uint64_t dataEnd = to;
    if (holes && at < dataUntil) {
      dataEnd = std::min(to, dataUntil);  // within data already found: no need to ask again
    } else if (holes && at < size) {
      const off_t data = lseek(fd_, static_cast<off_t>(at), SEEK_DATA);
      if (data < 0) {
        holes = false;
        if (errno == ENXIO) {  // a hole up to the end
          const std::uint64_t count = std::min(size, to) - at;
          if (!visitor.Zeros(count)) return true;
          at += count;
        }
        continue;
      }
      if (static_cast<std::uint64_t>(data) > at) {
        const std::uint64_t count =
            std::min<std::uint64_t>(static_cast<std::uint64_t>(data), to) - at;
        if (!visitor.Zeros(count)) return true;
        at += count;
        continue;
      }
      const off_t hole = lseek(fd_, static_cast<off_t>(at), SEEK_HOLE);
      if (hole > data) {
        dataUntil = static_cast<std::uint64_t>(hole);
        dataEnd = std::min(to, dataUntil);
      }
    }
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, dataEnd - at));
    ssize_t got = pread(fd_, piece_.get(), wanted, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error_ = errno;
      return false;
    }
    if (got == 0) return true;
    if (!visitor.Data(std::string_view(piece_.get(), static_cast<std::size_t>(got)))) return true;
    at += static_cast<std::uint64_t>(got);
    if (static_cast<std::size_t>(got) < wanted && !holes) return true;  // the file's end
  }
  return true;
}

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

WriteOutcome ReplaceFile(const std::string& target, RegularFile* base,
                         const std::vector<Splice>& splices, std::uint64_t kept) {
  struct stat old {};
  const bool existed = lstat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return WriteFailure(target, EISDIR);
  const bool regular = existed && S_ISREG(old.st_mode);
  const std::string temporary = TemporaryFileFor(target);
  unlink(temporary.c_str());  // what a write cut short left behind
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                regular ? 0600 : 0666);
  if (fd < 0) {
    const int error = errno;
    if (regular && (error == EACCES || error == EPERM || error == EROFS)) {
      return RewriteInPlace(target, base, splices, kept);
    }
    return WriteFailure(target, error);
  }
  int error = 0;
  if (regular) {
    // The player's choice of who may read the file outlives the write. Handing the file to
    // its old owner and group may be refused (another user's file); the bits still carry over.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      // refused: the bits below still carry over
    }
    if (fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  }
  FileOutput output(fd);
  bool outputFailed = false;
  if (error == 0) {
    if (!EmitContent(base, splices, 0, output, outputFailed)) {
      error = output.error != 0 ? output.error : base != nullptr ? base->Error() : 0;
    } else if (!output.Finish()) {
      error = output.error;
    }
    if (error == 0 && (outputFailed || !output.Finished())) error = EIO;
  }
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return WriteFailure(target, error);
  }
  FlushFolder(FolderOf(target));
  return {};
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  RegularFile source(from);
  if (!source.Opened()) return false;
  return ReplaceFile(to, &source, {}, 0).Ok();
}

}  // namespace velmora
