/*
 * Holds the creator window's state: chosen picture files, squads, choices, the link box and the
 * editable language rows. Each Click method changes that state, and ClickGenerate turns it into
 * either a realmling (WriteRealmling) or a language file (WriteLanguageFile), depending on which
 * panel is shown. Results and refusals reach the player through the platform's message boxes. The
 * redraw and runLocationPicker callbacks are optional and are called only when they are set.
 */
#include "creator/creator_model.h"

#include "creator/location_model.h"
#include "creator/realmling_writer.h"

namespace velmora {

namespace {
// Written into an empty link box when Generate is clicked.
constexpr std::string_view kNone = "None";

// Why a chosen file is no picture, in the player's words.
std::string WhyNoPicture(const PictureSize& size) {
  // Printed only for faults about size, since a picture refused for its size keeps the size it
  // states.
  const std::string sides = std::to_string(size.width) + " by " + std::to_string(size.height);
  switch (size.Why()) {
    case PictureFault::NoFile:
      return "it is no file that can be read.";
    case PictureFault::FileTooLarge:
      // kMostPictureFileBytes shifted right by 20 gives the limit in MB, 256.
      return "the file is larger than " + std::to_string(kMostPictureFileBytes >> 20) + " MB.";
    case PictureFault::SideTooLong:
      return "it is " + sides + " pixels, and no side of a picture may be longer than " +
             std::to_string(kMostPictureSide) + " pixels.";
    case PictureFault::TooMuchMemory:
      return "its " + sides + " pixels would take more than " +
             std::to_string(kMostPictureMegabytes) + " MB of memory.";
    case PictureFault::Damaged:
      return "it is damaged or cut short: its pixels do not decode.";
    // Why() returns None only for a valid picture, which is never passed here, so None and
    // NotAPicture share the closing text.
    case PictureFault::None:
    case PictureFault::NotAPicture:
      break;
  }
  return "it is no GIF, JPEG or BMP image.";
}

}  // namespace

CreatorModel::CreatorModel(const DataFolder& folder, Platform& platform)
    : folder_(folder), platform_(platform) {
  // Every resource box starts at "0".
  resources.fill("0");
}

void CreatorModel::Load() {
  mapSelected = kAfrica;
  politicalSystemSelected = 0;  // Dictatorship
  religionSelected = 0;         // Christian
  tradeBlocSelected = 0;        // None
  stateResidenceSelected = 1;   // Yes
  languageRows = BuiltInLanguageRows();
  languageRowSelected = 0;
  editedRow = 0;
  // The editor opens on the first built-in row, with a line break added after it.
  editorText = languageRows.front().text + "\n";
}

// The dialog opens in the program's folder each time; a cancelled dialog changes nothing, and a
// file that is no picture is refused with its reason.
void CreatorModel::ChoosePicture(std::string_view title, std::string_view filter,
                                 std::string& kept) {
  std::optional<std::string> chosen =
      platform_.ChooseFile(std::string(title), std::string(filter), folder_.Root());
  // A cancelled dialog or an empty path leaves the kept file as it was.
  if (!chosen || chosen->empty()) return;
  const PictureSize size = platform_.PictureFileSize(*chosen);
  if (!size.Valid()) {
    ShowFailure(*chosen + " cannot be loaded as a picture: " + WhyNoPicture(size));
    return;
  }
  // Only a file that passed the picture check replaces the kept path.
  kept = *chosen;
}

void CreatorModel::ClickTransparentImage() {
  ChoosePicture(kTransparentTitle, kTransparentFilter, transparentFile);
}

void CreatorModel::ClickWhiteImage() { ChoosePicture(kWhiteTitle, kWhiteFilter, whiteFile); }

void CreatorModel::ClickAddSquad() { squads.emplace_back(kSquadRow); }

void CreatorModel::ClickDeleteSquad() {
  // A selection out of range, including -1 for none, is ignored.
  if (squadSelected < 0 || squadSelected >= static_cast<int>(squads.size())) return;
  squads.erase(squads.begin() + squadSelected);
  // The selection is cleared because erasing shifts the rows after it.
  squadSelected = -1;
}

std::string CreatorModel::MilitaryCaption() const {
  return "Initial military strength (" + std::to_string(squads.size()) + ")";
}

void CreatorModel::ClickSetLocation() {
  // The picker works on this model; without a runLocationPicker callback it is loaded but never
  // shown.
  LocationModel picker(*this);
  picker.Load();
  if (runLocationPicker) runLocationPicker(picker);
}

void CreatorModel::ClickRealmlingCreator() {
  realmlingPanelShown = true;
  languagePanelShown = false;
  realmlingCreatorChecked = true;
  languageCreatorChecked = false;
}

void CreatorModel::ClickLanguageCreator() {
  // While the language tool is disabled, the click changes nothing. The two panels and their
  // checks are always set as exclusive pairs.
  if (!languageCreatorEnabled) return;
  languagePanelShown = true;
  realmlingPanelShown = false;
  realmlingCreatorChecked = false;
  languageCreatorChecked = true;
}

void CreatorModel::ClickGenerate() {
  // Whichever tool is shown, an empty link box first says "None".
  if (facebookLink.empty()) facebookLink = std::string(kNone);
  // The box says so before anything else happens, the message of success or failure included.
  if (redraw) redraw();
  // The shown panel decides what is generated; when neither panel is shown, a realmling is
  // generated.
  if (languagePanelShown) {
    GenerateLanguage();
  } else {
    GenerateRealmling();
  }
}

void CreatorModel::GenerateRealmling() {
  // Clamps a selection out of range to 0. For example, mapSelected -1 becomes 0, which keeps the
  // kMapNames lookup in range.
  auto position = [](int selected, int count) {
    return selected >= 0 && selected < count ? selected : 0;
  };
  RealmlingRecord record;
  record.name = name;
  record.mapId = position(mapSelected, kRegionChoices);
  record.mapText = std::string(kMapNames[static_cast<std::size_t>(record.mapId)]);
  record.resources = resources;
  record.farms = farms;
  record.hospitals = hospitals;
  record.stateResidence = position(stateResidenceSelected, 2);
  record.locationX = locationX;
  record.locationY = locationY;
  // The military strength is the number of squad rows, the same count as MilitaryCaption shows.
  record.military = static_cast<int>(squads.size());
  record.politicalSystemId =
      position(politicalSystemSelected, static_cast<int>(kPoliticalSystemNames.size()));
  record.religionId = position(religionSelected, static_cast<int>(kReligionNames.size()));
  record.economicBlockId = position(tradeBlocSelected, static_cast<int>(kTradeBlocNames.size()));
  record.facebookPage = facebookLink;
  record.transparentFile = transparentFile;
  record.whiteFile = whiteFile;

  RealmlingWriteResult result = WriteRealmling(record, folder_, platform_);
  // A refused write shows its reason and skips the success message.
  if (!result.written) {
    ShowFailure(result.failure);
    return;
  }
  platform_.ShowMessage(name + " was succesfully generated in the Realmlings folder.",
                        kDefaultTitle, MessageIcon::Information, MessageButtons::Ok);
}

void CreatorModel::GenerateLanguage() {
  // The rows are written as they stand, so edits left in the editor without Translate are not
  // included.
  const WriteOutcome outcome = WriteLanguageFile(languageRows, languageName, author, folder_);
  if (!outcome.Ok()) {
    ShowFailure(outcome.failure);
    return;
  }
  platform_.ShowMessage(languageName + " was succesfully generated in the Languages folder.",
                        kDefaultTitle, MessageIcon::Information, MessageButtons::Ok);
}

void CreatorModel::ShowFailure(const std::string& description) {
  platform_.ShowMessage(description, kDefaultTitle, MessageIcon::Critical, MessageButtons::Ok);
}

void CreatorModel::ClickQuit() { closed = true; }

void CreatorModel::ClickLanguageRow(int row) {
  // A row out of range leaves the selection and the editor as they were.
  if (row < 0 || row >= static_cast<int>(languageRows.size())) return;
  languageRowSelected = row;
  editedRow = row;
  // Selecting a row replaces the editor text, and untranslated edits to the previous row are lost.
  editorText = languageRows[static_cast<std::size_t>(row)].text;
}

void CreatorModel::ClickTranslate() {
  // Translate copies the editor back into the row last clicked, not into whatever row the list now
  // shows selected.
  if (editedRow < 0 || editedRow >= static_cast<int>(languageRows.size())) return;
  languageRows[static_cast<std::size_t>(editedRow)].text = editorText;
}

std::string CreatorModel::SelectedVariableCaption() const {
  if (editedRow < 0 || editedRow >= static_cast<int>(languageRows.size())) {
    return "Selected variable: ";
  }
  return "Selected variable: " + languageRows[static_cast<std::size_t>(editedRow)].key;
}

}  // namespace velmora
