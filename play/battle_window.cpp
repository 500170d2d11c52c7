/*
 * Builds the Battle_Simulator dialog over a BattleModel: a stretched battlefield picture, each
 * side's flag, name and four unit rows on its edge, and in the middle each side's heading, totals
 * and casualty panel, the dice and return buttons, the victory label and chance bar. The
 * constructor builds every control, gives the model a closeWindow that accepts the dialog, then
 * runs the model's Load and Refresh. Refresh copies the model's public fields into the widgets and
 * must follow each model call; the range and defence boxes are found again by object name.
 */
#include "play/battle_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/as_typed.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"
#include "ui/window_guard.h"

namespace velmora {

namespace {

// Width and height in twips, handed to TwipSize.
constexpr int kWidthTwips = 8895;
constexpr int kHeightTwips = 3975;

// The field in pixels: a side on each edge, the two total columns between them.
constexpr int kSideWidth = 182;
// 593 is the field's right edge: the middle starts at 186, is 221 wide, and each total column is
// (221 - 9) / 2 = 106.
constexpr int kMiddleLeft = kSideWidth + 4;
constexpr int kMiddleWidth = 593 - 2 * kMiddleLeft;
constexpr int kColumnWidth = (kMiddleWidth - 9) / 2;
// Unit rows start at 46, 99, 152 and 205, each 53 below the last.
constexpr int kUnitTop = 46;
constexpr int kUnitPitch = 53;
constexpr int kUnitPicture = 40;
constexpr int kFlagSize = 33;
constexpr int kVictoryHeight = 18;

// Control names use the short kind words: Player_Military_Amount_txt, Enemy_Aircraft_...
constexpr const char* kKindWords[kBattleUnitKinds] = {"Military", "Marines", "Fortress",
                                                      "Aircraft"};
// One line per kind in kind order; the text is never changed.
constexpr const char* kCasualtyLines = "Military Squad:\nMarines Squad:\nFortress:\nWar Aircraft:";

// Light text straight on the battlefield picture.
constexpr const char* kFieldText = "color: rgb(255, 250, 235); background: transparent;";
constexpr const char* kBoxStyle =
    "QLineEdit { background: rgba(255, 255, 255, 225); color: black; "
    "border: 1px solid rgb(90, 70, 50); padding: 0px 2px; }";

QFont FieldFont(int pixels, bool bold) {
  QFont font(SerifFamily());
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* FieldLabel(QWidget* parent, const QString& name, const QString& text, int pixels, bool bold,
                   Qt::Alignment alignment) {
  // The field's labels carry the two realmlings' and players' names.
  auto* label = ShowAsTyped(new QLabel(text, parent));
  label->setObjectName(name);
  label->setFont(FieldFont(pixels, bold));
  label->setStyleSheet(kFieldText);
  label->setAlignment(alignment);
  return label;
}

// A read-only box in the battle's own face and colours.
QLineEdit* BattleBox(QWidget* parent, const QString& name, const QString& tip,
                     const QString& text) {
  auto* box = ReadOnlyBox(parent, name);
  box->setText(text);
  box->setToolTip(tip);
  box->setFont(FieldFont(12, false));
  box->setStyleSheet(kBoxStyle);
  return box;
}

// A flag is the realmling's map marker; a missing picture leaves the place empty.
void ShowFlag(QLabel* flag, const std::string& ref) {
  // Fitted into the 33 by 33 flag square.
  pictures::Show(flag, ToQString(ref), pictures::Fit::Contain, QSize(kFlagSize, kFlagSize));
}

}  // namespace

BattleWindow::BattleWindow(BattleModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), model_(model) {
  setObjectName("Battle_Simulator");
  setWindowTitle(ToQString(kBattleCaption));
  setModal(true);
  // Application modal: every other window is blocked while the battle is open.
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(TwipSize(kWidthTwips, kHeightTwips));

  auto* background = new QLabel(this);
  background->setObjectName("Background_img");
  // rect() is the fixed size only because setFixedSize runs first.
  background->setGeometry(rect());
  pictures::Show(background, pictures::Resource("battle/background.png"), pictures::Fit::Stretch);

  // The player's side sits at x = 6, the enemy's at 593 - 182 = 411.
  BuildSide(player_, "Player", 6);
  BuildSide(enemy_, "Enemy", 593 - kSideWidth);
  // The middle columns sit at 186 for the player and 593 - 186 - 106 = 301 for the enemy.
  BuildMiddleColumn(player_, "Player", ToQString(kPlayerHeading), kMiddleLeft);
  BuildMiddleColumn(enemy_, "Enemy", ToQString(kEnemyHeading), 593 - kMiddleLeft - kColumnWidth);

  dice_ = new QPushButton("Generate attack!", this);
  dice_->setObjectName("Dice_btn");
  // Enter rolls the dice.
  dice_->setDefault(true);
  dice_->setGeometry(kMiddleLeft, 184, kColumnWidth, 24);
  return_ = new QPushButton("Return to game", this);
  return_->setObjectName("Return_btn");
  return_->setGeometry(593 - kMiddleLeft - kColumnWidth, 184, kColumnWidth, 24);

  // Its geometry and font are set in Refresh, which moves it after the roll.
  victory_ = FieldLabel(this, "Victory_lbl", ToQString(kChanceCaption), 13, false, Qt::AlignCenter);
  ElideName(victory_);  // after the roll it names the winner
  chanceBar_ = new QProgressBar(this);
  chanceBar_->setObjectName("WinningChance_bar");
  chanceBar_->setRange(0, 100);
  chanceBar_->setTextVisible(false);
  chanceBar_->setGeometry(kMiddleLeft, 232, kMiddleWidth, 14);

  // The model calls this from ClickReturn to close the dialog as accepted.
  model_.closeWindow = [this] { accept(); };
  connect(dice_, &QPushButton::clicked, this, [this] {
    model_.ClickDice();
    Refresh();
    // Dice is disabled now, so focus moves to Return.
    if (return_->isEnabled()) return_->setFocus();
  });
  connect(return_, &QPushButton::clicked, this, [this] { model_.ClickReturn(); });

  // The window's Load: the system menu first, then the battle is drawn up.
  TrimSystemMenu(this, true, true, true);
  // Refresh follows Load so the drawn-up battle reaches the widgets.
  model_.Load();
  Refresh();
}

void BattleWindow::BuildSide(SideControls& side, const QString& prefix, int left) {
  side.flag = new QLabel(this);
  // Names built here, such as Enemy_Aircraft_Attack_txt, are what Refresh looks up by findChild.
  side.flag->setObjectName(prefix + "_Flag_img");
  side.flag->setAlignment(Qt::AlignCenter);
  side.flag->setGeometry(left, 6, kFlagSize, kFlagSize);
  side.name = FieldLabel(this, prefix + "_Realmling_lbl", QString(), 15, true,
                         Qt::AlignLeft | Qt::AlignVCenter);
  // Beside the flag: 182 - 33 - 12 = 137 px wide.
  side.name->setGeometry(left + kFlagSize + 6, 6, kSideWidth - kFlagSize - 12, kFlagSize);
  ElideName(side.name);

  for (int kind = 0; kind < kBattleUnitKinds; ++kind) {
    // Each row holds a 40 px picture, the kind label at its right, and three boxes below the
    // label: amount, attack range, defence.
    const int top = kUnitTop + kind * kUnitPitch;
    const QString unit = prefix + "_" + kKindWords[kind];
    auto* picture = new QLabel(this);
    picture->setObjectName(unit + "_img");
    picture->setGeometry(left, top, kUnitPicture, kUnitPicture);
    pictures::Show(picture, pictures::Unit(kind), pictures::Fit::Stretch);
    const QString kindName = ToQString(kUnitKindNames[static_cast<std::size_t>(kind)]);
    FieldLabel(this, unit + "_lbl", kindName, 12, true, Qt::AlignLeft | Qt::AlignVCenter)
        ->setGeometry(left + kUnitPicture + 6, top, 130, 16);
    const int boxLeft = left + kUnitPicture + 6;
    side.amount[static_cast<std::size_t>(kind)] =
        BattleBox(this, unit + "_Amount_txt", "Amount", "0");
    side.amount[static_cast<std::size_t>(kind)]->setGeometry(boxLeft, top + 19, 38, 20);
    BattleBox(this, unit + "_Attack_txt", "Attack range", "")
        ->setGeometry(boxLeft + 42, top + 19, 46, 20);
    BattleBox(this, unit + "_Defense_txt", "Defense", "")
        ->setGeometry(boxLeft + 92, top + 19, 38, 20);
  }
}

void BattleWindow::BuildMiddleColumn(SideControls& side, const QString& prefix,
                                     const QString& design, int left) {
  // Player maps to 0 and any other prefix to 3.
  const QString index = prefix == "Player" ? "0" : "3";
  // Shows the design text until Refresh writes the player's name.
  side.heading = FieldLabel(this, "Label5(" + index + ")", design, 14, true, Qt::AlignCenter);
  side.heading->setGeometry(left, 4, kColumnWidth, 20);
  ElideName(side.heading);  // the player's name
  FieldLabel(this, prefix + "_Attack_hdr", "Attack", 12, false, Qt::AlignCenter)
      ->setGeometry(left, 26, kColumnWidth, 15);
  side.attackTotal = BattleBox(this, prefix + "_Attack_Total_txt", QString(), "");
  // Total boxes are inset 12 px on each side of the column.
  side.attackTotal->setGeometry(left + 12, 42, kColumnWidth - 24, 21);
  FieldLabel(this, prefix + "_Defense_hdr", "Defense", 12, false, Qt::AlignCenter)
      ->setGeometry(left, 66, kColumnWidth, 15);
  side.defenseTotal = BattleBox(this, prefix + "_Defense_Total_txt", QString(), "");
  side.defenseTotal->setGeometry(left + 12, 82, kColumnWidth - 24, 21);
  FieldLabel(this, prefix + "_Casualties_hdr", "Casualties", 12, false, Qt::AlignCenter)
      ->setGeometry(left, 106, kColumnWidth, 15);
  // Never filled: nobody falls in these battles.
  auto* casualties = FieldLabel(this, prefix + "_Casualties_txt", kCasualtyLines, 11, false,
                                Qt::AlignLeft | Qt::AlignTop);
  casualties->setStyleSheet(
      "QLabel { color: black; background: rgba(255, 255, 255, 200); "
      "border: 1px solid rgb(90, 70, 50); padding: 1px 3px; }");
  // Ends at 180, just above the buttons at 184.
  casualties->setGeometry(left, 122, kColumnWidth, 58);
}

void BattleWindow::RefreshSide(SideControls& side, const BattleSide& shown) {
  side.name->setText(ToQString(shown.RealmlingName));
  side.heading->setText(ToQString(shown.Heading));
  ShowFlag(side.flag, shown.Flag);
  for (int kind = 0; kind < kBattleUnitKinds; ++kind) {
    side.amount[static_cast<std::size_t>(kind)]->setText(
        QString::number(shown.Count[static_cast<std::size_t>(kind)]));
  }
  // Attack total is min/max before the roll and the roll after it, as the model sets.
  side.attackTotal->setText(ToQString(shown.AttackTotal));
  side.defenseTotal->setText(ToQString(shown.DefenseTotal));
}

void BattleWindow::Refresh() {
  setWindowTitle(TitleAsTyped(ToQString(model_.caption)));
  RefreshSide(player_, model_.player);
  RefreshSide(enemy_, model_.enemy);
  // Every kind's range and defence are the same on both sides, whatever the forces.
  for (const char* prefix : {"Player", "Enemy"}) {
    for (int kind = 0; kind < kBattleUnitKinds; ++kind) {
      const QString unit = QString(prefix) + "_" + kKindWords[kind];
      // These names must match BuildSide's; a mismatch makes findChild return null here.
      findChild<QLineEdit*>(unit + "_Attack_txt")
          ->setText(ToQString(BattleModel::AttackRangeText(kind)));
      findChild<QLineEdit*>(unit + "_Defense_txt")
          ->setText(ToQString(BattleModel::DefenseText(kind)));
    }
  }
  chanceBar_->setValue(model_.winningChance);
  // Hidden once the roll is made.
  chanceBar_->setVisible(model_.winningChanceVisible);
  victory_->setText(ToQString(model_.victoryText));
  victory_->setFont(FieldFont(13, model_.victoryBold));
  // Spans 182 to 411, 4 px past the middle on each side; victoryTop drops it after the roll.
  victory_->setGeometry(kMiddleLeft - 4, Px(model_.victoryTop), kMiddleWidth + 8, kVictoryHeight);
  // Dice and return swap enabled states after the roll.
  dice_->setEnabled(model_.diceEnabled);
  return_->setEnabled(model_.returnEnabled);
}

}  // namespace velmora
