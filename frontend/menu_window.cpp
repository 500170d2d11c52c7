/*
 * Builds the frameless 721 by 459 main menu over MenuModel: a title picture or text, a version
 * label, six buttons in a column, two link labels and an ad banner, each wired to a model click
 * handler. Button texts come from the model through Refresh, which looks each caption key up as a
 * child button's object name. paintEvent draws the background, the banner strip and the frame
 * behind these widgets, and closeEvent turns an outside close into the model's quit.
 */
#include "frontend/menu_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

#include "ui/pictures.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
constexpr int kWidth = 721;
constexpr int kHeight = 459;
constexpr int kBannerHeight = 60;
}  // namespace

MenuWindow::MenuWindow(MenuModel& model, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), model_(model) {
  setObjectName("Menu");
  setWindowTitle("Velmora");
  setFixedSize(kWidth, kHeight);

  auto* title = new QLabel(this);
  title->setObjectName("Image2");
  const QString titlePath = pictures::Resource("menu/title.png");
  const QSize titleSize = pictures::NaturalSize(titlePath);
  // Centred by its natural size: a 400-pixel-wide title would sit at (721 - 400) / 2 = 160.
  if (!titleSize.isEmpty()) {
    title->setGeometry((kWidth - titleSize.width()) / 2, 18, titleSize.width(), titleSize.height());
  }
  // A title whose size cannot be read, or which cannot be shown, is replaced by text spanning the
  // full width.
  if (titleSize.isEmpty() || !pictures::Show(title, titlePath)) {
    title->setText("VELMORA");
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("color: #f7e9c4; font: bold 40px '" + SerifFamily() + "';");
    title->setGeometry(0, 24, kWidth, 70);
  }

  auto* version = new QLabel("1.0", this);
  version->setObjectName("Label1");
  version->setStyleSheet("color: white; font-weight: bold;");
  version->setGeometry(kWidth - 48, 8, 40, 18);
  version->setAlignment(Qt::AlignRight);

  QPushButton* newGame = AddButton("NewGame_btn", 0);
  QPushButton* loadGame = AddButton("LoadGame_btn", 1);
  QPushButton* options = AddButton("Options_btn", 2);
  QPushButton* creator = AddButton("VelmCreator_btn", 3);
  QPushButton* credits = AddButton("CreditsAndHelp_btn", 4);
  QPushButton* quit = AddButton("QuitVelm_btn", 5);
  // The load button alone gets no click handler below; whether it can be pressed is left to the
  // model.
  loadGame->setEnabled(model_.LoadGameEnabled());
  connect(newGame, &QPushButton::clicked, this, [this] { model_.ClickNewGame(); });
  connect(options, &QPushButton::clicked, this, [this] { model_.ClickOptions(); });
  connect(creator, &QPushButton::clicked, this, [this] { model_.ClickCreator(); });
  connect(credits, &QPushButton::clicked, this, [this] { model_.ClickCredits(); });
  connect(quit, &QPushButton::clicked, this, [this] { model_.ClickQuit(); });

  const QString linkStyle =
      "color: white; font-weight: bold; text-decoration: underline; background: transparent;";
  // The length is passed because a string_view need not end in a null.
  auto* donate =
      new ClickableLabel(QString::fromUtf8(kDonationText.data(), kDonationText.size()), this);
  donate->setObjectName("Label2(1)");
  donate->setStyleSheet(linkStyle);
  donate->setCursor(Qt::PointingHandCursor);
  // 459 - 60 - 26 = 373 puts both link labels just above the banner and below the last button,
  // whose bottom is at 120 + 5 * 42 + 34 = 364.
  donate->setGeometry(14, kHeight - kBannerHeight - 26, 260, 20);
  connect(donate, &ClickableLabel::clicked, this, [this] { model_.ClickLabel2(1); });

  auto* maker =
      new ClickableLabel(QString::fromUtf8(kMakerNotice.data(), kMakerNotice.size()), this);
  maker->setObjectName("Label2(0)");
  maker->setStyleSheet(linkStyle);
  maker->setCursor(Qt::PointingHandCursor);
  maker->setAlignment(Qt::AlignRight);
  maker->setGeometry(kWidth - 14 - 300, kHeight - kBannerHeight - 26, 300, 20);
  connect(maker, &ClickableLabel::clicked, this, [this] { model_.ClickLabel2(0); });

  auto* banner = new ClickableLabel(this);
  banner->setObjectName("Ad_img");
  banner->setCursor(Qt::PointingHandCursor);
  banner->setToolTip("Share Velmora with your friends and earn rewards for every link they open!");
  // Inset 3 pixels from the left, right and bottom so the banner stays inside the painted frame.
  banner->setGeometry(3, kHeight - kBannerHeight - 3, kWidth - 6, kBannerHeight);
  if (!pictures::Show(banner, pictures::Resource("menu/banner.png"), pictures::Fit::Stretch)) {
    banner->setText("Maps made with Natural Earth \xE2\x80\x94 free vector and raster map data");
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet("background: #24343f; color: #f0d890;");
  }
  connect(banner, &ClickableLabel::clicked, this, [this] { model_.ClickAd(); });

  Refresh();
}

