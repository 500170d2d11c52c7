#pragma once
// Reading and replacing the player's files so that nothing is ever lost: only regular files are
// read (a named pipe or a device never blocks the game), and a file is only ever replaced whole,
// by one rename of a flushed copy, so a crash or a kill at any moment leaves the old or the new
// content, never half of one and never none.
#include <string>
#include <string_view>

namespace velmora {

// The whole content of the regular file at `path` (symbolic links followed); false when it is
// missing, is no regular file or cannot be read.
bool ReadRegularFile(const std::string& path, std::string& content);

// Where a write to `path` lands: the end of its chain of symbolic links, so that a linked file is
// written through and the link stays a link. `path` itself when it is no link.
std::string WriteTarget(const std::string& path);

// Replaces the file at `target` (no link is followed) with `content`: written to a temporary file
// beside it, flushed to disk, given the old file's permission bits, then renamed over it. A new
// file gets the usual permissions. False, with the old file untouched, when any step fails.
bool ReplaceFileContent(const std::string& target, std::string_view content);

// Copies the regular file `from` over `to` in the same way: the old `to` stays whole until the
// flushed copy takes its place in one rename. A link at `to` is replaced, not followed.
bool CopyFileReplacing(const std::string& from, const std::string& to);

// The name of the temporary file that stands beside `target` while it is replaced: always the
// same for one target, so a write that was cut short leaves at most one, which the next write
// of that file takes over.
std::string TemporaryFileFor(const std::string& target);

}  // namespace velmora
