// LevelSceneEvent: the face of the Play button.
#include <algorithm>

#include "data/player/user_data.h"
#include "engine/motion/skeleton.h"
#include "map/fly_in/flight.h"
#include "map/hub/level_scene.h"
#include "map/sequence/level_scene_event.h"
#include "windows/level/play_face.h"

namespace qm {
namespace {

// Names of two animations for one streak: the crown at rest, and the crown being put on.
struct Face {
  const char* resting;
  const char* advance;
};

// By streak; the last row is for every longer one.
constexpr std::array<Face, 5> kFaces{{
    {"huangguan_anniu", "huangguan_anniu_tiao"},
    {"huangguan01_1", "huangguan01"},
    {"huangguan02_2", "huangguan02"},
    {"huangguan03_3", "huangguan03"},
    {"huangguan03_3", "huangguan033"},
}};

struct Hop {
  float y;
  float seconds;
};

constexpr float kLabelDelay = 0.1f;
// Each y is a target, not a step, so the closing 0 brings the label back to rest. With the delay
// the whole takes about 1.03 seconds.
constexpr std::array<Hop, 6> kLabelHops{{{-25, 0.4f}, {5, 0.13333f}, {-10, 0.1f}, {2, 0.1f}, {-4, 0.1f}, {0, 0.1f}}};
constexpr Vec2 kCrownBurstPosition{148, 185};

}  // namespace

void LevelSceneEvent::InitPlayBtnAnim() { WinningStreak(UserData::Instance()->GetNowWinningStreak(), false); }

void LevelSceneEvent::WinningStreak(int streak, bool playAnim) {
  // A streak of 7 uses the last row, a negative one the first.
  const Face& face = kFaces[std::clamp<int>(streak, 0, kFaces.size() - 1)];
  const std::string colour = PlayFace::IsChampion() ? "yellow_" : "";
  // A face at rest comes without the sound and the label's hops.
  if (!playAnim) return playBtnAnimation_->Play(colour + face.resting);

  // A champion at stage level 0 gets the "green_" prefix ahead of the usual colour: for a streak
  // of 1 the name is "green_yellow_huangguan01".
  const bool turnsGolden = PlayFace::IsChampion() && UserData::Instance()->GetUserStageLevel() == 0;
  AudioPlayManager::PlaySFX2D(AudioKey::ui_level_button);
  playBtnAnimation_->Play((turnsGolden ? "green_" : "") + colour + face.advance);
  PlayBtnTextAnim();
}

void LevelSceneEvent::PlayBtnTextAnim() {
  const Ref<SceneObject> label = Child("BtnPlay/Label");
  const Sequence hops = Sequence(label).AppendInterval(kLabelDelay);
  for (const Hop& hop : kLabelHops) hops.Append(LocalMoveYTo(label, hop.y, hop.seconds));
}

// Called for events named inside the skeleton's animations, through the connection made in Awake.
// Other names are ignored.
void LevelSceneEvent::OnPlayBtnEvent(const std::string& name) {
  const Ref<SceneObject> button = playBtnAnimation_->Object().Parent();
  if (name == "boom_anniu") {
    Burst("FXPre/UI/fx_ui_anniu_chuangguan_boomlizi/fx_ui_anniu_chuangguan_boomlizi", button);
    // Tied to the burst, so the user data is taken up at that moment of the animation and not when
    // it starts.
    LevelScene::Instance()->InitUserData();
  } else if (name == "boom_huangguan") {
    Burst("FXPre/UI/fx_ui_anniu_huangguang_boomlizi/fx_ui_anniu_huangguang_boomlizi", button)
        ->SetLocalPosition(kCrownBurstPosition);
    AudioPlayManager::PlaySFX2D(AudioKey::ui_win_crown);
  }
}

void LevelSceneEvent::PropReward() {
  Burst("FXPre/UI/fx_icon_chuangguan_anniu_lizi/fx_icon_chuangguan_anniu_lizi", playBtnAnimation_->Object().Parent());
  playBtnAnimation_->Play(PlayFace::TakingReward());
}

}  // namespace qm
