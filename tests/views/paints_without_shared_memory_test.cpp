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
  qunsetenv(kVariable);
  PaintsWithoutSharedMemory paints;
  EXPECT_EQ(qgetenv(kVariable), "1");
  paints.Done();
  EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
}

TEST_F(PaintsWithoutSharedMemoryTest, APlayersOwnSettingStandsAndStays) {
  for (const char* players : {"0", "1", ""}) {
    qputenv(kVariable, players);
    PaintsWithoutSharedMemory paints;
    EXPECT_EQ(qgetenv(kVariable), players);
    paints.Done();
    EXPECT_TRUE(qEnvironmentVariableIsSet(kVariable)) << players;
    EXPECT_EQ(qgetenv(kVariable), players);
  }
}

}  // namespace
}  // namespace velmora
