// The resource panel of the game window: portrait, realmling name, the ten resources, the
// points and End Turn.
#include <QApplication>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>

#include "common/numbers.h"
#include "play/gameplay_window_parts.h"
#include "play/gameplay_window_tab_widgets.h"
#include "ui/as_typed.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
constexpr int kPortraitSize = 84;

// The platform's button text colour is what a look flagged as System resolves to, so unmarked
// captions keep the normal text colour.
QColor SystemButtonText() { return QApplication::palette().color(QPalette::ButtonText); }

// Bold and one point larger, placed at x 8 with a 210 px width so it spans the panel.
QLabel* Heading(const QString& text, QWidget* parent, int top) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() + 1);
  label->setFont(font);
  label->setGeometry(8, top, 210, 20);
  return label;
}
}  // namespace

// When the System flag is set, the RGB values are ignored and the caller's fallback colour is
// used.
QColor ToQColor(const DisplayColour& colour, const QColor& system) {
  return colour.System ? system : QColor(colour.Red, colour.Green, colour.Blue);
}

// Both WindowText and Text are set so the look works on labels and on line edits alike; palette
// and font are only replaced when they differ.
void ApplyLook(QWidget* widget, const TextLook& look) {
  QPalette palette = widget->palette();
  const QColor colour = ToQColor(look.Colour, SystemButtonText());
  if (palette.color(QPalette::WindowText) != colour) {
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
  }
  if (widget->font().bold() != look.Bold) {
    QFont font = widget->font();
    font.setBold(look.Bold);
    widget->setFont(font);
  }
}

// Writes to the box only when shown.Take reports the text as new.
void SetBoxText(QLineEdit* box, ShownText& shown, const std::string& text) {
  if (shown.Take(text)) box->setText(QString::fromStdString(text));
}

void SetLabelText(QLabel* label, ShownText& shown, std::string_view text) {
  if (shown.Take(text)) label->setText(ToQString(text));
}

ResourcePanel::ResourcePanel(GameplayModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName("Resources_frm");

  portrait_ = new ClickableLabel(this);
  portrait_->setObjectName("Realmling_img");
  portrait_->setGeometry(8, 8, kPortraitSize, kPortraitSize);
  portrait_->setAlignment(Qt::AlignCenter);
  portrait_->setFrameShape(QFrame::Box);

  name_ = new ClickableLabel(this);
  name_->setObjectName("Realmling_name");
  ShowAsTyped(name_);
  name_->setGeometry(100, 8, 118, 84);
  name_->setWordWrap(true);
  ElideName(name_);
  name_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  name_->setCursor(Qt::PointingHandCursor);
  name_->setToolTip(ToQString(kSocialPageTooltip));
  QFont nameFont(SerifFamily());
  nameFont.setBold(true);
  nameFont.setUnderline(true);
  nameFont.setPointSize(12);
  name_->setFont(nameFont);
  // A click on the name goes straight to the model.
  connect(name_, &ClickableLabel::clicked, this, [this] { model_.ClickPlayerRealmlingName(); });

  Heading("Realmling Resources", this, 100)->setObjectName("Resources_lbl");
  for (int index = 0; index < kResourceCount; ++index) {
    const auto i = static_cast<std::size_t>(index);
    // Rows are 27 px apart from y 126: resource 0 sits at 126 and resource 9 at 369, ending at
    // 391, just above the points heading at 400.
    const int top = 126 + index * 27;
    auto* icon = new QLabel(this);
    icon->setObjectName(QString("Image7(%1)").arg(index));
    icon->setGeometry(8, top + 3, 16, 16);
    tabs::ShowResourceIcon(icon, index);

    auto* caption = new QLabel(ToQString(kResourceNames[i]), this);
    caption->setObjectName(QString("Label1(%1)").arg(index));
    caption->setGeometry(30, top, 92, 22);
    captions_[i] = caption;

    QLineEdit* box = ReadOnlyBox(this, QString("Resource_txt(%1)").arg(index));
    box->setFixedSize(92, 22);
    box->move(124, top);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ToQColor(kResourceBackColours[i], Qt::white));
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    boxes_[i] = box;
  }

  Heading("Realmling Points", this, 400)->setObjectName("Points_lbl");
  points_ = new QLabel(this);
  points_->setObjectName("Totalpoints_lbl");
  points_->setGeometry(8, 422, 210, 36);
  points_->setWordWrap(true);
  QFont pointsFont = points_->font();
  pointsFont.setBold(true);
  points_->setFont(pointsFont);
  bar_ = new QProgressBar(this);
  bar_->setObjectName("ProgressBar1");
  // The bar covers 0 to kMaxRealmlingPoints; RefreshPoints clamps the value it is given into this
  // range.
  bar_->setRange(0, kMaxRealmlingPoints);
  bar_->setTextVisible(false);
  bar_->setGeometry(8, 462, 208, 16);

  endTurn_ = new QPushButton(this);
  endTurn_->setObjectName("Endturn_btn");
  endTurn_->setGeometry(8, 600, 208, 52);
  QFont endFont = endTurn_->font();
  endFont.setBold(true);
  endFont.setPointSize(13);
  endTurn_->setFont(endFont);
  // When the game ends, only gameOver is emitted and turnEnded is skipped.
  connect(endTurn_, &QPushButton::clicked, this, [this] {
    if (model_.ClickEndTurn() == TurnEnd::GameOver) {
      emit gameOver();
      return;
    }
    emit turnEnded();
  });
}

