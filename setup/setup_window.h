#pragma once
// The setup window "Select game type": a thin view of SelectrealmlingModel.
#include <QCache>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

#include "setup/setup_model.h"
#include "ui/pictures.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTabBar;
class QPainter;
class QTreeView;
class QTreeWidget;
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

  // The realmling list's small icon of a realmling, 32 by 32 in the window's own units and as
  // sharp as the screen's pixel ratio allows; made the first time a row shows it.
  QPixmap RealmlingIcon(int id, qreal pixelRatio);
  // How many icons have been made from pictures since the window opened.
  int IconsMade() const { return iconsMade_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void RefreshRealmlings();
  void RefreshOpponents();
  pictures::Picture PortraitPicture(int id) const;
  void PlayerMovedRealmlingRow(int row);

  class RealmlingRows;
  class RealmlingView;

  std::unique_ptr<SelectrealmlingModel> model_;
  QPixmap background_;
  // Icons by realmling ID and pixel ratio; bounded, so that scrolling through a folder of ten
  // thousand realmlings keeps the recent ones and no more.
  QCache<qint64, QPixmap> icons_;
  int iconsMade_ = 0;
  RealmlingRows* realmlingRows_ = nullptr;
  int shownGeneration_ = -1;
  int shownSelection_ = -1;
  bool settingRealmlingRow_ = false;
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
  RealmlingView* realmlings_ = nullptr;
};

}  // namespace velmora