QPushButton* MenuWindow::AddButton(const char* name, int row) {
  auto* button = new QPushButton(this);
  button->setObjectName(name);
  // Centred at (721 - 230) / 2 = 245; rows step 42 pixels with 34-pixel buttons, leaving 8 pixels
  // between them.
  button->setGeometry((kWidth - 230) / 2, 120 + row * 42, 230, 34);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(
      "QPushButton { background: rgba(250, 240, 215, 235); border: 1px solid #6b4b22;"
      " border-radius: 6px; font: bold 14px '" +
      SerifFamily() +
      "'; color: #3a2610; }"
      "QPushButton:hover { background: #fff6dc; }"
      // The keys reach the buttons too: the one that Enter or Space would press is marked.
      "QPushButton:focus { border: 2px solid #3a2610; }"
      "QPushButton:disabled { color: #9a8f80; background: rgba(220, 212, 196, 200); }");
  return button;
}

void MenuWindow::Refresh() {
  for (std::string_view key : kMenuCaptionKeys) {
    // The button object names double as caption keys, so a button named otherwise gets no text,
    // and a key with no such button is skipped.
    if (auto* button = findChild<QPushButton*>(QString::fromUtf8(key.data(), key.size()))) {
      button->setText(QString::fromStdString(model_.Caption(key)));
    }
  }
}

// A close from outside the program (Alt+F4, the task bar) ends it as "Quit Velm" does: a hidden
// menu would leave the program running with nothing on screen, its music on and its lock held.
// The program's own closes, when it quits, are not spontaneous and just close the window.
void MenuWindow::closeEvent(QCloseEvent* event) {
  if (event->spontaneous()) model_.ClickQuit();
  QWidget::closeEvent(event);
}

void MenuWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect area(0, 0, kWidth, kHeight - kBannerHeight);
  // Prepared once for the screen the window stands on, again when it moves to another density.
  if (background_.isNull() || background_.devicePixelRatio() != pictures::RatioOf(this)) {
    pictures::Picture background;
    background.path = pictures::Resource("menu/background.png");
    background.fit = pictures::Fit::Stretch;
    background_ = pictures::Render(background, area.size(), pictures::RatioOf(this));
  }
  if (!background_.isNull()) {
    painter.drawPixmap(area.topLeft(), background_);
  } else {
    QLinearGradient gradient(0, 0, 0, area.height());
    gradient.setColorAt(0, QColor(34, 72, 104));
    gradient.setColorAt(1, QColor(18, 38, 56));
    painter.fillRect(area, gradient);
  }
  // The bottom 60 pixels are filled dark under the banner, whether or not its picture shows.
  painter.fillRect(QRect(0, kHeight - kBannerHeight, kWidth, kBannerHeight), QColor(20, 30, 40));
  // Shape1: the 3-pixel frame around the window
  painter.setPen(QPen(QColor(58, 38, 16), 3));
  // A 3-pixel pen is centred on its path, so the rectangle from 1.5 to 719.5 paints pixels 0 to 3
  // and 718 to 721, the whole frame inside the window.
  painter.drawRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3));
}

}  // namespace velmora
