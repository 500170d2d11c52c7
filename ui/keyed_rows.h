#pragma once
// A list whose rows follow the keyboard as they follow the mouse.
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <functional>

namespace velmora {

// A list view (a QTreeView or a QTreeWidget) whose rows answer the keys as they answer clicks:
// a row the player reaches with the keys (arrows, Page Up and Down, Home, End, typing a name)
// runs `onPlayerMoved`, as a click on it would, and Space or Enter on the current row runs
// `onPlayerPressed`, when the list has one. A row set from code runs neither, and nothing here
// answers the mouse: a click still runs its own handler, and only that one.
template <typename View>
class KeyedRows : public View {
 public:
  using View::View;
  std::function<void(int row)> onPlayerMoved;
  std::function<void(int row)> onPlayerPressed;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QPersistentModelIndex before = this->currentIndex();
    View::keyPressEvent(event);  // Space still ticks a row's check box, as it always did
    const QModelIndex after = this->currentIndex();
    if (!after.isValid()) return;
    if (after.row() != before.row() || !before.isValid()) {
      if (onPlayerMoved) onPlayerMoved(after.row());
    } else if (IsPress(*event) && onPlayerPressed) {
      onPlayerPressed(after.row());
    }
  }

 private:
  static bool IsPress(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      return false;
    }
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  }
};

}  // namespace velmora
