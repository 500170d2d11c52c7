#include "ui/steady_scroll_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <functional>

#include "support/paint_watch.h"
#include "support/two_styles.h"
#include "ui/cached_cells.h"

namespace velmora {
namespace {

using testing::DrawnAfresh;
using testing::OnScreen;
using testing::PaintWatch;

// A list that gains rows on top, as the events list does every turn, with the events list's
// kept cells and steady scroll bar, under two styles. What the screen shows of the bar (the
// window's backing store) must be what a fresh drawing of it shows, whatever was not painted.
class SteadyScrollBarTest : public testing::UnderEachStyle {
 protected:
  SteadyScrollBarTest() {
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
  }
  void SetUp() override {
    UnderEachStyle::SetUp();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
  QTableView table{&window};
  int added = 0;
};

TEST_P(SteadyScrollBarTest, TheScrollBarIsPaintedOnlyWhenItsLookChanges) {
  QScrollBar* bar = table.verticalScrollBar();
  {
    PaintWatch watch(bar);
    for (int i = 0; i < 5; ++i) {
      AddOnTop();
      testing::Settle();
    }
    EXPECT_EQ(watch.paints, 0);  // two hundred rows on: the slider keeps its place and length
    EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar));
  }
  for (int value : {1, 20, bar->maximum(), 0}) {
    PaintWatch watch(bar);
    bar->setValue(value);
    testing::Settle();
    EXPECT_GE(watch.paints, 1) << value;
    EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar)) << value;
  }
  // A list a few rows long: every row added shortens the slider.
  while (model.rowCount() > 8) model.removeRow(0);
  testing::Settle();
  for (int i = 0; i < 3; ++i) {
    PaintWatch watch(bar);
    AddOnTop();
    testing::Settle();
    EXPECT_GE(watch.paints, 1) << i;
    EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar)) << i;
  }
}

// From a few rows, with no scroll bar, to a list that needs one: row by row the screen shows
// the list and its bar as they stand.
TEST_P(SteadyScrollBarTest, AListGrowingPastItsHeightShowsItsBarTrue) {
  while (model.rowCount() > 2) model.removeRow(0);
  testing::Settle();
  QWidget* port = table.viewport();
  QScrollBar* bar = table.verticalScrollBar();
  for (int i = 0; i < 20; ++i) {
    AddOnTop();
    testing::Settle();
    EXPECT_EQ(OnScreen(port), DrawnAfresh(port)) << model.rowCount() << " rows";
    if (bar->isVisible()) {
      EXPECT_EQ(OnScreen(bar), DrawnAfresh(bar)) << model.rowCount() << " rows";
    }
  }
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(TwoStyles, SteadyScrollBarTest, ::testing::ValuesIn(testing::kTwoStyles));

}  // namespace
}  // namespace velmora
