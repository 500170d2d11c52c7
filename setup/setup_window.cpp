/*
 * Builds the Qt setup window over the model it owns. Controls are placed at twip coordinates, and
 * each user handler calls the model and then Refresh. Refresh redraws every control from the
 * model's public state with the controls' signals blocked, so the redraw never runs a handler
 * again. The realmling list is a table model that reads the listing directly. Its icons are
 * rendered the first time a row is painted and kept in a cache bounded by kilobytes and keyed by
 * realmling and pixel ratio. RefreshRealmlings rebuilds the list and the opponent realmling combo
 * only when the listing's generation changes.
 */
#include "setup/setup_window.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <cmath>

#include "ui/cut_names.h"
#include "ui/keyed_rows.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"
#include "ui/window_guard.h"

namespace velmora {

namespace {

// The client area in twips; Px turns it into pixels for setFixedSize.
constexpr int kClientWidth = 10335;
constexpr int kClientHeight = 6495;
constexpr int kPortrait = 84;
// About 4,000 list icons at a pixel ratio of 1, 1,000 at 2: far more than a list shows at once.
constexpr int kIconCacheKilobytes = 16 * 1024;

const QColor kPaleGreen(192, 255, 192);
const QColor kLightGreen(128, 255, 128);

// The window's texts: the game's own face at 9 point, buttons at 9.75. The face is carried with
// the program, so every caption and fixed entry keeps to its box at these sizes on any system.
QFont SetupFont(double points, bool bold = false) {
  QFont font(SerifFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QLabel* CaptionLabel(QWidget* parent, const char* name, const char* text, QRect rect,
                     const QColor& colour, bool centred) {
  // Left-aligned captions get a 4-pixel indent so their text clears the border; centred ones get
  // none.
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  label->setIndent(centred ? 0 : 4);
  label->setStyleSheet(
      QStringLiteral("QLabel { background: %1; border: 1px solid #202020; }").arg(colour.name()));
  // Set after the style sheet, which would otherwise give the label the application's face.
  label->setFont(SetupFont(9));
  return label;
}

QComboBox* DropDown(QWidget* parent, const char* name, QRect rect) {
  // DropDown always makes a NameComboBox, so every combo built here shares the setup font and that
  // class's behaviour.
  auto* combo = new NameComboBox(parent);  // profile and realmling names may not fit
  combo->setObjectName(name);
  combo->setGeometry(rect);
  combo->setFont(SetupFont(9));
  return combo;
}

template <std::size_t N>
void Fill(QComboBox* combo, const std::array<std::string_view, N>& names) {
  for (std::string_view name : names) combo->addItem(ToQString(name));
}

// A region's colour for a portrait that the program does not carry.
QColor RegionColour(const std::string& region) {
  static const QColor colours[] = {QColor(196, 140, 60), QColor(70, 120, 190),
                                   QColor(60, 150, 90),  QColor(190, 70, 70),
                                   QColor(110, 90, 170), QColor(40, 150, 160)};
  for (std::size_t i = 0; i < 6; ++i) {
    if (kMapNames[i] == region) return colours[i];
  }
  return QColor(130, 130, 130);
}

}  // namespace

// The realmling list's rows, drawn from the window model's listing as they come into view:
// a row's icon is made when the view first paints that row, never for the rows out of sight.
class SetupWindow::RealmlingRows : public QAbstractTableModel {
 public:
  // Parented to the window, so Qt deletes it with the window.
  RealmlingRows(SetupWindow& window) : QAbstractTableModel(&window), window_(window) {}

  void SetView(QWidget* view) { view_ = view; }
  // The listing was refilled: every row is new.
  void Reset() {
    beginResetModel();
    count_ = static_cast<int>(window_.model_->Realmlings().rows.size());
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kRealmlingListColumnCount;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kRealmlingListColumnCount) {
      return {};
    }
    return ToQString(kRealmlingListHeaders[static_cast<std::size_t>(section)]);
  }
  // The extra rows.size() check keeps a stale index from reading past a listing that shrank before
  // Reset ran.
  QVariant data(const QModelIndex& index, int role) const override {
    const auto& rows = window_.model_->Realmlings().rows;
    if (!index.isValid() || index.row() >= count_ ||
        static_cast<std::size_t>(index.row()) >= rows.size()) {
      return {};
    }
    const RealmlingListRow& row = rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return QString::fromStdString(row.Cell(index.column()));
    if (role == Qt::DecorationRole && index.column() == 0) {
      // The icon is rendered for the view's pixel ratio so it stays sharp on high-density screens;
      // before SetView it falls back to 1.
      const qreal ratio = view_ != nullptr ? view_->devicePixelRatioF() : 1.0;
      return window_.RealmlingIcon(row.pictureId, ratio);
    }
    return {};
  }

 private:
  SetupWindow& window_;
  QWidget* view_ = nullptr;
  int count_ = 0;
};

// The realmling list view. A row the player reaches with the keys is chosen as a click chooses
// it; a row set from code is not.
class SetupWindow::RealmlingView : public KeyedRows<QTreeView> {
 public:
  using KeyedRows::KeyedRows;
};

// The window is fixed-size and shows only the title bar and the system menu. BuildControls must
// run before the model's Load so that the first Refresh finds every control.
SetupWindow::SetupWindow(std::unique_ptr<SelectrealmlingModel> model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      model_(std::move(model)) {
  icons_.setMaxCost(kIconCacheKilobytes);
  setObjectName("Selectrealmling");
  setWindowTitle(ToQString(kSetupCaption));
  setFixedSize(Px(kClientWidth), Px(kClientHeight));
  setFont(SetupFont(9));
  // If the picture cannot be loaded, paintEvent draws a gradient instead.
  background_ = pictures::Load(pictures::Resource("setup/background.png"));
  BuildControls();
  TrimSystemMenu(this, true, true, false);
  model_->Load();
  Refresh();
}

SetupWindow::~SetupWindow() = default;

void SetupWindow::BuildControls() {
  auto* shape = new QFrame(this);
  shape->setObjectName("Shape1");
  shape->setGeometry(TwipRect(120, 120, 3255, 5655));
  shape->setFrameShape(QFrame::Box);
  shape->setStyleSheet("QFrame#Shape1 { border: 1px solid #303030; background: transparent; }");

  gameType_ = new QTabBar(this);
  gameType_->setObjectName("GameType_tab");
  for (std::string_view tab : kGameTypeTabs) gameType_->addTab(ToQString(tab));
  gameType_->setGeometry(TwipRect(240, 240, 3015, 375));
  gameType_->setExpanding(true);
  gameType_->setDrawBase(false);
  gameType_->setUsesScrollButtons(false);
  gameType_->setElideMode(Qt::ElideRight);

  openPlay_ = new QFrame(this);
  openPlay_->setObjectName("OpenPlay_frm");
  openPlay_->setGeometry(TwipRect(240, 600, 3015, 5055));
  openPlay_->setStyleSheet(
      "QFrame#OpenPlay_frm { border: 1px solid #606060; background: rgba(255, 255, 255, 150); }");

  auto* save = new QPushButton("Create", openPlay_);
  save->setObjectName("SaveProfile_btn");
  save->setGeometry(TwipRect(120, 240, 975, 360));
  save->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #404040; }"
                                     "QPushButton:pressed { background: #a0e0a0; }")
                          .arg(kPaleGreen.name()));
  save->setFont(SetupFont(9.75));
  profiles_ = DropDown(openPlay_, "Profiles_cmb", TwipRect(1080, 240, 1815, 360));

