/*
 * Builds the nine improvement cards in a three-by-three grid and keeps them in step with the game
 * state. Build creates each card once through BuildCard, gives cards 1 to 6 their fixed pictures
 * and leaves cards 7 to 9 blank until SetImprovementPictures supplies theirs, then calls Refresh.
 * Refresh compares each improvement in the state with the copy its card last drew and calls
 * DrawCard only for those that differ, so repeated calls touch no widget while nothing changes.
 * The Develop buttons are enabled separately through ShowDevelopButtons, which also remembers the
 * last state it applied.
 */
#include "play/gameplay_window_improvements.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "common/codes.h"
#include "play/gameplay_window_tab_widgets.h"
#include "ui/pictures.h"
#include "ui/twips.h"

namespace velmora {

namespace {

using tabs::Caption;

// Card size and spacing in pixels, used by Build to lay the cards out in rows of three.
constexpr int kCardWidth = 194;
constexpr int kCardHeight = 141;
constexpr int kGap = 4;
constexpr QSize kPictureSize(66, 76);
constexpr int kResidenceCard = 6;  // the improvement that asks for a State Residence

// The names of the name labels by improvement number.
constexpr std::array<int, kImprovementCount> kNameLabel = {21, 22, 23, 24, 26, 7, 25, 8, 27};

// Improvements 7 to 9 keep the names their icons and pictures always had.
struct RegionalNames {
  int firstIcon;    // Image13(n)
  int secondIcon;   // Image7(n)
  int benefitIcon;  // Image7(n)
  int picture;      // Image12(n)
};
constexpr std::array<RegionalNames, 3> kRegionalNames = {
    {{4, 18, 19, 4}, {8, 26, 27, 8}, {6, 22, 23, 6}}};

// Two amounts match only when both the number and the resource match.
bool SameAmount(const ResourceAmount& a, const ResourceAmount& b) {
  return a.Amount == b.Amount && a.Resource == b.Resource;
}

// Compares exactly the fields DrawCard reads, so Refresh redraws a card whenever anything it shows
// could differ. Cost2 matches when both are absent or both are present and equal; has_value is
// checked first so that *b.Cost2 is dereferenced only when both are present.
bool SameImprovement(const Improvement& a, const Improvement& b) {
  return a.Name == b.Name && SameAmount(a.Cost1, b.Cost1) &&
         a.Cost2.has_value() == b.Cost2.has_value() &&
         (!a.Cost2 || SameAmount(*a.Cost2, *b.Cost2)) && a.Requirement == b.Requirement &&
         a.RequiredTechnology == b.RequiredTechnology && SameAmount(a.Benefit, b.Benefit);
}

// Shows one amount: the resource icon with the resource name as its tooltip, the number in the
// box, and the box colour for that resource. The icon may be null. A resource outside 0 to
// kResourceCount-1 gets an empty tooltip, and the box's Tag property holds the two-digit code of
// the resource.
void DrawAmount(QLabel* icon, QLineEdit* box, int32_t amount, int resource) {
  if (icon != nullptr) {
    tabs::ShowResourceIcon(icon, resource);
    icon->setToolTip(
        resource >= 0 && resource < kResourceCount
            ? QString::fromUtf8(kResourceNames[static_cast<std::size_t>(resource)].data())
            : QString());
  }
  SetIfChanged(box, QString::number(amount));
  tabs::SetBoxColour(box, tabs::ResourceBoxColour(resource));
  box->setProperty("Tag", QString::fromStdString(TwoDigitCode(resource)));
}

QString IconName(int number, int line) {
  if (number >= 7) {
    const RegionalNames& names = kRegionalNames[static_cast<std::size_t>(number - 7)];
    const int index[] = {names.firstIcon, names.secondIcon, names.benefitIcon};
    return QStringLiteral("%1(%2)").arg(line == 0 ? "Image13" : "Image7").arg(index[line]);
  }
  return QStringLiteral("Improvement%1_icon(%2)").arg(number).arg(line + 1);
}

}  // namespace

ImprovementsTab::ImprovementsTab(GameplayState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
  Build();
}

void ImprovementsTab::Build() {
  setObjectName("Improvements_frm");
  setFixedSize(TwipSize(9000, 6600));
  for (int number = 1; number <= kImprovementCount; ++number) {
    const int column = (number - 1) % 3;
    const int row = (number - 1) / 3;
    // Card number n sits at column (n-1)%3 and row (n-1)/3. Card 5, for example, is at column 1,
    // row 1, so its corner is x = 4 + 198 = 202 and y = 4 + 145 = 149.
    BuildCard(number, QRect(kGap + column * (kCardWidth + kGap), kGap + row * (kCardHeight + kGap),
                            kCardWidth, kCardHeight));
  }
  for (int number = 1; number <= 6; ++number) {
    ShowPicture(number, pictures::FixedImprovement(number));
  }
  for (int number = 7; number <= 9; ++number) ShowPicture(number, {});
  // Draws every card once, because no card has been drawn yet.
  Refresh();
}

// Creates card `number` (counted from 1) inside a styled frame at `place`, holding a name label, a
// Develop button, a picture and up to three amount lines. It stores the widgets in cards_ for
// DrawCard to fill in later.
void ImprovementsTab::BuildCard(int number, QRect place) {
  Card& card = cards_[static_cast<std::size_t>(number - 1)];
  const QString k = QString::number(number);
  auto* frame = new QFrame(this);
  frame->setObjectName("ImprovementCard(" + k + ")");
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setGeometry(place);

  card.name = new QLabel(frame);
  card.name->setObjectName(
      QStringLiteral("Label19(%1)").arg(kNameLabel[static_cast<std::size_t>(number - 1)]));
  card.name->setGeometry(5, 4, 126, 22);
  QFont bold = card.name->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 0.9);
  card.name->setFont(bold);

