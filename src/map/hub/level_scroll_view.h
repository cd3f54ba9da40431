// The map's three pages, side by side.
#pragma once

#include "engine/ui/input.h"

namespace qm {

class ScrollRect;

// Turns the horizontal ScrollRect beside it into a pager: a drag that ends far enough away turns one page, and any
// other glides back. Template field: "dragNum", that distance in fifths of a page.
class LevelScrollView : public Component, public DragHandler {
 public:
  int GetPageNum() const { return nowPage_; }
  void ChangePage(int pageNum, bool isShowAnim);
  void ChangePage2(int num);  // only notes the page
  // While stopped, nothing moves it.
  void SetStop(bool stop);

  // For another number of pages: at the present spacing, or spread over the whole content.
  void InitManager(int pageNum, int targetPage, bool isShowAnim);
  void InitManager(int allItemNum, int pageNum);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  float PagePosition() const { return pageAreaSize_ * static_cast<float>(nowPage_); }

  Ref<ScrollRect> scrollRect_;
  int nowPage_ = 0;
  int pageCount_ = 3;
  float pageAreaSize_ = 0.5f;
  int dragNum_ = 1;
  float scrollMoveSpeed_ = 0;
  float scrollTargetValue_ = 0;
  bool scrollNeedMove_ = false;
  bool stopMove_ = false;
};

// Makes each child of its object a page as wide as the screen.
class LevelAdapter : public Component {
 public:
  void InitAdapter();

 private:
  void Awake() override { InitAdapter(); }
};

}  // namespace qm
