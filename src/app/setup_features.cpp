#include "app/setup.h"
#include "features/tutorial/game_guide.h"
#include "features/tutorial/game_guide_manage.h"
#include "features/tutorial/guide_manage.h"
#include "features/tutorial/guide_masks.h"

namespace qm {

void SetUpFeatures(GameSetup& setup) {
  setup.components.Add<GameGuide, GuideMaskPool, GuideBoardMask, GuideHighlightMask>();
  setup.beforeFirstScene.push_back([] { TutorialGate::Plug(*GameGuideManage::Instance()); });
}

}  // namespace qm
