/*
 * Checks the info panel shown for a clicked map marker and the link opened from it. FillInfoPanel
 * looks up the marker's owner, 0 for the player and otherwise a slot of game.IA, and turns that
 * record into strings and flags. ClickMarker stores the panel in a MapPanelState and shows it, and
 * ClickMap hides and clears it. OpenRealmlingPage passes only web addresses to the platform and
 * otherwise posts a warning message. A marker is written as owner, realmling id, region, picture
 * path, left and top; a built-in marker has region -1 and an empty path.
 */
#include "play/map_panel.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace velmora {
namespace {

using testing::FakePlatform;

class MapPanelTest : public ::testing::Test {
 protected:
  MapPanelTest() {
    state.PlayerRealmlingName = "Valdoria";
    state.PlayerWebsite = "https://example.org/valdoria";
    state.PlayerPoints = 345;
    // The person's name Ann appears only in this scoreboard row, so the player's panel has to read
    // it from here.
    state.Scoreboard.push_back({"Valdoria", "Ann", "345", "-", "Playing"});
    game.PlayerInfo.Region = "Europe";
    game.PlayerInfo.TradeBloc = "European Union";
    // Slot 2 answers markers whose owner is 2. Its Website "None" is one of the links
    // OpenRealmlingPage refuses.
    IA_Player& ally = game.IA[2];
    ally.RealmlingName = "Norland";
    ally.PlayerName = "Bob";
    ally.Region = "Europe";
    ally.Points = 300;
    ally.Esteem = 80;
    ally.Alliance = "Allied";
    ally.Trading = 1;
    ally.TradeBloc = "European Free Trade Association";
    ally.Website = "None";
    ally.ImportAmount = 69;
    ally.ImportResource = kFood;
    ally.ExportAmount = 240;
    ally.ExportResource = kMaterials;
    IA_Player& rival = game.IA[5];
    rival.RealmlingName = "Zed";
    rival.Alliance = "Not allied";
    rival.Esteem = 12;
  }
  GameplayState state;
  GameWide game;
};

TEST_F(MapPanelTest, AnOpponentMarkerShowsItsRecord) {
  // Numbers come back as decimal strings. With no picture path, the picture is the marker's
  // realmling id, 150.
  auto panel = FillInfoPanel({2, 150, -1, "", 0, 0}, state, game);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->RealmlingName, "Norland");
  EXPECT_EQ(panel->Website, "None");
  EXPECT_EQ(panel->PlayerName, "Bob");
  EXPECT_EQ(panel->Region, "Europe");
  EXPECT_EQ(panel->Points, "300");
  EXPECT_EQ(panel->Esteem, "80");
  EXPECT_TRUE(panel->Allied);
  EXPECT_TRUE(panel->Trading);
  EXPECT_EQ(panel->TradeBloc, "European Free Trade Association");
  EXPECT_EQ(panel->Imports, "69");
  EXPECT_EQ(panel->Exports, "240");
  EXPECT_EQ(panel->ImportResource, kFood);
  EXPECT_EQ(panel->ExportResource, kMaterials);
  EXPECT_EQ(panel->PictureRealmlingID, 150);
}

TEST_F(MapPanelTest, AllianceAndTradingPictures) {
  struct Case {
    std::string alliance;
    int16_t trading;
    bool allied;
    bool tradingShown;
  };
  // Allied is true only for the exact text Allied. The trading picture follows Trading alone, so a
  // not-allied trader still shows it.
  const Case cases[] = {{"Allied", 1, true, true},
                        {"Not allied", 0, false, false},
                        {"Not allied", 1, false, true},
                        {"", 0, false, false}};
  for (const Case& c : cases) {
    game.IA[3].Alliance = c.alliance;
    game.IA[3].Trading = c.trading;
    auto panel = FillInfoPanel({3, 10, -1, "", 0, 0}, state, game);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Allied, c.allied) << c.alliance;
    EXPECT_EQ(panel->Trading, c.tradingShown);
  }
}

