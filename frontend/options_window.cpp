/*
 * Builds the fixed-size modal options dialog and binds it to its OptionsModel: list selection and
 * name edits update the model's fields, the two set buttons call its Click methods, and Done only
 * accepts. The constructor loads the model and then refreshes the widgets from it.
 */
#include "frontend/options_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include "ui/widgets.h"

namespace velmora {

namespace {
// A sunken horizontal rule 261 px wide at height y, owned by the parent.
QFrame* Line(QWidget* parent, int y) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(6, y, 261, 3);
  return line;
}
}  // namespace

OptionsWindow::OptionsWindow(const DataFolder& folder, Platform& platform, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), model_(folder, platform) {
  setObjectName("Options");
  setWindowTitle("Options");
  setFixedSize(273, 232);
  setModal(true);

  languages_ = new QListWidget(this);
  languages_->setObjectName("Languages_lst");
  languages_->setGeometry(8, 8, 130, 80);

  auto* note = new QLabel("Language change requires restart.", this);
  note->setObjectName("Label1");
  note->setStyleSheet("color: #800000;");
  note->setAlignment(Qt::AlignCenter);
  note->setWordWrap(true);
  note->setGeometry(146, 8, 118, 40);

  auto* setLanguage = new QPushButton("Set language", this);
  setLanguage->setObjectName("SetLanguage_btn");
  setLanguage->setGeometry(156, 56, 100, 26);

  Line(this, 96);
  auto* music = new QCheckBox("Background music", this);
  music->setObjectName("Music_chk");
  music->setChecked(true);
  music->setGeometry(8, 104, 140, 22);
  auto* musicVolume = new QSlider(Qt::Horizontal, this);
  musicVolume->setObjectName("Slider2");
  musicVolume->setToolTip("Volume");
  musicVolume->setRange(0, 10);
  musicVolume->setValue(10);
  musicVolume->setGeometry(152, 104, 112, 22);
  auto* effects = new QCheckBox("Sound effects", this);
  effects->setObjectName("SoundEffects_chk");
  effects->setChecked(true);
  effects->setGeometry(8, 130, 140, 22);
  auto* effectsVolume = new QSlider(Qt::Horizontal, this);
  effectsVolume->setObjectName("Slider1");
  effectsVolume->setToolTip("Volume");
  effectsVolume->setRange(0, 10);
  effectsVolume->setValue(10);
  effectsVolume->setGeometry(152, 130, 112, 22);
  Line(this, 160);

  playerName_ = new QLineEdit("Player1", this);
  playerName_->setObjectName("PlayerName_txt");
  playerName_->setGeometry(8, 170, 130, 24);
  auto* setName = new QPushButton("Set player name", this);
  setName->setObjectName("Command1");
  setName->setGeometry(8, 198, 130, 26);

  auto* done = new QPushButton("Done", this);
  done->setObjectName("Back_btn");
  done->setGeometry(176, 198, 88, 26);

  // Fires -1 when the list empties; Refresh blocks signals so that value does not reach the model.
  connect(languages_, &QListWidget::currentRowChanged, this,
          [this](int row) { model_.selectedLanguage = row; });
  // textEdited fires only on user typing, so Refresh's setText does not echo back here.
  connect(playerName_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.playerName = text.toStdString(); });
  connect(setLanguage, &QPushButton::clicked, this, [this] { model_.ClickSetLanguage(); });
  connect(setName, &QPushButton::clicked, this, [this] {
    // The box text is copied again so the stored name is exactly what the box shows at the click.
    model_.playerName = playerName_->text().toStdString();
    model_.ClickSetPlayerName();
  });
  // Done stores nothing; only the Set buttons write the config file.
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  // No default button: Enter in the name box stores nothing, each button only its own key.
  KeepDesignedKeys(this);

  // Load must come first: Refresh copies its list and selection, the first entry, into the
  // widgets.
  model_.Load();
  Refresh();
}

void OptionsWindow::Refresh() {
  // Without blocking, clear() and setCurrentRow would fire currentRowChanged and overwrite the
  // model's selection.
  languages_->blockSignals(true);
  languages_->clear();
  for (const std::string& name : model_.languages) {
    languages_->addItem(QString::fromStdString(name));
  }
  // A selection of -1 leaves no row current.
  languages_->setCurrentRow(model_.selectedLanguage);
  languages_->blockSignals(false);
  playerName_->setText(QString::fromStdString(model_.playerName));
}

}  // namespace velmora
