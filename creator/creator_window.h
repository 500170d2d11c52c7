#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "creator/creator_model.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;

namespace velmora {

class ClickableLabel;

// The creator window `Velm_Creator`: 7335 by 5580 twips below its menu bar, fixed border with a
// close box, modal over the main menu. Every click goes to the model; Refresh redraws.
class CreatorWindow : public QDialog {
  Q_OBJECT
 public:
  CreatorWindow(const DataFolder& folder, Platform& platform, QWidget* parent = nullptr);
  CreatorModel& Model() { return model_; }
  void Refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenu(QWidget* menuBarHolder);
  void BuildRealmlingPanel(QFrame* panel);
  void BuildLanguagePanel(QFrame* panel);
  // Runs one handler of the model, then redraws or closes.
  template <typename Handler>
  void Run(Handler handler);

  CreatorModel model_;

  QAction* realmlingCreator_ = nullptr;
  QAction* languageCreator_ = nullptr;
  QFrame* realmlingPanel_ = nullptr;
  QFrame* languagePanel_ = nullptr;

  ClickableLabel* transparentImage_ = nullptr;
  ClickableLabel* whiteImage_ = nullptr;
  QString shownTransparent_;  // the file each image shows, so a redraw does not reload it
  QString shownWhite_;
  QLineEdit* name_ = nullptr;
  QListWidget* map_ = nullptr;
  std::array<QLineEdit*, kResourceCount> resources_{};
  QLineEdit* farms_ = nullptr;
  QLineEdit* hospitals_ = nullptr;
  QComboBox* stateResidence_ = nullptr;
  QLineEdit* locationX_ = nullptr;
  QLineEdit* locationY_ = nullptr;
  QComboBox* tradeBloc_ = nullptr;
  QLineEdit* link_ = nullptr;
  QLabel* military_ = nullptr;
  QTreeWidget* squads_ = nullptr;
  QComboBox* politicalSystem_ = nullptr;
  QComboBox* religion_ = nullptr;

  QLineEdit* languageName_ = nullptr;
  QLineEdit* author_ = nullptr;
  QTreeWidget* languageRows_ = nullptr;
  QLabel* selectedVariable_ = nullptr;
  QPlainTextEdit* editor_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace velmora
