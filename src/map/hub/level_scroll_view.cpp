/*
 * Moves the scroll position to the current page, by a glide in Update or at once. Positions run
 * from 0 to 1, and page n lies at n times pageAreaSize_. ChangePage is the common route for taps,
 * drags and guides, and reports the clamped page to LevelScene, which must already be published.
 */
#include "map/hub/level_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_rect.h"
#include "map/hub/level_scene.h"

namespace qm {
namespace {

constexpr float kScrollSmoothTime = 0.12f;
constexpr float kArrived = 0.001f;
constexpr float kDragStepsAPage = 5;

}  // namespace

void LevelScrollView::Configure(const Props& props) { props.Read("dragNum", dragNum_); }

void LevelScrollView::Awake() { scrollRect_ = Object().Get<ScrollRect>(); }

void LevelScrollView::Start() { ChangePage(LevelScene::kHomePage, true); }

void LevelScrollView::InitManager(int pageNum, int targetPage, bool isShowAnim) {
  pageCount_ = std::max(pageNum, 1);
  ChangePage(targetPage, isShowAnim);
}

void LevelScrollView::InitManager(int allItemNum, int pageNum) {
  // Three pages give 0.5, so they lie at 0, 0.5 and 1; the inner max avoids dividing by zero for a
  // single page.
  pageAreaSize_ = 1.f / static_cast<float>(std::max(allItemNum - 1, 1));
  InitManager(allItemNum, pageNum, true);
}

void LevelScrollView::SetStop(bool stop) {
  stopMove_ = stop;
  scrollRect_->SetEnabled(!stop);
}

void LevelScrollView::ChangePage2(int num) {
  if (!stopMove_) nowPage_ = std::clamp(num, 0, pageCount_ - 1);
}

void LevelScrollView::ChangePage(int pageNum, bool isShowAnim) {
  if (stopMove_) return;
  ChangePage2(pageNum);
  scrollNeedMove_ = isShowAnim;
  // Zeroed so that a new glide does not inherit the speed of the last.
  scrollMoveSpeed_ = 0;
  scrollTargetValue_ = PagePosition();
  if (!isShowAnim) scrollRect_->SetHorizontalPosition(scrollTargetValue_);
  LevelScene::Instance()->SelectBtn(nowPage_);
}

void LevelScrollView::Update() {
  if (stopMove_ || !scrollNeedMove_) return;
  const float position = scrollRect_->HorizontalPosition();
  // Close enough counts as arrived, and the exact target is then set, since damping only creeps
  // towards it.
  scrollNeedMove_ = std::abs(position - scrollTargetValue_) >= kArrived;
  scrollRect_->SetHorizontalPosition(
      scrollNeedMove_ ? SmoothDamp(position, scrollTargetValue_, scrollMoveSpeed_, kScrollSmoothTime, Time::Delta())
                      : scrollTargetValue_);
}

void LevelScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
  // Stops the glide, or Update would pull against the finger.
  if (!stopMove_) scrollNeedMove_ = false;
}

void LevelScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  const float away = scrollRect_->HorizontalPosition() - PagePosition();
  // With a spacing of 0.5 and dragNum 1 the threshold is 0.1: from page 1 at 0.5, letting go at
  // 0.62 turns to page 2, while 0.58 glides back.
  const bool turns = std::abs(away) >= pageAreaSize_ / kDragStepsAPage * static_cast<float>(dragNum_);
  ChangePage(nowPage_ + (!turns ? 0 : away < 0 ? -1 : 1), true);
}

void LevelAdapter::InitAdapter() {
  const float width = Env().screen.x;
  const auto count = static_cast<float>(Object().ChildCount());
  Object().SetSizeDelta({width * count, Object().SizeDelta().y});
  // Centres the row: three pages 1000 wide sit at -1000, 0 and 1000.
  float x = -width * (count - 1) / 2;
  for (const Ref<SceneObject>& page : Object().Children()) {
    page->SetAnchoredPosition({x, page->AnchoredPosition().y});
    page->SetSizeDelta({width, page->SizeDelta().y});
    x += width;
  }
}

}  // namespace qm
