#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "ui/widgets.h"

namespace velmora {
namespace {

constexpr const char* kVariable = "QT_XCB_NO_MITSHM";

// Leaves the variable as the test found it.
class PaintsWithoutSharedMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsSet(kVariable)) before_ = qgetenv(kVariable);
  }
  void TearDown() override {
    if (before_) {
      qputenv(kVariable, *before_);
    } else {
      qunsetenv(kVariable);
    }
  }

 private:
  std::optional<QByteArray> before_;
};

TEST_F(PaintsWithoutSharedMemoryTest, SetWhileTheApplicationConnectsThenGoneForProgramsItStarts) {
  // Unset, or left by whoever started the game: the same while connecting and after.
  for (const std::optional<QByteArray>& found :
       {std::optional<QByteArray>(), std::optional<QByteArray>("0"),
        std::optional<QByteArray>("")}) {
    if (found) {
      qputenv(kVariable, *found);
    } else {
      qunsetenv(kVariable);
    }
    std::optional<QByteArray> whileConnecting;
    ConnectWithoutSharedMemory([&] { whileConnecting = qgetenv(kVariable); });
    EXPECT_EQ(whileConnecting, QByteArray("1"));
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
  }
}

}  // namespace
}  // namespace velmora
