#pragma once
// The "Political System" tab of the game window: the six systems as cards with their costs and
// per-turn bonuses, the current one marked.
#include <QWidget>
#include <array>
#include <optional>

#include "play/gameplay_state.h"
#include "play/political_systems.h"

class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class PoliticalTab : public QWidget {
  Q_OBJECT
 public:
  explicit PoliticalTab(GameplayState& state, QWidget* parent = nullptr);

  // Redraws the marks when the current system changed since the last call; the Impose buttons'
  // availability belongs to the political rules and is left as they set it.
  void Refresh();
  // Enables or disables the Impose buttons whose state differs from what is shown.
  void ShowImposeButtons(const ImposeButtons& enabled);

 signals:
  // Impose_btn(system) was clicked.
  void imposeClicked(int system);

 public:
  QPushButton* ImposeButton(int system) const { return impose_[static_cast<std::size_t>(system)]; }

 private:
  void Build();
  void BuildCard(int system, QRect place);

  GameplayState& state_;
  std::array<QLabel*, kPoliticalSystemCount> names_{};
  std::array<QFrame*, kPoliticalSystemCount> frames_{};
  std::array<QPushButton*, kPoliticalSystemCount> impose_{};
  bool drawn_ = false;
  std::optional<int> drawnSystem_;
};

}  // namespace velmora
