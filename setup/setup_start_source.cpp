/*
 * Serves the StartSource queries from the setup model. Each method forwards to the model's public
 * state or its catalogue. The model's 0-based realmling selection becomes the 1-based position
 * StartSource uses. Built-in pictures become picture references, while file realmlings give their
 * file path.
 */
#include "setup/setup_start_source.h"

#include "common/picture_refs.h"

namespace velmora {

bool SetupStartSource::FreePlaySelected() const { return setup_.gameTypeSelected == kFreePlayTab; }

int SetupStartSource::RowCount() const { return static_cast<int>(setup_.Realmlings().rows.size()); }

// A position outside the list gives a row whose cells are all empty.
StartRealmlingRow SetupStartSource::Row(int position) const {
  const RealmlingListRow* row = setup_.RealmlingRow(position);
  if (row == nullptr) return {};
  return {row->Name(),
          row->Cell(kListRegion),
          row->Cell(kListReligion),
          row->Cell(kListMoney),
          row->Cell(kListMaterials),
          row->Cell(kListFood),
          row->Cell(kListPopulation),
          row->Cell(kListTotalPoints),
          row->Cell(kListId),
          row->Cell(kListLocationX),
          row->Cell(kListLocationY)};
}

// selectedRow -1 becomes 0, StartSource's "none".
int SetupStartSource::SelectedRow() const { return setup_.Realmlings().selectedRow + 1; }
int SetupStartSource::MapChoice() const { return setup_.mapSelected; }
int SetupStartSource::VictoryChoice() const { return setup_.victorySelected; }
int SetupStartSource::DifficultyChoice() const { return setup_.difficultySelected; }
int SetupStartSource::CeasefireChoice() const { return setup_.ceasefireSelected; }

std::vector<StartOpponentRow> SetupStartSource::OpponentRows() const {
  std::vector<StartOpponentRow> rows;
  for (const OpponentRow& row : setup_.opponents) {
    // Only the name, the tick and the two choice numbers pass on; the column texts stay in the
    // model.
    rows.push_back({row.name, row.ticked, row.realmlingChoice, row.relationChoice});
  }
  return rows;
}

std::string SetupStartSource::CatalogueValue(int id, int column) const {
  return setup_.Catalogue().Value(id, column);
}

// A built-in portrait is named by ID through PortraitRef; a file realmling's portrait is its file
// path as the catalogue holds it.
std::string SetupStartSource::PortraitPicture(int id) const {
  RealmlingPicture picture = setup_.Catalogue().WhitePicture(id);
  return picture.BuiltIn() ? PortraitRef(id) : picture.file;
}

std::string SetupStartSource::MarkerPicture(int id) const {
  RealmlingPicture picture = setup_.Catalogue().MarkerPicture(id);
  return picture.BuiltIn() ? MarkerRef(id) : picture.file;
}

}  // namespace velmora
