#include "common/links.h"

#include <cctype>
#include <string>

namespace velmora {

namespace {

std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsSchemeCharacter(char c, bool first) {
  unsigned char u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return true;
  return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

// The scheme of `link` ("https" of "https://x"), empty when it has none. "example.org:8080/x"
// is a host with a port, not a scheme.
std::string_view SchemeOf(std::string_view link) {
  std::size_t colon = link.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeCharacter(link[i], i == 0)) return {};
  }
  std::size_t digits = colon + 1;
  while (digits < link.size() && std::isdigit(static_cast<unsigned char>(link[digits]))) ++digits;
  bool port = digits > colon + 1 && (digits == link.size() || link[digits] == '/' ||
                                     link[digits] == '?' || link[digits] == '#');
  return port ? std::string_view() : link.substr(0, colon);
}

}  // namespace

std::optional<std::string> WebAddressOf(std::string_view link) {
  for (char c : link) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return std::nullopt;
  }
  std::string address;
  std::string_view scheme = SchemeOf(link);
  if (scheme.empty()) {
    // Typed without a scheme ("www.example.org/atlantis"): the host must look like one, with a
    // dot in it, so that "None" and other words stay no link.
    std::size_t hostEnd = link.find_first_of("/?#:");
    std::string_view host = link.substr(0, hostEnd);
    if (host.empty() || host.find('.') == std::string_view::npos || host.front() == '.' ||
        host.back() == '.') {
      return std::nullopt;
    }
    address = "https://" + std::string(link);
  } else {
    std::string lower = Lower(scheme);
    if (lower != "http" && lower != "https") return std::nullopt;
    address = std::string(link);
  }
  std::size_t restAt = address.find("://");
  if (restAt == std::string::npos) return std::nullopt;
  std::string_view rest = std::string_view(address).substr(restAt + 3);
  if (rest.empty() || rest.front() == '/') return std::nullopt;
  return address;
}

bool IsWebAddress(std::string_view link) {
  std::string lower = Lower(link.substr(0, 8));
  bool schemed = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
  return schemed && WebAddressOf(link).has_value();
}

}  // namespace velmora
