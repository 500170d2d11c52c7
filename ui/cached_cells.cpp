#include "ui/cached_cells.h"

#include <QAbstractItemView>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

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
    : CutNameDelegate(parent), capacity_(capacity) {}

void CachedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  // The few things a plain text cell's look is made of, read straight from the model: making
  // the whole style option for every cell costs more than copying its picture.
  const QVariant decoration = index.data(Qt::DecorationRole);
  const QVariant check = index.data(Qt::CheckStateRole);
  const QVariant background = index.data(Qt::BackgroundRole);
  QColor beneath;
  // On a screen of a fractional scale a cell's edges fall between pixels: drawn as it stands.
  const qreal ratio = painter->device()->devicePixelRatio();
  const bool keepable = !(option.state & kDrawnAsItStands) && !decoration.isValid() &&
                        !check.isValid() && !background.isValid() &&
                        !(option.features & QStyleOptionViewItem::Alternate) &&
                        !option.rect.isEmpty() && ratio == std::floor(ratio) &&
                        CopiesPixelForPixel(painter) && PlainBackground(option.widget, &beneath);
  if (!keepable) {
    ++laidOut_;
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  Key key;
  key.text = displayText(index.data(Qt::DisplayRole), option.locale);
  const QVariant font = index.data(Qt::FontRole);
  key.font = font.isValid() ? qvariant_cast<QFont>(font).resolve(option.font) : option.font;
  const QVariant foreground = index.data(Qt::ForegroundRole);
  if (foreground.isValid()) {
    const QBrush brush = qvariant_cast<QBrush>(foreground);
    if (brush.style() != Qt::SolidPattern) {  // a pattern in the letters: drawn as it stands
      ++laidOut_;
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    key.colour = brush.color().rgba();
    key.ownColour = true;
  }
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  key.alignment =
      alignment.isValid() ? alignment.toInt() : static_cast<int>(option.displayAlignment);
  key.background = beneath.rgba();
  key.features = static_cast<int>(option.features);
  key.state = static_cast<int>(option.state);
  key.elide = static_cast<int>(option.textElideMode);
  key.direction = static_cast<int>(option.direction);
  key.size = option.rect.size();
  key.ratio = ratio;
  key.palette = option.palette.cacheKey();
  key.style = option.widget != nullptr ? option.widget->style() : nullptr;

  ++painted_;
  auto found = cells_.find(key);
  if (found == cells_.end()) {
    ++laidOut_;
    if (cells_.size() >= capacity_) ForgetLeastUsed();
    Cell made{QPixmap(option.rect.size() * ratio), painted_};
    made.picture.setDevicePixelRatio(ratio);
    made.picture.fill(beneath);
    {
      QPainter cell(&made.picture);
      QStyleOptionViewItem at = option;
      at.rect.moveTo(0, 0);
      QStyledItemDelegate::paint(&cell, at, index);
    }
    found = cells_.insert(key, made);
  }
  found->used = painted_;
  painter->drawPixmap(option.rect.topLeft(), found->picture);
}

void CachedCellDelegate::ForgetLeastUsed() const {
  // The cells drawn longest ago go, half of them: what is in view stays.
  std::vector<quint64> used;
  used.reserve(static_cast<std::size_t>(cells_.size()));
  for (const Cell& cell : cells_) used.push_back(cell.used);
  auto middle = used.begin() + static_cast<std::ptrdiff_t>(used.size() / 2);
  std::nth_element(used.begin(), middle, used.end());
  const quint64 limit = *middle;
  cells_.removeIf([limit](const auto& cell) { return cell.value().used < limit; });
}

size_t qHash(const CachedCellDelegate::Key& key, size_t seed) {
  return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.state);
}

}  // namespace velmora