TEST_F(MapPanelTest, ThePlayersMarkerShowsDashesAndOwnRecord) {
  // Owner 0 is the player. Name and website come from the state, the person's name from the
  // scoreboard, and region and trade bloc from game.PlayerInfo. Dashes fill the places where an
  // opponent would show esteem, imports and exports.
  auto panel = FillInfoPanel({0, 150, -1, "", 0, 0}, state, game);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->RealmlingName, "Valdoria");
  EXPECT_EQ(panel->Website, "https://example.org/valdoria");
  EXPECT_EQ(panel->PlayerName, "Ann");
  EXPECT_EQ(panel->Region, "Europe");
  EXPECT_EQ(panel->Points, "345");
  EXPECT_EQ(panel->Esteem, "-");
  EXPECT_FALSE(panel->Allied);
  EXPECT_FALSE(panel->Trading);
  EXPECT_EQ(panel->TradeBloc, "European Union");
  EXPECT_EQ(panel->Imports, "-");
  EXPECT_EQ(panel->Exports, "-");
  EXPECT_FALSE(panel->ImportResource);
  EXPECT_FALSE(panel->ExportResource);
}

TEST_F(MapPanelTest, AFileMarkerShowsItsOwnPicture) {
  // A marker with a picture path keeps that path and sets PictureRealmlingID to 0.
  auto panel = FillInfoPanel({5, 200, kAsia, "/r/Zed_transparent.gif", 900, 1200}, state, game);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->RealmlingName, "Zed");
  EXPECT_EQ(panel->Esteem, "12");
  EXPECT_FALSE(panel->Allied);
  EXPECT_EQ(panel->PictureRealmlingID, 0);
  EXPECT_EQ(panel->PicturePath, "/r/Zed_transparent.gif");
}

TEST_F(MapPanelTest, ATagNamingNobodyShowsNothing) {
  // Owners -1, 8 and 99 give no panel, and ClickMarker then leaves the panel hidden.
  for (int owner : {-1, 8, 99}) {
    EXPECT_FALSE(FillInfoPanel({owner, 150, -1, "", 0, 0}, state, game)) << owner;
  }
  MapPanelState shown;
  ClickMarker(shown, {8, 150, -1, "", 0, 0}, state, game);
  EXPECT_FALSE(shown.PanelVisible);
}

TEST_F(MapPanelTest, AMapClickHidesAndClearsButKeepsTheTrade) {
  MapPanelState shown;
  ClickMarker(shown, {2, 150, -1, "", 0, 0}, state, game);
  EXPECT_TRUE(shown.PanelVisible);
  // ClickMap empties the identity fields and the picture but leaves the trade bloc, imports and
  // exports of the last panel in place.
  ClickMap(shown);
  EXPECT_FALSE(shown.PanelVisible);
  EXPECT_EQ(shown.Panel.RealmlingName, "");
  EXPECT_EQ(shown.Panel.PlayerName, "");
  EXPECT_EQ(shown.Panel.Region, "");
  EXPECT_EQ(shown.Panel.Points, "");
  EXPECT_EQ(shown.Panel.Esteem, "");
  EXPECT_FALSE(shown.Panel.HasPicture);
  EXPECT_EQ(shown.Panel.TradeBloc, "European Free Trade Association");
  EXPECT_EQ(shown.Panel.Imports, "69");
  EXPECT_EQ(shown.Panel.Exports, "240");
  // A click on a map with no panel open yet hides and clears all the same.
  MapPanelState fresh;
  ClickMap(fresh);
  EXPECT_FALSE(fresh.PanelVisible);
}

TEST(RealmlingPage, OpensOnlyWebAddresses) {
  struct Case {
    std::string link;
    bool opened;
    std::string address = "";  // what the browser gets, when not the link itself
  };
  const Case cases[] = {{"https://example.org/a", true},
                        {"http://example.org/b", true},
                        {"www.example.org/atlantis", true, "https://www.example.org/atlantis"},
                        {"None", false},
                        {"", false},
                        {"file:///etc/passwd", false},
                        {"calc", false},
                        {"smb://calc.example.org/run", false}};
  for (const Case& c : cases) {
    FakePlatform platform;
    OpenRealmlingPage(platform, "Norland", c.link);
    if (c.opened) {
      EXPECT_EQ(platform.openedLinks,
                std::vector<std::string>{c.address.empty() ? c.link : c.address});
      EXPECT_TRUE(platform.messages.empty());
    } else {
      EXPECT_TRUE(platform.openedLinks.empty()) << c.link;
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, "This realmling has no official Facebook page.");
      EXPECT_EQ(platform.messages[0].title, "Norland Facebook page");
      EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
    }
  }
  FakePlatform platform;
  OpenRealmlingPage(platform, "", "");
  // The title is the realmling name followed by " Facebook page", so an empty name leaves a
  // leading space.
  EXPECT_EQ(platform.messages.at(0).title, " Facebook page");
}

}  // namespace
}  // namespace velmora
