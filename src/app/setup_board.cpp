#include "app/setup.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/layers/collect.h"
#include "board/scene/layers/corner.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/down_collect.h"
#include "board/scene/layers/floor.h"
#include "board/scene/layers/top.h"
#include "board/scene/piece/candy_obj.h"

namespace qm {

void SetUpBoard(GameSetup& setup) {
  setup.components.Add<CandyObj, CandyPool, EffectManage>();
  setup.components.Add<FloorObj, FloorPool, Corner, DownObj, TopObj, CollectObj, DownCollect>();
}

}  // namespace qm
