// The flight of a reward's icon, the same in the win window and on the map.
#pragma once

#include "engine/scene/component.h"

namespace qm {

// The icon pops up where it stands, in a light made under lightParent, and then flies to end at speed (world units a
// second). The routine ends when it has arrived and been destroyed.
Routine FlyRewardIcon(Ref<SceneObject> icon, Ref<SceneObject> lightParent, Ref<SceneObject> end, float speed);

}  // namespace qm
