// The Production tab: the balance sheet as five rows of little sums read from left to right,
// each with its explanation under a "Status Condition" heading.
#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "play/gameplay_window_parts.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
// Every number box gets this fixed width and a 22 px height, so the boxes of all five rows have
// the same size whatever they hold.
constexpr int kBoxWidth = 50;
// A fixed width makes the word-wrapped explanations of every row break at the same column.
constexpr int kExplanationWidth = 236;

// One piece of a line: fixed words, a box, the row's caption or a status label.
struct Piece {
  enum Kind { Words, Box, Caption, Status } kind;
  int id = 0;
  const char* words = nullptr;
};
// One-letter builders keep the line tables in LinesOf short enough to read as the sentence they
// draw.
Piece W(const char* words) { return {Piece::Words, 0, words}; }
Piece B(ProductionBox box) { return {Piece::Box, box, nullptr}; }
Piece C(int row) { return {Piece::Caption, row, nullptr}; }
Piece S(int status) { return {Piece::Status, status, nullptr}; }

using Line = std::vector<Piece>;
// Each row yields exactly three lines, read left to right. Any row value other than the four named
// ones falls to the default branch and gets the museums lines.
std::array<Line, 3> LinesOf(int row) {
  switch (row) {
    case kFarmsRow:
      return {Line{B(kFarms_txt), C(kFarmsRow), W("+"), B(kFarms_industry_txt), W(";"),
                   B(kFarms_bonus_production2_txt), W("produce/s -->"), B(kFarms_production_txt)},
              Line{W("Population is:"), B(kFarms_population_txt), W("+"), B(kFarms_happiness_txt),
                   W("demands this turn -->"), B(kFarms_demand_txt)},
              Line{W("Turn balance:"), B(kFarms_balance_population_txt), W("+"),
                   B(kFarms_balance_population2_txt), W("="), B(kFarms_balancetotal_population_txt),
                   W(";"), B(kFarms_balance_food_txt)}};
    case kFactoriesRow:
      return {
          Line{B(kFactories_txt), C(kFactoriesRow), W("produce/s -->"),
               B(kFactories_production_txt), W("determine/s -->"), B(kFactories_determination_txt)},
          Line{W("Current Materials funds:"), B(kFactories_materials_txt),
               W("Current Money funds:"), B(kFactories_money_txt)},
          Line{W("Turn balance:"), B(kFactories_balance_materials_txt), W("+"),
               B(kFactories_balance_materials2_txt), W(";"), B(kFactories_balance_money_txt),
               W("+"), B(kFactories_balance_money2_txt)}};
    // S(0) places the health status label, which RefreshTick fills from HealthStatus.
    case kHospitalsRow:
      return {
          Line{B(kHospitals_txt), C(kHospitalsRow), W("support/s -->"), B(kHospitals_support_txt)},
          Line{W("Population is:"), B(kHospitals_population_txt), W("Current Health status is:"),
               B(kHospitals_health_txt), S(0)},
          Line{W("Turn balance:"), B(kHospitals_balance1_txt), W("+"), B(kHospitals_balance2_txt),
               W("+"), B(kHospitals_balance3_txt), W("+"), B(kHospitals_balance4_txt), W("="),
               B(kHospitals_balancetotal_txt)}};
    // S(1) places the ecology status label, filled from EcologyStatus.
    case kLaboratoriesRow:
      return {Line{B(kLaboratories_txt), C(kLaboratoriesRow), W("+"), B(kLaboratories_industry_txt),
                   W("determine/s -->"), B(kLaboratories_technology_txt)},
              Line{W("Current Ecology status is:"), B(kLaboratories_ecology_txt), S(1)},
              Line{W("Turn balance:"), B(kLaboratories_balance1_txt), W("+"),
                   B(kLaboratories_balance2_txt), W("+"), B(kLaboratories_balance3_txt), W("="),
                   B(kLaboratories_balancetotal_txt)}};
    // The fifth row draws the museums boxes under the caption of kUniversitiesRow, and S(2) places
    // the happiness status label.
    default:
      return {Line{B(kMuseums_txt), C(kUniversitiesRow), W("determine/s-->"),
                   B(kMuseums_determination_txt), W("produce/s -->"), B(kMuseums_production_txt)},
              Line{W("Current Happiness status is:"), B(kMuseums_happiness_txt), S(2)},
              Line{W("Turn balance:"), B(kMuseums_balance1_txt), W("+"), B(kMuseums_balance2_txt),
                   W("+"), B(kMuseums_balance3_txt), W("+"), B(kMuseums_balance4_txt), W("="),
                   B(kMuseums_balancetotal_txt)}};
  }
}

