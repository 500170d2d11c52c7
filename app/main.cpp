#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "ui/music_player.h"
#include "ui/widgets.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  // The menu stays loaded while hidden; the program ends only through its quit commands.
  QApplication::setQuitOnLastWindowClosed(false);
  velmora::AnswerEnterOnFocusedButtons();
  velmora::LearnWindowFrames();

  int status = 0;
  {
    velmora::Application velmora(QCoreApplication::applicationDirPath());
    if (!velmora.Start()) return 0;
    status = QApplication::exec();
  }
  // Music held in a sound device that never answers would hold the end of the program too: the
  // sound library's own clean-up waits on it. Everything of the game is on disk by now, so the
  // program ends without that clean-up.
  if (!velmora::MusicEnded()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
