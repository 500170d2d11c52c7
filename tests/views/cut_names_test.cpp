#include "ui/cut_names.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "support/name_tips.h"
#include "support/two_styles.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::HideTip;
using testing::ReadAsTyped;
using testing::TipAt;

constexpr QChar kEllipsis(0x2026);

// A long name with markup in it: each of its beginnings, from one letter to the whole, is a case,
// so that the names just short enough and just too long for a place are among them.
const QString kLongName = QStringLiteral("Saint Vincent <b>and</b> the  Grenadines & co.");

// Under each of two styles; a tooltip left on the screen is taken off after each test.
class CutNamesTest : public testing::UnderEachStyle {
 protected:
  void TearDown() override {
    HideTip();
    UnderEachStyle::TearDown();
  }
};

TEST_P(CutNamesTest, AListCellCutShortGivesTheWholeNameAsItsTip) {
  struct Case {
    const char* what;
    std::function<QAbstractItemView*(QWidget*)> make;
    const char* ownTip;
  };
  const Case cases[] = {
      {"a report list",
       [](QWidget* window) {
         auto* list = new QTreeWidget(window);
         list->setRootIsDecorated(false);
         list->setColumnCount(2);
         new QTreeWidgetItem(list);
         return list;
       },
       ""},
      {"a list with its own tooltip",
       [](QWidget* window) {
         auto* list = new QTreeWidget(window);
         list->setRootIsDecorated(false);
         list->setColumnCount(2);
         list->setColumnWidth(0, 96);
         list->setToolTip("Click to change IA properties");
         new QTreeWidgetItem(list);
         return list;
       },
       "Click to change IA properties"},
      {"a list with icons",
       [](QWidget* window) {
         auto* list = new QTreeWidget(window);
         list->setRootIsDecorated(false);
         list->setColumnCount(2);
         list->setIconSize(QSize(32, 32));
         QPixmap icon(32, 32);
         icon.fill(Qt::darkGreen);
         (new QTreeWidgetItem(list))->setIcon(0, icon);
         return list;
       },
       ""},
      {"a table",
       [](QWidget* window) {
         auto* table = new QTableView(window);
         auto* model = new QStandardItemModel(1, 2, table);
         table->setModel(model);
         table->setWordWrap(false);
         return table;
       },
       ""},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.resize(400, 160);
    QAbstractItemView* view = c.make(&window);
    view->setGeometry(0, 0, 400, 160);
    TipCutNames(view);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QModelIndex cell = view->model()->index(0, 0);
    const QString own = QString::fromLatin1(c.ownTip);
    // Column by column a pixel wider, from a name cut short to a name shown whole.
    for (const QString& name : {QStringLiteral("Saint Vincent <b>and</b> the  Grenadines"),
                                QStringLiteral("Norland"), QStringLiteral("Pa\u00EDses")}) {
      view->model()->setData(cell, name);
      int cut = 0;
      int whole = 0;
      for (int width = 16; width <= 330; ++width) {
        if (auto* table = qobject_cast<QTableView*>(view)) table->setColumnWidth(0, width);
        if (auto* tree = qobject_cast<QTreeView*>(view)) tree->setColumnWidth(0, width);
        // Cut short, or so narrow that nothing of the name shows.
        view->model()->setData(cell, QString());
        const QImage nameless = view->viewport()->grab(view->visualRect(cell)).toImage();
        view->model()->setData(cell, name);
        const bool cutByQt = testing::CutByQt(view, cell) ||
                             view->viewport()->grab(view->visualRect(cell)).toImage() == nameless;
        (cutByQt ? cut : whole) += 1;
        const QString tip = testing::CellTip(view, cell);
        if (cutByQt) {
          EXPECT_EQ(ReadAsTyped(tip), own.isEmpty() ? name : name + "\n" + own)
              << c.what << ": " << name.toStdString() << " in " << width;
        } else {
          EXPECT_EQ(tip, own) << c.what << ": " << name.toStdString() << " in " << width;
        }
      }
      EXPECT_GT(cut, 0) << c.what << ": " << name.toStdString();
      EXPECT_GT(whole, 0) << c.what << ": " << name.toStdString();
    }
  }
}

