/*
 * Shows the creator's region map in a modal dialog where the player places the new realmling's
 * marker. MapPicture turns mouse moves, presses and left releases into twip positions for
 * LocationModel::MovePointer, and a release into a click. The click and both buttons go through
 * Run, which calls the model, then Refresh copies the model's marker position and axis texts onto
 * the widgets, and the dialog closes once the model says it is closed. The model must be loaded
 * before construction, since the map, the built-in markers and the marker picture are chosen from
 * it here.
 */
#include "creator/location_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "play/gameplay_window_markers.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

namespace {

// The client area is the 6600-twip map plus a 735-twip strip below it: the label, boxes and
// buttons start at 6720 and end at 6720 + 495 = 7215, leaving 120 twips under them.
constexpr int kClientWidth = 9000;
constexpr int kClientHeight = 7335;

// The region map: reports where the pointer is, in twips from its top-left corner, and clicks.
class MapPicture : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void(float, float)> pointerMoved;
  std::function<void()> clicked;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    Report(event);
    QLabel::mouseMoveEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    Report(event);
    QLabel::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Only a left-button release still inside the map counts as a click, so dragging off the map
    // and letting go places nothing; the position is reported first so the model holds the release
    // point when ClickMap runs.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      Report(event);
      if (clicked) clicked();
    }
    QLabel::mouseReleaseEvent(event);
  }

 private:
  void Report(QMouseEvent* event) {
    if (!pointerMoved) return;
    const QPointF at = event->position();
    pointerMoved(static_cast<float>(TwipsOfPointer(at.x())),
                 static_cast<float>(TwipsOfPointer(at.y())));
  }
};

}  // namespace

LocationWindow::LocationWindow(LocationModel& model, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), model_(model) {
  setObjectName("Set_Location");
  setWindowTitle(ToQString(kLocationCaption));
  setFixedSize(TwipSize(kClientWidth, kClientHeight));
  setModal(true);

  auto* map = new MapPicture(this);
  map->setObjectName("Map_extended_img");
  map->setGeometry(TwipRect(0, 0, kRegionMapWidthTwips, kRegionMapHeightTwips));
  map->setToolTip("Click to select location");
  // Without tracking, Qt sends moves only while a button is held; with it, the model follows the
  // bare pointer.
  map->setMouseTracking(true);
  pictures::Show(map, pictures::Map(model_.mapIndex), pictures::Fit::Stretch);
  // Pointer moves reach the model directly, not through Run, so they refresh nothing; only a click
  // is followed by Refresh.
  map->pointerMoved = [this](float x, float y) { model_.MovePointer(x, y); };
  map->clicked = [this] { Run([this] { model_.ClickMap(); }); };
  map_ = map;
  // The built-in realmlings' markers, as the game window's map of this region draws them; the
  // pointer passes through them to the map, so a click beside or on one places the new marker.
  for (const PlacedMarker& placed : BuiltInMarkersOf(model_.mapIndex, BuiltInMarkerPositions())) {
    auto* marker = new QLabel(map);
    marker->setObjectName(ToQString(placed.ObjectName));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceMarker(marker, placed);
  }

  // Above the map, so a click on the marker stays with the marker.
  marker_ = new ClickableLabel(this);
  marker_->setObjectName("Realmling_img");
  marker_->resize(TwipSize(kMarkerTwips, kMarkerTwips));
  // Stretched to the marker's square, as the creator shows the same picture.
  if (model_.markerFile.empty() ||
      !pictures::Show(marker_, QString::fromStdString(model_.markerFile), pictures::Fit::Stretch)) {
    // The placeholder stands in both when no picture was chosen and when the chosen file cannot be
    // shown.
    pictures::Show(marker_, pictures::Resource("creator/placeholder_transparent.png"),
                   pictures::Fit::Stretch);
  }
  marker_->raise();

  auto* coordinates = new QLabel("Coordinates:", this);
  coordinates->setObjectName("Coordinates_lbl");
  coordinates->setGeometry(TwipRect(2040, 6720, 2055, 495));
  coordinates->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  xAxis_ = new QLineEdit(this);
  xAxis_->setObjectName("X_Axis");
  xAxis_->setGeometry(TwipRect(4200, 6720, 1335, 495));
  xAxis_->setReadOnly(true);
  yAxis_ = new QLineEdit(this);
  yAxis_->setObjectName("Y_Axis");
  yAxis_->setGeometry(TwipRect(5640, 6720, 1335, 495));
  yAxis_->setReadOnly(true);

  auto* back = new QPushButton("Back", this);
  back->setObjectName("Back_btn");
  back->setAutoDefault(false);
  back->setGeometry(TwipRect(120, 6720, 1815, 495));
  connect(back, &QPushButton::clicked, this, [this] { Run([this] { model_.ClickBack(); }); });
  auto* setLocation = new QPushButton("Set location", this);
  setLocation->setObjectName("SetLocation_btn");
  setLocation->setAutoDefault(false);
  setLocation->setGeometry(TwipRect(7080, 6720, 1815, 495));
  connect(setLocation, &QPushButton::clicked, this,
          [this] { Run([this] { model_.ClickSetLocation(); }); });

  // Places the marker and fills the boxes from the loaded model before the dialog is first shown.
  Refresh();
}

template <typename Handler>
void LocationWindow::Run(Handler handler) {
  handler();
  Refresh();
  // Back and Set location both end here with accept(), so the dialog's result is the same for
  // either.
  if (model_.closed) accept();
}

void LocationWindow::Refresh() {
  marker_->move(PxOfTwips(model_.markerLeft), PxOfTwips(model_.markerTop));
  xAxis_->setText(ToQString(model_.xAxis));
  yAxis_->setText(ToQString(model_.yAxis));
}

}  // namespace velmora
