/*
 * Shows one of the game maps with the realmlings' markers placed on it, a title frame, and an
 * information panel for a clicked marker. Build makes one hidden region widget per map, each with
 * a clickable background, then the title frame and the panel, and then calls Refresh. Refresh
 * redraws in three stages, map, markers and panel, and runs each stage only when the state differs
 * from what was last drawn. Showing a new map forces both the markers and the panel to be redrawn.
 * Clicks go through ClickMarker or ClickMap, which update panel_, and then through Refresh, which
 * draws the result.
 */
#include "play/gameplay_window_map.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "common/codes.h"
#include "play/gameplay_window_markers.h"
#include "play/gameplay_window_tab_widgets.h"
#include "ui/as_typed.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

namespace {

using tabs::Caption;

const QColor kSea(163, 201, 228);
const QColor kPanelColour(255, 250, 235);

// Gives an empty name for a map number outside 0 to kMapCount-1.
QString MapName(int map) {
  return map >= 0 && map < kMapCount
             ? QString::fromUtf8(kMapNames[static_cast<std::size_t>(map)].data())
             : QString();
}

}  // namespace

// Forwards to the shared table, which is read on the first call only.
const MarkerPositions& MapTab::BuiltInPositions() { return BuiltInMarkerPositions(); }

MapTab::MapTab(GameplayState& state, GameWide& game, Platform& platform, QWidget* parent)
    : QWidget(parent),
      state_(state),
      game_(game),
      platform_(platform),
      positions_(BuiltInPositions()) {
  Build();
}

void MapTab::Build() {
  setObjectName("Map_frm");
  setFixedSize(TwipSize(9000, 6600));
  // Each map gets a hidden region the size of the whole tab. Its markers are later created as the
  // region's children, so hiding the region hides them too.
  for (int map = 0; map < kMapCount; ++map) {
    auto* region = new QWidget(this);
    region->setObjectName(QStringLiteral("Region_pic(%1)").arg(map));
    region->setGeometry(rect());
    region->hide();
    auto* background = new ClickableLabel(region);
    background->setObjectName(QStringLiteral("Map_img(%1)").arg(map));
    background->setGeometry(region->rect());
    connect(background, &ClickableLabel::clicked, this, [this] { ClickMapBackground(); });
    regions_[static_cast<std::size_t>(map)] = region;
    backgrounds_[static_cast<std::size_t>(map)] = background;
  }

  // The title frame shares its corner with the information frame. DrawPanel shows at most one of
  // the two.
  titleFrame_ = new QFrame(this);
  titleFrame_->setObjectName("Realmling_Info_frm(1)");
  titleFrame_->setFrameShape(QFrame::Box);
  titleFrame_->setGeometry(8, 8, 240, 30);
  titleFrame_->setAutoFillBackground(true);
  QPalette titlePalette = titleFrame_->palette();
  titlePalette.setColor(QPalette::Window, kPanelColour);
  titleFrame_->setPalette(titlePalette);
  // The caption stays empty until ShowMap writes the map's name.
  title_ = Caption(titleFrame_, {}, QRect(8, 5, 226, 20), true);
  title_->setObjectName("Label1(22)");

  BuildPanel();
  Refresh();
}

