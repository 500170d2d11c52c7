#pragma once
// The parts of the game window: the resource panel and the Construction and Production tabs.
// Each keeps the values it last showed and touches a control only when its value changed, so
// that the window's fast timers cost next to nothing while nothing happens.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <string>

#include "play/display.h"
#include "play/gameplay_model.h"

class QProgressBar;
class QPushButton;

namespace velmora {

class ClickableLabel;

QColor ToQColor(const DisplayColour& colour, const QColor& system);
// Text colour and weight of a label; nothing happens when the look is the one shown.
void ApplyLook(QWidget* widget, const TextLook& look);

// A text a control shows, remembered so that an unchanged value is not set again.
class ShownText {
 public:
  // True when `text` differs from what was shown; it is then remembered.
  bool Take(const std::string& text) {
    if (valid_ && text == shown_) return false;
    shown_ = text;
    valid_ = true;
    return true;
  }
  bool Take(std::string_view text) {
    if (valid_ && text == shown_) return false;
    shown_.assign(text);
    valid_ = true;
    return true;
  }

 private:
  std::string shown_;
  bool valid_ = false;
};

void SetBoxText(QLineEdit* box, ShownText& shown, const std::string& text);
void SetLabelText(QLabel* label, ShownText& shown, std::string_view text);

class ResourcePanel : public QWidget {
  Q_OBJECT
 public:
  ResourcePanel(GameplayModel& model, QWidget* parent);
  void RefreshResources();  // the ten boxes
  void RefreshMarks();      // the attribute captions
  void RefreshPoints();     // Totalpoints_lbl and ProgressBar1
  void RefreshEndTurn();    // the End Turn caption
  void RefreshIdentity();   // portrait and realmling name
  void RefreshAll();

 signals:
  void turnEnded();  // End Turn has run: everything may have changed
  void gameOver();   // End Turn ended the game: the window is to close, nothing more to draw

 private:
  GameplayModel& model_;
  ClickableLabel* portrait_ = nullptr;
  ClickableLabel* name_ = nullptr;
  std::array<QLabel*, kResourceCount> captions_{};
  std::array<QLineEdit*, kResourceCount> boxes_{};
  QLabel* points_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* endTurn_ = nullptr;

  std::array<double, kResourceCount> shownValues_{};
  bool valuesShown_ = false;
  std::array<TextLook, kResourceCount> shownLooks_{};
  int32_t shownPoints_ = -1;
  ShownText shownEndTurn_;
  ShownText shownName_;
  ShownText shownPortrait_;
};

class ConstructionTab : public QWidget {
  Q_OBJECT
 public:
  ConstructionTab(GameplayModel& model, QWidget* parent);
  void RefreshTick();  // counts and the twelve buttons
  void RefreshAll();

 signals:
  void changed();  // a building was built or sold

 private:
  QWidget* MakeCard(int kind);

  GameplayModel& model_;
  std::array<QLineEdit*, kBuildingCount> counts_{};
  std::array<QPushButton*, kBuildingCount> build_{};
  std::array<QPushButton*, kBuildingCount> sell_{};
  std::array<BuildingCount, kBuildingCount> shownCounts_{};
  bool countsShown_ = false;
  ConstructionButtons shownButtons_;
};

class ProductionTab : public QWidget {
  Q_OBJECT
 public:
  ProductionTab(GameplayModel& model, QWidget* parent);
  void RefreshTick();

 private:
  QWidget* MakeRow(int row);

  GameplayModel& model_;
  std::array<QLineEdit*, kProductionBoxCount> boxes_{};
  std::array<ShownText, kProductionBoxCount> shownBoxes_{};
  std::array<QLabel*, kProductionRowCount> rowCaptions_{};
  std::array<ShownText, kProductionRowCount> shownRowCaptions_{};
  std::array<QLabel*, kProductionRowCount> explanations_{};
  std::array<Explanation, kProductionRowCount> shownExplanations_{};
  std::array<QLabel*, 3> statuses_{};
  std::array<ShownText, 3> shownStatuses_{};
  std::array<TextLook, 3> shownStatusLooks_{};
};

}  // namespace velmora
