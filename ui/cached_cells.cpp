#include "ui/cached_cells.h"

#include <QAbstractItemView>
#include <QPainter>
#include <cmath>

namespace velmora {

namespace {

// A cell that is selected, current, hovered or edited is drawn as it stands: there is one such
// cell or row at a time, and its look depends on more than its text.
constexpr QStyle::State kDrawnAsItStands = QStyle::State_Selected | QStyle::State_HasFocus |
                                           QStyle::State_MouseOver | QStyle::State_Editing;

// What lies under a cell before it is drawn: the list's own background, when it is one plain
// colour and the rows do not alternate. Otherwise nothing is kept.
bool PlainBackground(const QWidget* widget, QColor* colour) {
  const auto* view = qobject_cast<const QAbstractItemView*>(widget);
  if (view == nullptr || view->alternatingRowColors()) return false;
  const QWidget* viewport = view->viewport();
  if (!viewport->autoFillBackground()) return false;
  const QBrush brush = viewport->palette().brush(viewport->backgroundRole());
  if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) return false;
  *colour = brush.color();
  return true;
}

// A picture copied pixel for pixel: the painter only moves by whole pixels.
bool CopiesPixelForPixel(const QPainter* painter) {
  const QTransform& transform = painter->transform();
  if (transform.type() > QTransform::TxTranslate) return false;
  return transform.dx() == qRound(transform.dx()) && transform.dy() == qRound(transform.dy());
}

}  // namespace

CachedCellDelegate::CachedCellDelegate(QObject* parent, int capacity)
    : QStyledItemDelegate(parent), capacity_(capacity) {}

void CachedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem look = option;
  initStyleOption(&look, index);
  QColor beneath;
  // On a screen of a fractional scale a cell's edges fall between pixels: drawn as it stands.
  const qreal ratio = painter->device()->devicePixelRatio();
  const bool keepable = !(look.state & kDrawnAsItStands) &&
                        look.backgroundBrush.style() == Qt::NoBrush &&
                        !(look.features & (QStyleOptionViewItem::HasDecoration |
                                           QStyleOptionViewItem::HasCheckIndicator |
                                           QStyleOptionViewItem::Alternate)) &&
                        !look.rect.isEmpty() && ratio == std::floor(ratio) &&
                        CopiesPixelForPixel(painter) && PlainBackground(option.widget, &beneath);
  if (!keepable) {
    ++laidOut_;
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  QPalette::ColorGroup group =
      look.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(look.state & QStyle::State_Active)) group = QPalette::Inactive;
  Key key{look.text,
          look.font.key(),
          look.palette.color(group, QPalette::Text).rgba(),
          beneath.rgba(),
          static_cast<int>(look.displayAlignment),
          static_cast<int>(look.features),
          static_cast<int>(look.state),
          static_cast<int>(look.textElideMode),
          look.rect.size(),
          ratio,
          option.widget->palette().cacheKey(),
          option.widget->style()};

  auto found = cells_.constFind(key);
  if (found == cells_.constEnd()) {
    ++laidOut_;
    if (cells_.size() >= capacity_) cells_.clear();
    QPixmap picture(look.rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(beneath);
    {
      QPainter cell(&picture);
      QStyleOptionViewItem at = option;
      at.rect.moveTo(0, 0);
      QStyledItemDelegate::paint(&cell, at, index);
    }
    found = cells_.insert(key, picture);
  }
  painter->drawPixmap(option.rect.topLeft(), *found);
}

size_t qHash(const CachedCellDelegate::Key& key, size_t seed) {
  return qHashMulti(seed, key.text, key.font, key.colour, key.background, key.alignment,
                    key.features, key.state, key.elide, key.size.width(), key.size.height(),
                    key.ratio, key.palette, key.style);
}

}  // namespace velmora
