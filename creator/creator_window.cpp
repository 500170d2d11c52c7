/*
 * Builds the creator dialog out of Qt widgets and keeps it in step with a CreatorModel that holds
 * all state. Every widget edit writes straight into a model field, and every button, image or menu
 * click goes through Run, which calls one model handler and then redraws the whole window with
 * Refresh. Refresh copies the model back into the widgets with refreshing_ set, so the change
 * signals it causes are not written back into the model. The model may also call Refresh in the
 * middle of a handler through its redraw hook.
 */
#include "creator/creator_window.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "creator/location_window.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {

namespace {

// Sizes are in twips and go through TwipRect and TwipSize. kBoxBelowLabel puts a box 360 twips
// below its label's top, which leaves a 105-twip gap under a 255-twip label.
constexpr int kInnerWidth = 7335;
constexpr int kInnerHeight = 5580;
constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
constexpr int kComboHeight = 315;
constexpr int kBoxBelowLabel = 360;

const QString kPlaceholderTransparent = QStringLiteral(":/creator/placeholder_transparent.png");
const QString kPlaceholderWhite = QStringLiteral(":/creator/placeholder_white.png");

// Builds object names of the form "Label2(3)" from a base name and an index, so each control
// carries the name its model field's comment refers to.
QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The label and box indices are separate numbering schemes. Farms has label 18 but box 16, so each
// index is passed exactly as the model's field comments give it.
QLabel* Label(QWidget* parent, int index, std::string_view text, int left, int top, int width) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setObjectName(Indexed("Label2", index));
  label->setGeometry(TwipRect(left, top, width, kLabelHeight));
  return label;
}

QLineEdit* Box(QWidget* parent, int index, int left, int top, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(Indexed("Text1", index));
  box->setGeometry(TwipRect(left, top, width, kBoxHeight));
  return box;
}

// N is taken from the array, so each choice list adds exactly its own entries, in order; a combo's
// index is an entry's position in that array.
template <std::size_t N>
QComboBox* DropDown(QWidget* parent, int index, const std::array<std::string_view, N>& items,
                    int left, int top, int width) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(Indexed("Combo1", index));
  combo->setGeometry(TwipRect(left, top, width, kComboHeight));
  for (std::string_view item : items) combo->addItem(ToQString(item));
  return combo;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect rect) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  // Enter in a text box clicks nothing: no button of this window is a default one.
  button->setAutoDefault(false);
  button->setGeometry(rect);
  return button;
}

// Redraws a box only when its text differs, so the cursor of the box being typed in stays.
void SetText(QLineEdit* box, const std::string& text) {
  const QString wanted = ToQString(text);
  if (box->text() != wanted) box->setText(wanted);
}

// A combo is set only when its index differs, so Refresh raises no extra change signal. An index
// of -1 leaves the combo showing no choice.
void SetCurrent(QComboBox* combo, int index) {
  if (combo->currentIndex() != index) combo->setCurrentIndex(index);
}

// `shown` holds the last file asked for, so a redraw with the same file does not load the picture
// again. An empty model path means the placeholder.
void ShowPicture(ClickableLabel* image, QString& shown, const std::string& file,
                 const QString& placeholder) {
  const QString wanted = file.empty() ? placeholder : QString::fromStdString(file);
  if (wanted == shown) return;
  // Stretched to the image's place, as the player's picture is shown and copied as it stands.
  if (!pictures::Show(image, wanted, pictures::Fit::Stretch)) {
    pictures::Show(image, placeholder, pictures::Fit::Stretch);
  }
  shown = wanted;
}

}  // namespace