void ResourcePanel::RefreshResources() {
  const auto& values = model_.State().Resources;
  // valuesShown_ marks the first call, so every box is written then even if the values equal the
  // default-constructed cache.
  if (valuesShown_ && values == shownValues_) return;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!valuesShown_ || values[i] != shownValues_[i]) {
      boxes_[i]->setText(QString::fromStdString(FormatNumber(values[i])));
    }
  }
  shownValues_ = values;
  valuesShown_ = true;
}

void ResourcePanel::RefreshMarks() {
  const AttributeMarks& marks = model_.Marks();
  // Only the captions from kTechnology to kHappiness take marks; marks is indexed from
  // kTechnology, so marks[0] belongs to the kTechnology caption.
  for (int index = kTechnology; index <= kHappiness; ++index) {
    const auto i = static_cast<std::size_t>(index);
    const TextLook& look = marks[i - kTechnology];
    if (shownLooks_[i] == look) continue;
    ApplyLook(captions_[i], look);
    shownLooks_[i] = look;
  }
}

void ResourcePanel::RefreshPoints() {
  const PointsDisplay& display = model_.Points();
  // Text, colour and bar are rewritten only when the point number differs from the last one shown.
  if (display.Points == shownPoints_) return;
  points_->setText(QString::fromStdString(display.Text));
  ApplyLook(points_, TextLook{display.Colour, true});
  // Out-of-range points are clamped for the bar, e.g. a negative total shows an empty bar.
  bar_->setValue(std::clamp(display.Points, 0, kMaxRealmlingPoints));
  shownPoints_ = display.Points;
}

void ResourcePanel::RefreshEndTurn() {
  if (shownEndTurn_.Take(model_.EndTurnCaption())) {
    endTurn_->setText(QString::fromStdString(model_.EndTurnCaption()));
  }
}

void ResourcePanel::RefreshIdentity() {
  const GameplayState& state = model_.State();
  SetLabelText(name_, shownName_, state.PlayerRealmlingName);
  if (shownPortrait_.Take(state.PlayerPortrait)) {
    pictures::Show(portrait_, QString::fromStdString(state.PlayerPortrait), pictures::Fit::Contain,
                   QSize(kPortraitSize, kPortraitSize));
  }
}

// Refreshes every part of the panel; each step skips widgets whose values have not changed.
void ResourcePanel::RefreshAll() {
  RefreshIdentity();
  RefreshResources();
  RefreshMarks();
  RefreshPoints();
  RefreshEndTurn();
}

}  // namespace velmora
