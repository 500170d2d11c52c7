#pragma once
// The "Improvements" tab of the game window: nine cards of one-off trades, each with its name,
// picture, "Develop" button, what it requires and what it gives.
#include <QWidget>
#include <array>

#include "play/gameplay_state.h"
#include "play/improvement_tables.h"
#include "play/improvements.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class ImprovementsTab : public QWidget {
  Q_OBJECT
 public:
  explicit ImprovementsTab(GameplayState& state, QWidget* parent = nullptr);

  // The pictures of improvements 7 to 9, chosen by the game start from region and religion.
  void SetImprovementPictures(const RegionalImprovementPictures& pictures);
  // Redraws the cards whose improvement changed since the last call.
  void Refresh();
  // Enables or disables the Develop buttons whose state differs from what is shown.
  void ShowDevelopButtons(const DevelopButtons& enabled);

 signals:
  // Develop<number>_btn was clicked.
  void developClicked(int number);

 private:
  struct Line {
    QLabel* icon = nullptr;
    QLineEdit* box = nullptr;
  };
  struct Card {
    QLabel* name = nullptr;
    QLabel* picture = nullptr;
    QPushButton* develop = nullptr;
    Line first;   // Cost1, or "State Resid." on improvement 6
    Line second;  // Cost2 or the Technology needed; Cost1 on improvement 6
    Line benefit;
    Improvement drawn;
    bool isDrawn = false;
  };

  void Build();
  void BuildCard(int number, QRect place);
  void DrawCard(int number);
  void ShowPicture(int number, const QString& path);

  GameplayState& state_;
  std::array<Card, kImprovementCount> cards_{};
  RegionalImprovementPictures pictures_;
  DevelopButtons shownDevelop_ = kDevelopButtonsAtStart;
};

}  // namespace velmora