CreatorWindow::CreatorWindow(const DataFolder& folder, Platform& platform, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), model_(folder, platform) {
  setObjectName("Velm_Creator");
  setWindowTitle(ToQString(kCreatorCaption));
  setModal(true);

  // A zero-margin layout with a fixed size constraint makes the dialog exactly the inner area plus
  // the menu bar. The window cannot be resized.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  BuildMenu(this);
  auto* inner = new QWidget(this);
  inner->setFixedSize(TwipSize(kInnerWidth, kInnerHeight));
  layout->addWidget(inner);

  // Both panels fill the same inner rectangle at the origin. Refresh makes one of them visible
  // from the model's realmlingPanelShown and languagePanelShown flags.
  realmlingPanel_ = new QFrame(inner);
  realmlingPanel_->setObjectName("Realmling_frm");
  realmlingPanel_->setGeometry(TwipRect(0, 0, kInnerWidth, kInnerHeight));
  BuildRealmlingPanel(realmlingPanel_);
  languagePanel_ = new QFrame(inner);
  languagePanel_->setObjectName("Language_frm");
  languagePanel_->setGeometry(TwipRect(0, 0, kInnerWidth, kInnerHeight));
  BuildLanguagePanel(languagePanel_);

  // The location picker is a modal window of its own, over this one.
  model_.runLocationPicker = [this](LocationModel& picker) {
    LocationWindow window(picker, this);
    CentreOnScreen(&window);
    window.exec();
  };

  model_.redraw = [this] { Refresh(); };

  // Load fills the model before the first Refresh, so the widgets first show the loaded values and
  // not the field defaults.
  model_.Load();
  Refresh();
  // The window takes its fixed size now, not when first shown, so it is centred at that size.
  layout->activate();
}

// Escape would close the window and lose everything typed in it; only the close box and the
// Quit command close it.
void CreatorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  // Every key other than Escape keeps the dialog's usual handling.
  QDialog::keyPressEvent(event);
}

// Refresh runs after every handler, even one that changed nothing, so the widgets never lag behind
// the model. The dialog closes only after that redraw, when the handler has set model_.closed, as
// Quit does.
template <typename Handler>
void CreatorWindow::Run(Handler handler) {
  handler();
  Refresh();
  if (model_.closed) accept();
}

void CreatorWindow::BuildMenu(QWidget* holder) {
  auto* bar = new QMenuBar(holder);
  bar->setObjectName("MenuBar");
  // The menu bar goes in the layout's menu-bar slot, so it sits above the fixed inner area and is
  // not counted in its 7335 by 5580 twips.
  layout()->setMenuBar(bar);
  // Each menu command is added to its menu and also to the dialog itself. With WindowShortcut
  // context, its key combination then works anywhere in this window while the menu is closed. The
  // trigger calls the given model method through Run.
  auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                    auto click) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, click] { Run([this, click] { click(model_); }); });
    return action;
  };
  QMenu* file = bar->addMenu("&File");
  file->setObjectName("File_mnu");
  add(file, "generate", "&Generate object", QKeySequence(Qt::CTRL | Qt::Key_G),
      [](CreatorModel& m) { m.ClickGenerate(); });
  file->addSeparator();
  add(file, "quitvelmcreator", "&Quit Velm Creator", QKeySequence(Qt::CTRL | Qt::Key_F1),
      [](CreatorModel& m) { m.ClickQuit(); });
  QMenu* tools = bar->addMenu("&Tools");
  tools->setObjectName("Tools_mnu");
  realmlingCreator_ =
      add(tools, "realmlingcreator", "&Realmling Creator", QKeySequence(Qt::CTRL | Qt::Key_C),
          [](CreatorModel& m) { m.ClickRealmlingCreator(); });
  // Both tool commands are checkable, but the tick comes only from the model's checked flags,
  // which Refresh applies after each click.
  realmlingCreator_->setCheckable(true);
  tools->addSeparator();
  languageCreator_ =
      add(tools, "languagecreator", "&Language Creator", QKeySequence(Qt::CTRL | Qt::Key_L),
          [](CreatorModel& m) { m.ClickLanguageCreator(); });
  languageCreator_->setCheckable(true);
}