  CaptionLabel(openPlay_, "Label4(0)", "Game map:", TwipRect(120, 720, 1335, 780), kLightGreen,
               false);
  // The map is chosen from a list widget rather than a combo box, but it keeps the combo's object
  // name.
  map_ = new QListWidget(openPlay_);
  map_->setObjectName("Map_cmb");
  map_->setGeometry(TwipRect(1440, 720, 1455, 780));
  map_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  map_->setFont(SetupFont(9));  // in the styled frame, as the opponent list below
  // "Central/North America" is wider than the list at any size one can read: it takes two lines.
  map_->setWordWrap(true);
  for (std::string_view name : kMapNames) {
    new QListWidgetItem(ToQString(name), map_);
  }

  CaptionLabel(openPlay_, "Label4(4)", "AIs difficulty:", TwipRect(120, 1515, 1335, 360),
               kLightGreen, false);
  difficulty_ = DropDown(openPlay_, "Difficulty_cmb", TwipRect(1440, 1515, 1455, 360));
  Fill(difficulty_, kDifficultyNames);
  CaptionLabel(openPlay_, "Label4(2)", "Victory type:", TwipRect(120, 1860, 1335, 360), kLightGreen,
               false);
  victory_ = DropDown(openPlay_, "Victory_cmb", TwipRect(1440, 1860, 1455, 360));
  Fill(victory_, kVictoryNames);
  CaptionLabel(openPlay_, "Label4(1)", "Ceasefire:", TwipRect(120, 2220, 1335, 360), kLightGreen,
               false);
  ceasefire_ = DropDown(openPlay_, "Ceasefire_cmb", TwipRect(1440, 2205, 1455, 360));
  Fill(ceasefire_, kCeasefireNames);
  CaptionLabel(openPlay_, "Label4(3)", "Realmling:", TwipRect(120, 2580, 1335, 360), kLightGreen,
               false);
  realmlingText_ = new QLineEdit(openPlay_);
  realmlingText_->setObjectName("Realmling_txt");
  realmlingText_->setGeometry(TwipRect(1440, 2580, 1455, 360));
  realmlingText_->setReadOnly(true);
  realmlingText_->setFont(SetupFont(9));
  ElideName(realmlingText_);

