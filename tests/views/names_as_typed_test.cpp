// A name that a player or a shared realmling file chose is shown as typed wherever the game shows
// it: in labels, tooltips, window titles and message boxes. A name that looks like markup is
// neither drawn as markup nor lets the game load a picture from a path it names.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <memory>

#include "play/battle_window.h"
#include "play/gameplay_window.h"
#include "play/gameplay_window_map.h"
#include "support/find_control.h"
#include "support/game_parts.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"
#include "ui/qt_platform.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::Find;

// Tells whether a file has been opened since the watch began.
class OpenWatch {
 public:
  explicit OpenWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) watch_ = inotify_add_watch(fd_, path.c_str(), IN_OPEN);
  }
  ~OpenWatch() {
    if (fd_ >= 0) close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  bool Watching() const { return fd_ >= 0 && watch_ >= 0; }
  bool Opened() {
    alignas(inotify_event) char events[4096];
    return read(fd_, events, sizeof events) > 0;
  }

 private:
  int fd_ = -1;
  int watch_ = -1;
};

// What a reader sees of a text that Qt shows as rich text when it looks like markup (`rich`).
QString Seen(const QString& text, bool rich) {
  if (!rich) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

QString SeenIn(const QLabel* label) {
  const Qt::TextFormat format = label->textFormat();
  return Seen(label->text(), format == Qt::RichText ||
                                 (format == Qt::AutoText && Qt::mightBeRichText(label->text())));
}

// A tooltip has no format of its own: Qt always guesses.
QString SeenInTip(const QString& tip) { return Seen(tip, Qt::mightBeRichText(tip)); }

// One name that holds all a shared file could try: tags, a picture on disk, the title's mark of
// unsaved changes, an entity, and spaces that markup would run together.
class NamesAsTyped : public ::testing::Test {
 protected:
  NamesAsTyped() {
    QImage dot(8, 8, QImage::Format_RGB32);
    dot.fill(Qt::red);
    dot.save(QString::fromStdString(picture));
    name = QStringLiteral("<b>Bold</b> [*] <img src=\"%1\">  &amp;")
               .arg(QString::fromStdString(picture));
  }

  // Draws every control of `window` as the screen would, and measures each label: a label
  // that took its text for markup would load the picture now.
  static void Draw(QWidget& window) {
    window.grab();
    for (QLabel* label : window.findChildren<QLabel*>()) label->sizeHint();
  }

  testing::TempFolder temp;
  std::string picture = temp.File("dot.png");
  QString name;
};

// The windows that show the name, each with every field that can hold it filled with it.
struct Windows : testing::GameParts {
  explicit Windows(const std::string& typed) {
    GameplayState& state = model.State();
    state.PlayerRealmlingName = typed;
    state.Scoreboard = {{typed, typed, "120", "-", "Playing"}};
    state.GameMap = kAsia;
    state.Markers = {{0, 106, -1, "", 0, 0}, {2, 120, -1, "", 0, 0}};
    game.PlayerInfo.Region = typed;
    game.PlayerInfo.TradeBloc = typed;
    IA_Player& invader = game.IA[2];
    invader.RealmlingID = 120;
    invader.RealmlingName = typed;
    invader.PlayerName = typed;
    invader.Region = typed;
    invader.TradeBloc = typed;
    invader.Alliance = "Allied";
    invader.Website = "None";
    invader.MilitaryUnits = 1;
    invader.InvasionTarget = typed;
    invader.InvasionTurn = 9;
    game.InvadingIA = 2;

    game_ = std::make_unique<GameplayWindow>(model);
    game_->RunTimer(GameTimer::Construction);
    game_->RunTimer(GameTimer::Timer5);

    map_ = std::make_unique<MapTab>(state, game, platform);
    MarkerPositions positions;
    positions.Set(106, {3750, 2640, 6000, 1800});
    positions.Set(120, {4500, 1500, 6600, 1500});
    map_->SetMarkerPositions(positions);
    QTest::mouseClick(Find<QLabel>(*map_, "Country_img(120)"), Qt::LeftButton);

    // The player has no army and the enemy a single squad: the rolls hand the enemy the win.
    battle_ = std::make_unique<BattleWindow>(battleModel);
    QTest::mouseClick(Find<QWidget>(*battle_, "Dice_btn"), Qt::LeftButton);
  }

  QWidget& Game() { return *game_; }
  QWidget& Map() { return *map_; }
  QWidget& Battle() { return *battle_; }

  BattleModel battleModel{game, model.State(), chance, folder};
  std::unique_ptr<GameplayWindow> game_;
  std::unique_ptr<MapTab> map_;
  std::unique_ptr<BattleWindow> battle_;
};

using WindowOf = QWidget& (Windows::*)();

// The picture is real and a label that takes the name for markup does load it: the watch below
// would see it.
TEST_F(NamesAsTyped, ANameTakenForMarkupLoadsThePictureItNames) {
  OpenWatch watch(picture);
  ASSERT_TRUE(watch.Watching());
  QLabel guessing(name);
  guessing.grab();
  EXPECT_NE(SeenIn(&guessing), name);
  EXPECT_TRUE(watch.Opened());
}

TEST_F(NamesAsTyped, LabelsShowTheName) {
  OpenWatch watch(picture);
  ASSERT_TRUE(watch.Watching());
  Windows windows(name.toStdString());
  struct Case {
    WindowOf window;
    const char* control;
    QString shows;
  };
  const Case cases[] = {
      {&Windows::Game, "Realmling_name", name},
      {&Windows::Map, "IA_RealmlingName_lbl", name},
      {&Windows::Map, "IA_Region_lbl", name},
      {&Windows::Map, "TradeBloc_lbl", name},
      {&Windows::Battle, "Player_Realmling_lbl", name},
      {&Windows::Battle, "Enemy_Realmling_lbl", name},
      {&Windows::Battle, "Label5(0)", name},
      {&Windows::Battle, "Label5(3)", name},
      {&Windows::Battle, "Victory_lbl", name + " won the battle."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget& window = (windows.*c.window)();
    Draw(window);
    auto* label = Find<QLabel>(window, c.control);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), c.shows.toStdString());
    EXPECT_EQ(SeenIn(label).toStdString(), c.shows.toStdString());
  }
  EXPECT_FALSE(watch.Opened());
}