void CreatorWindow::BuildRealmlingPanel(QFrame* panel) {
  transparentImage_ = new ClickableLabel(panel);
  transparentImage_->setObjectName("Realmling_transparent_img");
  transparentImage_->setGeometry(TwipRect(120, 120, 2055, 1695));
  transparentImage_->setToolTip("Image with transparent background");
  transparentImage_->setCursor(Qt::PointingHandCursor);
  connect(transparentImage_, &ClickableLabel::clicked, this,
          [this] { Run([this] { model_.ClickTransparentImage(); }); });
  whiteImage_ = new ClickableLabel(panel);
  whiteImage_->setObjectName("Realmling_white_img");
  whiteImage_->setGeometry(TwipRect(2280, 120, 2055, 1695));
  whiteImage_->setToolTip("Image with white background");
  whiteImage_->setCursor(Qt::PointingHandCursor);
  connect(whiteImage_, &ClickableLabel::clicked, this,
          [this] { Run([this] { model_.ClickWhiteImage(); }); });

  Label(panel, 0, "Name:", 4440, 120, 2775);
  name_ = Box(panel, 0, 4440, 480, 2775);
  // The refreshing_ guard keeps Refresh's own setText from writing back into the model. Only the
  // player's typing reaches model_.name.
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!refreshing_) model_.name = text.toStdString();
  });

  map_ = new QListWidget(panel);
  map_->setObjectName("Map_cmb");
  map_->setGeometry(TwipRect(4440, 840, 2775, 540));
  for (int i = 0; i < kRegionChoices; ++i)
    map_->addItem(ToQString(kMapNames[static_cast<std::size_t>(i)]));
  // A row of -1 means the list lost its current row, for example while Refresh sets it from
  // mapSelected -1. That is ignored so a region the player chose is not lost.
  connect(map_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_ && row >= 0) model_.mapSelected = row;
  });
  auto* setLocation =
      Button(panel, "SetLocation_btn", "Set location", TwipRect(4440, 1440, 2775, 375));
  connect(setLocation, &QPushButton::clicked, this,
          [this] { Run([this] { model_.ClickSetLocation(); }); });

  // The ten resources in two columns of five.
  constexpr int kTops[] = {1920, 2640, 3360, 4080, 4800};
  // For example, resource i = 7 goes in the right column at left 1320, top kTops[2] = 3360, with
  // its box at 3720. Its label and box both take index 8, since indices start at 1.
  for (int i = 0; i < kResourceCount; ++i) {
    const int left = i < 5 ? 120 : 1320;
    const int top = kTops[i % 5];
    Label(panel, i + 1, std::string(kResourceNames[static_cast<std::size_t>(i)]) + ":", left, top,
          1095);
    QLineEdit* box = Box(panel, i + 1, left, top + kBoxBelowLabel, 1095);
    resources_[static_cast<std::size_t>(i)] = box;
    connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
      if (!refreshing_) model_.resources[static_cast<std::size_t>(i)] = text.toStdString();
    });
  }

  Label(panel, 18, "Farms:", 2520, 1920, 1215);
  farms_ = Box(panel, 16, 2520, 1920 + kBoxBelowLabel, 1215);
  connect(farms_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!refreshing_) model_.farms = text.toStdString();
  });
  Label(panel, 19, "Hospitals:", 2520, 2640, 1215);
  hospitals_ = Box(panel, 17, 2520, 2640 + kBoxBelowLabel, 1215);
  connect(hospitals_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!refreshing_) model_.hospitals = text.toStdString();
  });
  Label(panel, 20, "State Res.:", 2520, 3360, 1215);
  stateResidence_ = DropDown(panel, 3, kStateResidenceChoices, 2520, 3360 + kBoxBelowLabel, 1215);
  connect(stateResidence_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!refreshing_) model_.stateResidenceSelected = index;
  });
  Label(panel, 21, "Location X", 2520, 4080, 1215);
  // The location boxes are read-only and send nothing to the model. locationX and locationY change
  // only when the location picker writes them back.
  locationX_ = Box(panel, 11, 2520, 4080 + kBoxBelowLabel, 1215);
  locationX_->setReadOnly(true);
  Label(panel, 22, "Location Y", 2520, 4800, 1215);
  locationY_ = Box(panel, 12, 2520, 4800 + kBoxBelowLabel, 1215);
  locationY_->setReadOnly(true);

  Label(panel, 13, "Trade bloc:", 3840, 1920, 3375);
  tradeBloc_ = DropDown(panel, 2, kTradeBlocNames, 3840, 2280, 3375);
  connect(tradeBloc_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!refreshing_) model_.tradeBlocSelected = index;
  });
  auto* banner = new QLabel(panel);
  banner->setObjectName("Facebook_img");
  banner->setGeometry(TwipRect(3840, 2640, 1800, 360));
  pictures::Show(banner, pictures::Resource("creator/social_banner.png"), pictures::Fit::Stretch);
  link_ = Box(panel, 15, 3840, 3000, 3375);
  connect(link_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!refreshing_) model_.facebookLink = text.toStdString();
  });

  // The squad-count label has no fixed text; Refresh sets it from MilitaryCaption every time.
  military_ = Label(panel, 14, "", 3840, 3360, 3375);
  squads_ = new QTreeWidget(panel);
  squads_->setObjectName("Squads_lst");
  squads_->setGeometry(TwipRect(3840, 3720, 2055, 1000));
  squads_->setColumnCount(1);
  squads_->setHeaderLabels({"Squads"});
  squads_->setRootIsDecorated(false);
  squads_->setIndentation(0);
  // The selected row's index, or -1 when nothing is selected, is stored in the model. Refresh's
  // clearSelection would otherwise reset squadSelected to -1 before it is read, so the guard is
  // needed.
  connect(squads_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (refreshing_) return;
    const QList<QTreeWidgetItem*> selected = squads_->selectedItems();
    model_.squadSelected = selected.isEmpty() ? -1 : squads_->indexOfTopLevelItem(selected.front());
  });
  auto* addSquad = Button(panel, "AddSquad_btn", "Add squad", TwipRect(5880, 3735, 1335, 375));
  connect(addSquad, &QPushButton::clicked, this,
          [this] { Run([this] { model_.ClickAddSquad(); }); });
  auto* deleteSquad =
      Button(panel, "DeleteSquad_btn", "Delete squad", TwipRect(5880, 4215, 1335, 375));
  connect(deleteSquad, &QPushButton::clicked, this,
          [this] { Run([this] { model_.ClickDeleteSquad(); }); });

  Label(panel, 11, "Political system:", 3840, 4755, 1575);
  politicalSystem_ = DropDown(panel, 0, kPoliticalSystemNames, 3840, 5115, 1575);
  connect(politicalSystem_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!refreshing_) model_.politicalSystemSelected = index;
  });
  Label(panel, 12, "Religion:", 5520, 4755, 1695);
  religion_ = DropDown(panel, 1, kReligionNames, 5520, 5115, 1695);
  connect(religion_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!refreshing_) model_.religionSelected = index;
  });
}

