#pragma once
// The setup window "Select game type": a thin view of SelectrealmlingModel.
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

#include "setup/setup_model.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;

namespace velmora {

class SetupWindow : public QWidget {
  Q_OBJECT
 public:
  // Builds the controls, trims the system menu, runs the model's Load and draws it.
  explicit SetupWindow(std::unique_ptr<SelectrealmlingModel> model, QWidget* parent = nullptr);
  ~SetupWindow() override;

  SelectrealmlingModel& Model() { return *model_; }
  void Refresh();

  // What "Start!" does; the game start sets it.
  std::function<void()> onStart;

  // The setup picture of a realmling: its portrait fitted into 84 by 84, proportions kept.
  QPixmap RealmlingPixmap(int id);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void RefreshRealmlings();
  void RefreshOpponents();
  QIcon RealmlingIcon(int id);

  std::unique_ptr<SelectrealmlingModel> model_;
  QPixmap background_;
  QHash<int, QIcon> icons_;
  int shownGeneration_ = -1;
  int shownSelection_ = -1;
  bool tickJustChanged_ = false;

  QTabBar* gameType_ = nullptr;
  QFrame* openPlay_ = nullptr;
  QComboBox* profiles_ = nullptr;
  QListWidget* map_ = nullptr;
  QComboBox* difficulty_ = nullptr;
  QComboBox* victory_ = nullptr;
  QComboBox* ceasefire_ = nullptr;
  QLineEdit* realmlingText_ = nullptr;
  QTreeWidget* players_ = nullptr;
  QComboBox* iaRealmling_ = nullptr;
  QComboBox* iaRelation_ = nullptr;
  QTreeWidget* realmlings_ = nullptr;
};

}  // namespace velmora
