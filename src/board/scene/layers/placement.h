// Putting a layer's objects on their cells.
#pragma once

#include "board/rules/game_manage.h"
#include "framework/core/game_object_manager.h"

namespace qm {

// An object from the template's pool, as its component T.
template <class T>
Ref<T> FetchAtCell(std::string_view path, const Ref<SceneObject>& parent, int row, int col) {
  Ref<T> component = GameObjectManager::GetPoolObject<T>(path, parent);
  component->Object().SetLocalPosition(GameManage::GetPositionByRowCol(row, col));
  return component;
}

}  // namespace qm
