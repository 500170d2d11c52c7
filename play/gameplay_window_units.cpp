/*
 * Builds the Units and Army tab: four unit cards in a two-by-two grid, a list of the realmling's
 * units with their count, a ceasefire panel and the controls for sending units at a target.
 * RefreshUnits appends list rows from state_.Units, and RefreshDisplay recomputes ArmyDisplayFor
 * only when the unit count or the ceasefire turns have changed since it last drew. Each card's
 * Recruit button emits recruitClicked with its kind, while whether it is enabled comes from
 * ShowRecruitButtons, which keeps the last shown set to skip unchanged calls. Build ends with
 * Refresh, so the first draw already reflects the state.
 */
#include "play/gameplay_window_units.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVariant>

#include "play/gameplay_window_tab_widgets.h"
#include "ui/cut_names.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

namespace {

using tabs::Caption;

constexpr int kCardWidth = 291;
constexpr int kCardHeight = 118;
constexpr int kGap = 6;
constexpr QSize kUnitPicture(72, 72);

}  // namespace

UnitsTab::UnitsTab(GameplayState& state, QWidget* parent) : QWidget(parent), state_(state) {
  Build();
}

void UnitsTab::Build() {
  setObjectName("UnitsAndArmy_frm");
  setFixedSize(TwipSize(9000, 6600));
  // Left column: Military Squad above Marines Squad; right: Fortress above War Aircraft.
  for (int kind = 0; kind < kUnitKindCount; ++kind) {
    // kind / 2 picks the column and kind % 2 the row: kind 1 lands at (6, 130), kind 2 at (303,
    // 6), kind 3 at (303, 130).
    const int column = kind / 2;
    const int row = kind % 2;
    BuildCard(kind, QRect(kGap + column * (kCardWidth + kGap), kGap + row * (kCardHeight + kGap),
                          kCardWidth, kCardHeight));
  }

  constexpr int kTop = kGap + 2 * (kCardHeight + kGap);  // 254
  units_ = new QTreeWidget(this);
  units_->setObjectName("Units_lst");
  units_->setRootIsDecorated(false);
  units_->setItemsExpandable(false);
  units_->setUniformRowHeights(true);
  units_->setAllColumnsShowFocus(true);
  units_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TipCutNames(units_);
  units_->header()->setSectionsMovable(false);
  units_->setHeaderLabels({"Unit or Group", "Status", "Location"});
  units_->setColumnWidth(0, 130);
  units_->setColumnWidth(1, 80);
  units_->setGeometry(kGap, kTop, 382, 156);

  count_ = new QLabel(this);
  count_->setObjectName("Units_count_lbl");
  count_->setGeometry(kGap, kTop + 160, 382, 20);

  // The ceasefire panel.
  constexpr int kPanelLeft = 396;
  // 600 - 396 - 6 gives a 198 px panel.
  constexpr int kPanelWidth = 600 - kPanelLeft - kGap;
  Caption(this, "Ceasefire", QRect(kPanelLeft + 8, kTop + 6, 120, 18), true);
  ceasefire_ = ReadOnlyBox(this, "Ceasefire_Turns_txt(0)",
                           QRect(kPanelLeft + 8, kTop + 28, kPanelWidth - 16, 22));
  // The number box sits on top of the text box but is hidden; RefreshDisplay still keeps its value
  // current.
  ceasefireNumber_ =
      ReadOnlyBox(this, "Ceasefire_Turns_txt(1)", QRect(kPanelLeft + 8, kTop + 28, 40, 22));
  ceasefireNumber_->hide();
  attack_ = new QLabel(this);
  attack_->setObjectName("Label1(24)");
  attack_->setAlignment(Qt::AlignCenter);
  attack_->setGeometry(kPanelLeft + 8, kTop + 56, kPanelWidth - 16, 20);
  QFont bold = attack_->font();
  bold.setBold(true);
  attack_->setFont(bold);
  // The frame is drawn over the panel, and RefreshDisplay recolours its border from the display's
  // FrameColour.
  attackFrame_ = tabs::BorderFrame(this, "Shape2(16)", QRect(kPanelLeft, kTop, kPanelWidth, 84), 2,
                                   tabs::RgbColour(kAttackAvailableColour));

  auto* send = new QPushButton("Send units", this);
  send->setObjectName("SendUnits_btn");
  send->setGeometry(kPanelLeft, kTop + 96, kPanelWidth, 26);
  Caption(this, "Target realmling:", QRect(kPanelLeft, kTop + 128, kPanelWidth, 16));
  targets_ = new NameComboBox(this);  // the opponents' realmling names
  targets_->setObjectName("OperationRealmlings_cmb");
  targets_->setGeometry(kPanelLeft, kTop + 146, kPanelWidth, 24);

  Refresh();
}