// Builds the information panel hidden. DrawPanel fills it and shows it when panel_ says it is
// visible.
void MapTab::BuildPanel() {
  infoFrame_ = new QFrame(this);
  infoFrame_->setObjectName("Realmling_Info_frm(0)");
  infoFrame_->setFrameShape(QFrame::Box);
  infoFrame_->setGeometry(8, 8, 216, 214);
  infoFrame_->setAutoFillBackground(true);
  QPalette palette = infoFrame_->palette();
  palette.setColor(QPalette::Window, kPanelColour);
  infoFrame_->setPalette(palette);
  infoFrame_->hide();

  name_ = new ClickableLabel(infoFrame_);
  name_->setObjectName("IA_RealmlingName_lbl");
  ShowAsTyped(name_);
  name_->setGeometry(8, 6, 200, 20);
  QFont link = name_->font();
  link.setUnderline(true);
  link.setBold(true);
  name_->setFont(link);
  name_->setStyleSheet("color: #0645ad;");
  name_->setCursor(Qt::PointingHandCursor);
  name_->setToolTip("Click to open realmling's Facebook page");
  connect(name_, &ClickableLabel::clicked, this, [this] { ClickRealmlingName(); });
  ElideName(name_);

  picture_ = new QLabel(infoFrame_);
  picture_->setObjectName("IA_img");
  picture_->setGeometry(8, 30, kMarkerPixels, kMarkerPixels);
  region_ = Caption(infoFrame_, {}, QRect(48, 28, 160, 18));
  region_->setObjectName("IA_Region_lbl");
  ElideName(region_);  // a realmling file names its own region
  player_ = ReadOnlyBox(infoFrame_, "IA_PlayerName_txt", QRect(48, 46, 160, 20));
  ElideName(player_);

  auto symbol = [this](const QString& word, const QColor& colour, QPoint place) {
    auto* icon = new QLabel(infoFrame_);
    icon->setGeometry(QRect(place, QSize(16, 16)));
    pictures::Show(icon, tabs::PictureOrStandIn({}, colour, word));
    return icon;
  };
  symbol("P", QColor(255, 215, 90), QPoint(8, 74))->setToolTip("Points");
  points_ = ReadOnlyBox(infoFrame_, "IA_Points_txt", QRect(28, 72, 74, 20));
  symbol("E", QColor(255, 170, 180), QPoint(110, 74))->setToolTip("Esteem");
  esteem_ = ReadOnlyBox(infoFrame_, "IA_Esteem_txt", QRect(130, 72, 78, 20));

  allied_ = new QLabel(infoFrame_);
  allied_->setObjectName("Image7(42)");
  allied_->setGeometry(8, 100, 16, 16);
  Caption(infoFrame_, "Allied", QRect(28, 99, 70, 18))->setObjectName("Label36(0)");
  trading_ = new QLabel(infoFrame_);
  trading_->setObjectName("Image7(43)");
  trading_->setGeometry(110, 100, 16, 16);
  Caption(infoFrame_, "Trading", QRect(130, 99, 70, 18))->setObjectName("Label36(1)");

  tradeBloc_ = Caption(infoFrame_, {}, QRect(8, 122, 200, 34));
  tradeBloc_->setObjectName("TradeBloc_lbl");
  tradeBloc_->setWordWrap(true);
  tradeBloc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Caption(infoFrame_, "Imports", QRect(8, 160, 90, 16), true)->setObjectName("Label1(25)");
  Caption(infoFrame_, "Exports", QRect(110, 160, 90, 16), true)->setObjectName("Label1(26)");
  // Side 0 is imports and side 1 exports, at x = 8 and x = 110. Their icons are named Image7(39)
  // and Image7(40).
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? 8 : 110;
    auto* icon = new QLabel(infoFrame_);
    icon->setObjectName(QStringLiteral("Image7(%1)").arg(39 + side));
    icon->setGeometry(x, 182, 16, 16);
    commerceIcons_[static_cast<std::size_t>(side)] = icon;
    commerce_[static_cast<std::size_t>(side)] = ReadOnlyBox(
        infoFrame_, QStringLiteral("Commerce_txt(%1)").arg(side), QRect(x + 20, 180, 74, 20));
  }
}

// Clearing markersDrawn_ makes Refresh place the markers again at the new positions, even when the
// markers themselves are unchanged.
void MapTab::SetMarkerPositions(const MarkerPositions& positions) {
  positions_ = positions;
  markersDrawn_ = false;
  Refresh();
}

// The order of the stages matters: ShowMap clears markersDrawn_ and panelDrawn_, so a map change
// also redraws the markers and the panel in the same call.
void MapTab::Refresh() {
  if (!mapDrawn_ || drawnMap_ != state_.GameMap) {
    ShowMap(state_.GameMap);
    markersDrawn_ = false;
  }
  if (!markersDrawn_ || MarkersChanged()) PlaceMarkers();
  if (!panelDrawn_ || drawnPanel_.PanelVisible != panel_.PanelVisible ||
      !(drawnPanel_.Panel == panel_.Panel)) {
    DrawPanel();
  }
}

// An absent map, or one out of range, hides every region and empties the title.
void MapTab::ShowMap(std::optional<int> map) {
  const bool valid = map && *map >= 0 && *map < kMapCount;
  for (int i = 0; i < kMapCount; ++i) {
    const bool shown = valid && *map == i;
    const std::size_t at = static_cast<std::size_t>(i);
    // Each map's picture is loaded the first time that map is shown.
    if (shown && !backgroundLoaded_[at]) {
      pictures::Picture picture = tabs::PictureOrStandIn(pictures::Map(i), kSea, QString());
      picture.fit = pictures::Fit::Stretch;
      pictures::Show(backgrounds_[at], picture, size());
      backgroundLoaded_[at] = true;
    }
    regions_[at]->setVisible(shown);
  }
  SetIfChanged(title_, valid ? "Map of " + MapName(*map) : QString());
  mapDrawn_ = true;
  panelDrawn_ = false;  // the title frame shows only over a map
  drawnMap_ = map;
}