void CreatorWindow::BuildLanguagePanel(QFrame* panel) {
  Label(panel, 16, "Language name:", 120, 120, 1560);
  languageName_ = Box(panel, 13, 1800, 120, 1800);
  connect(languageName_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!refreshing_) model_.languageName = text.toStdString();
  });
  Label(panel, 17, "Author:", 3720, 120, 1560);
  author_ = Box(panel, 14, 5400, 120, 1815);
  connect(author_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!refreshing_) model_.author = text.toStdString();
  });

  languageRows_ = new QTreeWidget(panel);
  languageRows_->setObjectName("LanguageVariables_lst");
  languageRows_->setGeometry(TwipRect(120, 600, 7095, 3435));
  languageRows_->setHeaderLabels({"Displayed text", "Game variable", "Location form"});
  languageRows_->setRootIsDecorated(false);
  languageRows_->setIndentation(0);
  // itemClicked comes from the mouse, not from Refresh's setCurrentItem, so this needs no
  // refreshing_ guard. The clicked row goes to the model, which decides what the editor shows.
  connect(languageRows_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const int row = languageRows_->indexOfTopLevelItem(item);
    Run([this, row] { model_.ClickLanguageRow(row); });
  });

  selectedVariable_ = new QLabel(panel);
  selectedVariable_->setObjectName("SelectedVariable_lbl");
  selectedVariable_->setGeometry(TwipRect(120, 4080, 7095, 315));
  editor_ = new QPlainTextEdit(panel);
  editor_->setObjectName("EasyEditor_txt");
  editor_->setGeometry(TwipRect(120, 4440, 5350, 975));
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The whole editor text is copied into the model on each change, so ClickTranslate reads what is
  // on screen.
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
    if (!refreshing_) model_.editorText = editor_->toPlainText().toStdString();
  });
  auto* translate = Button(panel, "Translate_btn", "Translate", TwipRect(5520, 4440, 1695, 970));
  connect(translate, &QPushButton::clicked, this,
          [this] { Run([this] { model_.ClickTranslate(); }); });
}

