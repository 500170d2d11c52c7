#include "play/gameplay_window_events.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTreeWidget>
#include <algorithm>

#include "play/gameplay_window_parts.h"
#include "play/gameplay_window_tab_widgets.h"
#include "ui/cached_cells.h"
#include "ui/cut_names.h"
#include "ui/steady_scroll_bar.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

namespace {

using tabs::Caption;

// Unread rows are bold dark red (&H00000080&); read ones take the system's window-text colour.
const QColor kUnreadColour(128, 0, 0);
constexpr int kRowsInViewAtMost = 100;
constexpr int kMarkedEventColumns = 7;  // "N° ID" to "Transmitter"; Response_Event stays plain

template <std::size_t N>
QTreeWidget* ReportList(QWidget* parent, const char* name, const ListColumn (&columns)[N]) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  TipCutNames(list);
  list->setColumnCount(static_cast<int>(N));
  QStringList headers;
  for (const ListColumn& column : columns) headers << QString::fromUtf8(column.header);
  list->setHeaderLabels(headers);
  for (std::size_t i = 0; i < N; ++i) {
    const int c = static_cast<int>(i);
    list->setColumnWidth(c, Px(columns[i].twips));
    list->setColumnHidden(c, columns[i].twips == 0);
  }
  return list;
}

}  // namespace

// The view's rows in the order it shows them, over the game's own records: nothing is copied
// per row, and a cell is made only when the view draws it. The rows the view has been told of
// are counted apart from the list, so that the events added since are announced in one go and
// row r keeps naming the same event until then.
class EventsTab::EventRows : public QAbstractTableModel {
 public:
  EventRows(const EventLog& events, QObject* parent)
      : QAbstractTableModel(parent), events_(events) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(shown_);
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(std::size(kEventColumns));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount({})) {
      return {};
    }
    return QString::fromUtf8(kEventColumns[static_cast<std::size_t>(section)].header);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const EventRow* row = Row(index.row());
    if (row == nullptr) return {};
    const int column = index.column();
    switch (role) {
      case Qt::DisplayRole:
        return Cell(*row, column);
      case Qt::FontRole:
        if (row->Unread && column < kMarkedEventColumns) return QVariant::fromValue(bold_);
        return {};
      case Qt::ForegroundRole:
        if (row->Unread && column < kMarkedEventColumns)
          return QVariant::fromValue(QBrush(kUnreadColour));
        return {};
      default:
        return {};
    }
  }

  // The event on view row `r`, or nullptr.
  const EventRow* Row(int r) const {
    if (r < 0 || static_cast<std::size_t>(r) >= shown_ || shown_ > events_.size()) return nullptr;
    return &events_.Oldest(shown_ - static_cast<std::size_t>(r));
  }
  // 1 when the event on view row `r` is unread, as the row is drawn.
  char UnreadMark(int r) const {
    const EventRow* row = Row(r);
    return row != nullptr && row->Unread ? 1 : 0;
  }
  // The list's position of view row `r` (0 is the top).
  int ListRow(int r) const { return static_cast<int>(events_.size() - shown_) + r; }

  // Tells the view of the events added since the last call: new rows only ever come on top.
  void CatchUp() {
    const std::size_t count = events_.size();
    if (count < shown_) {  // not this game's list any more: shown anew
      beginResetModel();
      shown_ = count;
      endResetModel();
      return;
    }
    if (count == shown_) return;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(count - shown_) - 1);
    shown_ = count;
    endInsertRows();
  }
  void RowChanged(int r) { emit dataChanged(index(r, 0), index(r, columnCount({}) - 1)); }
  void SetFont(const QFont& font) {
    bold_ = font;
    bold_.setBold(true);
  }

 private:
  static QVariant Cell(const EventRow& row, int column) {
    switch (column) {
      case 0:
        return QString::number(row.ID);
      case 1:
        return ToQString(row.Title);
      case 2:
        return ToQString(row.Label);
      case 3:
        return QString::number(row.Turn);
      case 4:
        return QString::number(row.Message_ID);
      case 5:
        return ToQString(row.Response);
      case 6:
        return ToQString(row.Transmitter);
      case 7:
        return ToQString(row.Response_Event);
      default:
        return {};
    }
  }

  const EventLog& events_;
  std::size_t shown_ = 0;
  QFont bold_;
};

EventsTab::EventsTab(GameplayState& state, GameWide& game, QWidget* parent)
    : QWidget(parent),
      state_(state),
      game_(game),
      ownPanel_(std::make_unique<EventsPanel>()),
      panel_(ownPanel_.get()) {
  Build();
}

EventsTab::EventsTab(GameplayState& state, GameWide& game, EventsPanel& panel, QWidget* parent)
    : QWidget(parent), state_(state), game_(game), panel_(&panel) {
  Build();
}

EventsTab::~EventsTab() = default;

