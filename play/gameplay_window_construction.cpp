// The Construction tab: six building cards in two rows of three.
#include <QGridLayout>
#include <QPushButton>

#include "common/numbers.h"
#include "play/construction.h"
#include "play/gameplay_window_parts.h"
#include "play/gameplay_window_tab_widgets.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
// The card size is fixed, and the Build and Sell buttons are placed from kCardHeight, so changing
// it moves them along with the card's bottom edge.
constexpr int kCardWidth = 250;
constexpr int kCardHeight = 292;
constexpr QSize kPictureSize(120, 90);

}  // namespace

ConstructionTab::ConstructionTab(GameplayModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName("Construction_tab");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setSpacing(8);
  // Farm, Hospital, University above; State Residence, Factory, Laboratory below.
  for (int kind = 0; kind < kBuildingCount; ++kind) {
    // Kind k goes to row k / 3 and column k % 3: kind 4, for example, lands in row 1, column 1,
    // the middle of the lower row.
    grid->addWidget(MakeCard(kind), kind / 3, kind % 3, Qt::AlignCenter);
  }
}

QWidget* ConstructionTab::MakeCard(int kind) {
  const auto k = static_cast<std::size_t>(kind);
  const BuildingInfo& info = kBuildingTable[k];
  auto* card = new QFrame(this);
  card->setObjectName(QString("Building_frm(%1)").arg(kind));
  card->setFrameShape(QFrame::StyledPanel);
  card->setFixedSize(kCardWidth, kCardHeight);

  auto* caption = new QLabel(ToQString(kBuildingNames[k]), card);
  // The caption numbers run from 24 upwards with the kind, so kind 0 is Label9(24) and kind 5 is
  // Label9(29).
  caption->setObjectName(QString("Label9(%1)").arg(24 + kind));
  QFont captionFont(SerifFamily());
  captionFont.setBold(true);
  captionFont.setPointSize(13);
  caption->setFont(captionFont);
  caption->setGeometry(10, 6, kCardWidth - 20, 26);

  auto* picture = new QLabel(card);
  picture->setObjectName(QString("Building_img(%1)").arg(kind));
  picture->setGeometry(10, 36, kPictureSize.width(), kPictureSize.height());
  picture->setAlignment(Qt::AlignCenter);
  // When pictures::Show returns false, the label stays the same size but shows the name's first
  // letter on a filled, boxed tile.
  if (!pictures::Show(picture, pictures::Building(kind))) {
    // No picture: a plain tile with the building's initial keeps the card's shape.
    picture->setText(ToQString(kBuildingNames[k]).left(1));
    QFont initial(SerifFamily());
    initial.setPointSize(36);
    initial.setBold(true);
    picture->setFont(initial);
    picture->setFrameShape(QFrame::Box);
    picture->setAutoFillBackground(true);
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, QColor(222, 214, 196));
    palette.setColor(QPalette::WindowText, QColor(90, 70, 40));
    picture->setPalette(palette);
  }

  auto* builtLabel = new QLabel("Built:", card);
  builtLabel->setGeometry(142, 52, 96, 18);
  QLineEdit* count = ReadOnlyBox(card, QString("Built_txt(%1)").arg(kind));
  count->setFixedSize(60, 22);
  count->move(142, 74);
  count->setText("0");
  // The box is kept so RefreshTick can later rewrite this building's count without searching the
  // card.
  counts_[k] = count;

  struct Line {
    const char* amountName;
    const char* label;
    int resource;
    int32_t value;
  };
  const Line lines[] = {{"Amount_1", "Price", kMoney, info.Price},
                        {"Amount_2", "Technology required", kTechnology, info.TechnologyRequired},
                        {"Amount_3", "Industry required", kIndustry, info.IndustryRequired}};
  // The three requirement rows start at y 136 and step 28 pixels, so they sit at 136, 164 and 192,
  // above the buttons at 248.
  int top = 136;
  for (const Line& line : lines) {
    auto* icon = new QLabel(card);
    icon->setGeometry(10, top + 3, 16, 16);
    tabs::ShowResourceIcon(icon, line.resource);
    auto* label = new QLabel(line.label, card);
    label->setGeometry(32, top, 140, 22);
    QLineEdit* amount = ReadOnlyBox(card, QString("%1(%2)").arg(line.amountName).arg(kind));
    amount->setFixedSize(64, 22);
    amount->move(176, top);
    amount->setText(QString::number(line.value));
    QPalette palette = amount->palette();
    // Each amount box takes its resource's background colour from kResourceBackColours, with
    // Qt::white passed to ToQColor as well.
    palette.setColor(
        QPalette::Base,
        ToQColor(kResourceBackColours[static_cast<std::size_t>(line.resource)], Qt::white));
    amount->setPalette(palette);
    top += 28;
  }

  auto* build = new QPushButton(ToQString(kBuildCaption), card);
  build->setObjectName(QString("Build_btn(%1)").arg(kind));
  // At y = 292 − 44 = 248 with height 34, both buttons end at 282, leaving 10 pixels below them;
  // the Sell button spans 118 to 240, mirroring the 10-pixel left margin.
  build->setGeometry(10, kCardHeight - 44, 100, 34);
  build_[k] = build;
  auto* sell = new QPushButton(QString::fromStdString(SellCaption(kind)), card);
  sell->setObjectName(QString("Sell_btn(%1)").arg(kind));
  sell->setProperty("Tag", ToQString(kBuildingSellNames[k]));
  sell->setGeometry(118, kCardHeight - 44, kCardWidth - 128, 34);
  sell_[k] = sell;

  // The click only goes to the model and emits changed(); the card's boxes and buttons are redrawn
  // later by RefreshTick, not here.
  connect(build, &QPushButton::clicked, this, [this, kind] {
    model_.ClickBuild(kind);
    emit changed();
  });
  connect(sell, &QPushButton::clicked, this, [this, kind] {
    model_.ClickSell(kind);
    emit changed();
  });
  return card;
}

void ConstructionTab::RefreshTick() {
  const auto& counts = model_.State().Buildings;
  // On the first call countsShown_ is false, so every count is written; after that only the
  // entries that differ from shownCounts_ are set again.
  if (!countsShown_ || counts != shownCounts_) {
    for (std::size_t k = 0; k < counts.size(); ++k) {
      if (!countsShown_ || counts[k] != shownCounts_[k]) {
        counts_[k]->setText(QString::fromStdString(counts[k].Text()));
      }
    }
    shownCounts_ = counts;
    countsShown_ = true;
  }
  const ConstructionButtons& buttons = model_.Buttons();
  // Equal button states return early; otherwise only the buttons whose flag differs from the last
  // shown state get setEnabled.
  if (buttons == shownButtons_) return;
  for (std::size_t k = 0; k < kBuildingCount; ++k) {
    if (buttons.Build[k] != shownButtons_.Build[k]) build_[k]->setEnabled(buttons.Build[k]);
    if (buttons.Sell[k] != shownButtons_.Sell[k]) sell_[k]->setEnabled(buttons.Sell[k]);
  }
  shownButtons_ = buttons;
}

// RefreshTick already compares against what was last shown, so a full refresh needs nothing more.
void ConstructionTab::RefreshAll() { RefreshTick(); }

}  // namespace velmora
