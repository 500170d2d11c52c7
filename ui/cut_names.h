#pragma once
// Names cut to their place. A realmling or player name comes from the player or a realmling file
// and may be longer than the list cell or the box kept for it: it then shows its beginning ending
// in "…", and the whole name, as typed, as its tooltip. A name that fits shows no tooltip.
#include <QComboBox>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace velmora {

// Draws a list's cells as Qt does; a cell whose text is cut short gives the whole text as its
// tooltip, above the list's own tooltip if it has one.
class CutNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // Whether the cell's text is cut short in the place `option` gives it.
  bool IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// Gives the list's cells the tooltips above.
void TipCutNames(QAbstractItemView* view);

// A drop-down list whose entry, when too long for the box, ends in "…" where Qt would cut it off
// unmarked, and gives the whole entry as the box's tooltip. Its popup is Qt's own.
class NameComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;

  // The entry as the box shows it.
  QString ShownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The width the box gives its entry.
  int Room() const;
};

}  // namespace velmora
