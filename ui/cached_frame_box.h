#pragma once
// A read-only text box whose frame is drawn once and kept as a picture. The game clock's box
// changes its text ten times a second: drawing the rounded frame again each time, and the
// window behind it, cost far more than the few digits that changed. The box paints every one
// of its pixels, so nothing behind it is painted again, and it looks exactly as a plain box.
#include <QBrush>
#include <QLineEdit>
#include <QPixmap>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <memory>

namespace velmora {

class CachedFrameBox : public QLineEdit {
 public:
  explicit CachedFrameBox(QWidget* parent = nullptr);

  // Frames drawn since the box was made: the work the kept picture saves.
  long long FramesDrawn() const { return framesDrawn_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the frame's picture depends on.
  struct Key {
    QSize size;
    qreal ratio = 1;
    qint64 palette = 0;
    const void* style = nullptr;
    int state = 0;
    QRgb backdrop = 0;
    bool operator==(const Key&) const = default;
  };

  // What the window paints where the box stands, before the box paints itself.
  QBrush Backdrop() const;
  // False where the box shows more than still text: a cursor, a selection, a hint. There, and
  // where the text is too wide to be seen whole, it is painted the plain way.
  bool PlainTextOnly() const;
  // Where the text goes; false where it is too wide to be seen whole.
  struct Placed {
    std::unique_ptr<QTextLayout> layout;  // none for an empty box
    QPoint topLeft;
    QRect clip;
  };
  bool Place(const QStyleOptionFrame& panel, Placed& placed);

  Key key_;
  QPixmap frame_;
  long long framesDrawn_ = 0;
};

}  // namespace velmora
