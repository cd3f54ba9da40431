/*
 * Puts one tutorial step on the screen at a time and takes it away again. ShowPanel slides in the
 * text panel, the finger methods add their objects to fingers_, and HidePanel clears all of it,
 * which also ends the routine that moves a swap finger. A tap on Continue runs HidePanel and then
 * asks GameGuideManage for the next step, which comes back here to be shown.
 */
#include "features/tutorial/game_guide.h"

#include <algorithm>

#include "board/rules/game_manage.h"
#include "board/scene/flow/game_scene.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/ui/text.h"
#include "features/tutorial/game_guide_manage.h"
#include "features/tutorial/guide_manage.h"

namespace qm {
namespace {

constexpr Vec2 kPanelRise{0, 1000};
constexpr float kPanelSpeed = 3000;
constexpr Vec2 kButtonRest{0, -180};
constexpr float kButtonDropTime = 0.2f;
constexpr float kWobble = 10;

// From what a finger points at to where it stands, in world units.
constexpr Vec2 kSwapFingerOffset{0.45f, -0.7f};
constexpr Vec2 kTapFingerOffset{0.6f, -1};
constexpr float kFirstSlideDelay = 0.01f;
constexpr float kSlideTime = 1;
constexpr float kSlidePause = 0.8f;

// Moves there, swings past by overshoot and back again, and comes to rest.
Tween Arrive(const Ref<SceneObject>& object, Vec2 target, float seconds, Vec2 overshoot) {
  // A tween left over from an earlier showing would pull the same object towards another place.
  KillTweens(object);
  return Sequence(object)
      .Append(AnchorMoveTo(object, target, seconds).SetEase(Ease::InOutBack))
      .Append(AnchorMoveTo(object, target + overshoot, 0.1f).SetEase(Ease::OutBack))
      .Append(AnchorMoveTo(object, target - overshoot, 0.1f).SetEase(Ease::OutBack))
      .Append(AnchorMoveTo(object, target, 0.09f).SetEase(Ease::Linear));
}

// Slides ("yidong") and fades ("xiaoshi"), over and over, for as long as the finger lasts.
Routine PlayShouZhiMove(Ref<SceneObject> finger, Vec2 start, Vec2 end) {
  co_await Seconds(kFirstSlideDelay);
  while (finger) {
    finger->Get<Skeleton>()->Play("shouzhi_yidong");
    finger->SetLocalPosition(start);
    LocalMoveTo(finger, end, kSlideTime).OnComplete([finger] {
      finger->Get<Skeleton>()->Play("shouzhi_yidong_xiaoshi");
    });
    // One round takes 1.8 s: 1 s for the slide and 0.8 s for the fade, after which the finger
    // jumps back to start.
    co_await Seconds(kSlideTime + kSlidePause);
  }
}

void HighlightGoal(bool highlighted) {
  SceneObject& goalPanel = *GameScene::Instance()->targetParent;
  goalPanel.SetOrder(highlighted ? GameGuide::kRaisedOrder : GameScene::kRestOrder);
  goalPanel.Child("targetGuid")->SetActive(highlighted);
}

// Where a step's panel stops: there, or as near as keeps it, its pictures and its button on the screen. Its parent
// stands in the middle of the canvas.
Vec2 OnScreen(Vec2 pos, const SceneObject& panel, const SceneObject& button) {
  const SceneObject* canvas = &panel;
  while (canvas->Parent()) canvas = canvas->Parent().Get();
  // Half the canvas, since positions count from its middle: a canvas 720 wide leaves 360 to either
  // side.
  const Vec2 room = canvas->Size() / 2.f;
  Rect extent = panel.LocalRect();
  const auto include = [&extent](Vec2 point) {
    extent.min = {std::min(extent.min.x, point.x), std::min(extent.min.y, point.y)};
    extent.max = {std::max(extent.max.x, point.x), std::max(extent.max.y, point.y)};
  };
  for (const Ref<SceneObject>& child : panel.Children()) {
    // The button is measured at its resting place further down instead, because at this moment it
    // may be hidden or still on its way there.
    if (child.Get() == &button) continue;
    // The corners go through world space into the panel's own, so that a child's offset and scale
    // count.
    include(panel.WorldToLocal(child->LocalToWorld() * child->LocalRect().min));
    include(panel.WorldToLocal(child->LocalToWorld() * child->LocalRect().max));
  }
  include(kButtonRest - button.Size() / 2.f);
  include(kButtonRest + button.Size() / 2.f);
  // When the panel is larger than the canvas, low exceeds high. This order of min and max then
  // yields low, which keeps the left or lower edge in view, whereas std::clamp has no defined
  // result for such bounds.
  const auto within = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
  // With room.x at 360 and an extent from -300 to 300, x may lie between -60 and 60, so a wish for
  // 100 becomes 60.
  return {within(pos.x, -room.x - extent.min.x, room.x - extent.max.x),
          within(pos.y, -room.y - extent.min.y, room.y - extent.max.y)};
}

}  // namespace

void GameGuide::Configure(const Props& props) {
  shouZhiObj_ = props.Require<std::string>("shouZhiObj");
  shouZhiUIObj_ = props.Require<std::string>("shouZhiUIObj");
}

void GameGuide::Awake() {
  Publish(this);
  guidePanel_ = Child("guidePanel");
  guidePanelText_ = Child<Text>("guidePanelText");
  guidePanelBtn_ = Child("Continue");
  Bind("Continue", &GameGuide::ClickContinue);
}

void GameGuide::ShowPanel(GuideType guideType, const std::string& text, Vec2 pos, bool showBtn) {
  if (guideType == GuideType::Goal) HighlightGoal(true);
  MoveInByDown(pos, showBtn);
  // Hiding after MoveInByDown is in time, since the button appears only when the slide has
  // completed.
  HideBtn();
  guidePanelText_->SetText(text);
}

void GameGuide::MoveInByDown(Vec2 pos, bool showBtn) {
  guidePanel_->SetActive(true);
  pos = OnScreen(pos, *guidePanel_, *guidePanelBtn_);
  guidePanel_->SetAnchoredPosition(pos - kPanelRise);
  // Rising 1000 at a speed of 3000 takes about 0.33 s. The swings and the settling add 0.29 s, so
  // the button starts to drop after roughly 0.62 s.
  const Tween slide = Arrive(guidePanel_, pos, kPanelRise.y / kPanelSpeed, {0, kWobble});
  if (showBtn) slide.OnComplete([this] { ShowBtn(); });
}

void GameGuide::ShowBtn() {
  guidePanelBtn_->SetAnchoredPosition({});
  guidePanelBtn_->SetActive(true);
  Arrive(guidePanelBtn_, kButtonRest, kButtonDropTime, {0, -kWobble});
}

void GameGuide::HideBtn() { guidePanelBtn_->SetActive(false); }

void GameGuide::ClickContinue() {
  // A click arrives a moment after its tap, so the second of a double tap can find the step already over.
  if (!guidePanelBtn_->ActiveSelf()) return;
  // Has to come before NextStep, which shows the next step on the same panel; hiding afterwards
  // would wipe that step out.
  HidePanel();
  GameGuideManage::Instance()->NextStep();
}

Ref<SceneObject> GameGuide::AddFinger(const std::string& path, const Ref<SceneObject>& parent) {
  return fingers_.emplace_back(Instantiate(path, parent));
}

void GameGuide::ShowShouZhi(const std::vector<Cell>& cells) {
  if (cells.size() < 2) return;
  Cell from = cells[0];
  Cell to = cells[1];
  // Turns the pair round when it would slide left or upward; higher rows lie higher on the board.
  // Within row 2, columns 5 to 3 become 3 to 5, and a pair from row 3 to row 4 becomes one from 4
  // to 3.
  if (from.row == to.row ? from.col > to.col : from.row < to.row) std::swap(from, to);

  const Vec2 start = GameManage::GetPosition(from) + kSwapFingerOffset;
  const Ref<SceneObject> finger = AddFinger(shouZhiObj_, Board().GuideObjParent);
  finger->SetLocalPosition(start);
  finger->Get<Skeleton>()->Play("shouzhi_yidong");
  StartRoutine(PlayShouZhiMove(finger, start, GameManage::GetPosition(to) + kSwapFingerOffset));
}

void GameGuide::ShowShouZhiDianji(Vec2 boardPosition) {
  const Ref<SceneObject> finger = AddFinger(shouZhiObj_, Board().GuideObjParent);
  finger->SetLocalPosition(boardPosition + kTapFingerOffset);
  finger->Get<Skeleton>()->Play("shouzhi_dianji", /*loop=*/true);
}

void GameGuide::ShowShouZhiDianjiUI(Vec2 worldPosition) {
  // The finger hangs beside the panel, not inside it, so the panel's slide does not carry it
  // along.
  AddFinger(shouZhiUIObj_, guidePanel_->Parent())->SetWorldPosition(worldPosition + kTapFingerOffset);
}

void GameGuide::HidePanel() {
  GuideManage::Instance()->DelGuidObj();
  // The exchange empties fingers_ at the same time, so a second HidePanel has no finger to destroy
  // twice.
  for (const Ref<SceneObject>& finger : std::exchange(fingers_, {})) finger->Destroy();
  HighlightGoal(false);
  HideBtn();
  guidePanel_->SetActive(false);
  Board().GuideMask->SetActive(false);
}

}  // namespace qm
