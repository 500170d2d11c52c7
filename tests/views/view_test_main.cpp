// Runs the view tests inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/widgets.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program does: a focused button answers Enter in every window.
  velmora::AnswerEnterOnFocusedButtons();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
