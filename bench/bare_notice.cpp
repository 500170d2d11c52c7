// The yardstick for the game's first window: a bare Qt program that shows the same edition
// notice in a plain information box, as Qt does it out of the box, and ends when it is closed.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <string>

#include "frontend/menu_model.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::string title(velmora::kEditionNoticeTitle);
  QMessageBox box(QMessageBox::Information, QString::fromStdString(title),
                  QString::fromStdString(velmora::EditionNoticeText()), QMessageBox::Ok);
  box.exec();
  return 0;
}
