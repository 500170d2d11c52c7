#pragma once
// The battle window Battle_Simulator: shown modally by End Turn for each invasion that falls
// due. It can neither be closed, sized nor moved from outside: "Return to game" after the roll
// is the only way back.
#include <QDialog>
#include <array>

#include "play/battle_model.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velmora {

class BattleWindow : public QDialog {
  Q_OBJECT
 public:
  // Runs the window's Load on `model`: the sides are drawn and the invasion flag is cleared.
  explicit BattleWindow(BattleModel& model, QWidget* parent = nullptr);
  ~BattleWindow() override { model_.closeWindow = nullptr; }
  BattleModel& Model() { return model_; }
  void Refresh();

 protected:
  void reject() override {}  // no Escape: the battle is left through its button

 private:
  struct SideControls {
    QLabel* name = nullptr;
    QLabel* flag = nullptr;
    QLabel* heading = nullptr;  // Label5(0) or Label5(3)
    std::array<QLineEdit*, kBattleUnitKinds> amount{};
    QLineEdit* attackTotal = nullptr;
    QLineEdit* defenseTotal = nullptr;
  };
  void BuildSide(SideControls& side, const QString& prefix, int left);
  void BuildMiddleColumn(SideControls& side, const QString& prefix, const QString& design,
                         int left);
  void RefreshSide(SideControls& side, const BattleSide& shown);

  BattleModel& model_;
  SideControls player_;
  SideControls enemy_;
  QPushButton* dice_ = nullptr;
  QPushButton* return_ = nullptr;
  QProgressBar* chanceBar_ = nullptr;
  QLabel* victory_ = nullptr;
};

}  // namespace velmora
