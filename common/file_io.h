#pragma once
// Reading and replacing the player's files so that nothing is ever lost and no file is too big:
// only regular files are read (a named pipe or a device never blocks the game), they are read in
// pieces of a fixed size (the holes of a sparse file are passed over without being read), and a
// file is only ever replaced whole, by one rename of a flushed copy, so a crash or a kill at any
// moment leaves the old or the new content, never half of one and never none.
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What became of a write: no failure when the file holds the new content.
struct WriteOutcome {
  std::string failure;  // in words, for the window that reports it
  bool Ok() const { return failure.empty(); }
};

// The reason a write gives when its file is a named pipe, a device or a link that leads nowhere.
inline constexpr int kNotARegularFile = -1;

// "Could not write PATH: " and the system's words for `error` (an errno value).
WriteOutcome WriteFailure(const std::string& path, int error);

// Where the bytes of a file go as they are read: a piece of data, or a run of zeros that a hole
// of a sparse file stands for. Either returns false when no more is wanted.
class PieceVisitor {
 public:
  virtual ~PieceVisitor() = default;
  virtual bool Data(std::string_view bytes) = 0;
  virtual bool Zeros(std::uint64_t count) = 0;
};

// A regular file opened for reading (symbolic links followed). Anything else (a named pipe, a
// device, a folder) is not opened, and a named pipe is never waited on.
class RegularFile {
 public:
  static constexpr std::uint64_t kToEnd = UINT64_MAX;

  explicit RegularFile(const std::string& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  int Error() const { return error_; }  // why it was not opened
  const struct stat& Info() const { return info_; }
  std::uint64_t Size() const { return static_cast<std::uint64_t>(info_.st_size); }

  // Hands the bytes from `from` up to `to` (or to the file's end) to `visitor` in order, in
  // pieces of a fixed size; false when a read failed. A small file is read once, whatever
  // number of passes are made over it.
  bool Visit(std::uint64_t from, std::uint64_t to, PieceVisitor& visitor);

 private:
  int fd_ = -1;
  int error_ = 0;
  struct stat info_ {};
  bool whole_ = false;  // `content_` holds the whole file
  std::string content_;
  std::unique_ptr<char[]> piece_;
};

// Where a write to `path` lands: the end of its chain of symbolic links, so that a linked file is
// written through and the link stays a link. `path` itself when it is no link.
std::string WriteTarget(const std::string& path);

// An edit of a file: its old bytes from `from` up to `to` give way to `text`.
struct Splice {
  std::uint64_t from = 0;
  std::uint64_t to = 0;
  std::string text;
};

// Replaces the file at `target` (no link is followed) with the bytes of `base` (none when it is
// null) with `splices` applied, in order of their offsets. The new content is streamed into a
// temporary file beside `target`, flushed to disk, given the old file's permission bits, then
// renamed over it; a new file gets the usual permissions.
//
// Where no temporary file can be made (a folder the player may not write) but `target` exists
// and may be written, it is rewritten in place, as the system that key files come from does:
// only from byte `kept` on, which the target already holds as they should be, and only when the
// rest is small enough to be held in memory.
//
// On any failure `target` is left as it was.
WriteOutcome ReplaceFile(const std::string& target, RegularFile* base,
                         const std::vector<Splice>& splices, std::uint64_t kept);

// Copies the regular file `from` over `to` in the same way: the old `to` stays whole until the
// flushed copy takes its place in one rename. A link at `to` is replaced, not followed.
bool CopyFileReplacing(const std::string& from, const std::string& to);

// The name of the temporary file that stands beside `target` while it is replaced: always the
// same for one target, so a write that was cut short leaves at most one, which the next write
// of that file takes over.
std::string TemporaryFileFor(const std::string& target);

}  // namespace velmora
