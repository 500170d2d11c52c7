#pragma once
// The "Game Map" tab of the game window: the chosen map with a marker for every realmling in
// play, its title, and the information panel a marker click opens.
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "common/game_wide.h"
#include "common/platform.h"
#include "play/gameplay_state.h"
#include "play/map_panel.h"
#include "play/map_positions.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace velmora {

class ClickableLabel;

class MapTab : public QWidget {
  Q_OBJECT
 public:
  // The built-in markers' positions come from the program's markers table; without it every
  // built-in marker stands in the map's corner.
  MapTab(GameplayState& state, GameWide& game, Platform& platform, QWidget* parent = nullptr);

  void SetMarkerPositions(const MarkerPositions& positions);
  // Redraws the map and its markers when the map or the markers changed, and the panel when a
  // click changed it.
  void Refresh();

  const MapPanelState& Panel() const { return panel_; }
  // What the clicks do, for the window's other controls and for tests.
  void ClickMarkerOf(const MapMarker& marker);
  void ClickMapBackground();
  void ClickRealmlingName();

  // The positions of the program's markers table, read once.
  static const MarkerPositions& BuiltInPositions();

 private:
  void Build();
  void BuildPanel();
  void ShowMap(std::optional<int> map);
  void PlaceMarkers();
  void DrawPanel();
  bool MarkersChanged() const;

  GameplayState& state_;
  GameWide& game_;
  Platform& platform_;
  MarkerPositions positions_;
  MapPanelState panel_;

  std::array<QWidget*, 7> regions_{};
  std::array<ClickableLabel*, 7> backgrounds_{};
  std::array<bool, 7> backgroundLoaded_{};
  std::vector<ClickableLabel*> markers_;
  QFrame* titleFrame_ = nullptr;
  QLabel* title_ = nullptr;
  QFrame* infoFrame_ = nullptr;
  ClickableLabel* name_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* region_ = nullptr;
  QLineEdit* player_ = nullptr;
  QLineEdit* points_ = nullptr;
  QLineEdit* esteem_ = nullptr;
  QLabel* allied_ = nullptr;
  QLabel* trading_ = nullptr;
  QLabel* tradeBloc_ = nullptr;
  std::array<QLineEdit*, 2> commerce_{};
  std::array<QLabel*, 2> commerceIcons_{};

  bool mapDrawn_ = false;
  std::optional<int> drawnMap_;
  std::vector<MapMarker> drawnMarkers_;
  bool markersDrawn_ = false;
  MapPanelState drawnPanel_;
  bool panelDrawn_ = false;
};

}  // namespace velmora
