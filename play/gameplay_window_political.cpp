/*
 * Builds one card for each political system, with its fixed costs and per-turn balances written
 * once from constant tables. After that, only the name label, its colour, the border width and the
 * Impose button's tag and enabled state change. Refresh takes these from PoliticalMarks(state_)
 * and does nothing while the political system is the one last drawn. ShowImposeButtons sets the
 * buttons' enabled state between system changes.
 */
#include "play/gameplay_window_political.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "play/gameplay_window_tab_widgets.h"
#include "ui/twips.h"

namespace velmora {

namespace {

using tabs::Caption;
using tabs::ResourceIconLabel;

constexpr int kCardWidth = 192;
constexpr int kCardHeight = 211;
constexpr int kGap = 6;

// Returns early when the label is already filled with this colour, so a refresh with no change
// leaves the palette alone.
void PaintLabel(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  if (label->autoFillBackground() && palette.color(QPalette::Window) == colour) return;
  palette.setColor(QPalette::Window, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

}  // namespace

PoliticalTab::PoliticalTab(GameplayState& state, QWidget* parent) : QWidget(parent), state_(state) {
  Build();
}

void PoliticalTab::Build() {
  setObjectName("PoliticalSystem_frm");
  setFixedSize(TwipSize(9000, 6600));
  for (int i = 0; i < kPoliticalSystemCount; ++i) {
    const int column = i % 3;
    const int row = i / 3;
    // Cards go in rows of three: system 4 is at column 1, row 1, so its corner is x = 6 + 198 =
    // 204 and y = 6 + 217 = 223.
    BuildCard(i, QRect(kGap + column * (kCardWidth + kGap), kGap + row * (kCardHeight + kGap),
                       kCardWidth, kCardHeight));
  }
  Refresh();
}

void PoliticalTab::BuildCard(int i, QRect place) {
  const std::size_t at = static_cast<std::size_t>(i);
  const QString n = QString::number(i + 1);
  auto* card = new QWidget(this);
  card->setObjectName(QStringLiteral("PoliticalCard(%1)").arg(i));
  card->setGeometry(place);

  // Passing the size converts exactly the stored characters.
  const QString name = QString::fromUtf8(kPoliticalSystemNames[at].data(),
                                         static_cast<qsizetype>(kPoliticalSystemNames[at].size()));
  auto* label = new QLabel(name, card);
  label->setObjectName(QStringLiteral("Label19(%1)").arg(i));
  label->setProperty("Tag", name);
  label->setGeometry(3, 3, kCardWidth - 6, 24);
  label->setAlignment(Qt::AlignCenter);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  PaintLabel(label, tabs::RgbColour(kPlainCardColour));
  names_[at] = label;

  Caption(card, "Cost:", QRect(8, 34, 120, 16), true);
  const PoliticalCost& cost = kPoliticalCosts[at];
  ResourceIconLabel(card, {}, kMoney, QPoint(10, 55));
  ReadOnlyBox(card, "Political" + n + "_Cost1", QRect(30, 53, 58, 21))
      ->setText(QString::number(cost.Money));
  ResourceIconLabel(card, {}, kTechnology, QPoint(100, 55));
  ReadOnlyBox(card, "Political" + n + "_Cost2", QRect(120, 53, 58, 21))
      ->setText(QString::number(cost.Technology));

  Caption(card, "Balance of resources per turn:", QRect(8, 82, 180, 16));
  // The four bonus boxes form a two-by-two grid. b = 0 is at (10,103), 1 at (100,103), 2 at
  // (10,129) and 3 at (100,129).
  for (int b = 0; b < 4; ++b) {
    const PoliticalBonusBox& bonus = kPoliticalBonusBoxes[at][static_cast<std::size_t>(b)];
    const int x = b % 2 == 0 ? 10 : 100;
    const int y = b < 2 ? 103 : 129;
    ResourceIconLabel(card, {}, bonus.Resource, QPoint(x, y + 2));
    auto* box = ReadOnlyBox(card, "Political" + n + "_Value" + QString::number(b + 1),
                            QRect(x + 20, y, 58, 21));
    box->setText(QString::fromUtf8(bonus.Text.data(), static_cast<qsizetype>(bonus.Text.size())));
  }

  auto* impose = new QPushButton("Impose", card);
  impose->setObjectName(QStringLiteral("Impose_btn(%1)").arg(i));
  // The tag holds "0" until Refresh replaces it with the mark's tag.
  impose->setProperty("Tag", QStringLiteral("0"));
  impose->setGeometry((kCardWidth - 96) / 2, 170, 96, 27);
  impose_[at] = impose;
  connect(impose, &QPushButton::clicked, this, [this, i] { emit imposeClicked(i); });

  // Drawn last so that the border stands over the card's contents.
  frames_[at] =
      tabs::BorderFrame(card, QStringLiteral("Shape2(%1)").arg(i), card->rect(), 1, Qt::black);
}

// Skips all work while the drawn system matches the state. A change rewrites every card's name,
// colour, border and button from its mark.
void PoliticalTab::Refresh() {
  if (drawn_ && drawnSystem_ == state_.PoliticalSystem) return;
  const auto marks = PoliticalMarks(state_);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const PoliticalMark& mark = marks[i];
    SetIfChanged(names_[i], ToQString(mark.Caption));
    PaintLabel(names_[i], tabs::RgbColour(mark.Colour));
    tabs::SetBorder(frames_[i], mark.BorderWidth, Qt::black);
    impose_[i]->setProperty("Tag", ToQString(mark.Tag));
    impose_[i]->setEnabled(mark.Enabled);
  }
  drawn_ = true;
  drawnSystem_ = state_.PoliticalSystem;
}

void PoliticalTab::ShowImposeButtons(const ImposeButtons& enabled) {
  // Compared with the buttons themselves: the marks above also set them when the system
  // changes. Asking a button is cheap; only a change repaints it.
  for (std::size_t i = 0; i < enabled.size(); ++i) {
    if (impose_[i]->isEnabled() != enabled[i]) impose_[i]->setEnabled(enabled[i]);
  }
}

}  // namespace velmora
