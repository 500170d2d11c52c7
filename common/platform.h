#pragma once
// What the game asks of the operating system and the window toolkit: message and input boxes,
// the Open dialog, the browser, the media player, pictures, files and the clock. Toolkit-free
// (header only), so that models and rules can use it; QtPlatform implements it, tests pass a
// scripted fake.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/links.h"

namespace velmora {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Two media players: the menu music and the end-of-game song.
enum class MediaChannel { MenuMusic, EndSong };

// The most a player's picture may take: in its file, on each side, and in memory once decoded
// (four bytes a pixel, whatever the kind). Far above any portrait or photo a player would choose,
// far below what would bring the game down.
inline constexpr long long kMostPictureFileBytes = 256LL << 20;
inline constexpr int kMostPictureSide = 16384;
inline constexpr int kMostPictureMegabytes = 256;

// Why a file is not taken as a picture.
enum class PictureFault {
  None,
  NoFile,         // missing, unreadable, or no regular file
  FileTooLarge,   // more bytes than kMostPictureFileBytes
  NotAPicture,    // no GIF, JPEG or BMP by its content
  SideTooLong,    // wider or taller than kMostPictureSide
  TooMuchMemory,  // its pixels would take more than kMostPictureMegabytes
  Damaged,        // its header is cut short or wrong, or its pixels do not decode
};

// Size of a picture in pixels; zero when the file is no picture, except for a picture refused
// for its size, which keeps the size it states.
struct PictureSize {
  int width = 0;
  int height = 0;
  PictureFault fault = PictureFault::None;
  bool Valid() const { return fault == PictureFault::None && width > 0 && height > 0; }
  // Why it is no picture; None for a valid one.
  PictureFault Why() const {
    if (fault != PictureFault::None || Valid()) return fault;
    return PictureFault::NotAPicture;
  }
};

// Pixels that the platform decoded for a window to show; the rules only hold on to them for it.
class ShownPixels {
 public:
  virtual ~ShownPixels() = default;
};

// Where a picture that is looked at will be shown: its pixels are kept, decoded for that place.
enum class PictureShown {
  Nowhere,        // only whether it is a picture, and its size
  RealmlingList,  // the setup window's realmling list, as a row's small icon
};

struct PictureRequest {
  std::string path;
  PictureShown shown = PictureShown::Nowhere;
};

// What a look at a picture file found: its size (or why it is none) and, when it is to be shown
// somewhere, its pixels for that place. The pixels may be missing for a valid picture: the
// window then decodes the file itself.
struct PictureLook {
  PictureSize size;
  std::shared_ptr<const ShownPixels> pixels;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; the title "Velmora" when none is given.
  virtual MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                    MessageIcon icon, MessageButtons buttons) = 0;
  // A modal input box: the typed text, empty when cancelled.
  virtual std::string AskText(const std::string& prompt, const std::string& title) = 0;
  // The Open dialog: the chosen file's full path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(const std::string& title, const std::string& filter,
                                                const std::string& folder) = 0;
  // Opens a web address in the default browser. Callers check IsWebAddress first.
  virtual void OpenWebAddress(const std::string& link) = 0;

  // Plays a file once or in a loop; a missing or unplayable file gives silence.
  virtual void PlayMedia(MediaChannel channel, const std::string& path, bool loop) = 0;
  virtual void StopMedia(MediaChannel channel) = 0;

  // Looks at each picture file: whether it is a GIF, JPEG or BMP picture by its content whose
  // pixels decode within the bounds above, and its size. Each file is decoded once, for the place
  // it will be shown in, and a long list is shared among the cores. One answer for each request,
  // in order. Asked on the window thread.
  virtual std::vector<PictureLook> LookAtPictures(const std::vector<PictureRequest>& requests) = 0;
  // The size of one picture, or why it is none.
  PictureSize PictureFileSize(const std::string& path) {
    std::vector<PictureLook> looks = LookAtPictures({PictureRequest{path, PictureShown::Nowhere}});
    return looks.empty() ? PictureSize{} : looks.front().size;
  }
  // Copies a file, replacing the target; false on failure.
  virtual bool CopyFileOver(const std::string& from, const std::string& to) = 0;

  // Whether another copy of the program is already running.
  virtual bool AnotherCopyRunning() = 0;
  // The time of day in the system's format, for the console's start line.
  virtual std::string TimeOfDayText() = 0;
};

// The standard message box title.
inline const std::string kDefaultTitle = "Velmora";

// Opens `link` only when it is an http or https address, or a link typed without a scheme
// (opened as https); tells whether it was handed over.
inline bool OpenLinkIfWebAddress(Platform& platform, const std::string& link) {
  std::optional<std::string> address = WebAddressOf(link);
  if (!address) return false;
  platform.OpenWebAddress(*address);
  return true;
}

}  // namespace velmora
