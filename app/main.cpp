#include <QApplication>

#include "app/application.h"
#include "ui/widgets.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  // The menu stays loaded while hidden; the program ends only through its quit commands.
  QApplication::setQuitOnLastWindowClosed(false);
  velmora::AnswerEnterOnFocusedButtons();
  velmora::LearnWindowFrames();

  velmora::Application velmora(QCoreApplication::applicationDirPath());
  if (!velmora.Start()) return 0;
  return QApplication::exec();
}