// Compares in order, element by element, so markers that are merely reordered also count as a
// change.
bool MapTab::MarkersChanged() const {
  if (drawnMarkers_.size() != state_.Markers.size()) return true;
  for (std::size_t i = 0; i < drawnMarkers_.size(); ++i) {
    if (!SameMarker(drawnMarkers_[i], state_.Markers[i])) return true;
  }
  return false;
}

void MapTab::PlaceMarkers() {
  // The markers may be redrawn from inside one marker's own click: they go once it returns.
  for (ClickableLabel* marker : markers_) {
    marker->hide();
    // With its name cleared, a marker waiting for deletion cannot be found by object name.
    marker->setObjectName(QString());
    // Once disconnected, a pending marker's clicks no longer reach this tab.
    marker->disconnect(this);
    marker->deleteLater();
  }
  markers_.clear();
  // The drawn copy is updated even when no valid map is shown, so Refresh does not try again until
  // the markers change.
  drawnMarkers_ = state_.Markers;
  markersDrawn_ = true;
  if (!drawnMap_ || *drawnMap_ < 0 || *drawnMap_ >= kMapCount) return;
  QWidget* region = regions_[static_cast<std::size_t>(*drawnMap_)];
  for (const PlacedMarker& placed : MarkersOnMap(state_.Markers, *drawnMap_, positions_)) {
    auto* marker = new ClickableLabel(region);
    marker->setObjectName(ToQString(placed.ObjectName));
    marker->setProperty("Tag", QString::number(placed.Owner));
    PlaceMarker(marker, placed);
    marker->setCursor(Qt::PointingHandCursor);
    // Captured by value, so the click handler keeps its own copy of the marker. A built-in marker
    // carries -1 as its map; every other marker carries the shown map.
    const MapMarker clicked{
        placed.Owner,       placed.RealmlingID, placed.BuiltIn ? -1 : *drawnMap_,
        placed.PicturePath, placed.Left,        placed.Top};
    connect(marker, &ClickableLabel::clicked, this, [this, clicked] { ClickMarkerOf(clicked); });
    marker->show();
    markers_.push_back(marker);
  }
}

// ClickMarker updates panel_ from the marker and the state, and Refresh then redraws the panel if
// it changed.
void MapTab::ClickMarkerOf(const MapMarker& marker) {
  ClickMarker(panel_, marker, state_, game_);
  Refresh();
}

void MapTab::ClickMapBackground() {
  ClickMap(panel_);
  Refresh();
}

// Uses the realmling name the panel shows and the website that DrawPanel stored in the label's Tag
// property.
void MapTab::ClickRealmlingName() {
  OpenRealmlingPage(platform_, name_->text().toStdString(),
                    name_->property("Tag").toString().toStdString());
}

void MapTab::DrawPanel() {
  const InfoPanel& shown = panel_.Panel;
  SetIfChanged(name_, ToQString(shown.RealmlingName));
  name_->setProperty("Tag", ToQString(shown.Website));
  SetIfChanged(region_, ToQString(shown.Region));
  SetIfChanged(player_, ToQString(shown.PlayerName));
  SetIfChanged(points_, ToQString(shown.Points));
  SetIfChanged(esteem_, ToQString(shown.Esteem));
  if (shown.HasPicture) {
    pictures::Show(picture_,
                   MarkerPicture(shown.Owner, shown.PictureRealmlingID, shown.PicturePath));
  } else {
    pictures::Clear(picture_);
  }
  pictures::Show(allied_, tabs::YesNoPicture(shown.Allied));
  allied_->setProperty("Yes", shown.Allied);
  pictures::Show(trading_, tabs::YesNoPicture(shown.Trading));
  trading_->setProperty("Yes", shown.Trading);
  SetIfChanged(tradeBloc_, ToQString(shown.TradeBloc));
  SetIfChanged(commerce_[0], ToQString(shown.Imports));
  SetIfChanged(commerce_[1], ToQString(shown.Exports));
  // A side with no resource has its icon cleared.
  const std::optional<int> traded[] = {shown.ImportResource, shown.ExportResource};
  for (std::size_t side = 0; side < 2; ++side) {
    if (traded[side]) {
      tabs::ShowResourceIcon(commerceIcons_[side], *traded[side]);
    } else {
      pictures::Clear(commerceIcons_[side]);
    }
  }
  // Only one of the panel and the title frame is visible. The title shows only over a valid map,
  // and raising the panel puts it above the regions and therefore above their markers.
  infoFrame_->setVisible(panel_.PanelVisible);
  const bool mapShown = drawnMap_ && *drawnMap_ >= 0 && *drawnMap_ < kMapCount;
  titleFrame_->setVisible(!panel_.PanelVisible && mapShown);
  if (panel_.PanelVisible) infoFrame_->raise();
  drawnPanel_ = panel_;
  panelDrawn_ = true;
}

}  // namespace velmora
