/*
 * Builds the fixed-size credits dialog in pixel coordinates: a coloured header with a logo and a
 * product box, a thanks line, a three-column staff list, and three clickable parts that pass links
 * from kOutsideLinks to OpenLinkIfWebAddress. Each picture goes through SetPicture, which falls
 * back to styled text when the picture cannot be shown, so every part keeps its place either way.
 */
#include "frontend/credits_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "common/links.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
// On failure the label becomes centred text with the given style sheet; on success the picture is
// stretched over the label's current geometry.
void SetPicture(QLabel* label, const QString& path, const QString& fallback, const QString& style) {
  if (!pictures::Show(label, path, pictures::Fit::Stretch)) {
    label->setText(fallback);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
  }
}
}  // namespace

CreditsWindow::CreditsWindow(Platform& platform, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), platform_(platform) {
  setObjectName("Credits");
  setWindowTitle("Credits and Help");
  setFixedSize(313, 409);
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setObjectName("Frame1");
  // The ID selector keeps the colour on the frame itself; a plain QFrame rule would also match the
  // product label, since QLabel is a QFrame too.
  panel->setStyleSheet("QFrame#Frame1 { background: #ffd8a8; }");
  panel->setGeometry(0, 0, 313, 96);

  auto* logo = new QLabel(panel);
  logo->setObjectName("Image2");
  logo->setGeometry(12, 12, 72, 72);
  SetPicture(logo, pictures::Resource("credits/logo.png"), "V", "font: bold 40px; color: #6b4b22;");

  auto* product = new QLabel("Velmora\n1.0\nThe Velmora team", panel);
  product->setObjectName("Label3");
  product->setAlignment(Qt::AlignCenter);
  product->setFrameShape(QFrame::Box);
  product->setStyleSheet("QLabel { background: #fff3e0; font: bold 12px '" + SerifFamily() +
                         "'; }");
  product->setGeometry(96, 16, 205, 64);

  auto* thanks =
      new QLabel("Thanks to all the fans who helped with support and game construction!", this);
  thanks->setObjectName("Label1");
  thanks->setAlignment(Qt::AlignCenter);
  thanks->setWordWrap(true);
  thanks->setGeometry(8, 102, 297, 36);

  auto* staff = new QTreeWidget(this);
  staff->setObjectName("Staff_lst");
  staff->setRootIsDecorated(false);
  staff->setHeaderLabels({"Name", "Contribution Area", "Website"});
  // Columns 0 and 1 take 80 + 120 = 200 of the list's 297 pixels; the last column stretches over
  // what is left, and with the horizontal bar off the list never scrolls sideways.
  staff->header()->setStretchLastSection(true);
  staff->setColumnWidth(0, 80);
  staff->setColumnWidth(1, 120);
  staff->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  staff->setGeometry(8, 142, 297, 130);

  auto* donate = new ClickableLabel(this);
  donate->setObjectName("Image3");
  donate->setCursor(Qt::PointingHandCursor);
  donate->setGeometry(8, 280, 140, 50);
  SetPicture(donate, pictures::Resource("credits/donate.png"), "Donate",
             "background: #ffe08a; border: 1px solid #a07000; font-weight: bold;");
  connect(donate, &ClickableLabel::clicked, this,
          [this] { OpenLinkIfWebAddress(platform_, std::string(kOutsideLinks.DonationLink)); });

  auto* forum = new QPushButton("Help at forum", this);
  forum->setObjectName("Command1");
  forum->setCursor(Qt::PointingHandCursor);
  forum->setStyleSheet("QPushButton { background: #c0ffc0; }");
  forum->setGeometry(165, 290, 140, 30);
  connect(forum, &QPushButton::clicked, this,
          [this] { OpenLinkIfWebAddress(platform_, std::string(kOutsideLinks.ForumLink)); });

  auto* banner = new ClickableLabel(this);
  banner->setObjectName("Image4");
  banner->setCursor(Qt::PointingHandCursor);
  banner->setToolTip("Earn money for every click on our partners' banners!");
  // 409 - 60 = 349 puts the 60-pixel banner flush against the dialog's bottom edge, across its
  // full 313-pixel width.
  banner->setGeometry(0, 409 - 60, 313, 60);
  SetPicture(banner, pictures::Resource("credits/banner.png"), "Icons from game-icons.net",
             "background: #24343f; color: #f0d890;");
  connect(banner, &ClickableLabel::clicked, this,
          [this] { OpenLinkIfWebAddress(platform_, std::string(kOutsideLinks.CreditsAdLink)); });
  // Enter opens no link and Escape does not close: the close box is the only way out.
  KeepDesignedKeys(this);
}

}  // namespace velmora
