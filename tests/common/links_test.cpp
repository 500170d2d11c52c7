/*
 * Checks that WebAddressOf accepts only http or https web addresses, adding https to a host typed
 * without a scheme, and refuses other schemes, local paths, blank text, spaces and addresses with
 * no host. It also checks that OpenLinkIfWebAddress hands the platform only what WebAddressOf
 * accepts, in its completed form. The fake platform records each link it is asked to open.
 */
#include "common/links.h"

#include <gtest/gtest.h>

#include "common/platform.h"
#include "support/fake_platform.h"

namespace velmora {
namespace {

TEST(WebAddressOf, LinksTypedWithoutASchemeOpenAsHttps) {
  struct Case {
    const char* typed;
    const char* opened;  // null: refused
  } cases[] = {
      {"www.example.org/atlantis", "https://www.example.org/atlantis"},
      {"facebook.com/Atlantis?ref=1", "https://facebook.com/Atlantis?ref=1"},
      {"example.org:8080/x", "https://example.org:8080/x"},
      {"https://example.org/a", "https://example.org/a"},
      {"HTTP://example.org", "HTTP://example.org"},
      {"None", nullptr},
      {"", nullptr},
      {"atlantis", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:a@b.org", nullptr},
      {"ftp://example.org", nullptr},
      {"smb://host.example.org/share", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"./run.sh", nullptr},
      {"www.example.org/a b", nullptr},
      {"https://", nullptr},
      {"https:///x", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> address = WebAddressOf(c.typed);
    if (c.opened == nullptr) {
      EXPECT_FALSE(address.has_value()) << c.typed;
    } else {
      // value_or puts "<refused>" in the failure message when an address that should open is
      // refused, instead of throwing from value().
      EXPECT_EQ(address.value_or("<refused>"), c.opened) << c.typed;
    }
  }
}

TEST(WebAddressOf, TheBrowserOnlyEverGetsHttpOrHttps) {
  testing::FakePlatform platform;
  EXPECT_TRUE(OpenLinkIfWebAddress(platform, "www.example.org/atlantis"));
  EXPECT_FALSE(OpenLinkIfWebAddress(platform, "file:///etc/passwd"));
  EXPECT_FALSE(OpenLinkIfWebAddress(platform, "None"));
  // Only the first of the three calls reaches the platform, because the file scheme and "None" are
  // refused before anything is opened.
  ASSERT_EQ(platform.openedLinks.size(), 1u);
  EXPECT_EQ(platform.openedLinks[0], "https://www.example.org/atlantis");
  EXPECT_TRUE(IsWebAddress(platform.openedLinks[0]));
}

}  // namespace
}  // namespace velmora
