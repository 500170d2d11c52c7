#include "ui/cached_cells.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <functional>

#include "support/two_styles.h"

namespace velmora {
namespace {

// A list drawn with kept cells must look exactly as one drawn the plain way, whatever the
// cells' state and under two styles: each case changes the list, then both ways are drawn and
// compared pixel for pixel.
class CachedCellsTest : public testing::UnderEachStyle {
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
  }
  void SetUp() override {
    UnderEachStyle::SetUp();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  // The list as drawn with kept cells (after a real paint filled them) and the plain way.
  std::pair<QImage, QImage> BothWays(QAbstractItemDelegate* kept = nullptr) {
    if (kept == nullptr) kept = cached;
    view.setItemDelegate(kept);
    view.viewport()->update();
    QApplication::processEvents();
    const QImage keptImage = view.viewport()->grab().toImage();
    view.setItemDelegate(&plain);
    const QImage drawn = view.viewport()->grab().toImage();
    view.setItemDelegate(kept);
    return {keptImage, drawn};
  }
  // Nothing is kept at a fractional scale: there is nothing to count.
  bool Keeps() const {
    const qreal ratio = view.devicePixelRatio();
    return ratio == std::floor(ratio);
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

TEST_P(CachedCellsTest, KeptCellsLookAsCellsDrawnThePlainWay) {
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

TEST_P(CachedCellsTest, OnlyNewOrChangedCellsAreLaidOut) {
  if (!Keeps()) GTEST_SKIP() << "at a fractional scale cells are not kept";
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

// One text in several colours (an event unread and read, the same words): each cell keeps its
// own colour.
TEST_P(CachedCellsTest, OneTextInSeveralColoursKeepsEachColour) {
  const QColor colours[] = {QColor(), QColor(128, 0, 0), QColor(20, 90, 20)};
  for (int row = 0; row < 3; ++row) {
    model.item(row, 2)->setText("Norland");
    if (colours[row].isValid()) {
      model.item(row, 2)->setData(QBrush(colours[row]), Qt::ForegroundRole);
    }
  }
  const auto [kept, drawn] = BothWays();
  EXPECT_EQ(kept, drawn);
  for (int row = 1; row < 3; ++row) {
    EXPECT_NE(kept.copy(view.visualRect(model.index(row, 2))),
              kept.copy(view.visualRect(model.index(row - 1, 2))))
        << row;
  }
}

// A list showing more cells than the delegate keeps still looks as drawn the plain way, paint
// after paint.
TEST_P(CachedCellsTest, MoreCellsThanItKeepsStillLookAsDrawnThePlainWay) {
  auto* small = new CachedCellDelegate(&view, 8);
  view.clearFocus();
  view.setFocusPolicy(Qt::NoFocus);
  for (const char* what : {"first", "again", "a row changed", "scrolled"}) {
    if (QString(what) == "a row changed") Mark(3, true);
    if (QString(what) == "scrolled") view.scrollToBottom();
    const auto [kept, drawn] = BothWays(small);
    EXPECT_EQ(kept, drawn) << what;
    EXPECT_LE(small->CellsKept(), 8) << what;
  }
}

// When full, the delegate lets go of the half of its cells painted longest ago: those painted
// lately stay, and it never keeps more than it was made for.
TEST_P(CachedCellsTest, TheCellsPaintedLongestAgoGoToMakeRoom) {
  CachedCellDelegate small(nullptr, 8);
  // Twelve cells of twelve texts, the numbers and titles of the first six rows, each painted
  // alone as the list would paint it.
  const auto cell = [this](int k) { return model.index(k / 2, k % 2); };
  QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
  // Paints one cell; true when it had to be laid out.
  const auto paint = [&](int k) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.state = QStyle::State_Enabled | QStyle::State_Active;  // no focus, nothing hovered
    option.widget = &view;
    option.font = view.font();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.rect = QRect(0, 0, 110, 30);
    const long long before = small.CellsLaidOut();
    QPainter painter(&image);
    small.paint(&painter, option, cell(k));
    EXPECT_LE(small.CellsKept(), 8) << "after cell " << k;
    return small.CellsLaidOut() > before;
  };
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(paint(k)) << k;  // now full
  EXPECT_FALSE(paint(0));                                  // kept, and now painted last
  EXPECT_TRUE(paint(8));  // no room: the half painted longest ago goes
  EXPECT_FALSE(paint(0));
  EXPECT_FALSE(paint(7));
  EXPECT_TRUE(paint(1));
}

INSTANTIATE_TEST_SUITE_P(TwoStyles, CachedCellsTest, ::testing::ValuesIn(testing::kTwoStyles));

}  // namespace
}  // namespace velmora