void EventsTab::Build() {
  setObjectName("MessagesAndEvents_frm");
  setFixedSize(TwipSize(9000, 6600));

  Caption(this, "Current turn:", QRect(8, 8, 80, 18));
  turn_ = ReadOnlyBox(this, "Turns_txt(0)", QRect(88, 6, 56, 21));
  Caption(this, "Time elapsed:", QRect(160, 8, 84, 18));
  clock_ = ReadOnlyBox(this, "Turns_txt(1)", QRect(244, 6, 92, 21));
  auto* unsaved = Caption(this, "Unsaved game", QRect(472, 8, 120, 18));
  unsaved->setObjectName("Unsaved_lbl");
  unsaved->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  unsaved->setStyleSheet("color: #808080; font-style: italic;");

  eventRows_ = new EventRows(state_.Events, this);
  events_ = new QTableView(this);
  events_->setObjectName("EventsAndScoreboard_lst(0)");
  // Looks like the report list beside it: no grid, no row numbers, whole rows selected.
  events_->setShowGrid(false);
  events_->setWordWrap(false);
  events_->setCornerButtonEnabled(false);
  events_->verticalHeader()->hide();
  events_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  events_->verticalHeader()->setDefaultSectionSize(events_->fontMetrics().height() + 4);
  events_->setSelectionBehavior(QAbstractItemView::SelectRows);
  events_->setSelectionMode(QAbstractItemView::SingleSelection);
  events_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  events_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  events_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  events_->horizontalHeader()->setHighlightSections(false);
  events_->horizontalHeader()->setStretchLastSection(false);
  events_->horizontalHeader()->setSectionsMovable(false);
  events_->setModel(eventRows_);
  // A new event every turn changes the scroll bar's range, rarely its look.
  events_->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, events_));
  // A new event on top moves every row below it: the rows are copied, not laid out again.
  events_->setItemDelegate(new CachedCellDelegate(events_));
  eventRows_->SetFont(events_->font());
  for (std::size_t i = 0; i < std::size(kEventColumns); ++i) {
    const int c = static_cast<int>(i);
    events_->setColumnWidth(c, Px(kEventColumns[i].twips));
    events_->setColumnHidden(c, kEventColumns[i].twips == 0);
  }
  events_->setGeometry(8, 32, 584, 150);
  events_->viewport()->installEventFilter(this);

  Caption(this, "Open message:", QRect(8, 188, 200, 16));
  openMessage_ = new QPlainTextEdit(this);
  openMessage_->setObjectName("Message_txt(0)");
  openMessage_->setReadOnly(true);
  openMessage_->setGeometry(8, 206, 282, 80);
  accept_ = new QPushButton("Accept", this);
  accept_->setObjectName("MessageOperation_btn(0)");
  accept_->setGeometry(8, 292, 90, 25);
  decline_ = new QPushButton("Decline", this);
  decline_->setObjectName("MessageOperation_btn(1)");
  decline_->setGeometry(104, 292, 90, 25);

  Caption(this, "Write a message:", QRect(300, 188, 200, 16));
  action_ = new QComboBox(this);
  action_->setObjectName("MessageAction_cmb(0)");
  for (std::string_view entry : kMessageActions) {
    action_->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
  }
  action_->setGeometry(300, 206, 145, 22);
  recipient_ = new NameComboBox(this);  // the opponents' realmling names
  recipient_->setObjectName("MessageAction_cmb(1)");
  recipient_->setGeometry(449, 206, 143, 22);
  writtenMessage_ = new QPlainTextEdit(this);
  writtenMessage_->setObjectName("Message_txt(1)");
  writtenMessage_->setGeometry(300, 232, 292, 54);
  send_ = new QPushButton("Send", this);
  send_->setObjectName("MessageOperation_btn(3)");
  send_->setGeometry(502, 292, 90, 25);

  scoreboard_ = ReportList(this, "EventsAndScoreboard_lst(1)", kScoreColumns);
  scoreboard_->setGeometry(8, 324, 584, 108);

  connect(events_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { OnEventClicked(index); });
  connect(action_, &QComboBox::currentIndexChanged, this,
          [this](int index) { panel_->Action = index; });
  connect(recipient_, &QComboBox::currentIndexChanged, this,
          [this](int index) { panel_->Recipient = index; });
  connect(writtenMessage_, &QPlainTextEdit::textChanged, this, [this] {
    panel_->WrittenMessage = writtenMessage_->toPlainText().toStdString();
    shownWrittenMessage_.Take(panel_->WrittenMessage);  // what the box shows: not set again
  });
  connect(accept_, &QPushButton::clicked, this, [this] { ClickAccept(*panel_); });
  connect(decline_, &QPushButton::clicked, this, [this] { ClickDecline(*panel_); });
  connect(send_, &QPushButton::clicked, this, [this] { ClickSend(*panel_); });

  Refresh();
}

void EventsTab::OnEventClicked(const QModelIndex& index) {
  // The row as the view numbers it: events added since the last redraw are not on it yet.
  OpenEvent(state_, game_, eventRows_->ListRow(index.row()), *panel_);
  eventRows_->RowChanged(index.row());
  Refresh();
}