  // Space or Enter on the current opponent row sets it up as a click on it does, with the two
  // combos below. The arrows only move: a player walking down to row 5 does not want rows 2 to 4
  // rewritten on the way.
  auto* players = new KeyedRows<QTreeWidget>(openPlay_);
  // Arrow moves only record the current row in the model; they do not redraw or apply the combos.
  players->onPlayerMoved = [this](int row) { model_->SelectPlayerRow(row); };
  players->onPlayerPressed = [this](int row) {
    model_->ClickPlayer(row);
    Refresh();
  };
  players_ = players;
  players_->setObjectName("Players_lst");
  players_->setGeometry(TwipRect(120, 3000, 2775, 1095));
  players_->setRootIsDecorated(false);
  players_->setUniformRowHeights(true);
  players_->setToolTip("Click to change IA properties");
  TipCutNames(players_);
  // In the styled frame the list and its header take the application's face unless told.
  players_->setFont(SetupFont(9));
  players_->header()->setFont(SetupFont(9));
  players_->setHeaderLabels({"Player", "Realmling", "Region/Continent", "Relation"});
  const int playerWidths[] = {1000, 1500, 1440, 1200};
  // Column widths are in twips, converted like the geometry.
  for (int c = 0; c < 4; ++c) players_->setColumnWidth(c, Px(playerWidths[c]));
  players_->header()->setStretchLastSection(false);

  CaptionLabel(openPlay_, "Label4(7)", "Realmling:", TwipRect(120, 4200, 1335, 360), kPaleGreen,
               true);
  CaptionLabel(openPlay_, "Label4(8)", "Relation:", TwipRect(1560, 4200, 1335, 360), kPaleGreen,
               true);
  iaRealmling_ = DropDown(openPlay_, "IA_Realmling_cmb", TwipRect(120, 4560, 1335, 360));
  iaRelation_ = DropDown(openPlay_, "IA_Relation_cmb", TwipRect(1560, 4560, 1335, 360));
  Fill(iaRelation_, kRelationNames);

