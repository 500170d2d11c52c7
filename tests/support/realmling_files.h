#pragma once
// Small realmling files for tests and benchmarks: valid GIF, JPEG and BMP bytes and key files
// written as the realmling tool writes them.
#include <map>
#include <string>

#include "support/temp_folder.h"

namespace velmora::testing {

// A GIF of the given logical size (one colour).
std::string TinyGif(int width = 2, int height = 2);
// A 2 by 2 baseline JPEG.
std::string TinyJpeg();
// A 24-bit BMP of the given size.
std::string TinyBmp(int width, int height);

// The keys of a valid realmling named `name` in `region`, every attribute 50.
std::map<std::string, std::string> RealmlingKeys(const std::string& name,
                                                 const std::string& region = "Europe");

// Writes realmlings/<fileStem>.dat with `keys` (in key order) and, when `withPictures`, the two
// pictures named by Image_White (JPEG) and Image_Transparent (GIF).
void WriteRealmlingFile(const TempFolder& folder, const std::string& fileStem,
                        const std::map<std::string, std::string>& keys, bool withPictures = true);

}  // namespace velmora::testing
