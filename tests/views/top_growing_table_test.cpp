#include "ui/top_growing_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>
#include <functional>

#include "support/paint_watch.h"
#include "ui/cached_cells.h"
#include "ui/steady_scroll_bar.h"

namespace velmora {
namespace {

using testing::DrawnAfresh;
using testing::OnScreen;
using testing::PaintWatch;

// A list that gains rows on top, as the events list does every turn, with the events list's
// kept cells and steady scroll bar. What the screen shows (the window's backing store) must be
// what a fresh drawing of the list shows, whatever was moved rather than drawn.
class TopGrowingTableTest : public ::testing::Test {
 protected:
  TopGrowingTableTest() {
    model.setColumnCount(3);
    for (int i = 0; i < 200; ++i) AddOnTop();
    table.setModel(&model);
    table.setItemDelegate(new CachedCellDelegate(&table));
    table.setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, &table));
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(18);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setShowGrid(false);
    for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 90);  // no horizontal scroll bar
    window.resize(320, 170);
    table.setGeometry(10, 10, 300, 150);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }
  void AddOnTop() {
    ++added;
    model.insertRow(0, {new QStandardItem(QString::number(added)),
                        new QStandardItem(QString("Event %1").arg(added % 7)),
                        new QStandardItem(QString("Turn %1").arg(added / 3))});
  }
  QStandardItemModel model;
  QWidget window;
  TopGrowingTable table{&window};
  int added = 0;
};

TEST_F(TopGrowingTableTest, RowsOnTopMoveTheListAndPaintOnlyTheNewRows) {
  QWidget* port = table.viewport();
  table.selectionModel()->clearCurrentIndex();  // no focus frame to draw again
  for (int k : {1, 2, 3}) {
    PaintWatch watch(port);
    for (int i = 0; i < k; ++i) AddOnTop();
    EXPECT_EQ(table.LayOutNow(), k);
    QApplication::processEvents();
    // The new rows' strip, at most twice over: never the rows that only moved.
    const QRect painted = watch.region.boundingRect();
    EXPECT_EQ(painted.top(), 0) << k;
    EXPECT_EQ(painted.width(), port->width()) << k;
    EXPECT_GE(painted.height(), 18 * k) << k;
    EXPECT_LE(painted.height(), 2 * 18 * k) << k;
    EXPECT_EQ(OnScreen(port), DrawnAfresh(port)) << k;
  }
}

// Every case ends with a row on top; whether the rows were moved or drawn again, the screen must
// show the list as it now stands.
TEST_F(TopGrowingTableTest, WhatTheScreenShowsIsTheListAsItStands) {
  QWidget* port = table.viewport();
  struct Case {
    const char* what;
    std::function<void()> before;
    bool moved;
  };
  const Case cases[] = {
      {"a row selected and current", [this] { table.selectRow(2); }, true},
      {"a row in view changed just before, not yet painted",
       [this] { model.item(3, 1)->setText("Changed"); }, true},
      {"a row changed after the new row came, before the layout",
       [this] {
         AddOnTop();
         model.item(4, 1)->setText("Changed too");
       },
       false},
      {"the whole list waiting to be painted", [port] { port->update(); }, true},
      {"scrolled down", [this] { table.verticalScrollBar()->setValue(5); }, false},
      {"alternating rows", [this] { table.setAlternatingRowColors(true); }, false},
  };
  for (const Case& c : cases) {
    table.verticalScrollBar()->setValue(0);
    table.setAlternatingRowColors(false);
    QApplication::processEvents();
    c.before();
    AddOnTop();
    EXPECT_EQ(table.LayOutNow() > 0, c.moved) << c.what;
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(port) == DrawnAfresh(port); }, 2000))
        << c.what;
  }
}

TEST_F(TopGrowingTableTest, TheScrollBarIsPaintedOnlyWhenItsLookChanges) {
  QScrollBar* bar = table.verticalScrollBar();
  {
    PaintWatch watch(bar);
    for (int i = 0; i < 5; ++i) {
      AddOnTop();
      table.LayOutNow();
      QApplication::processEvents();
    }
    EXPECT_EQ(watch.paints, 0);  // two hundred rows on: the slider keeps its place and length
    EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar));
  }
  for (int value : {1, 20, bar->maximum(), 0}) {
    PaintWatch watch(bar);
    bar->setValue(value);
    QApplication::processEvents();
    EXPECT_GE(watch.paints, 1) << value;
    EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar)) << value;
  }
  // A list a few rows long: every row added shortens the slider.
  while (model.rowCount() > 8) model.removeRow(0);
  QApplication::processEvents();
  for (int i = 0; i < 3; ++i) {
    PaintWatch watch(bar);
    AddOnTop();
    table.LayOutNow();
    QApplication::processEvents();
    EXPECT_GE(watch.paints, 1) << i;
    EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar)) << i;
  }
}

// From a few rows, with no scroll bar, to a list that needs one: row by row the screen shows
// the list and its bar as they stand.
TEST_F(TopGrowingTableTest, AListGrowingPastItsHeightShowsItsBarTrue) {
  while (model.rowCount() > 2) model.removeRow(0);
  QApplication::processEvents();
  QWidget* port = table.viewport();
  QScrollBar* bar = table.verticalScrollBar();
  for (int i = 0; i < 20; ++i) {
    AddOnTop();
    table.LayOutNow();
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(port), DrawnAfresh(port)) << model.rowCount() << " rows";
    if (bar->isVisible()) {
      EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar)) << model.rowCount() << " rows";
    }
  }
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace velmora
