#pragma once
// A scripted platform: records what the game showed and answers its questions from queues.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/platform.h"

namespace velmora::testing {

struct ShownMessage {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

struct MediaCall {
  MediaChannel channel;
  std::string path;  // empty for a stop
  bool loop = false;
};

// The pixels the fake "decodes" for a place: the file they came from.
struct FakePixels : ShownPixels {
  explicit FakePixels(std::string from) : file(std::move(from)) {}
  std::string file;
};

class FakePlatform : public Platform {
 public:
  MessageAnswer ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons) override {
    messages.push_back({text, title, icon, buttons});
    if (onMessage) onMessage(messages.back());
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers.empty()) return MessageAnswer::No;
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::string AskText(const std::string& prompt, const std::string& title) override {
    prompts.push_back({prompt, title, MessageIcon::None, MessageButtons::Ok});
    if (typed.empty()) return "";
    std::string text = typed.front();
    typed.pop_front();
    return text;
  }
  std::optional<std::string> ChooseFile(const std::string&, const std::string&,
                                        const std::string&) override {
    if (chosenFiles.empty()) return std::nullopt;
    auto file = chosenFiles.front();
    chosenFiles.pop_front();
    return file;
  }
  void OpenWebAddress(const std::string& link) override { openedLinks.push_back(link); }
  void PlayMedia(MediaChannel channel, const std::string& path, bool loop) override {
    media.push_back({channel, path, loop});
  }
  void StopMedia(MediaChannel channel) override { media.push_back({channel, "", false}); }
  // Sizes from the pictures' own headers; a picture for the realmling list gets FakePixels.
  std::vector<PictureLook> LookAtPictures(const std::vector<PictureRequest>& requests) override;
  bool CopyFileOver(const std::string& from, const std::string& to) override;
  bool AnotherCopyRunning() override { return anotherCopy; }
  std::string TimeOfDayText() override { return timeOfDay; }

  // Every picture looked at, in order.
  std::vector<PictureRequest> lookedAt;

  // Called as each message is shown, while it would stand over the windows.
  std::function<void(const ShownMessage&)> onMessage;

  // Scripted answers.
  std::deque<MessageAnswer> answers;
  std::deque<std::string> typed;
  std::deque<std::optional<std::string>> chosenFiles;
  bool anotherCopy = false;
  std::string timeOfDay = "10:15:00";

  // What the game did.
  std::vector<ShownMessage> messages;
  std::vector<ShownMessage> prompts;
  std::vector<std::string> openedLinks;
  std::vector<MediaCall> media;
};

}  // namespace velmora::testing
