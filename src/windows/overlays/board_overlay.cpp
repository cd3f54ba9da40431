/*
 * Fades in the mask and fills the stage for the overlays, then empties the stage on closing.
 */
#include "windows/overlays/board_overlay.h"

#include "engine/motion/tween.h"
#include "framework/core/game_object_manager.h"

namespace qm {

void BoardOverlay::DimTo(float alpha) const {
  const Ref<Image> mask = GetImage("Mask");
  mask->SetAlpha(0);
  FadeTo(mask, alpha, 0.3f);
}

Ref<SceneObject> BoardOverlay::PutOnStage(std::string_view path) const {
  return GameObjectManager::CreateGameObject(path, Child("Stage"));
}

void BoardOverlay::OnClose() {
  // A fade still running must not go on after the window has closed.
  KillTweens(Child("Mask"));
  Child("Stage")->DestroyChildren();
}

}  // namespace qm