void UnitsTab::BuildCard(int kind, QRect place) {
  const UnitKindData& data = kUnitKinds[static_cast<std::size_t>(kind)];
  auto* card = new QFrame(this);
  card->setObjectName(QStringLiteral("UnitCard(%1)").arg(kind));
  card->setFrameShape(QFrame::StyledPanel);
  card->setGeometry(place);

  auto* name = Caption(card, ToQString(data.Name), QRect(8, 4, 180, 20), true);
  name->setObjectName(QStringLiteral("Label23(%1)").arg(kind));

  auto* picture = new QLabel(card);
  picture->setObjectName(QStringLiteral("Unit_img(%1)").arg(kind));
  picture->setGeometry(QRect(QPoint(8, 28), kUnitPicture));
  picture->setAlignment(Qt::AlignCenter);
  pictures::Show(
      picture,
      tabs::PictureOrStandIn(pictures::Unit(kind), QColor(214, 220, 200), ToQString(data.Name)),
      kUnitPicture);

  Caption(card, "Cost", QRect(92, 28, 80, 16), true);
  // The cost icons are made with an empty object name.
  tabs::ResourceIconLabel(card, {}, kMaterials, QPoint(92, 50));
  auto* materials =
      ReadOnlyBox(card, QStringLiteral("Cost1_txt(%1)").arg(kind), QRect(112, 48, 56, 20));
  materials->setText(QString::number(data.Materials));
  tabs::ResourceIconLabel(card, {}, kPopulation, QPoint(92, 76));
  auto* population =
      ReadOnlyBox(card, QStringLiteral("Cost2_txt(%1)").arg(kind), QRect(112, 74, 56, 20));
  population->setText(QString::number(data.Population));

  Caption(card, "Stats", QRect(186, 28, 90, 16), true);
  Caption(card, ToQString(data.Attack), QRect(186, 50, 100, 18))
      ->setObjectName(QStringLiteral("Label25(%1)").arg(2 * kind));
  Caption(card, ToQString(data.Defense), QRect(186, 70, 100, 18))
      ->setObjectName(QStringLiteral("Label25(%1)").arg(2 * kind + 1));

  auto* recruit = new QPushButton("Recruit", card);
  recruit->setObjectName(QStringLiteral("Recruit_btn(%1)").arg(kind));
  // The unit's name is kept on the button as its "Tag" property.
  recruit->setProperty("Tag", ToQString(data.Name));
  recruit->setGeometry(kCardWidth - 86, kCardHeight - 30, 78, 25);
  recruit_[static_cast<std::size_t>(kind)] = recruit;
  // The kind is captured by value, so each button reports its own card.
  connect(recruit, &QPushButton::clicked, this, [this, kind] { emit recruitClicked(kind); });
}

void UnitsTab::SetOpponentRealmlings(const std::vector<std::string>& names) {
  targets_->clear();
  for (const std::string& name : names) targets_->addItem(ToQString(name));
  // Left without a choice, as the game window starts its lists.
  targets_->setCurrentIndex(-1);
}

void UnitsTab::Refresh() {
  RefreshUnits();
  RefreshDisplay();
}

void UnitsTab::RefreshUnits() {
  const std::size_t count = state_.Units.size();
  // A shorter list means it is not the one drawn, so it is cleared and rebuilt. Rows already drawn
  // are never rewritten, so a change inside an existing row only shows once the list is rebuilt.
  if (count < drawnRows_) {  // not this game's list any more: draw it anew
    units_->clear();
    drawnRows_ = 0;
  }
  if (count == drawnRows_) return;
  // Rows are only ever added at the end.
  QList<QTreeWidgetItem*> items;
  // Only the rows added since the last draw are built and added in one batch.
  items.reserve(static_cast<qsizetype>(count - drawnRows_));
  for (std::size_t i = drawnRows_; i < count; ++i) {
    const UnitRow& row = state_.Units[i];
    items.append(new QTreeWidgetItem(
        QStringList{ToQString(row.Kind), ToQString(row.State), ToQString(row.Location)}));
  }
  units_->addTopLevelItems(items);
  drawnRows_ = count;
}

void UnitsTab::RefreshDisplay() {
  // displayDrawn_ forces the first pass; after that the display is recomputed only when the unit
  // count or the ceasefire turns differ from those last drawn.
  if (displayDrawn_ && drawnCount_ == state_.Units.size() &&
      drawnCeasefire_ == state_.CeasefireTurns) {
    return;
  }
  const ArmyDisplay display = ArmyDisplayFor(state_);
  SetIfChanged(count_, ToQString(display.UnitsCount));
  SetIfChanged(ceasefire_, ToQString(display.CeasefireTurns));
  SetIfChanged(ceasefireNumber_, QString::number(state_.CeasefireTurns));
  SetIfChanged(attack_, ToQString(display.AttackCaption));
  // SetBorder only changes the width or colour when they differ.
  tabs::SetBorder(attackFrame_, 2, tabs::RgbColour(display.FrameColour));
  displayDrawn_ = true;
  drawnCount_ = state_.Units.size();
  drawnCeasefire_ = state_.CeasefireTurns;
}

void UnitsTab::ShowRecruitButtons(const RecruitButtons& enabled) {
  // The whole array is compared first; when it differs, only the buttons whose flag changed are
  // touched.
  if (enabled == shownRecruit_) return;
  for (std::size_t k = 0; k < enabled.size(); ++k) {
    if (enabled[k] != shownRecruit_[k]) recruit_[k]->setEnabled(enabled[k]);
  }
  shownRecruit_ = enabled;
}

}  // namespace velmora
