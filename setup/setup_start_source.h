/*
 * Declares SetupStartSource, which answers the game start's queries from a setup model.
 */
#pragma once
// The setup window as the game start reads it.
#include "setup/game_start.h"
#include "setup/setup_model.h"

namespace velmora {

class SetupStartSource : public StartSource {
 public:
  explicit SetupStartSource(const SelectrealmlingModel& setup) : setup_(setup) {}

  bool FreePlaySelected() const override;
  int RowCount() const override;
  StartRealmlingRow Row(int position) const override;
  int SelectedRow() const override;
  int MapChoice() const override;
  int VictoryChoice() const override;
  int DifficultyChoice() const override;
  int CeasefireChoice() const override;
  std::vector<StartOpponentRow> OpponentRows() const override;
  std::string CatalogueValue(int id, int column) const override;
  std::string PortraitPicture(int id) const override;
  std::string MarkerPicture(int id) const override;

 private:
  // A reference, not a copy: the model must outlive this source, and every answer reflects the
  // model at the moment it is asked.
  const SelectrealmlingModel& setup_;
};

}  // namespace velmora