// refreshing_ stays true from the first widget write to the last, so no change signal raised here
// updates the model. Model fields are read only, never changed, during a refresh.
void CreatorWindow::Refresh() {
  refreshing_ = true;
  realmlingPanel_->setVisible(model_.realmlingPanelShown);
  languagePanel_->setVisible(model_.languagePanelShown);
  realmlingCreator_->setChecked(model_.realmlingCreatorChecked);
  languageCreator_->setChecked(model_.languageCreatorChecked);
  languageCreator_->setEnabled(model_.languageCreatorEnabled);

  ShowPicture(transparentImage_, shownTransparent_, model_.transparentFile,
              kPlaceholderTransparent);
  ShowPicture(whiteImage_, shownWhite_, model_.whiteFile, kPlaceholderWhite);
  SetText(name_, model_.name);
  // setCurrentRow(-1) clears the list's current row when no region is chosen; the list's handler
  // ignores the -1 it then receives.
  if (map_->currentRow() != model_.mapSelected) map_->setCurrentRow(model_.mapSelected);
  for (std::size_t i = 0; i < resources_.size(); ++i) SetText(resources_[i], model_.resources[i]);
  SetText(farms_, model_.farms);
  SetText(hospitals_, model_.hospitals);
  SetCurrent(stateResidence_, model_.stateResidenceSelected);
  SetText(locationX_, model_.locationX);
  SetText(locationY_, model_.locationY);
  SetCurrent(tradeBloc_, model_.tradeBlocSelected);
  SetText(link_, model_.facebookLink);
  military_->setText(ToQString(model_.MilitaryCaption()));
  // The squad list is rebuilt only when its length differs from the model's. After an add or a
  // delete, the items are made again from model_.squads in order.
  if (squads_->topLevelItemCount() != static_cast<int>(model_.squads.size())) {
    squads_->clear();
    for (const std::string& squad : model_.squads) {
      squads_->addTopLevelItem(new QTreeWidgetItem(QStringList{ToQString(squad)}));
    }
  }
  // The selection is cleared every time and then set again from squadSelected. topLevelItem
  // returns null for -1 or any index out of range, so no row is then selected.
  squads_->clearSelection();
  squads_->setCurrentItem(nullptr);
  if (QTreeWidgetItem* selected = squads_->topLevelItem(model_.squadSelected)) {
    squads_->setCurrentItem(selected);
  }
  SetCurrent(politicalSystem_, model_.politicalSystemSelected);
  SetCurrent(religion_, model_.religionSelected);

  SetText(languageName_, model_.languageName);
  SetText(author_, model_.author);
  // Items are made again only when the count changes, but all three columns of every row are
  // rewritten on each refresh. A row's texts changed in the model therefore show without a
  // rebuild.
  if (languageRows_->topLevelItemCount() != static_cast<int>(model_.languageRows.size())) {
    languageRows_->clear();
    for (std::size_t i = 0; i < model_.languageRows.size(); ++i) {
      languageRows_->addTopLevelItem(new QTreeWidgetItem);
    }
  }
  for (std::size_t i = 0; i < model_.languageRows.size(); ++i) {
    const LanguageRow& row = model_.languageRows[i];
    QTreeWidgetItem* item = languageRows_->topLevelItem(static_cast<int>(i));
    item->setText(0, ToQString(row.text));
    item->setText(1, ToQString(row.key));
    item->setText(2, ToQString(row.form));
  }
  if (QTreeWidgetItem* selected = languageRows_->topLevelItem(model_.languageRowSelected)) {
    languageRows_->setCurrentItem(selected);
  }
  selectedVariable_->setText(ToQString(model_.SelectedVariableCaption()));
  // The editor is set only when its text differs, so the player's cursor and scroll position
  // survive redraws while typing.
  if (editor_->toPlainText() != ToQString(model_.editorText)) {
    editor_->setPlainText(ToQString(model_.editorText));
  }
  refreshing_ = false;
}

}  // namespace velmora