// A name cut to fit its place gives the whole name, as typed, in its tooltip.
TEST_F(NamesAsTyped, TooltipsShowTheWholeName) {
  OpenWatch watch(picture);
  ASSERT_TRUE(watch.Watching());
  Windows windows(name.toStdString());
  struct Case {
    WindowOf window;
    const char* control;
    QString tip;
  };
  const Case cases[] = {
      {&Windows::Map, "IA_RealmlingName_lbl", name + "\nClick to open realmling's Facebook page"},
      {&Windows::Map, "IA_PlayerName_txt", name},
      {&Windows::Map, "IA_Region_lbl", name},
      {&Windows::Battle, "Player_Realmling_lbl", name},
      {&Windows::Battle, "Label5(3)", name},
      {&Windows::Battle, "Victory_lbl", name + " won the battle."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget& window = (windows.*c.window)();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* control = Find<QWidget>(window, c.control);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(ShownName(control).endsWith(QChar(0x2026))) << "the name should not fit";
    const QPoint middle = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(SeenInTip(QToolTip::text()).toStdString(), c.tip.toStdString());
    QToolTip::hideText();
    window.hide();
  }
  EXPECT_FALSE(watch.Opened());
}

// The battle's caption and a message box's title show the name's "[*]" as typed.
TEST_F(NamesAsTyped, WindowTitlesShowTheName) {
  Windows windows(name.toStdString());
  BattleWindow& battle = *windows.battle_;
  battle.winId();
  ASSERT_NE(battle.windowHandle(), nullptr);
  EXPECT_EQ(battle.windowHandle()->title().toStdString(),
            ("Battle with " + name + ", taking place in " + name + ", turn 9").toStdString());
}

// The real platform's message box: the text and the title as the game wrote them.
TEST_F(NamesAsTyped, MessageBoxesShowTheName) {
  OpenWatch watch(picture);
  ASSERT_TRUE(watch.Watching());
  struct Case {
    QString text;
    QString title;
    MessageButtons buttons;
  };
  const Case cases[] = {
      {name + " was succesfully generated in the Realmlings folder.", "", MessageButtons::Ok},
      {"This realmling has no official Facebook page.", name + " Facebook page",
       MessageButtons::Ok},
      {"The game profile was not stored. " + name, "Velmora", MessageButtons::YesNo},
  };
  testing::TempFolder folder;
  QtPlatform platform(QString::fromStdString(folder.Path()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QMessageBox* box = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<QMessageBox*>(top); shown && shown->isVisible()) box = shown;
      }
      if (box == nullptr) return;
      seen = true;
      Draw(*box);
      auto* label = box->findChild<QLabel*>("qt_msgbox_label");
      EXPECT_NE(label, nullptr);
      if (label != nullptr) {
        EXPECT_EQ(SeenIn(label).toStdString(), c.text.toStdString());
      }
      EXPECT_EQ(box->windowHandle()->title().toStdString(),
                (c.title.isEmpty() ? "Velmora" : c.title).toStdString());
      box->close();
    });
    platform.ShowMessage(c.text.toStdString(), c.title.toStdString(), MessageIcon::Information,
                         c.buttons);
    EXPECT_TRUE(seen);
  }
  EXPECT_FALSE(watch.Opened());
}

// The windows with the name in every field, for a look by eye (scripts/screenshots).
TEST_F(NamesAsTyped, Screenshot) {
  const char* shots = std::getenv("VELMORA_SCREENSHOTS");
  if (shots == nullptr) GTEST_FAIL() << "scripts/screenshots names the folder";
  Windows windows(name.toStdString());
  for (auto [window, file] :
       {std::pair{&Windows::Game, "names_game"}, std::pair{&Windows::Map, "names_map_panel"},
        std::pair{&Windows::Battle, "names_battle"}}) {
    QWidget& shown = (windows.*window)();
    shown.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
    EXPECT_TRUE(shown.grab().save(QString(shots) + "/" + file + ".png"));
  }
}

}  // namespace
}  // namespace velmora
