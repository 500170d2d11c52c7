#pragma once
// What the game asks of the operating system and the window toolkit: message and input boxes,
// the Open dialog, the browser, the media player, pictures, files and the clock. Toolkit-free
// (header only), so that models and rules can use it; QtPlatform implements it, tests pass a
// scripted fake.
#include <optional>
#include <string>

#include "common/links.h"

namespace velmora {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Two media players: the menu music and the end-of-game song.
enum class MediaChannel { MenuMusic, EndSong };

// Size of a picture in pixels; zero when the file is no picture.
struct PictureSize {
  int width = 0;
  int height = 0;
  bool Valid() const { return width > 0 && height > 0; }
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

  // The size of a GIF, JPEG or BMP picture, told apart by content; invalid otherwise.
  virtual PictureSize PictureFileSize(const std::string& path) = 0;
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
