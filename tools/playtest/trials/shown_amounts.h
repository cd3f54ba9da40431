// The amounts that the labels of the map, the play window, the timed chest and the booster bar show, held to what the
// game itself could have stored: whatever a record holds, none is below 0, no life is further off than the game's own
// time and no chest further on than the game could have set it.
#pragma once

namespace qm {

// Throws PlaytestFailure, naming the label and its text, at the first that shows an amount out of range.
void CheckShownAmounts();

}  // namespace qm
