#pragma once
// How the rules name the pictures carried in the program: resource paths, which the views load
// like any file path. A realmling read from a file names its own picture files instead.
#include <cstdio>
#include <string>

namespace velmora {

inline std::string RealmlingPictureRef(const char* kind, int id) {
  char text[48];
  std::snprintf(text, sizeof text, ":/realmlings/%s/%03d.png", kind, id);
  return text;
}
// The portrait on white (84 by 84) and the marker on transparent (33 by 33) of a built-in
// realmling.
inline std::string PortraitRef(int id) { return RealmlingPictureRef("white", id); }
inline std::string MarkerRef(int id) { return RealmlingPictureRef("marker", id); }

}  // namespace velmora