  // SetView must follow setModel so that icon requests find the view's pixel ratio.
  realmlingRows_ = new RealmlingRows(*this);
  realmlings_ = new RealmlingView(this);
  realmlings_->setObjectName("Realmlings_lst");
  realmlings_->setGeometry(TwipRect(3480, 120, 6735, 5655));
  realmlings_->setRootIsDecorated(false);
  realmlings_->setItemsExpandable(false);
  realmlings_->setUniformRowHeights(true);
  realmlings_->setIconSize(pictures::kRealmlingListIcon);
  realmlings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TipCutNames(realmlings_);
  realmlings_->setModel(realmlingRows_);
  realmlingRows_->SetView(realmlings_);
  for (int c = 0; c < kRealmlingListColumnCount; ++c) {
    const int width = kRealmlingListWidths[static_cast<std::size_t>(c)];
    realmlings_->setColumnWidth(c, Px(width));
    // A width of 0 in the width table hides that column.
    realmlings_->setColumnHidden(c, width == 0);
  }
  realmlings_->header()->setStretchLastSection(false);

  auto* back = new QPushButton("Back to menu", this);
  back->setObjectName("Back_btn");
  back->setGeometry(TwipRect(120, 5880, 1695, 495));
  back->setFont(SetupFont(9.75));
  auto* notice = new QLabel("Game loading may take several seconds.", this);
  notice->setObjectName("Label1");
  notice->setGeometry(TwipRect(6480, 5880, 1935, 495));
  notice->setWordWrap(true);
  notice->setAlignment(Qt::AlignCenter);
  notice->setStyleSheet("QLabel { background: transparent; border: 1px solid #202020; }");
  notice->setFont(SetupFont(8.25, true));
  auto* start = new QPushButton("Start!", this);
  start->setObjectName("Start_btn");
  start->setGeometry(TwipRect(8520, 5880, 1695, 495));
  start->setFont(SetupFont(9.75));

  // Every handler goes to the model and the window redraws from it.
  auto after = [this](auto handler) {
    return [this, handler](auto... args) {
      handler(args...);
      Refresh();
    };
  };
  // Any tab clicked runs ClickGameType, which always picks Free Play; Refresh then shows that tab.
  connect(gameType_, &QTabBar::tabBarClicked, this,
          after([this](int) { model_->ClickGameType(); }));
  connect(profiles_, &QComboBox::activated, this,
          after([this](int index) { model_->SelectProfile(index); }));
  connect(save, &QPushButton::clicked, this, after([this](bool) { model_->ClickSaveProfile(); }));
  // A current row of -1, as when the list clears, is ignored by SelectMap.
  connect(map_, &QListWidget::currentRowChanged, this,
          after([this](int row) { model_->SelectMap(row); }));
  connect(difficulty_, &QComboBox::activated, this,
          after([this](int index) { model_->SelectDifficulty(index); }));
  connect(victory_, &QComboBox::activated, this,
          after([this](int index) { model_->SelectVictory(index); }));
  connect(ceasefire_, &QComboBox::activated, this,
          after([this](int index) { model_->SelectCeasefire(index); }));
  connect(iaRealmling_, &QComboBox::activated, this,
          after([this](int index) { model_->SelectIARealmling(index); }));
  connect(iaRelation_, &QComboBox::activated, this,
          after([this](int index) { model_->SelectIARelation(index); }));
  connect(realmlings_, &QAbstractItemView::clicked, this,
          after([this](const QModelIndex& index) { model_->ClickRealmling(index.row()); }));
  // A row reached with the keys counts as a click on it: Realmling_txt follows and the window
  // redraws.
  realmlings_->onPlayerMoved = [this](int row) { PlayerMovedRealmlingRow(row); };
  // Rows set from code during RefreshRealmlings are skipped by the guard. Other changes of the
  // current row only record the selection in the model.
  connect(realmlings_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (!settingRealmlingRow_ && current.isValid()) {
              model_->SelectRealmlingRow(current.row());
            }
          });
  // Only the check box in column 0 counts. The guard also skips changes that the model already
  // holds.
  connect(players_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column != 0) return;
    int row = players_->indexOfTopLevelItem(item);
    bool ticked = item->checkState(0) == Qt::Checked;
    if (row < 0 || row >= static_cast<int>(model_->opponents.size()) ||
        model_->opponents[static_cast<std::size_t>(row)].ticked == ticked) {
      return;
    }
    model_->SetPlayerTicked(row, ticked);
    // Ticking a row is not a click on it: the click that follows the tick is ignored.
    tickJustChanged_ = true;
    // The zero-delay timer clears the flag once control returns to the event loop, so a tick with
    // no click after it does not swallow a later click.
    QTimer::singleShot(0, this, [this] { tickJustChanged_ = false; });
  });
  connect(players_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    if (tickJustChanged_) {
      tickJustChanged_ = false;
      return;
    }
    // A click outside any item gives index -1, which ClickPlayer ignores.
    model_->ClickPlayer(players_->indexOfTopLevelItem(item));
    Refresh();
  });
  // The window closes on this click, so no Refresh follows.
  connect(back, &QPushButton::clicked, this, [this] { model_->ClickBack(); });
  connect(start, &QPushButton::clicked, this, [this] {
    // With no start handler set, the button does nothing.
    if (onStart) onStart();
  });
}

