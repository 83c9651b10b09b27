#pragma once

#include <functional>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

class InputField;
class ME_Grid;

/// The map editor's list: of the rooms, the items or the creatures to place, or of the maps that have been saved.
class EditorPalette : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Page { kRooms, kItems, kCreatures, kMaps };

  void Start() override;
  void ShowPage(int page);
  void ListObjects(Page page);
  void ListMaps();
  void AddRow(const std::string& name, const std::string& note, bool isChosen, std::function<void()> choose);

  Ref<ME_Grid> grid_;
  Ref<InputField> name_;
  Ref<GameObject> tabs_;  ///< A toggle for each `Page`.
  Ref<GameObject> rows_;
  Asset<Template> row_;
};

}  // namespace kessfall
