#pragma once
// Program folders holding N valid realmling files, each with its two small pictures and a region
// of its own in turn: made once for each N and kept for the whole run.
#include <map>
#include <memory>
#include <string>

#include "common/codes.h"
#include "support/realmling_files.h"
#include "support/temp_folder.h"

namespace velmora {

inline const testing::TempFolder& FolderWithRealmlings(int files) {
  static std::map<int, std::unique_ptr<testing::TempFolder>> folders;
  auto& folder = folders[files];
  if (!folder) {
    folder = std::make_unique<testing::TempFolder>();
    for (int i = 0; i < files; ++i) {
      const std::string name = "Realm" + std::to_string(10000 + i);
      const std::string region(kMapNames[static_cast<std::size_t>(i % kWorld)]);
      testing::WriteRealmlingFile(*folder, name, testing::RealmlingKeys(name, region));
    }
  }
  return *folder;
}

}  // namespace velmora
