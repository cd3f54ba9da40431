#include "board/scene/hud/score_bar.h"

#include <algorithm>

#include "board/rules/level_manage.h"
#include "data/player/user_data.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "map/sequence/level_scene_event.h"

namespace qm {

namespace {

constexpr int kRollPerFrame = 8;
constexpr int kFastRollPerFrame = 500;
// By stars won. The stars stand at the same places in every level, so the bar jumps to one as it is earned.
constexpr float kLeastFill[] = {0, 0.36f, 0.75f, 1};

void Pop(const Ref<SceneObject>& star) {
  star->SetActive(true);
  ScaleTo(star, 3.5f, 0.22f);
  ScaleTo(star, 1, 0.2f).SetDelay(0.08f).OnComplete([star] {
    AudioPlayManager::PlaySFX2D(AudioKey::score_star);
    GameObjectManager::CreateGameObject("FXPre/UI/fx_huode_xx/fx_huode_xx_lizi", star)->DestroyAfter(1);
  });
}

}  // namespace

void ScoreBar::Awake() {
  scoreProgress_ = Child<Image>("Fill");
  stars_ = {Child("scoreStar1/Won"), Child("scoreStar2/Won"), Child("scoreStar3/Won")};
}

int ScoreBar::StarsFor(int score) {
  const LevelData& level = *LevelManage::Instance();
  if (score > level.levelMasteryScore3) return 3;
  if (score > level.levelMasteryScore2) return 2;
  return score > level.levelMasteryScore1 ? 1 : 0;
}

void ScoreBar::RollTowards(int score, bool fast) {
  if (nowScore_ >= score) return;
  nowScore_ = std::min(nowScore_ + (fast ? kFastRollPerFrame : kRollPerFrame), score);

  const int stars = StarsFor(nowScore_);
  UserData& user = *UserData::Instance();
  // The last blasts of a skipped sweep may still raise the score under the win window.
  if (user.gameWin && stars > user.nowStar) LevelSceneEvent::OweMoreStars(stars - user.nowStar);
  user.nowStar = std::max(user.nowStar, stars);
  for (int i = 0; i < stars; ++i) {
    if (!stars_[i]->ActiveSelf()) Pop(stars_[i]);
  }
  const float ratio = static_cast<float>(nowScore_) / LevelManage::Instance()->levelMasteryScore3;
  scoreProgress_->SetFillAmount(std::max(ratio, kLeastFill[stars]));
}

}  // namespace qm
