#pragma once
// The game's own drawing is held to Qt's under two of Qt's styles: a test suite built on this
// fixture runs once under each, and gives the application its style back after each test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

namespace velmora::testing {

inline constexpr const char* kTwoStyles[] = {"Fusion", "Windows"};

class UnderEachStyle : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    before_ = QApplication::style()->name();
    ASSERT_NE(QApplication::setStyle(QString::fromLatin1(GetParam())), nullptr) << GetParam();
  }
  void TearDown() override { QApplication::setStyle(before_); }

 private:
  QString before_;
};

}  // namespace velmora::testing
