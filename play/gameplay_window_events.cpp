#include "play/gameplay_window_events.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/twips.h"

namespace velmora {

namespace {

// Unread rows are bold dark red (&H00000080&); read ones take the system's window-text colour.
const QColor kUnreadColour(128, 0, 0);
constexpr int kMarkedEventColumns = 7;  // "N° ID" to "Transmitter"; Response_Event stays plain

QString Text(const std::string& text) { return QString::fromStdString(text); }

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

void MarkUnread(QTreeWidgetItem* item, bool unread) {
  for (int c = 0; c < kMarkedEventColumns; ++c) {
    QFont font = item->font(c);
    font.setBold(unread);
    item->setFont(c, font);
    if (unread) {
      item->setForeground(c, kUnreadColour);
    } else {
      item->setData(c, Qt::ForegroundRole, QVariant());
    }
  }
}

QTreeWidgetItem* EventItem(const EventRow& row) {
  auto* item = new QTreeWidgetItem(QStringList{QString::number(row.ID), Text(row.Title),
                                               Text(row.Label), QString::number(row.Turn),
                                               QString::number(row.Message_ID), Text(row.Response),
                                               Text(row.Transmitter), Text(row.Response_Event)});
  MarkUnread(item, row.Unread);
  return item;
}

void SetIfChanged(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

void SetIfChanged(QPlainTextEdit* box, const QString& text) {
  if (box->toPlainText() != text) box->setPlainText(text);
}

QLabel* Caption(QWidget* parent, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  return label;
}

QLineEdit* NumberBox(QWidget* parent, const char* name, QRect place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignCenter);
  box->setGeometry(place);
  return box;
}

}  // namespace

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
  turn_ = NumberBox(this, "Turns_txt(0)", QRect(88, 6, 56, 21));
  Caption(this, "Time elapsed:", QRect(160, 8, 84, 18));
  clock_ = NumberBox(this, "Turns_txt(1)", QRect(244, 6, 92, 21));
  auto* unsaved = Caption(this, "Unsaved game", QRect(472, 8, 120, 18));
  unsaved->setObjectName("Unsaved_lbl");
  unsaved->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  unsaved->setStyleSheet("color: #808080; font-style: italic;");

  events_ = ReportList(this, "EventsAndScoreboard_lst(0)", kEventColumns);
  events_->setGeometry(8, 32, 584, 150);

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
  recipient_ = new QComboBox(this);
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

  connect(events_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int) { OnEventClicked(item); });
  connect(action_, &QComboBox::currentIndexChanged, this,
          [this](int index) { panel_->Action = index; });
  connect(recipient_, &QComboBox::currentIndexChanged, this,
          [this](int index) { panel_->Recipient = index; });
  connect(writtenMessage_, &QPlainTextEdit::textChanged, this,
          [this] { panel_->WrittenMessage = writtenMessage_->toPlainText().toStdString(); });
  connect(accept_, &QPushButton::clicked, this, [this] { ClickAccept(*panel_); });
  connect(decline_, &QPushButton::clicked, this, [this] { ClickDecline(*panel_); });
  connect(send_, &QPushButton::clicked, this, [this] { ClickSend(*panel_); });

  Refresh();
}

void EventsTab::OnEventClicked(QTreeWidgetItem* item) {
  OpenEvent(state_, game_, events_->indexOfTopLevelItem(item), *panel_);
  Refresh();
}

void EventsTab::Refresh() {
  RefreshEvents();
  RefreshScoreboard();
  RefreshPanel();
}

void EventsTab::RefreshEvents() {
  const std::size_t count = state_.Events.size();
  if (count < drawnUnread_.size()) {  // not this game's list any more: draw it anew
    events_->clear();
    drawnUnread_.clear();
  }
  // Rows only ever come on top, so the new ones are the first of the list.
  const std::size_t fresh = count - drawnUnread_.size();
  QList<QTreeWidgetItem*> items;
  for (std::size_t i = 0; i < fresh; ++i) items.append(EventItem(state_.Events[i]));
  if (!items.isEmpty()) events_->insertTopLevelItems(0, items);
  drawnUnread_.resize(count, true);
  for (std::size_t i = 0; i < fresh; ++i) drawnUnread_[count - 1 - i] = state_.Events[i].Unread;
  // Rows read since the last redraw lose their mark.
  for (std::size_t i = fresh; i < count; ++i) {
    const std::size_t key = count - 1 - i;
    const bool unread = state_.Events[i].Unread;
    if (drawnUnread_[key] == unread) continue;
    MarkUnread(events_->topLevelItem(static_cast<int>(i)), unread);
    drawnUnread_[key] = unread;
  }
}

void EventsTab::RefreshScoreboard() {
  const int rows = static_cast<int>(state_.Scoreboard.size());
  while (scoreboard_->topLevelItemCount() > rows) {
    delete scoreboard_->takeTopLevelItem(scoreboard_->topLevelItemCount() - 1);
  }
  while (scoreboard_->topLevelItemCount() < rows) {
    scoreboard_->addTopLevelItem(new QTreeWidgetItem(scoreboard_));
  }
  for (int r = 0; r < rows; ++r) {
    const ScoreRow& row = state_.Scoreboard[static_cast<std::size_t>(r)];
    const std::string* cells[] = {&row.Realmling, &row.PlayerName, &row.TotalPoints, &row.Relation,
                                  &row.Condition};
    QTreeWidgetItem* item = scoreboard_->topLevelItem(r);
    for (int c = 0; c < 5; ++c) {
      const QString text = Text(*cells[c]);
      if (item->text(c) != text) item->setText(c, text);
    }
  }
}

void EventsTab::RefreshPanel() {
  SetIfChanged(turn_, QString::number(state_.Turn));
  SetIfChanged(clock_, Text(state_.Clock.ClockText));
  SetIfChanged(openMessage_, Text(panel_->OpenMessage));
  SetIfChanged(writtenMessage_, Text(panel_->WrittenMessage));
  accept_->setEnabled(panel_->AnswerEnabled);
  decline_->setEnabled(panel_->AnswerEnabled);
  if (action_->currentIndex() != panel_->Action) {
    const QSignalBlocker quiet(action_);
    action_->setCurrentIndex(panel_->Action);
  }
  if (drawnRecipients_ != panel_->Recipients) {
    const QSignalBlocker quiet(recipient_);
    recipient_->clear();
    for (const std::string& name : panel_->Recipients) recipient_->addItem(Text(name));
    drawnRecipients_ = panel_->Recipients;
  }
  if (recipient_->currentIndex() != panel_->Recipient) {
    const QSignalBlocker quiet(recipient_);
    recipient_->setCurrentIndex(panel_->Recipient);
  }
}

}  // namespace velmora