void SetupWindow::Refresh() {
  const SelectrealmlingModel& m = *model_;
  const QSignalBlocker blockTab(gameType_);
  // Before a game type is chosen, the tab bar shows Free Play.
  gameType_->setCurrentIndex(m.gameTypeSelected >= 0 ? m.gameTypeSelected : kFreePlayTab);
  gameType_->setEnabled(m.gameTypeEnabled);
  openPlay_->setVisible(m.freePlayPanelVisible);

  {
    const QSignalBlocker block(profiles_);
    // The combo is rebuilt only when the count differs, which is how a newly created profile
    // appears.
    if (profiles_->count() != static_cast<int>(m.profiles.size())) {
      profiles_->clear();
      for (const std::string& name : m.profiles) profiles_->addItem(QString::fromStdString(name));
    }
    // An index of -1 leaves the combo with no current entry.
    profiles_->setCurrentIndex(m.profileSelected);
  }
  {
    const QSignalBlocker block(map_);
    map_->setCurrentRow(m.mapSelected);
  }
  for (auto [combo, index] :
       {std::pair{difficulty_, m.difficultySelected}, std::pair{victory_, m.victorySelected},
        std::pair{ceasefire_, m.ceasefireSelected}, std::pair{iaRelation_, m.iaRelationSelected}}) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
  }
  realmlingText_->setText(QString::fromStdString(m.realmlingText));
  RefreshRealmlings();
  RefreshOpponents();
}

void SetupWindow::RefreshRealmlings() {
  const RealmlingListing& listing = model_->Realmlings();
  const QSignalBlocker blockCombo(iaRealmling_);
  settingRealmlingRow_ = true;
  // The listing's generation changes whenever it is refilled, so an unchanged list keeps its rows,
  // its scroll position and its painted icons.
  if (shownGeneration_ != listing.generation) {
    shownGeneration_ = listing.generation;
    // Setting shownSelection_ to -1 makes the selection in a rebuilt list scroll into view.
    shownSelection_ = -1;
    realmlingRows_->Reset();
    iaRealmling_->clear();
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(listing.comboEntries.size()));
    for (const std::string& entry : listing.comboEntries) {
      entries << QString::fromStdString(entry);
    }
    iaRealmling_->addItems(entries);
  }
  // The index is invalid when nothing is selected or the row lies past count_, and that clears the
  // view's selection.
  const QModelIndex selected = realmlingRows_->index(listing.selectedRow, 0);
  if (selected.isValid()) {
    realmlings_->setCurrentIndex(selected);
    // Brought into view only when it changed, so a click elsewhere leaves the list where the
    // player scrolled it.
    if (shownSelection_ != listing.selectedRow) realmlings_->scrollTo(selected);
  } else {
    realmlings_->selectionModel()->clear();
  }
  settingRealmlingRow_ = false;
  shownSelection_ = listing.selectedRow;
  iaRealmling_->setCurrentIndex(listing.comboSelected);
}

void SetupWindow::PlayerMovedRealmlingRow(int row) {
  model_->ClickRealmling(row);
  Refresh();
}

