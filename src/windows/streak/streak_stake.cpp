/*
 * Shows the picture that matches the current number of crowns each time it is enabled.
 */
#include "windows/streak/streak_stake.h"

#include "engine/ui/image.h"
#include "windows/level/play_face.h"

namespace qm {

void StreakStake::Configure(const Props& props) {
  pictures_ = props.Require<std::vector<Sprite>>("pictures");
  // Checked here so that OnEnable can index with 0 to kCrownCount unchecked.
  if (pictures_.size() != PlayFace::kCrownCount + 1) props.Fail("pictures", "needs one for no crown and one for each");
}

void StreakStake::OnEnable() {
  const Ref<Image> image = Object().Get<Image>();
  image->SetSprite(pictures_[PlayFace::Crown()]);
  image->SetNativeSize();
}

}  // namespace qm
