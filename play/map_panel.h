#pragma once
// The realmling information panel of the Game Map tab: what a marker click shows, what a click
// on the map clears, and the realmling's social page.
#include <optional>
#include <string>

#include "common/game_wide.h"
#include "common/platform.h"
#include "play/gameplay_state.h"

namespace velmora {

struct InfoPanel {
  int Owner = 0;                      // the clicked marker's Tag
  std::string RealmlingName;          // IA_RealmlingName_lbl
  std::string Website;                // its Tag: a link, "None" or empty
  std::string PlayerName;             // IA_PlayerName_txt
  std::string Region;                 // IA_Region_lbl
  std::string Points;                 // IA_Points_txt
  std::string Esteem;                 // IA_Esteem_txt
  bool Allied = false;                // Image7(42)
  bool Trading = false;               // Image7(43)
  std::string TradeBloc;              // TradeBloc_lbl
  std::string Imports;                // Commerce_txt(0)
  std::string Exports;                // Commerce_txt(1)
  std::optional<int> ImportResource;  // the icon Image7(39); none for the player
  std::optional<int> ExportResource;  // the icon Image7(40)
  // IA_img: the built-in marker picture of PictureRealmlingID, or a file marker's own picture.
  int PictureRealmlingID = 0;
  std::string PicturePath;
  bool HasPicture = false;
  bool operator==(const InfoPanel&) const = default;
};

// The panel for a marker; nothing when its Tag names neither the player (0) nor a slot 1 to 7.
std::optional<InfoPanel> FillInfoPanel(const MapMarker& marker, const GameplayState& state,
                                       const GameWide& game);

// The panel over the map and the title frame beside it share one place: one is shown.
struct MapPanelState {
  bool PanelVisible = false;  // Realmling_Info_frm(0); Realmling_Info_frm(1) otherwise
  InfoPanel Panel;
};

// A marker click: fills and shows the panel. A marker whose Tag names nobody changes nothing.
void ClickMarker(MapPanelState& panel, const MapMarker& marker, const GameplayState& state,
                 const GameWide& game);
// A click on the map itself: hides the panel and clears its name, player, region, points,
// esteem and picture; the trade bloc and the trade amounts stay in the hidden panel.
void ClickMap(MapPanelState& panel);

// A click on a realmling's name: opens its page when it is a web address, else says it has
// none, titled with the name.
void OpenRealmlingPage(Platform& platform, const std::string& caption, const std::string& link);

}  // namespace velmora