// Items are trimmed from the end or appended until they match the model's rows, and then every
// column of every row is rewritten from the model.
void SetupWindow::RefreshOpponents() {
  const QSignalBlocker block(players_);
  const auto& rows = model_->opponents;
  while (players_->topLevelItemCount() > static_cast<int>(rows.size())) {
    delete players_->takeTopLevelItem(players_->topLevelItemCount() - 1);
  }
  while (players_->topLevelItemCount() < static_cast<int>(rows.size())) {
    auto* item = new QTreeWidgetItem(players_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QTreeWidgetItem* item = players_->topLevelItem(static_cast<int>(i));
    const OpponentRow& row = rows[i];
    item->setText(0, QString::fromStdString(row.name));
    item->setCheckState(0, row.ticked ? Qt::Checked : Qt::Unchecked);
    item->setText(1, QString::fromStdString(row.realmlingColumn));
    item->setText(2, QString::fromStdString(row.regionColumn));
    item->setText(3, QString::fromStdString(row.relationColumn));
  }
  // With opponentSelected at -1 there is no item, so the list has no current row.
  players_->setCurrentItem(players_->topLevelItem(model_->opponentSelected));
}

QPixmap SetupWindow::RealmlingIcon(int id, qreal pixelRatio) {
  const qreal ratio = pixelRatio > 0 ? pixelRatio : 1.0;
  // For example, id 12 at ratio 2 gives the key 12200.
  const qint64 key = static_cast<qint64>(id) * 1000 + std::lround(ratio * 100);
  if (const QPixmap* made = icons_.object(key)) return *made;
  // A player's portrait was decoded for this list when the folder was read.
  const pictures::KeptPixels* kept =
      pictures::KeptPixels::Of(model_->Catalogue().WhitePicture(id).pixels);
  auto* icon =
      new QPixmap(pictures::Render(PortraitPicture(id), pictures::kRealmlingListIcon, ratio, kept));
  ++iconsMade_;
  // The copy is taken before insert, because the cache may delete the new pixmap at once if its
  // cost exceeds the limit.
  const QPixmap result = *icon;
  // The cost is the pixmap's size in kilobytes at 4 bytes a pixel, at least 1. A 64 by 64 pixmap
  // costs 16.
  icons_.insert(key, icon, std::max(1, icon->width() * icon->height() * 4 / 1024));
  return result;
}

// Realmling `id`'s portrait, fitted whole on white, proportions kept; a realmling without one
// gets its initials on its region's colour, drawn as on the 84 by 84 portrait.
pictures::Picture SetupWindow::PortraitPicture(int id) const {
  const RealmlingPicture picture = model_->Catalogue().WhitePicture(id);
  pictures::Picture portrait;
  portrait.path = picture.BuiltIn() ? pictures::Portrait(id) : QString::fromStdString(picture.file);
  portrait.fill = Qt::white;
  QString initials;
  const std::string& name = model_->Catalogue().Value(id, kCatName);
  // The initials are the first letters of at most the first two words that begin with a capital.
  // For example, "Kingdom of Arvel" gives "KA".
  for (const QString& word : QString::fromStdString(name).split(' ', Qt::SkipEmptyParts)) {
    if (word.front().isUpper() && initials.size() < 2) initials += word.front();
  }
  const QColor colour = RegionColour(model_->Catalogue().Value(id, kCatRegion));
  portrait.standIn = [initials, colour](QPainter& painter, const QRect& place) {
    painter.save();
    painter.translate(place.topLeft());
    // The drawing is done in 84-unit coordinates and scaled to the place: a circle inset by 4
    // units, with the initials centred over it.
    painter.scale(static_cast<qreal>(place.width()) / kPortrait,
                  static_cast<qreal>(place.height()) / kPortrait);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(4, 4, kPortrait - 8, kPortrait - 8));
    painter.setPen(Qt::white);
    painter.setFont(SetupFont(24, true));
    painter.drawText(QRect(0, 0, kPortrait, kPortrait), Qt::AlignCenter, initials);
    painter.restore();
  };
  return portrait;
}

void SetupWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!background_.isNull()) {
    // The background picture is stretched over the whole window; the gradient is drawn only when
    // the picture is missing.
    painter.drawPixmap(rect(), background_);
    return;
  }
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, QColor(226, 236, 214));
  gradient.setColorAt(1, QColor(188, 208, 176));
  painter.fillRect(rect(), gradient);
}

}  // namespace velmora
