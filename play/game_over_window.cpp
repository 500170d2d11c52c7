/*
 * Builds the borderless, application-modal result screen over a GameOverModel: a boxed picture, a
 * bold result line, the standings list and two buttons. The constructor gives the model a
 * closeScreen callback, routes both button clicks to the model, then calls Refresh, which copies
 * the model's result line, picture number and standings into the widgets. Refresh reads only the
 * model, so the model must hold its result before the window is made. reject and closeEvent keep
 * the dialog open unless the program itself closes it.
 */
#include "play/game_over_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/cut_names.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
// &H0080C0FF& and &H00C0FFC0&, written as BGR.
constexpr unsigned kBackground = 0x0080C0FF;
constexpr unsigned kMenuButton = 0x00C0FFC0;

// Feeds a BGR-packed colour through BgrRed, BgrGreen and BgrBlue to make the rgb() text used by
// the two style sheets below.
QString Rgb(unsigned bgr) {
  return QStringLiteral("rgb(%1, %2, %3)").arg(BgrRed(bgr)).arg(BgrGreen(bgr)).arg(BgrBlue(bgr));
}
}  // namespace

// Any number other than 1 or 2 returns a default Picture, so both 0 and an unexpected 3 show
// nothing.
pictures::Picture ResultPicture(int picture) {
  if (picture != 1 && picture != 2) return {};
  const bool victory = picture == 1;
  pictures::Picture shown;
  shown.path = pictures::Resource(victory ? "result/victory.png" : "result/defeat.png");
  shown.fit = pictures::Fit::Stretch;
  // Drawn in the screen's own colours when missing: a sunrise for a victory, a dusk for a defeat.
  shown.standIn = [victory](QPainter& painter, const QRect& place) {
    QLinearGradient sky(0, 0, 0, place.height());
    sky.setColorAt(0, victory ? QColor(255, 236, 170) : QColor(70, 70, 110));
    sky.setColorAt(1, victory ? QColor(235, 140, 40) : QColor(30, 30, 50));
    painter.fillRect(place, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(victory ? QColor(255, 250, 220) : QColor(150, 150, 170));
    // The disc is centred on the middle of the bottom edge with a radius of half the height, so
    // only its upper half shows. For a place 140 pixels high, the radius is 70 and the centre is
    // at (width/2, 140).
    const int sun = place.height() / 2;
    painter.drawEllipse(QPoint(place.width() / 2, place.height()), sun, sun);
    QFont font(SerifFamily());
    font.setPixelSize(place.height() / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(victory ? QColor(110, 50, 0) : QColor(230, 230, 240));
    // The text box starts 8 pixels down and ends a third of the height above the bottom. For a
    // height of 150, the word is centred between y 8 and y 100, above the disc.
    painter.drawText(place.adjusted(0, 8, 0, -place.height() / 3), Qt::AlignCenter,
                     victory ? QStringLiteral("VICTORY") : QStringLiteral("DEFEAT"));
  };
  return shown;
}

GameOverWindow::GameOverWindow(GameOverModel& model, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), model_(model) {
  setObjectName("Game_Over");
  setWindowTitle("Game over");
  setModal(true);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(TwipSize(4695, 5175));
  setAutoFillBackground(true);
  // The selector names this dialog only, so the buttons, label and list keep their own
  // backgrounds.
  setStyleSheet("QDialog#Game_Over { background: " + Rgb(kBackground) + "; }");

  auto* frame = new QFrame(this);
  frame->setObjectName("Shape1");
  frame->setFrameShape(QFrame::Box);
  // The box is the picture's rectangle grown by one pixel on every side, so its border runs just
  // outside Result_img instead of over its edge.
  frame->setGeometry(QRect(TwipPoint(120, 120) - QPoint(1, 1), TwipSize(4455, 2085) + QSize(2, 2)));
  picture_ = new QLabel(this);
  picture_->setObjectName("Result_img");
  picture_->setGeometry(QRect(TwipPoint(120, 120), TwipSize(4455, 2085)));

  result_ = new QLabel(this);
  result_->setObjectName("Result_lbl");
  result_->setAlignment(Qt::AlignCenter);
  result_->setAttribute(Qt::WA_TranslucentBackground);
  QFont bold(SerifFamily());
  bold.setPointSize(12);
  bold.setBold(true);
  result_->setFont(bold);
  result_->setGeometry(8, 154, 297, 26);

  positions_ = new QTreeWidget(this);
  positions_->setObjectName("Positions_lst");
  positions_->setRootIsDecorated(false);
  positions_->setItemsExpandable(false);
  positions_->setAllColumnsShowFocus(true);
  TipCutNames(positions_);
  positions_->setHeaderLabels({"Realmling", "Player name", "Total points", "Relation"});
  // With stretching off, the columns keep the fixed widths below, 284 pixels in all inside the
  // 297-pixel list.
  positions_->header()->setStretchLastSection(false);
  const int widths[] = {70, 78, 76, 60};
  for (int c = 0; c < 4; ++c) positions_->setColumnWidth(c, widths[c]);
  positions_->setGeometry(8, 184, 297, 116);

  auto* exportButton = new QPushButton("Export table", this);
  exportButton->setObjectName("Export_btn");
  // Export never becomes the default button when it has focus, so Enter goes to Back to menu,
  // whose default state the second style rule outlines.
  exportButton->setAutoDefault(false);
  exportButton->setGeometry(8, 308, 110, 28);
  auto* menuButton = new QPushButton("Back to menu", this);
  menuButton->setObjectName("Menu_btn");
  menuButton->setDefault(true);
  menuButton->setStyleSheet("QPushButton#Menu_btn { background: " + Rgb(kMenuButton) +
                            "; border: 1px solid #808080; padding: 4px; }"
                            "QPushButton#Menu_btn:default { border: 2px solid #404040; }");
  menuButton->setGeometry(195, 308, 110, 28);

  // closeScreen is the model's way to shut this dialog: accept() ends it from code, the one exit
  // that reject and closeEvent leave open.
  model_.closeScreen = [this] { accept(); };
  connect(exportButton, &QPushButton::clicked, this, [this] { model_.ClickExport(); });
  connect(menuButton, &QPushButton::clicked, this, [this] { model_.ClickMenu(); });
  Refresh();
}

void GameOverWindow::closeEvent(QCloseEvent* event) {
  // A close from outside the program would leave a won game running: only the button closes.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void GameOverWindow::Refresh() {
  result_->setText(ToQString(model_.resultLine));
  pictures::Show(picture_, ResultPicture(model_.picture));
  // The list is cleared and rebuilt from the model on each call, so repeated calls never duplicate
  // rows. clear() deletes the items the list took ownership of.
  positions_->clear();
  for (const StandingRow& row : model_.positions) {
    positions_->addTopLevelItem(
        new QTreeWidgetItem(QStringList{ToQString(row.Realmling), ToQString(row.PlayerName),
                                        ToQString(row.TotalPoints), ToQString(row.Relation)}));
  }
}

}  // namespace velmora
