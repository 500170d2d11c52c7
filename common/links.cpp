#include "common/links.h"

#include <cctype>
#include <string>

namespace velmora {

bool IsWebAddress(std::string_view link) {
  std::string lower;
  for (char c : link.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest;
  if (lower.rfind("https://", 0) == 0) {
    rest = link.substr(8);
  } else if (lower.rfind("http://", 0) == 0) {
    rest = link.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (char c : link) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  return true;
}

}  // namespace velmora
