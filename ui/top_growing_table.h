#pragma once
// A table whose model adds its new rows above all others, as the events list does every turn.
// Qt paints every row in view again after an insertion, though the rows that were on view only
// moved down: here their pixels are moved, and only the new rows are drawn.
#include <QMetaObject>
#include <QTableView>
#include <vector>

namespace velmora {

class TopGrowingTable : public QTableView {
 public:
  explicit TopGrowingTable(QWidget* parent = nullptr);

  // Lays out at once what the model changed since the last layout. Gives the number of rows
  // added on top whose coming moved the rows in view down rather than painting them again: 0
  // when Qt repaints the list as usual, or when the layout had been done already.
  int LayOutNow();

  void setModel(QAbstractItemModel* model) override;
  void doItemsLayout() override;
  void reset() override;

 protected:
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) override;

 private:
  // Whether the rows in view can be moved down for the rows added on top.
  bool CanMoveFor(int added) const;
  // Asks a paint of the rows whose strokes differ with where they were first drawn.
  void PaintMarkedRowsAgain(int from);

  // Rows added on top since the last layout; kOtherChange after any other change.
  static constexpr int kOtherChange = -1;
  int addedOnTop_ = 0;
  int movedAtLastLayout_ = 0;
  std::vector<QMetaObject::Connection> modelWatch_;
};

}  // namespace velmora
