#include "ui/top_growing_table.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <utility>

namespace velmora {

TopGrowingTable::TopGrowingTable(QWidget* parent) : QTableView(parent) {}

int TopGrowingTable::LayOutNow() {
  movedAtLastLayout_ = 0;
  executeDelayedItemsLayout();
  return std::exchange(movedAtLastLayout_, 0);
}

void TopGrowingTable::setModel(QAbstractItemModel* model) {
  for (const QMetaObject::Connection& c : modelWatch_) disconnect(c);
  modelWatch_.clear();
  addedOnTop_ = kOtherChange;
  QTableView::setModel(model);
  if (model == nullptr) return;
  // Changes that move rows or columns other than by adding rows on top: drawn as Qt draws them.
  const auto other = [this] { addedOnTop_ = kOtherChange; };
  modelWatch_ = {
      connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, other),
      connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, other),
      connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, other),
      connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, other),
      connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this, other),
      connect(model, &QAbstractItemModel::modelAboutToBeReset, this, other),
  };
}

void TopGrowingTable::reset() {
  addedOnTop_ = kOtherChange;
  QTableView::reset();
}

void TopGrowingTable::rowsInserted(const QModelIndex& parent, int start, int end) {
  if (addedOnTop_ != kOtherChange && parent == rootIndex() && start == 0) {
    addedOnTop_ += end - start + 1;
  } else {
    addedOnTop_ = kOtherChange;
  }
  QTableView::rowsInserted(parent, start, end);
}

void TopGrowingTable::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  addedOnTop_ = kOtherChange;
  QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void TopGrowingTable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
  // A cell changed after rows came on top is asked painted where the rows now stand; moving the
  // picture afterwards would carry that paint off its row.
  if (addedOnTop_ > 0) addedOnTop_ = kOtherChange;
  QTableView::dataChanged(topLeft, bottomRight, roles);
}

bool TopGrowingTable::CanMoveFor(int added) const {
  const QWidget* port = viewport();
  // Alternating row colours would not move with the rows; a list scrolled down shows other rows.
  return added > 0 && model() != nullptr && added < model()->rowCount(rootIndex()) &&
         port->isVisible() && port->updatesEnabled() && !alternatingRowColors() &&
         verticalScrollBar()->value() == 0;
}

void TopGrowingTable::doItemsLayout() {
  const int added = std::exchange(addedOnTop_, 0);
  if (!CanMoveFor(added)) {
    QTableView::doItemsLayout();
    return;
  }
  QWidget* port = viewport();
  // The layout asks for the whole list to be painted again: held back while it runs. Setting
  // the attribute itself, unlike setUpdatesEnabled, asks for no paint when it is cleared.
  port->setAttribute(Qt::WA_UpdatesDisabled, true);
  QTableView::doItemsLayout();
  port->setAttribute(Qt::WA_UpdatesDisabled, false);
  const int shift = rowViewportPosition(added);
  if (verticalScrollBar()->value() != 0 || shift <= 0) {
    port->update();
    return;
  }
  // Moves what the screen shows, pending paints included, and paints the strip uncovered.
  port->scroll(0, shift);
  PaintMarkedRowsAgain(added);
  movedAtLastLayout_ = added;
}

void TopGrowingTable::PaintMarkedRowsAgain(int from) {
  // A selected, current or hovered row is drawn with strokes whose smoothed edges depend on
  // where they were first drawn: drawn again where they now stand.
  QWidget* port = viewport();
  int last = rowAt(port->height() - 1);
  if (last < 0) last = model()->rowCount(rootIndex()) - 1;  // the rows end above the bottom
  const QPoint pointer = port->mapFromGlobal(QCursor::pos());
  const int hovered = port->rect().contains(pointer) ? rowAt(pointer.y()) : -1;
  const QItemSelectionModel* selection = selectionModel();
  for (int row = from; row <= last; ++row) {
    if (row == currentIndex().row() || row == hovered ||
        (selection != nullptr && selection->rowIntersectsSelection(row, rootIndex()))) {
      port->update(QRect(0, rowViewportPosition(row), port->width(), rowHeight(row)));
    }
  }
}

}  // namespace velmora
