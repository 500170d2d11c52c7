#pragma once
// The result screen Game_Over: borderless, modal, left only through "Back to menu".
#include <QDialog>

#include "play/game_over_model.h"
#include "ui/pictures.h"

class QLabel;
class QTreeWidget;

namespace velmora {

class GameOverWindow : public QDialog {
  Q_OBJECT
 public:
  // The model is loaded and given its result before the screen is made.
  explicit GameOverWindow(GameOverModel& model, QWidget* parent = nullptr);
  void Refresh();

 protected:
  void reject() override {}  // no Escape: the game always ends through the button
  void closeEvent(QCloseEvent* event) override;

 private:
  GameOverModel& model_;
  QLabel* picture_;
  QLabel* result_;
  QTreeWidget* positions_;
};

// The result picture: picture 1 a victory, 2 a defeat; a drawn stand-in when the program
// carries no such picture, nothing for 0.
pictures::Picture ResultPicture(int picture);

}  // namespace velmora
