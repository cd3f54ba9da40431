/*
 * Sets the main camera's zoom from the screen's shape, then places the board's root by the height
 * of its grid. Both happen once, in Awake, so the grid's height must be known before this
 * component is added.
 */
#include "board/scene/flow/resolution.h"

#include "board/rules/board_types.h"
#include "data/data_manage.h"
#include "engine/core/debug.h"
#include "engine/core/environment.h"
#include "engine/draw/camera.h"

namespace qm {

namespace {

constexpr float kDevWidth = kDesignScreen.x / kPixelsPerUnit;
constexpr float kWideScreenHalfHeight = 0.9f * kDevWidth;
constexpr float kBoardLift = 0.4f;

}  // namespace

void Resolution::Awake() {
  Publish(this);
  InitScale();
}

void Resolution::InitScale() const {
  Camera& camera = *Camera::Main();
  const float aspect = Env().screen.x / Env().screen.y;
  const float cameraWidth = 2 * camera.HalfHeight() * aspect;
  Debug::Log("cameraWidth = {}  devWidth  {}", cameraWidth, kDevWidth);
  if (cameraWidth < kDevWidth) {
    // The visible width is 2 * half-height * aspect, so this makes it exactly kDevWidth: at aspect
    // 0.5 the half-height becomes kDevWidth.
    camera.SetHalfHeight(kDevWidth / (2 * aspect));
    Debug::Log("new orthographicSize = {}", camera.HalfHeight());
  } else {
    camera.SetHalfHeight(kWideScreenHalfHeight);
    Debug::Log("new orthographicSize = {}    {}", camera.HalfHeight(), aspect);
  }
  Object().SetWorldPosition({0, kBoardLift - kCellSize / 2 * DataManage::Instance()->GribHeight});
}

}  // namespace qm