// The resource whose icon and colour a bonus or balance box carries.
int BoxResource(int box) {
  // Gives the resource whose back colour a box takes. Boxes not listed, such as the building
  // counts that open each row, get -1, and MakeRow then leaves their palette unchanged.
  switch (box) {
    case kFarms_bonus_production2_txt:
    case kFarms_production_txt:
    case kFarms_demand_txt:
    case kFarms_balance_food_txt:
      return kFood;
    case kFarms_balance_population_txt:
    case kFarms_balance_population2_txt:
    case kFarms_balancetotal_population_txt:
    case kFarms_population_txt:
    case kHospitals_population_txt:
      return kPopulation;
    case kFactories_production_txt:
    case kFactories_materials_txt:
    case kFactories_balance_materials_txt:
    case kFactories_balance_materials2_txt:
      return kMaterials;
    case kFactories_money_txt:
    case kFactories_balance_money_txt:
    case kFactories_balance_money2_txt:
      return kMoney;
    case kFarms_industry_txt:
    case kFactories_determination_txt:
    case kLaboratories_industry_txt:
      return kIndustry;
    case kLaboratories_technology_txt:
      return kTechnology;
    case kHospitals_health_txt:
    case kHospitals_balance1_txt:
    case kHospitals_balance2_txt:
    case kHospitals_balance3_txt:
    case kHospitals_balance4_txt:
    case kHospitals_balancetotal_txt:
    case kMuseums_balance1_txt:
      return kHealth;
    case kLaboratories_ecology_txt:
    case kLaboratories_balance1_txt:
    case kLaboratories_balance2_txt:
    case kLaboratories_balance3_txt:
    case kLaboratories_balancetotal_txt:
    case kMuseums_balance2_txt:
      return kEcology;
    case kMuseums_determination_txt:
      return kCulture;
    case kFarms_happiness_txt:
    case kMuseums_production_txt:
    case kMuseums_happiness_txt:
    case kMuseums_balance3_txt:
    case kMuseums_balance4_txt:
    case kMuseums_balancetotal_txt:
      return kHappiness;
    default:
      return -1;  // a count
  }
}

// Indexed by row for the row's picture, so the order must follow the row constants; the fifth row
// shows kUniversity.
const std::array<int, kProductionRowCount> kRowBuilding = {kFarm, kFactory, kHospital, kLaboratory,
                                                           kUniversity};
}  // namespace

// All rows are built here, once. MakeRow stores every box, caption, status and explanation widget
// into the arrays that RefreshTick reads, so no refresh may run before construction finishes.
ProductionTab::ProductionTab(GameplayModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName("Production_tab");
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(6, 4, 6, 4);
  rows->setSpacing(4);
  for (int row = 0; row < kProductionRowCount; ++row) rows->addWidget(MakeRow(row));
}