void EventsTab::Refresh() {
  RefreshEvents();
  RefreshScoreboard();
  RefreshPanel();
}

void EventsTab::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RefreshPanel();  // before the first paint: no stale clock shown for a tick
}

void EventsTab::RefreshEvents() {
  eventRows_->CatchUp();
  // Rows are drawn from their records, so a row read by other means than a click here only
  // needs painting again if it is in view; the rows out of view are never looked at. New rows
  // have the list painted anew.
  if (eventRows_->rowCount({}) == 0 || !events_->isVisible()) return;  // shown, it paints anew
  if (TakeMarksInView()) events_->viewport()->update();
}

bool EventsTab::TakeMarksInView() {
  const int rows = eventRows_->rowCount({});
  const int first = std::max(0, events_->rowAt(0));
  int last = events_->rowAt(events_->viewport()->height() - 1);
  if (last < 0) last = rows - 1;
  last = std::min(last, first + kRowsInViewAtMost);
  const auto count = static_cast<std::size_t>(std::max(0, last - first + 1));
  // Marks drawn below the view (rows pushed out by new ones) do not count.
  bool changed = first != drawnFirst_ || drawnMarks_.size() < count;
  drawnMarks_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char unread = eventRows_->UnreadMark(first + static_cast<int>(i));
    if (drawnMarks_[i] != unread) {
      drawnMarks_[i] = unread;
      changed = true;
    }
  }
  drawnFirst_ = first;
  return changed;
}

bool EventsTab::eventFilter(QObject* watched, QEvent* event) {
  // A paint of the whole list draws every row in view from its record: those marks are on
  // screen now, and the next refresh has nothing to paint again.
  if (event->type() == QEvent::Paint && watched == events_->viewport() &&
      static_cast<const QPaintEvent*>(event)->region() == QRegion(events_->viewport()->rect())) {
    TakeMarksInView();
  }
  return QWidget::eventFilter(watched, event);
}

void EventsTab::RefreshScoreboard() {
  // The scoreboard's cells change only at End Turn: between turns nothing is converted or set.
  const int rows = static_cast<int>(state_.Scoreboard.size());
  while (scoreboard_->topLevelItemCount() > rows) {
    delete scoreboard_->takeTopLevelItem(scoreboard_->topLevelItemCount() - 1);
  }
  while (scoreboard_->topLevelItemCount() < rows) {
    scoreboard_->addTopLevelItem(new QTreeWidgetItem(scoreboard_));
  }
  drawnScores_.resize(state_.Scoreboard.size());
  for (int r = 0; r < rows; ++r) {
    const ScoreRow& row = state_.Scoreboard[static_cast<std::size_t>(r)];
    DrawnScoreRow& drawn = drawnScores_[static_cast<std::size_t>(r)];
    const std::string* cells[] = {&row.Realmling, &row.PlayerName, &row.TotalPoints, &row.Relation,
                                  &row.Condition};
    QTreeWidgetItem* item = scoreboard_->topLevelItem(r);
    for (std::size_t c = 0; c < drawn.size(); ++c) {
      if (drawn[c].Take(*cells[c])) item->setText(static_cast<int>(c), ToQString(*cells[c]));
    }
  }
}

void EventsTab::RefreshPanel() {
  if (state_.Turn != shownTurn_) {
    turn_->setText(QString::number(state_.Turn));
    shownTurn_ = state_.Turn;
  }
  // The clock ticks ten times a second on every tab. Laying out its text in a box nobody sees
  // was most of a tick's work on the other tabs: the box catches up as it comes into view.
  if (clock_->isVisible()) SetBoxText(clock_, shownClock_, state_.Clock.ClockText);
  if (shownOpenMessage_.Take(panel_->OpenMessage)) {
    openMessage_->setPlainText(ToQString(panel_->OpenMessage));
  }
  if (shownWrittenMessage_.Take(panel_->WrittenMessage)) {
    const QSignalBlocker quiet(writtenMessage_);
    writtenMessage_->setPlainText(ToQString(panel_->WrittenMessage));
  }
  accept_->setEnabled(panel_->AnswerEnabled);
  decline_->setEnabled(panel_->AnswerEnabled);
  if (action_->currentIndex() != panel_->Action) {
    const QSignalBlocker quiet(action_);
    action_->setCurrentIndex(panel_->Action);
  }
  if (drawnRecipients_ != panel_->Recipients) {
    const QSignalBlocker quiet(recipient_);
    recipient_->clear();
    for (const std::string& name : panel_->Recipients) recipient_->addItem(ToQString(name));
    drawnRecipients_ = panel_->Recipients;
  }
  if (recipient_->currentIndex() != panel_->Recipient) {
    const QSignalBlocker quiet(recipient_);
    recipient_->setCurrentIndex(panel_->Recipient);
  }
}

}  // namespace velmora
