// LevelSceneFX: the flights of stars, keys and inbox lives.
#include <optional>

#include "engine/ui/image.h"
#include "map/fly_in/flight.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/fly_in/reward_ledger.h"
#include "map/hub/level_scene_activity.h"
#include "map/hub/level_scene_live_box.h"
#include "map/sequence/level_scene_event.h"

namespace qm {
namespace {

// A star pops out of the button, wobbles to its size, hovers, and dives into the chest.
struct Star {
  // Like the pop and the hover, an offset from the button, not from where the star was before.
  Vec2 start;
  float startScale;
  // Its scale is 1.2 times size in every row below, so the star overshoots before it settles.
  Pose pop;
  float size;
  // The last row's pause must cover the pop and both settling steps, 0.15 + 0.1 + 0.1 = 0.35 s, or
  // the hover would start while the star still wobbles. Earlier pauses may be shorter than a pop,
  // so that the pops overlap.
  float pause;  // from its pop to the next star's, or to the first hover
  Vec2 hover;
  // Empty leaves the rotation as the pop left it.
  std::optional<float> hoverRotation;
  float endScale;
  float endRotation;
};

// clang-format off
constexpr Star kOneStar[] = {
    {{0, 0.6f},     0.3f, {{0, 2},         1.2f,   5},   1,     0.45f,  {0, 1.7f},     -8, 0.4f,  10}};
constexpr Star kTwoStars[] = {
    {{0, 0.6f},     0.3f, {{0.8f, 1.3f},   1.056f, -10}, 0.88f, 0.075f, {0.8f, 1},     -3, 0.32f, 10},
    {{0, 0.6f},     0.3f, {{-0.8f, 1.3f},  1.056f, 10},  0.88f, 0.35f,  {-0.8f, 1},    {}, 0.32f, 15}};
// Rows are in the order of launch, which is also the order of the dives. The sound tables have
// three entries and are indexed by row, so a show can't have more rows than that.
constexpr Star kThreeStars[] = {
    {{0.8f, 0.6f},  0.2f, {{1.55f, 1.6f},  1.02f,  20},  0.85f, 0.075f, {1.53f, 1.4f}, 18, 0.32f, 10},
    {{0, 0.6f},     0.3f, {{0, 1.3f},      1.2f,   8},   1,     0.1f,   {0, 1},        4,  0.32f, 10},
    {{-0.8f, 0.6f}, 0.2f, {{-1.65f, 1.3f}, 1.02f,  2},   0.85f, 0.35f,  {-1.65f, 1},   {}, 0.32f, 8}};
// clang-format on

struct StarShow {
  std::span<const Star> stars;
  float hoverTime;
  float speed;
  // Only reported through GetStarTime; the show itself doesn't stop at it, so a change to the
  // pauses, the hover or the speed calls for a look at this number too.
  float seconds;  // that the post-level sequence allows it
};

constexpr std::array<StarShow, 3> kStarShows{
    {{kOneStar, 0.3f, 9, 1}, {kTwoStars, 0.18f, 15, 1.2f}, {kThreeStars, 0.18f, 15, 1.4f}}};
constexpr std::array kPopSounds{AudioKey::ui_star_fly1, AudioKey::ui_star_fly2, AudioKey::ui_star_fly3};
constexpr std::array kArrivalSounds{AudioKey::ui_star_1, AudioKey::ui_star_2, AudioKey::ui_star_3};
constexpr float kPopTime = 0.15f;
constexpr float kSettleTime = 0.1f;
// A star of size 0.88 pops to 1.056, squashes to 0.704 and settles at 0.88.
constexpr float kSquash = 0.8f;

constexpr float kKeySpeed = 9;
constexpr float kKeyTilt = -35;
// Takes 0.55 s in all and ends at 1, so the chest keeps its size.
constexpr std::array<ScaleStep, 5> kChestPulse{{{1.1f, 0.2f}, {0.8f, 0.1f}, {1.04f, 0.1f}, {0.92f, 0.1f}, {1, 0.05f}}};
constexpr float kLifeSpeed = 6;

// Any other number, 0 included, gets the show of three. GetStarTime and ShowStars both choose
// here, so the time always belongs to the show that plays.
const StarShow& ShowOf(int starNum) { return starNum == 1 || starNum == 2 ? kStarShows[starNum - 1] : kStarShows[2]; }

void PopStar(const Ref<SceneObject>& object, Vec2 from, const Star& star, bool straightens) {
  const Ref<Image> image = object->Get<Image>();
  image->SetSprite(Resources::LoadSprite("LevelScene/star_icon_blur"));
  // The callback copies the star and the references it needs, since it runs after this function
  // has returned.
  Pop(object, from, star.pop, kPopTime).OnComplete([=] {
    image->SetSprite(Resources::LoadSprite("LevelScene/star_icon_1"));
    Pulse(object, std::array<ScaleStep, 2>{{{star.size * kSquash, kSettleTime}, {star.size, kSettleTime}}});
    if (straightens) RotateTo(object, 0, kSettleTime);
  });
}

}  // namespace

float LevelSceneFX::GetStarTime(int starNum) { return ShowOf(starNum).seconds; }

// The button's position is read once, here, so the show doesn't need the button afterwards.
void LevelSceneFX::ShowStar(Ref<SceneObject> btn, Ref<SceneObject> end, int starNum) {
  StartRoutine(ShowStars(btn->WorldPosition(), end, starNum));
}

Routine LevelSceneFX::ShowStars(Vec2 from, Ref<SceneObject> end, int starNum) {
  const StarShow& show = ShowOf(starNum);
  std::vector<Ref<SceneObject>> objects;
  for (const Star& star : show.stars) {
    // The size is the index of the star about to launch, so it must be read before the push_back.
    AudioPlayManager::PlaySFX2D(kPopSounds[objects.size()], /*nowPlay=*/!objects.empty());
    objects.push_back(Launch("LevelScene/LevelStar", from + star.start, star.startScale));
    PopStar(objects.back(), from, star, /*straightens=*/show.stars.size() == 1);
    co_await Seconds(star.pause);
  }

  // With 6 units to go at speed 15, the first star flies for 0.4 s, and each star then shrinks
  // over 0.4 s and turns over 0.2 s, however long its own flight is.
  float firstFlightTime = 0;  // every star shrinks at the pace of the first
  for (size_t i = 0; i < objects.size(); ++i) {
    const Star& star = show.stars[i];
    const Ref<SceneObject> object = objects[i];
    MoveTo(object, from + star.hover, show.hoverTime);
    if (star.hoverRotation) RotateTo(object, *star.hoverRotation, show.hoverTime);
    // Lets the hover end first, so that the distance is measured from where the star rests and the
    // dive doesn't compete with another move.
    co_await Seconds(show.hoverTime);

    const float flightTime = Distance(object->WorldPosition(), end->WorldPosition()) / show.speed;
    if (i == 0) firstFlightTime = flightTime;
    Dive(object, end->WorldPosition(), flightTime, star.endScale, star.endRotation, firstFlightTime)
        .OnComplete([object, i] {
          AudioPlayManager::PlaySFX2D(kArrivalSounds[i]);
          // The chest counts a star only if the ledger still owed one, so a star that lands after
          // a settlement, or beyond what was earned, adds nothing.
          if (RewardLedger::Pay(Owed::Stars, 1) > 0) LevelSceneEvent::Instance()->StarChestAdd();
          object->Destroy();
        });
    // The next star begins to hover while this one is still in the air: after 0.1 s of a flight of
    // 0.4 s.
    co_await Seconds(flightTime / 4);
  }
}

Routine LevelSceneFX::ShowKeyAnim1(Ref<SceneObject> btn, Ref<SceneObject> end) {
  AudioPlayManager::PlaySFX2D(AudioKey::ui_key_out);
  const Vec2 from = btn->WorldPosition();
  const Ref<SceneObject> key = Launch("FXPre/UI/fx_ui_yaoshi/fx_ui_yaoshi", from + Vec2(0, 0.6f), 0.3f);
  Pop(key, from, {{0, 2}, 1, 5}, 0.3f);
  // The pop takes 0.3 s of this, and the key rests for the other 0.4 s. The two waits below match
  // their tweens exactly, so the dive starts 1.6 s after the launch.
  co_await Seconds(0.7f);
  RotateTo(key, kKeyTilt, 0.6f);
  co_await Seconds(0.6f);
  MoveTo(key, from + Vec2(-0.3f, 1.7f), 0.3f);
  co_await Seconds(0.3f);

  const float flightTime = Distance(key->WorldPosition(), end->WorldPosition()) / kKeySpeed;
  Dive(key, end->WorldPosition(), flightTime, 0.4f, kKeyTilt, flightTime).OnComplete([this, key] {
    AudioPlayManager::PlaySFX2D(AudioKey::ui_key_fly);
    // Must precede the burst, which picks its icon by the number of keys and has to count this
    // one.
    RewardLedger::Pay(Owed::Keys, 1);
    StartRoutine(PlayXianshibaoxiangboomlizi());
    ScaleTo(key, 0, 0.01f);
    key->DestroyAfter(2);  // its trail lingers
  });
}

// After a moment, in which the last key has turned the icon into its ready form.
Routine LevelSceneFX::PlayXianshibaoxiangboomlizi() {
  co_await Seconds(0.02f);
  const Ref<LevelSceneActivity> icons = LevelSceneActivity::Instance();
  // Only exactly the needed number picks the open icon; any other count picks the plain one.
  const bool ready = UserData::Instance()->GetXianshibaoxiangYaoshiNum() == UserData::GetXianshibaoxiangNeedYaoshiNum();
  const Ref<SceneObject> chest = ready ? icons->xianshibaoxiangOpenObj : icons->xianshibaoxiangObj;
  Burst(kChestBurst, chest, 1);
  Pulse(chest, kChestPulse);
}

void LevelSceneFX::GetLife(const LifeBoxItem& boxItem) {
  // Paired with DelFlyLife on arrival; each heart must make both calls.
  LevelSceneLiveBox::Instance()->AddFlyLife();
  const Vec2 start = boxItem.IconPosition();
  const Vec2 end = lifeTrs_->WorldPosition();
  const float rise = end.y - start.y;
  // The two middle points follow the height of the climb: with a rise of 3 they lie 0.6 and 2
  // above the start.
  const std::vector<Vec2> path{start + Vec2(0.9f, -0.3f), start + Vec2(1.6f, rise / 5), start + Vec2(1.2f, rise / 1.5f),
                               end};
  float length = 0;
  // Adds up the straight lines from start through each point; exchange yields the previous point
  // and stores this one. The curve is a little longer than their sum, so the heart flies slightly
  // faster than kLifeSpeed on average.
  for (Vec2 last = start; const Vec2 point : path) length += Distance(std::exchange(last, point), point);

  const Ref<SceneObject> heart = Launch("FXPre/UI/fx_ui_tili/fx_ui_tili", start, 1);
  MoveAlong(heart, path, length / kLifeSpeed, PathType::CatmullRom).SetEase(Ease::InCubic).OnComplete([this, heart] {
    // Takes one claimed life for this heart and leaves the others to their own flights, or to the
    // map's opening or closing. The item isn't needed here, since its position was read at the
    // start.
    UserData::Instance()->ReceiveClaimedBoxLife(1);
    Burst("FXPre/UI/fx_ui_tili_boomlizi/fx_ui_tili_boomlizi", lifeTrs_);
    heart->Destroy();
    LevelSceneLiveBox::Instance()->DelFlyLife();
    AudioPlayManager::PlaySFX2D(AudioKey::ui_life_reward, /*nowPlay=*/true);
  });
}

}  // namespace qm
