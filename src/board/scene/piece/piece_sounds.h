// The sounds of pieces being hit, by candyType.
#pragma once

namespace qm {

// A piece of that type goes. The colours climb the scale with each wave of a cascade.
void PlayRemoveSound(int candyType);
// An element has been knocked down to that type.
void PlayStageSound(int candyType);

}  // namespace qm
