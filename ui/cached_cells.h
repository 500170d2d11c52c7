#pragma once
// A list cell is drawn once and kept as a picture: when rows move (a new row on top shifts every
// row below it) or the list is painted again, a cell whose text and look did not change is
// copied, not laid out again. Laying out text is most of what painting a list costs.
#include <QFont>
#include <QHash>
#include <QPixmap>

#include "ui/cut_names.h"

namespace velmora {

class CachedCellDelegate : public CutNameDelegate {
 public:
  // Holds at most `capacity` cells; when full it starts again from empty.
  explicit CachedCellDelegate(QObject* parent = nullptr, int capacity = 256);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // Cells laid out since the delegate was made: the work that the pictures save.
  long long CellsLaidOut() const { return laidOut_; }
  // Cells kept now.
  int CellsKept() const { return static_cast<int>(cells_.size()); }

  // What a cell's picture depends on: its text and look, its size, and the list's own look.
  struct Key {
    QString text;
    QFont font;
    QRgb colour = 0;
    bool ownColour = false;
    int alignment = 0;
    QRgb background = 0;
    int features = 0;
    int state = 0;
    int elide = 0;
    int direction = 0;
    QSize size;
    qreal ratio = 1;
    qint64 palette = 0;
    const void* style = nullptr;
    bool operator==(const Key&) const = default;
  };

 private:
  struct Cell {
    QPixmap picture;
    quint64 used = 0;  // the count of cells painted when this one last was
  };
  void ForgetLeastUsed() const;

  mutable QHash<Key, Cell> cells_;
  mutable quint64 painted_ = 0;
  mutable long long laidOut_ = 0;
  int capacity_;
};

size_t qHash(const CachedCellDelegate::Key& key, size_t seed = 0);

}  // namespace velmora
