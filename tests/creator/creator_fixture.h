#pragma once
// A creator model over a fresh program folder, with pictures to choose from outside it.
#include <string>
#include <utility>
#include <vector>

#include "common/data_folder.h"
#include "creator/creator_model.h"
#include "support/fake_platform.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"

namespace velmora::testing {

// Writes down what each Open dialog was asked for.
class DialogPlatform : public FakePlatform {
 public:
  struct Dialog {
    std::string title;
    std::string filter;
    std::string folder;
  };
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& filter,
                                        const std::string& folder) override {
    dialogs.push_back({title, filter, folder});
    return FakePlatform::ChooseFile(title, filter, folder);
  }
  std::vector<Dialog> dialogs;
};

struct CreatorFixture {
  CreatorFixture() {
    data.CreateDataFolders();
    pictures.Write("marker.gif", TinyGif(33, 33));
    pictures.Write("portrait.jpg", TinyJpeg());
    pictures.Write("portrait.bmp", TinyBmp(4, 3));
    pictures.Write("notes.txt", "not a picture");
    model.Load();
  }
  std::string Picture(const std::string& name) const { return pictures.File(name); }
  // Chooses both pictures through their dialogs.
  void ChooseBoth(const std::string& marker = "marker.gif",
                  const std::string& portrait = "portrait.jpg") {
    platform.chosenFiles.push_back(Picture(marker));
    model.ClickTransparentImage();
    platform.chosenFiles.push_back(Picture(portrait));
    model.ClickWhiteImage();
  }
  // The key lines of a realmling's key file, in file order.
  std::vector<std::pair<std::string, std::string>> KeyLines(const std::string& name) const {
    std::vector<std::pair<std::string, std::string>> lines;
    std::string content = folder.Read("realmlings/" + name + ".dat");
    std::size_t start = 0;
    while (start < content.size()) {
      std::size_t end = content.find('\n', start);
      if (end == std::string::npos) end = content.size();
      std::string line = content.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::size_t equals = line.find('=');
      if (equals != std::string::npos)
        lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
      start = end + 1;
    }
    return lines;
  }

  TempFolder folder;    // the program folder
  TempFolder pictures;  // where the player keeps pictures
  DataFolder data{folder.Path()};
  DialogPlatform platform;
  CreatorModel model{data, platform};
};

}  // namespace velmora::testing
