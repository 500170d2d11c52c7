#pragma once
// Writes a realmling of the creator: the key file N.dat with its 25 keys, then its two pictures
// N_transparent.gif and N_white.jpg, all in the realmlings folder. The setup window's catalogue
// reads them back the next time it loads.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/data_folder.h"
#include "common/platform.h"

namespace velmora {

// What the realmling tool hands over: texts as the player typed them, positions as numbers.
struct RealmlingRecord {
  std::string name;
  int mapId = 0;        // position in the region list, MapIndex 0 to 5
  std::string mapText;  // the region's name
  std::array<std::string, kResourceCount> resources;  // ResourceIndex order
  std::string farms;
  std::string hospitals;
  int stateResidence = 1;  // 0 no, 1 yes
  std::string locationX;
  std::string locationY;
  int military = 0;  // number of squads
  int politicalSystemId = 0;
  int religionId = 0;
  int economicBlockId = 0;
  std::string facebookPage;     // stored as typed ("None" when there is none)
  std::string transparentFile;  // full path of the chosen picture, empty when none was chosen
  std::string whiteFile;
};

// The key names in the order they are written.
inline constexpr std::array<std::string_view, 25> kRealmlingKeys = {
    "Name",          "Map_ID",
    "Map_Text",      "Money",
    "Materials",     "Food",
    "Population",    "Technology",
    "Industry",      "Culture",
    "Health",        "Ecology",
    "Happiness",     "Farms",
    "Hospitals",     "State_Residence",
    "Location_X",    "Location_Y",
    "Military",      "Political_System_ID",
    "Religion_ID",   "Economic_Block_ID",
    "Facebook_Page", "Image_Transparent",
    "Image_White"};

// The three file names of a realmling named `name`.
std::string RealmlingKeyFileName(const std::string& name);
std::string RealmlingTransparentName(const std::string& name);
std::string RealmlingWhiteName(const std::string& name);

// The 25 keys with their values, in writing order.
std::vector<std::pair<std::string, std::string>> RealmlingKeyValues(const RealmlingRecord& record);

// Why `name` cannot stand as a realmling's name, or empty text when it can. The name is the stem
// of three file names, and it must read back from the key file exactly as written, or the
// catalogue would look for pictures that are not there.
std::string RealmlingNameProblem(const std::string& name);

struct RealmlingWriteResult {
  bool written = false;
  bool keysWritten = false;  // the key file was written even though a picture failed
  std::string failure;       // what went wrong, for the critical message box
};

// Writes the key file with its 25 keys in one write, then copies the two pictures. A name that
// cannot name the files, or a key file that cannot be written, writes nothing more. A failed
// copy stops there; the keys written stay.
RealmlingWriteResult WriteRealmling(const RealmlingRecord& record, const DataFolder& folder,
                                    Platform& platform);

}  // namespace velmora
