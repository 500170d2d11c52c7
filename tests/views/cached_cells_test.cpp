#include "ui/cached_cells.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <functional>

namespace velmora {
namespace {

// A list drawn with kept cells must look exactly as one drawn the plain way, whatever the
// cells' state: each case changes the list, then both ways are drawn and compared pixel for
// pixel.
class CachedCellsTest : public ::testing::Test {
 public:
  CachedCellsTest() {
    model.setColumnCount(3);
    for (int r = 0; r < 12; ++r) {
      QList<QStandardItem*> row;
      row << new QStandardItem(QString::number(r + 1))
          << new QStandardItem(QString("Opponent %1 claims a tribute of the realmling").arg(r))
          << new QStandardItem(r % 3 == 0 ? "Counselor" : "Norland");
      model.appendRow(row);
    }
    view.setModel(&model);
    view.setWordWrap(false);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setColumnWidth(1, 110);  // the long titles are cut short with an ellipsis
    view.resize(420, 220);
    view.setItemDelegate(cached);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  // The list as drawn with kept cells (after a real paint filled them) and the plain way.
  std::pair<QImage, QImage> BothWays() {
    view.viewport()->update();
    QApplication::processEvents();
    const QImage kept = view.viewport()->grab().toImage();
    view.setItemDelegate(&plain);
    const QImage drawn = view.viewport()->grab().toImage();
    view.setItemDelegate(cached);
    return {kept, drawn};
  }
  void Mark(int row, bool unread) {
    QFont font = view.font();
    font.setBold(unread);
    for (int c = 0; c < 3; ++c) {
      QStandardItem* item = model.item(row, c);
      item->setData(unread ? QVariant(font) : QVariant(), Qt::FontRole);
      item->setData(unread ? QVariant(QBrush(QColor(128, 0, 0))) : QVariant(), Qt::ForegroundRole);
    }
  }

  QStandardItemModel model;
  QTableView view;
  CachedCellDelegate* cached = new CachedCellDelegate(&view);
  QStyledItemDelegate plain;
};

TEST_F(CachedCellsTest, KeptCellsLookAsCellsDrawnThePlainWay) {
  struct Case {
    const char* what;
    std::function<void(CachedCellsTest&)> change;
  };
  const Case cases[] = {
      {"as made", [](CachedCellsTest&) {}},
      {"bold dark red rows",
       [](CachedCellsTest& t) {
         t.Mark(0, true);
         t.Mark(2, true);
       }},
      {"a row read again", [](CachedCellsTest& t) { t.Mark(0, false); }},
      {"a row selected", [](CachedCellsTest& t) { t.view.selectRow(2); }},
      {"the current cell with focus",
       [](CachedCellsTest& t) {
         t.view.setFocus();
         t.view.setCurrentIndex(t.model.index(4, 1));
       }},
      {"a text changed", [](CachedCellsTest& t) { t.model.item(5, 2)->setText("Valdoria"); }},
      {"a new row on top",
       [](CachedCellsTest& t) {
         t.model.insertRow(0, {new QStandardItem("13"), new QStandardItem("A disease"),
                               new QStandardItem("Counselor")});
       }},
      {"scrolled", [](CachedCellsTest& t) { t.view.scrollToBottom(); }},
      {"bold letters alone",
       [](CachedCellsTest& t) {
         QFont bold = t.view.font();
         bold.setBold(true);
         t.model.item(t.model.rowCount() - 3, 2)->setData(bold, Qt::FontRole);
       }},
      {"another text colour",
       [](CachedCellsTest& t) {
         QPalette palette = t.view.palette();
         palette.setColor(QPalette::Text, QColor(20, 90, 20));
         t.view.setPalette(palette);
       }},
      {"another background",
       [](CachedCellsTest& t) {
         QPalette palette = t.view.palette();
         palette.setColor(QPalette::Base, QColor(250, 245, 225));
         t.view.setPalette(palette);
       }},
      {"another font",
       [](CachedCellsTest& t) {
         QFont font = t.view.font();
         font.setPointSizeF(font.pointSizeF() + 2);
         t.view.setFont(font);
       }},
      {"a wider column", [](CachedCellsTest& t) { t.view.setColumnWidth(1, 190); }},
  };
  for (const Case& c : cases) {
    c.change(*this);
    const auto [kept, drawn] = BothWays();
    ASSERT_FALSE(kept.isNull()) << c.what;
    EXPECT_EQ(kept, drawn) << c.what;
  }
}

TEST_F(CachedCellsTest, OnlyNewOrChangedCellsAreLaidOut) {
  const qreal ratio = view.devicePixelRatio();
  if (ratio != std::floor(ratio)) GTEST_SKIP() << "at a fractional scale cells are not kept";
  view.clearFocus();  // the current cell with focus is drawn as it stands each time
  view.setFocusPolicy(Qt::NoFocus);
  QApplication::processEvents();
  const long long first = cached->CellsLaidOut();
  ASSERT_GT(first, 0);

  view.viewport()->repaint();  // painted again, nothing changed
  EXPECT_EQ(cached->CellsLaidOut(), first);

  model.insertRow(
      0, {new QStandardItem("13"), new QStandardItem("A disease"), new QStandardItem("Valdoria")});
  view.viewport()->repaint();  // every row moved down by one: only the new row is laid out
  EXPECT_EQ(cached->CellsLaidOut(), first + 3);

  Mark(3, true);
  view.viewport()->repaint();
  EXPECT_EQ(cached->CellsLaidOut(), first + 6);
}

}  // namespace
}  // namespace velmora
