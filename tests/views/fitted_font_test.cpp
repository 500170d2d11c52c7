#include "ui/fitted_font.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "setup/setup_window.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/temp_folder.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

QFont Serif(double points, bool bold = false) {
  QFont font(SerifFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The narrowest width, at `height`, at which `control`'s texts fit in `font`.
int NarrowestFit(QWidget* control, const QFont& font, int height) {
  control->ensurePolished();
  control->setFont(font);
  int width = 1;
  while (width < 1000) {
    control->resize(width, height);
    if (TextsFit(control)) break;
    ++width;
  }
  return width;
}

// Each kind of control, in a box wider or narrower than its texts need at the design size,
// whatever the face's widths.
TEST(FittedFont, EachControlGetsTheLargestSizeAtWhichItsTextsFit) {
  const struct {
    const char* what;
    std::function<QWidget*()> make;
    double share;  // of the narrowest width that fits at the design size
    int height;
    bool shrinks;
  } cases[] = {
      {"roomy label", [] { return new QLabel("Ceasefire:"); }, 1.5, 24, false},
      {"tight label", [] { return new QLabel("Ceasefire: five turns"); }, 0.85, 24, true},
      {"wrapped label",
       [] {
         auto* label = new QLabel("Game loading may take several seconds.");
         label->setWordWrap(true);
         return label;
       },
       0.85, 33, true},
      {"button", [] { return new QPushButton("Back to menu"); }, 0.85, 30, true},
      {"combo",
       [] {
         auto* combo = new QComboBox;
         combo->addItems({"Easy", "No selected profile"});
         return combo;
       },
       0.85, 24, true},
      {"tabs",
       [] {
         auto* tabs = new QTabBar;
         for (const char* tab : {"Tutorial", "Scenario", "Free Play"}) tabs->addTab(tab);
         return tabs;
       },
       0.92, 25, true},  // the tabs' own margins do not shrink
      {"list",
       [] {
         auto* list = new QListWidget;
         list->addItems({"Asia", "South America"});
         return list;
       },
       0.85, 52, true},
  };
  for (const auto& c : cases) {
    std::unique_ptr<QWidget> control(c.make());
    const int narrowest = NarrowestFit(control.get(), Serif(9), c.height);
    control->resize(static_cast<int>(narrowest * c.share), c.height);
    const double size = SetFittedFont(control.get(), Serif(9));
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
  QLabel label("Central/North America");
  label.resize(30, 24);
  EXPECT_EQ(SetFittedFont(&label, Serif(9, true)), kSmallestFittedPoints);
  EXPECT_TRUE(label.font().bold());
  // Texts given in place of the control's own: a drop-down list fitted to its fixed entry.
  QComboBox combo;
  combo.addItem("A player's profile with a very long name.prfl");
  combo.resize(121, 24);
  const double size = SetFittedFont(&combo, Serif(9), {"Aleatory"});
  EXPECT_EQ(size, 9);
}

// The setup window in one face at the sizes it was drawn for: 9 point, buttons 9.75, the notice
// bold 8.25, whatever fonts the system has; and at those sizes nothing is cut off.
TEST(FittedFont, SetupWindowKeepsItsDesignSizesAndItsTextsFit) {
  testing::TempFolder folder;
  DataFolder data(folder.Path());
  testing::FakePlatform platform;
  testing::RecordingNavigator navigator;
  GameWide game;
  SetupWindow window(std::make_unique<SelectrealmlingModel>(game, data, platform, navigator));
  window.show();
  auto check = [&](QWidget* control, double points, const QStringList& texts = {}) {
    ASSERT_NE(control, nullptr);
    const std::string name = (control->objectName().isEmpty() && control->parentWidget()
                                  ? control->parentWidget()->objectName() + " header"
                                  : control->objectName())
                                 .toStdString();
    EXPECT_TRUE(TextsFit(control, texts)) << name;
    EXPECT_EQ(control->font().pointSizeF(), points) << name;
    EXPECT_EQ(control->font().family().toStdString(), SerifFamily().toStdString()) << name;
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->pixmap().isNull()) {
      SCOPED_TRACE(label->text().toStdString());
      check(label, label->objectName() == "Label1" ? 8.25 : 9);
    }
  }
  EXPECT_TRUE(window.findChild<QLabel*>("Label1")->font().bold());
  for (QPushButton* button : window.findChildren<QPushButton*>()) check(button, 9.75);
  check(window.findChild<QTabBar*>("GameType_tab"), 9);
  for (const char* name : {"Difficulty_cmb", "Victory_cmb", "Ceasefire_cmb", "IA_Relation_cmb"}) {
    check(window.findChild<QComboBox*>(name), 9);
  }
  check(window.findChild<QComboBox*>("Profiles_cmb"), 9, {"No selected profile"});
  check(window.findChild<QComboBox*>("IA_Realmling_cmb"), 9, {"Aleatory"});
  check(window.findChild<QTreeView*>("Realmlings_lst")->header(), 9);
  check(window.findChild<QTreeWidget*>("Players_lst")->header(), 9);
  check(window.findChild<QListWidget*>("Map_cmb"), 9);
  check(window.findChild<QLineEdit*>("Realmling_txt"), 9, {"Algeria"});
}

}  // namespace
}  // namespace velmora
