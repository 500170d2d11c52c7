#pragma once
// A scroll bar that asks to be painted again only when what it shows has changed. The events
// list gains a row every turn, and Qt paints its scroll bar again at every change of range,
// though a few pages into a game the slider keeps its place and its length to the pixel. A
// tall bar is dear to paint: the raster engine hands every fill or line of a hundred pixel rows
// or more to its thread pool, so each repaint of the bar woke threads ten times over.
#include <QRect>
#include <QScrollBar>

namespace velmora {

class SteadyScrollBar : public QScrollBar {
 public:
  explicit SteadyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the bar's picture depends on.
  struct Look {
    QRect rect;
    QRect slider;
    bool atMinimum = false;
    bool atMaximum = false;
    int state = 0;
    int active = 0;
    int direction = 0;
    qint64 palette = 0;
    const void* style = nullptr;
    bool operator==(const Look&) const = default;
  };
  Look Current() const;

  Look drawn_;
  bool hasDrawn_ = false;
};

}  // namespace velmora