TEST_P(CutNamesTest, AComboBoxEntryTooLongEndsInAnEllipsisAndGivesTheWholeName) {
  QWidget window;
  window.resize(640, 60);
  NameComboBox combo(&window);
  QComboBox plain(&window);
  for (QComboBox* box : {static_cast<QComboBox*>(&combo), &plain}) {
    box->setFocusPolicy(Qt::NoFocus);  // neither shows a focus frame
    box->addItem(QString());
  }
  combo.move(10, 10);
  plain.move(320, 10);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto qtShows = [&plain](const QString& text) {
    plain.setItemText(0, text);
    return plain.grab().toImage();
  };
  // Box by box a pixel wider, from a name cut short to a name shown whole.
  for (const QString& name :
       {QString::fromUtf8("Pa\xC3\xADses Bajos & co..prfl"), kLongName.left(24) + ".prfl"}) {
    combo.setItemText(0, name);
    int cut = 0;
    int whole = 0;
    for (int width = 60; width <= 300; ++width) {
      // Where Qt's own box, a pixel narrower, still shows something of a longer name after this
      // one, this one is shown whole; where it shows nothing more even a pixel wider, this one
      // is cut off. Between the two the name's last pixel is at the box's edge, where Qt's
      // measure of a text and the pixels it draws may differ by a fraction of a pixel.
      plain.resize(width - 1, 24);
      const bool wholeByQt = qtShows(name) != qtShows(name + "WWWW");
      plain.resize(width + 1, 24);
      const bool cutByQt = qtShows(name) == qtShows(name + "WWWW");
      combo.resize(width, 24);
      plain.resize(width, 24);
      cut += cutByQt ? 1 : 0;
      whole += wholeByQt ? 1 : 0;
      const QString shown = combo.ShownText();
      const QString tip = TipAt(&combo, combo.rect().center());
      const std::string where = name.toStdString() + " in " + std::to_string(width);
      EXPECT_EQ(combo.currentText(), name) << where;  // what a program reads is the whole name
      EXPECT_TRUE(!wholeByQt || shown == name) << where << ": " << shown.toStdString();
      EXPECT_TRUE(!cutByQt || shown != name) << where;
      if (shown == name) {
        EXPECT_EQ(tip, "") << where;
        EXPECT_EQ(combo.grab().toImage(), qtShows(name)) << "looks as Qt shows it: " << where;
        continue;
      }
      ASSERT_TRUE(shown.endsWith(kEllipsis)) << where << ": " << shown.toStdString();
      EXPECT_TRUE(name.startsWith(shown.chopped(1))) << where << ": " << shown.toStdString();
      EXPECT_EQ(ReadAsTyped(tip), name) << where;
      EXPECT_EQ(combo.grab().toImage(), qtShows(shown)) << "Qt's own box, cut: " << where;
    }
    EXPECT_GT(cut, 0) << name.toStdString();
    EXPECT_GT(whole, 0) << name.toStdString();
  }
}

// A label that cuts a name gives it, as typed, as its tooltip.
TEST_P(CutNamesTest, ACutLabelsTipReadsTheNameAsTyped) {
  QWidget window;
  window.resize(200, 40);
  QLabel label(&window);
  label.setTextFormat(Qt::PlainText);
  label.setGeometry(4, 4, 90, 20);
  ElideName(&label);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const QString& name : {kLongName, QStringLiteral("a &lt; b <i>i</i> and more, much more")}) {
    label.setText(name);
    ASSERT_TRUE(ShownName(&label).endsWith(kEllipsis)) << name.toStdString();
    EXPECT_EQ(ReadAsTyped(TipAt(&label, QPoint(10, 10))), name);
  }
}

// A label that wraps a name keeps the lines it has room for, the last ending in "…"; a name that
// fits as the label wraps it is left to the label. A word too long for a line is cut too.
TEST_P(CutNamesTest, AWrappedLabelKeepsTheLinesItHasRoomFor) {
  QWidget window;
  window.resize(200, 80);
  QLabel label(&window);
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(true);
  label.setGeometry(4, 4, 90, 2 * label.fontMetrics().lineSpacing() + 4);
  ElideName(&label);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString longName = kLongName + QStringLiteral(" of the Caribbean Sea and beyond");
  const QString oneWord = QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwll");
  int cut = 0;
  int whole = 0;
  for (qsizetype length = 1; length <= longName.size(); ++length) {
    const QString name = longName.left(length);
    label.setText(name);
    const QString shown = ShownName(&label);
    if (shown == name) {
      ++whole;
      EXPECT_EQ(NameTip(&label), "") << name.toStdString();
      continue;
    }
    ++cut;
    ASSERT_TRUE(shown.endsWith(kEllipsis)) << name.toStdString();
    const QStringList lines = shown.split('\n');
    EXPECT_LE(lines.size(), 2) << name.toStdString();
    for (const QString& line : lines) {
      EXPECT_LE(label.fontMetrics().horizontalAdvance(line), label.contentsRect().width())
          << line.toStdString();
    }
    EXPECT_EQ(ReadAsTyped(TipAt(&label, QPoint(10, 10))), name);
  }
  EXPECT_GT(cut, 0);
  EXPECT_GT(whole, 0);
  label.setText(oneWord);
  EXPECT_TRUE(ShownName(&label).endsWith(kEllipsis));
}

INSTANTIATE_TEST_SUITE_P(TwoStyles, CutNamesTest, ::testing::ValuesIn(testing::kTwoStyles));

}  // namespace
}  // namespace velmora