// A row is laid out as building picture, then the three lines of sums stacked, then the "Status
// Condition" heading with its explanation on the right.
QWidget* ProductionTab::MakeRow(int row) {
  const auto r = static_cast<std::size_t>(row);
  auto* frame = new QFrame(this);
  frame->setObjectName(QString("ProductionRow_frm(%1)").arg(row));
  frame->setFrameShape(QFrame::StyledPanel);
  auto* outer = new QHBoxLayout(frame);
  outer->setContentsMargins(6, 4, 6, 4);
  outer->setSpacing(8);

  auto* picture = new QLabel(frame);
  picture->setFixedSize(48, 48);
  picture->setAlignment(Qt::AlignCenter);
  // The building picture is scaled to fit inside 48 by 48 without cropping.
  pictures::Show(picture, pictures::Building(kRowBuilding[r]), pictures::Fit::Contain,
                 QSize(48, 48));
  outer->addWidget(picture, 0, Qt::AlignVCenter);

  auto* sums = new QVBoxLayout();
  sums->setSpacing(3);
  for (const Line& pieces : LinesOf(row)) {
    auto* line = new QHBoxLayout();
    line->setSpacing(4);
    for (const Piece& piece : pieces) {
      switch (piece.kind) {
        case Piece::Words:
          line->addWidget(new QLabel(piece.words, frame));
          break;
        case Piece::Box: {
          // The box id indexes both kProductionBoxNames, for the object name, and boxes_, so
          // RefreshTick can find the box by the same index.
          const auto b = static_cast<std::size_t>(piece.id);
          QLineEdit* box = ReadOnlyBox(frame, ToQString(kProductionBoxNames[b]));
          box->setFixedSize(kBoxWidth, 22);
          const int resource = BoxResource(piece.id);
          // The text is forced to black together with the coloured base so it stays readable on
          // every resource colour.
          if (resource >= 0) {
            QPalette palette = box->palette();
            palette.setColor(
                QPalette::Base,
                ToQColor(kResourceBackColours[static_cast<std::size_t>(resource)], Qt::white));
            palette.setColor(QPalette::Text, Qt::black);
            box->setPalette(palette);
          }
          boxes_[b] = box;
          line->addWidget(box);
          break;
        }
        case Piece::Caption: {
          // The plural name is only the first text; RefreshTick replaces it with
          // display.RowCaptions.
          auto* caption = new QLabel(ToQString(kRowPlural[r]), frame);
          caption->setObjectName(ToQString(kRowCaptionNames[r]));
          QFont font = caption->font();
          font.setBold(true);
          caption->setFont(font);
          caption->setMinimumWidth(78);
          rowCaptions_[r] = caption;
          line->addWidget(caption);
          break;
        }
        case Piece::Status: {
          const auto s = static_cast<std::size_t>(piece.id);
          // Each status starts as the normal condition until RefreshTick writes the real condition
          // and look.
          auto* status = new QLabel(ToQString(kConditionNormal), frame);
          status->setObjectName(ToQString(kStatusLabelNames[s]));
          status->setMinimumWidth(64);
          statuses_[s] = status;
          line->addWidget(status);
          break;
        }
      }
    }
    line->addStretch(1);
    sums->addLayout(line);
  }
  outer->addLayout(sums, 1);

  auto* side = new QVBoxLayout();
  side->setSpacing(2);
  auto* heading = new QLabel(ToQString(kStatusConditionHeading), frame);
  // Headings are numbered 5 + row and explanations by row, so the five rows give explanations 0 to
  // 4 and headings 5 to 9 without clashing names.
  heading->setObjectName(QString("Label15(%1)").arg(5 + row));
  QFont headingFont = heading->font();
  headingFont.setBold(true);
  heading->setFont(headingFont);
  side->addWidget(heading);
  auto* explanation = new QLabel(frame);
  explanation->setObjectName(QString("Label15(%1)").arg(row));
  explanation->setWordWrap(true);
  explanation->setFixedWidth(kExplanationWidth);
  explanation->setMinimumHeight(58);
  explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  explanation->setMargin(3);
  // Without auto-fill the label would not paint its Window colour, and the back colours that
  // RefreshTick sets would not show.
  explanation->setAutoFillBackground(true);
  QPalette palette = explanation->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  explanation->setPalette(palette);
  explanations_[r] = explanation;
  side->addWidget(explanation);
  side->addStretch(1);
  outer->addLayout(side);
  return frame;
}

// Called on every tick, so each widget is compared with a cached copy of what it last showed and
// rewritten only when the model's value differs.
void ProductionTab::RefreshTick() {
  const ProductionDisplay& display = model_.Production();
  for (std::size_t b = 0; b < boxes_.size(); ++b) {
    SetBoxText(boxes_[b], shownBoxes_[b], display.Boxes[b]);
  }
  for (std::size_t r = 0; r < kProductionRowCount; ++r) {
    SetLabelText(rowCaptions_[r], shownRowCaptions_[r], display.RowCaptions[r]);
    const Explanation& explanation = display.Explanations[r];
    // The whole explanation is compared, so a change to either its text or its back colour redraws
    // it.
    if (explanation == shownExplanations_[r]) continue;
    explanations_[r]->setText(ToQString(explanation.Text));
    QPalette palette = explanations_[r]->palette();
    // A back colour flagged as System comes out white here.
    palette.setColor(QPalette::Window, ToQColor(explanation.Back, Qt::white));
    explanations_[r]->setPalette(palette);
    shownExplanations_[r] = explanation;
  }
  const GameplayState& state = model_.State();
  // This order must match the S(0), S(1) and S(2) pieces placed by LinesOf.
  const std::array<const StatusState*, 3> statuses = {&state.HealthStatus, &state.EcologyStatus,
                                                      &state.HappinessStatus};
  for (std::size_t s = 0; s < statuses.size(); ++s) {
    SetLabelText(statuses_[s], shownStatuses_[s], statuses[s]->Condition);
    const TextLook look = StatusLook(*statuses[s]);
    if (look == shownStatusLooks_[s]) continue;
    ApplyLook(statuses_[s], look);
    shownStatusLooks_[s] = look;
  }
}

}  // namespace velmora