  card.develop = new QPushButton("Develop", frame);
  card.develop->setObjectName("Develop" + k + "_btn");
  card.develop->setGeometry(kCardWidth - 62, 3, 58, 24);
  connect(card.develop, &QPushButton::clicked, this,
          [this, number] { emit developClicked(number); });

  card.picture = new QLabel(frame);
  card.picture->setObjectName(
      number >= 7 ? QStringLiteral("Image12(%1)")
                        .arg(kRegionalNames[static_cast<std::size_t>(number - 7)].picture)
                  : QStringLiteral("Improvement%1_img").arg(number));
  card.picture->setGeometry(QRect(QPoint(6, 32), kPictureSize));
  card.picture->setAlignment(Qt::AlignCenter);

  constexpr int kLeft = 82;
  Caption(frame, "Requires", QRect(kLeft, 29, 100, 16), true);
  // Makes one amount line at height y: a 16-pixel icon 2 pixels below and to the right of the
  // column's left edge, and a read-only box 22 pixels further right.
  auto line = [&](int index, int y, const QString& boxName) {
    Line made;
    made.icon = new QLabel(frame);
    made.icon->setObjectName(IconName(number, index));
    made.icon->setGeometry(kLeft + 2, y + 2, 16, 16);
    made.box = ReadOnlyBox(frame, boxName, QRect(kLeft + 22, y, 80, 20));
    return made;
  };
  // The residence card shows a caption where the first cost would be. Its card.first stays null,
  // and DrawCard checks for that.
  if (number == kResidenceCard) {
    auto* needs = Caption(frame, "State Resid.", QRect(kLeft + 2, 46, 102, 20));
    needs->setObjectName("StateResidence_lbl");
    card.second = line(1, 68, "Value1_" + k + "_txt");
  } else {
    card.first = line(0, 46, "Value1_" + k + "_txt");
    card.second = line(1, 68, "Value2_" + k + "_txt");
  }
  Caption(frame, "Benefit", QRect(kLeft, 92, 100, 16), true);
  card.benefit = line(2, 110, "Benefit_" + k + "_txt");
}

// A picture number of zero or below blanks the card's picture. Cards 7 and 8 take region pictures
// and card 9 takes a religion picture.
void ImprovementsTab::SetImprovementPictures(const RegionalImprovementPictures& pictures) {
  pictures_ = pictures;
  ShowPicture(7, pictures.Improvement7 > 0 ? pictures::RegionImprovement(pictures.Improvement7)
                                           : QString());
  ShowPicture(8, pictures.Improvement8 > 0 ? pictures::RegionImprovement(pictures.Improvement8)
                                           : QString());
  ShowPicture(9, pictures.Improvement9 > 0 ? pictures::ReligionImprovement(pictures.Improvement9)
                                           : QString());
}

void ImprovementsTab::ShowPicture(int number, const QString& path) {
  pictures::Show(cards_[static_cast<std::size_t>(number - 1)].picture,
                 tabs::PictureOrStandIn(path, QColor(236, 232, 220), QString()), kPictureSize);
}

// isDrawn forces the first call to draw every card, even when the default-constructed `drawn`
// happens to equal the state.
void ImprovementsTab::Refresh() {
  for (int number = 1; number <= kImprovementCount; ++number) {
    Card& card = cards_[static_cast<std::size_t>(number - 1)];
    const Improvement& now = state_.ImprovementAt(number);
    if (card.isDrawn && SameImprovement(card.drawn, now)) continue;
    DrawCard(number);
    card.drawn = now;
    card.isDrawn = true;
  }
}

// Fills a card from the state's improvement. The second line is chosen in this order: on the
// residence card it repeats Cost1; otherwise it shows Cost2 if present; otherwise, under a
// minimum-technology requirement, it shows the technology level with the technology icon;
// otherwise it is cleared.
void ImprovementsTab::DrawCard(int number) {
  Card& card = cards_[static_cast<std::size_t>(number - 1)];
  const Improvement& shown = state_.ImprovementAt(number);
  SetIfChanged(card.name, ToQString(shown.Name));
  card.name->setToolTip(ToQString(shown.Name));
  if (card.first.box != nullptr) {
    DrawAmount(card.first.icon, card.first.box, shown.Cost1.Amount, shown.Cost1.Resource);
  }
  if (number == kResidenceCard) {
    DrawAmount(card.second.icon, card.second.box, shown.Cost1.Amount, shown.Cost1.Resource);
  } else if (shown.Cost2) {
    DrawAmount(card.second.icon, card.second.box, shown.Cost2->Amount, shown.Cost2->Resource);
  } else if (shown.Requirement == RequirementKind::MinimumTechnology) {
    DrawAmount(card.second.icon, card.second.box, shown.RequiredTechnology, kTechnology);
  } else {
    pictures::Clear(card.second.icon);
    card.second.box->clear();
  }
  DrawAmount(card.benefit.icon, card.benefit.box, shown.Benefit.Amount, shown.Benefit.Resource);
}

// Returns at once when the whole array matches what was last applied. Otherwise only the buttons
// that differ are set, with index k standing for card k+1.
void ImprovementsTab::ShowDevelopButtons(const DevelopButtons& enabled) {
  if (enabled == shownDevelop_) return;
  for (std::size_t k = 0; k < enabled.size(); ++k) {
    if (enabled[k] != shownDevelop_[k]) cards_[k].develop->setEnabled(enabled[k]);
  }
  shownDevelop_ = enabled;
}

}  // namespace velmora
