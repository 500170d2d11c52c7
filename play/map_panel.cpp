/*
 * Builds, shows and clears the realmling information panel of the map tab. FillInfoPanel copies
 * the clicked marker's owner data into an InfoPanel, from the player's own state for Tag 0 or from
 * an opponent slot otherwise. ClickMarker shows that panel only when it was filled, and ClickMap
 * hides it and blanks part of its text. OpenRealmlingPage passes a link to the platform or falls
 * back to a warning box.
 */
#include "play/map_panel.h"

namespace velmora {

std::optional<InfoPanel> FillInfoPanel(const MapMarker& marker, const GameplayState& state,
                                       const GameWide& game) {
  InfoPanel panel;
  panel.Owner = marker.Owner;
  // For the player, esteem and both trade amounts are a fixed "-", the resource icons stay empty
  // and Allied and Trading stay false. The player name comes from the first scoreboard row and is
  // empty when the scoreboard is empty.
  if (marker.Owner == 0) {
    panel.RealmlingName = state.PlayerRealmlingName;
    panel.Website = state.PlayerWebsite;
    panel.PlayerName = state.Scoreboard.empty() ? "" : state.Scoreboard.front().PlayerName;
    panel.Region = game.PlayerInfo.Region;
    panel.Points = std::to_string(state.PlayerPoints);
    // One-letter texts go in as characters: GCC 12 at -O3 takes a one-letter literal copied
    // into a string for an overlap and warns.
    panel.Esteem = '-';
    panel.TradeBloc = game.PlayerInfo.TradeBloc;
    panel.Imports = '-';
    panel.Exports = '-';
  } else {
    const IA_Player* ia = game.IaSlot(marker.Owner);
    // A null slot means the Tag names no opponent, so the caller gets nothing and keeps whatever
    // panel it shows.
    if (ia == nullptr) return std::nullopt;
    panel.RealmlingName = ia->RealmlingName;
    panel.Website = ia->Website;
    panel.PlayerName = ia->PlayerName;
    panel.Region = ia->Region;
    panel.Points = std::to_string(ia->Points);
    panel.Esteem = std::to_string(ia->Esteem);
    // Allied only on the exact text "Allied", and Trading only when the flag is 1, so any other
    // stored value shows as neither.
    panel.Allied = ia->Alliance == "Allied";
    panel.Trading = ia->Trading == 1;
    panel.TradeBloc = ia->TradeBloc;
    panel.Imports = std::to_string(ia->ImportAmount);
    panel.Exports = std::to_string(ia->ExportAmount);
    panel.ImportResource = ia->ImportResource;
    panel.ExportResource = ia->ExportResource;
  }
  // Every filled panel has a picture: a built-in marker gives its ID and leaves the path empty,
  // while a file marker gives its path and leaves the ID 0.
  panel.HasPicture = true;
  if (marker.IsBuiltIn()) {
    panel.PictureRealmlingID = marker.RealmlingID;
  } else {
    panel.PicturePath = marker.PicturePath;
  }
  return panel;
}

void ClickMarker(MapPanelState& panel, const MapMarker& marker, const GameplayState& state,
                 const GameWide& game) {
  std::optional<InfoPanel> filled = FillInfoPanel(marker, state, game);
  if (!filled) return;
  // The whole panel is replaced, so fields that ClickMap left in the hidden panel from an earlier
  // marker never show again.
  panel.Panel = std::move(*filled);
  panel.PanelVisible = true;
}

// Owner, Website, Allied, Trading and the resource icons are left untouched as well; the next
// ClickMarker overwrites them all.
void ClickMap(MapPanelState& panel) {
  panel.PanelVisible = false;
  InfoPanel& shown = panel.Panel;
  shown.RealmlingName.clear();
  shown.PlayerName.clear();
  shown.Region.clear();
  shown.Points.clear();
  shown.Esteem.clear();
  shown.HasPicture = false;
  shown.PictureRealmlingID = 0;
  shown.PicturePath.clear();
}

// Returns once the link has been opened. Any other link gets a warning box titled with the caption
// followed by " Facebook page".
void OpenRealmlingPage(Platform& platform, const std::string& caption, const std::string& link) {
  // Only a web address is handed to the browser: a realmling file could name anything else.
  if (OpenLinkIfWebAddress(platform, link)) return;
  platform.ShowMessage("This realmling has no official Facebook page.", caption + " Facebook page",
                       MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace velmora
