// The one place that knows the whole game: it registers the components that templates name, the initialisers, and the
// few callbacks through which a lower layer calls a higher one.
#pragma once

#include "engine/run/game.h"

namespace qm {

GameSetup MakeGameSetup();

// Its parts, one source file each.
void SetUpFramework(GameSetup& setup);
void SetUpPlatform(GameSetup& setup);
void SetUpBoard(GameSetup& setup);
void SetUpMap(GameSetup& setup);
void SetUpWindows(GameSetup& setup);
void SetUpFeatures(GameSetup& setup);

}  // namespace qm
