#include "ui/steady_scroll_bar.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace velmora {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

SteadyScrollBar::Look SteadyScrollBar::Current() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  Look look;
  look.rect = option.rect;
  look.slider =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  look.atMinimum = option.sliderPosition == option.minimum;
  look.atMaximum = option.sliderPosition == option.maximum;
  look.state = static_cast<int>(option.state);
  look.active = static_cast<int>(option.activeSubControls);
  look.direction = static_cast<int>(option.direction);
  look.palette = option.palette.cacheKey();
  look.style = style();
  return look;
}

void SteadyScrollBar::sliderChange(SliderChange change) {
  if (hasDrawn_ && Current() == drawn_) return;  // the bar on screen is the bar as it stands
  QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  // Only a paint of the whole bar puts its present look on the screen.
  if (event->rect().contains(rect())) {
    drawn_ = Current();
    hasDrawn_ = true;
  }
}

}  // namespace velmora
