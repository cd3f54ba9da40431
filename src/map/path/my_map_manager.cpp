/*
 * Builds the page for one island of sixty levels and moves the bird to the level just won. InitMap
 * settles on a level, has PlacePoints lay out the island, sets the scroll limit from the positions
 * of the points, and then either leaves the bird at rest or starts MoveBird. The points are
 * created once and filled again by later builds, so a flight still running must be stopped before
 * they change hands. FollowBird ties the view to the bird, at rest and on each frame of a flight.
 */
#include "map/path/my_map_manager.h"

#include <algorithm>
#include <cmath>

#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/core/environment.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/path/islands.h"
#include "map/path/my_map_scroll_rect.h"

namespace qm {
namespace {

constexpr int kBigPointEvery = 5;
constexpr Vec2 kBirdPosOffset{0, 30};
// The x of a point that scrolls the view to its left end, and the way from there to its right end.
constexpr float kHorizontalWidth = 100;
constexpr float kMaxHorizontal = 800;
constexpr float kLookAhead = 0.1f;  // of the screen's height, at an island's start; none at its end

constexpr float kTakeOffDelay = 1;
constexpr float kFlightTime = 2;
constexpr float kSmallBurstScale = 40;
constexpr float kBigBurstScale = 50;
constexpr float kBurstTime = 2;

Vec2 PositionOf(const Ref<MapItem>& point) { return point->Object().AnchoredPosition(); }

}  // namespace

void MapItem::Configure(const Props& props) {
  sprites_ = props.Require<std::vector<Sprite>>("sprites");
  // Init picks among indices 0 to 3 without a check of its own, so the count is enforced here.
  if (sprites_.size() != 4) props.Fail("sprites", "must have four pictures");
}

// Big are the multiples of five and the first level of an island: 1, 5, 10, 60 and 61, for
// example, while 59 and 62 are small.
bool MapItem::IsSmall() const { return levelID_ % kBigPointEvery != 0 && levelID_ % kLevelsPerIsland != 1; }

void MapItem::Init(int levelId, bool isReached) {
  // Stored before the picture is chosen, because IsSmall reads it. A reached level 7 takes picture
  // 1, an unreached level 10 picture 2.
  levelID_ = levelId;
  reached_ = isReached;
  const Ref<Image> image = Object().Get<Image>();
  image->SetSprite(sprites_[(IsSmall() ? 0 : 2) + (isReached ? 1 : 0)]);
  image->SetNativeSize();
  Child<Text>("Text")->SetText(IsSmall() ? "" : std::to_string(levelId));
}

void MyMapManager::Configure(const Props& props) {
  mapSprites_ = props.Require<std::vector<Sprite>>("mapSprites");
  if (mapSprites_.size() != kIslandCount) props.Fail("mapSprites", "must have one picture for each island");
}

void MyMapManager::Awake() {
  Publish(this);
  bird_ = Child("Bird");
  scrollRect_ = Object().Get<MyMapScrollRect>();
}

void MyMapManager::InitMap() {
  UserData& user = *UserData::Instance();
  const int wanted = SelectLevelID >= 0 ? SelectLevelID : user.GetUserSelectLevel();
  const int level = std::clamp(wanted, 1, UserData::GetMaxLevel());
  // Place within the island, from 0: level 60 gives 59, level 61 gives 0.
  const int index = (level - 1) % kLevelsPerIsland;
  SelectLevelID = -1;
  // The old flight goes first; left alone, it would go on moving the view and mark a point that
  // now stands for another level.
  flight_.Stop();
  KillTweens(bird_);
  PlacePoints(level);

  const Ref<MapItem> current = itemList_[index];
  const float firstY = PositionOf(itemList_.front()).y;
  // The margin shrinks along the island: a tenth of the screen's height at index 0, a twentieth at
  // index 30. At index 0 the position comes out negative, and SetMaxVertical raises it to 0.
  const float lookAhead = kLookAhead * Env().screen.y * static_cast<float>(kLevelsPerIsland - index) / kLevelsPerIsland;
  scrollRect_->SetMaxVertical((PositionOf(current).y - firstY - lookAhead) /
                              std::abs(PositionOf(itemList_.back()).y - firstY));

  // The flag is used up even at index 0, where the island has no earlier point to fly from.
  const bool flies = std::exchange(user.isFromWin, false) && index > 0;
  bird_->SetAnchoredPosition(PositionOf(itemList_[flies ? index - 1 : index]) + kBirdPosOffset);
  bird_->SetAsLastSibling();
  FollowBird();
  if (flies) {
    // PlacePoints has already marked this point as reached; it goes back to unreached until the
    // bird lands.
    current->Init(level, false);
    flight_ = StartRoutine(MoveBird(current));
  } else if (index == 0) {
    const Ref<Skeleton> wings = Child<Skeleton>("Wings");
    wings->PlayThen("stand", [wings] { wings->Play("Fly", /*loop=*/true); });
  }
}

void MyMapManager::PlacePoints(int level) {
  const int island = IslandOfLevel(level);
  // Level 75 gives 75 - 14 = 61, the level shown on the first point. Table rows are numbered from
  // the island instead.
  const int firstLevel = level - (level - 1) % kLevelsPerIsland;
  SceneObject& content = scrollRect_->Content();
  content.Get<Image>()->SetSprite(mapSprites_[island]);
  for (int i = 0; i < kLevelsPerIsland; ++i) {
    const int number = island * kLevelsPerIsland + i + 1;
    if (i == std::ssize(itemList_))
      itemList_.push_back(Instantiate("LevelScene/Hub/MapPoint", content)->Get<MapItem>());
    const auto row = DataMapLevelPoint::Instance()->Numbered(number);
    SceneObject& point = itemList_[i]->Object();
    point.SetName(fmt::format("mapBtn{}", number));
    point.SetAnchoredPosition({row.Float(MapLevelPointType::X), -row.Float(MapLevelPointType::Y)});
    itemList_[i]->Init(firstLevel + i, firstLevel + i <= level);
  }
}

void MyMapManager::FollowBird() {
  // An x of 500 gives (500 - 100) / 800 = 0.5; below 100 or above 900 the view stays at its end.
  scrollRect_->SetHorizontalPosition(Clamp01((bird_->AnchoredPosition().x - kHorizontalWidth) / kMaxHorizontal));
  scrollRect_->SetVerticalPosition(scrollRect_->MaxVertical());
}

Routine MyMapManager::MoveBird(Ref<MapItem> to) {
  co_await Seconds(kTakeOffDelay);
  const Tween move = AnchorMoveTo(bird_, PositionOf(to) + kBirdPosOffset, kFlightTime);
  Child<Skeleton>("Wings")->Play("Fly", /*loop=*/true);
  while (move.Running()) {
    co_await NextFrame();
    FollowBird();
  }
  // The point kept its level from InitMap, so only its picture changes.
  to->Init(to->LevelID(), true);
  const Ref<SceneObject> burst = Instantiate("FXPre/UI/fx_new_level/fx_new_level", bird_->Parent());
  burst->SetWorldPosition(to->Object().WorldPosition());
  burst->Child("kuosan_lizi")->SetScale(to->IsSmall() ? kSmallBurstScale : kBigBurstScale);
  burst->DestroyAfter(kBurstTime);
}

}  // namespace qm
