#include "ui/fitted_font.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <set>

#include "support/temp_folder.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "setup/setup_window.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

bool StandIn() { return SerifFamily() != QStringLiteral("Sylfaen"); }

// Each kind of control, in a box that its text fills at the design size or not.
TEST(FittedFont, EachControlGetsTheLargestSizeAtWhichItsTextsFit) {
  if (!StandIn()) GTEST_SKIP() << "Sylfaen keeps the design sizes";
  const struct {
    const char* what;
    std::function<QWidget*()> make;
    int width;
    int height;
    bool shrinks;
  } cases[] = {
      {"roomy label", [] { return new QLabel("Ceasefire:"); }, 200, 24, false},
      {"tight label", [] { return new QLabel("Ceasefire: five turns"); }, 120, 24, true},
      {"wrapped label",
       [] {
         auto* label = new QLabel("Game loading may take several seconds.");
         label->setWordWrap(true);
         return label;
       },
       129, 33, true},
      {"button", [] { return new QPushButton("Back to menu"); }, 80, 30, true},
      {"combo",
       [] {
         auto* combo = new QComboBox;
         combo->addItems({"Easy", "No selected profile"});
         return combo;
       },
       121, 24, true},
      {"tabs",
       [] {
         auto* tabs = new QTabBar;
         for (const char* tab : {"Tutorial", "Scenario", "Free Play"}) tabs->addTab(tab);
         return tabs;
       },
       201, 25, true},
      {"list",
       [] {
         auto* list = new QListWidget;
         list->addItems({"Asia", "South America"});
         return list;
       },
       97, 52, true},
  };
  for (const auto& c : cases) {
    std::unique_ptr<QWidget> control(c.make());
    control->resize(c.width, c.height);
    const double size = SetFittedSerifFont(control.get(), 9);
    EXPECT_EQ(control->font().pointSizeF(), size) << c.what;
    EXPECT_EQ(control->font().family(), SerifFamily()) << c.what;
    EXPECT_TRUE(TextsFit(control.get())) << c.what << " at " << size;
    if (c.shrinks) {
      EXPECT_LT(size, 9) << c.what;
      EXPECT_GE(size, kSmallestFittedPoints) << c.what;
      // A quarter point more would no longer fit.
      QFont larger = control->font();
      larger.setPointSizeF(size + 0.25);
      control->setFont(larger);
      EXPECT_FALSE(TextsFit(control.get())) << c.what;
    } else {
      EXPECT_EQ(size, 9) << c.what;
    }
  }
}

TEST(FittedFont, TextThatCannotFitStopsAtTheSmallestSize) {
  if (!StandIn()) GTEST_SKIP() << "Sylfaen keeps the design sizes";
  QLabel label("Central/North America");
  label.resize(30, 24);
  EXPECT_EQ(SetFittedSerifFont(&label, 9, true), kSmallestFittedPoints);
  EXPECT_TRUE(label.font().bold());
  // Texts given in place of the control's own: a drop-down list fitted to its fixed entry.
  QComboBox combo;
  combo.addItem("A player's profile with a very long name.prfl");
  combo.resize(121, 24);
  const double size = SetFittedSerifFont(&combo, 9, false, {"Aleatory"});
  EXPECT_EQ(size, 9);
}

// In the setup window no caption and no fixed entry is cut off, each control at its own size.
TEST(FittedFont, SetupWindowCaptionsAndEntriesKeepToTheirBoxes) {
  if (!StandIn()) GTEST_SKIP() << "Sylfaen keeps the design sizes";
  testing::TempFolder folder;
  DataFolder data(folder.Path());
  testing::FakePlatform platform;
  testing::RecordingNavigator navigator;
  GameWide game;
  SetupWindow window(std::make_unique<SelectrealmlingModel>(game, data, platform, navigator));
  window.show();
  std::set<double> sizes;
  auto check = [&](QWidget* control, const QStringList& texts = {}) {
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(TextsFit(control, texts)) << control->objectName().toStdString();
    EXPECT_GE(control->font().pointSizeF(), kSmallestFittedPoints)
        << control->objectName().toStdString();
    sizes.insert(control->font().pointSizeF());
  };
  for (QLabel* label : window.findChildren<QLabel*>()) check(label);
  for (QPushButton* button : window.findChildren<QPushButton*>()) check(button);
  check(window.findChild<QTabBar*>("GameType_tab"));
  for (const char* name : {"Difficulty_cmb", "Victory_cmb", "Ceasefire_cmb", "IA_Relation_cmb"}) {
    check(window.findChild<QComboBox*>(name));
  }
  check(window.findChild<QComboBox*>("Profiles_cmb"), {"No selected profile"});
  check(window.findChild<QComboBox*>("IA_Realmling_cmb"), {"Aleatory"});
  check(window.findChild<QTreeView*>("Realmlings_lst")->header());
  check(window.findChild<QTreeWidget*>("Players_lst")->header());
  check(window.findChild<QListWidget*>("Map_cmb"), {"South America", "Oceania", "World"});
  // Not one factor for all: captions that fit at the design size keep it.
  EXPECT_EQ(window.findChild<QLabel*>("Label4(1)")->font().pointSizeF(), 9);
  EXPECT_EQ(window.findChild<QPushButton*>("Start_btn")->font().pointSizeF(), 9.75);
  EXPECT_GT(sizes.size(), 2u);
}

}  // namespace
}  // namespace velmora
