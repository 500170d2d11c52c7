#pragma once
// The "Units and Army" tab of the game window: the four kinds of unit with their costs and
// stats, the list of the player's units, and the ceasefire panel.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "play/army.h"
#include "play/gameplay_state.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace velmora {

class UnitsTab : public QWidget {
  Q_OBJECT
 public:
  explicit UnitsTab(GameplayState& state, QWidget* parent = nullptr);

  // The opponents' realmlings, as the game start lists them.
  void SetOpponentRealmlings(const std::vector<std::string>& names);
  // Redraws the new unit rows, the count and the ceasefire panel when they changed.
  void Refresh();
  // Enables or disables the Recruit buttons whose state differs from what is shown.
  void ShowRecruitButtons(const RecruitButtons& enabled);

 signals:
  // Recruit_btn(kind) was clicked.
  void recruitClicked(int kind);

 private:
  void Build();
  void BuildCard(int kind, QRect place);
  void RefreshUnits();
  void RefreshDisplay();

  GameplayState& state_;
  std::array<QPushButton*, kUnitKindCount> recruit_{};
  QTreeWidget* units_ = nullptr;
  QLabel* count_ = nullptr;
  QLineEdit* ceasefire_ = nullptr;        // shown: "n turns remaining"
  QLineEdit* ceasefireNumber_ = nullptr;  // hidden: the number it was drawn from
  QLabel* attack_ = nullptr;
  QFrame* attackFrame_ = nullptr;
  QComboBox* targets_ = nullptr;
  std::size_t drawnRows_ = 0;
  std::size_t drawnCount_ = static_cast<std::size_t>(-1);
  int32_t drawnCeasefire_ = 0;
  bool displayDrawn_ = false;
  RecruitButtons shownRecruit_ = kRecruitButtonsAtStart;
};

}  // namespace velmora
