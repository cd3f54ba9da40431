/*
 * Stacks ten picture slices and an end panel, numbers the buttons on them, and gives depth by
 * moving and scaling each panel according to how far the view has scrolled. InitMap builds the
 * stack and calls UpMap for the first layout; after that UpMap depends on the scroll position
 * alone. A panel's index in panels_ decides its place, its drawing order and its nearness.
 */
#include "map/slices/maps_manager.h"

#include <cmath>

#include "data/data_manage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr int kMapSliceCount = 10;
constexpr int kPictureCount = 3;
constexpr float kSpacing = 1100;
constexpr float kOffsetLength = 50;
constexpr int kFrontOrder = 60;
constexpr int kOrderStep = 5;

constexpr float kDepthOfASlice = 0.25f;
constexpr float kHorizon = 0.1f;
constexpr float kRise = 1000;
constexpr float kZoomFromSlice = 8;
constexpr float kZoomASlice = 0.2f;

}  // namespace

void MapBtn::SetText(int index) {
  index_ = index;
  Child<Text>("Text")->SetNumber(index);
}

// Only records the choice; nothing is opened from here.
void MapBtn::OnClick() const { DataManage::Instance()->iSelectLevel = index_; }

void MapsManager::Configure(const Props& props) {
  if (!positionCurve_.Read(props, "positionCurve")) props.Fail("positionCurve", "is missing");
  if (!scaleCurve_.Read(props, "scaleCurve")) props.Fail("scaleCurve", "is missing");
}

void MapsManager::Awake() {
  Publish(this);
  viewRoot_ = Child("ViewRoot");
}

Ref<SceneObject> MapsManager::AddPanel(std::string_view path, int picture) {
  const int index = static_cast<int>(panels_.size());
  Ref<SceneObject> panel = panels_.emplace_back(Instantiate(path, Child("CloudsRoot")));
  panel->SetLocalPosition({0, kOffsetLength + kSpacing * static_cast<float>(index)});
  // Nearer panels lie on top: the first has order 60, the fourth 45. A panel's buttons are one
  // above it, which still leaves them under the panel in front.
  panel->SetOrder(kFrontOrder - kOrderStep * index);
  panel->Child<Image>("bg")->SetSprite(Resources::LoadSprite(fmt::format("LevelScene/Map/Bg_Clip{}", picture)));
  panel->Child("BtnCanvas")->SetOrder(panel->Order() + 1);
  return panel;
}

void MapsManager::InitMap() {
  // Emptying the list makes AddPanel count from 0 again, so a rebuild does not stack on the old
  // panels.
  for (const Ref<SceneObject>& panel : std::exchange(panels_, {})) panel->Destroy();
  int buttonCount = 0;
  for (int i = 0; i < kMapSliceCount; ++i) {
    const Ref<SceneObject> slice = AddPanel("LevelScene/Slices/Slice", i % kPictureCount + 1);
    for (const char* name : {"Button3", "Button2", "Button1"}) {
      const Ref<MapBtn> button = slice->Child(name)->Add<MapBtn>();
      // Numbers run on across slices: Button3 of the first slice is 1, that of the second is 4,
      // and the last button is 30.
      button->SetText(++buttonCount);
      slice->Child<Button>(name)->onClick.Connect(*button, [button] { button->OnClick(); });
    }
  }
  AddPanel("LevelScene/Slices/End", 1);
  // The height of the viewport plus 1100 * 9 + 2 * 50, which leaves 10000 to scroll.
  viewRoot_->SetSize({viewRoot_->Size().x, Object().Size().y + kSpacing * (kMapSliceCount - 1) + 2 * kOffsetLength});
  UpMap();
}

void MapsManager::UpMap() {
  if (panels_.empty()) return;
  const float y = viewRoot_->AnchoredPosition().y;
  const float travelled = (-y - kOffsetLength) / kSpacing;  // in slices
  for (size_t k = 0; k < panels_.size(); ++k) {
    SceneObject& panel = *panels_[k];
    // At y = -1150 one slice is travelled: the first four panels get 1, 0.75, 0.5 and 0.25, and
    // the fifth gets 0 and is hidden. A panel that is passed goes above 1 and is hidden as well.
    const float nearness = 1 - kDepthOfASlice * (static_cast<float>(k + 1) - travelled);
    panel.SetActive(nearness >= kHorizon && nearness <= 1);
    if (!panel.ActiveSelf()) continue;
    panel.SetLocalPosition({panel.LocalPosition().x, std::abs(y) + kRise * positionCurve_.Evaluate(nearness)});
    panel.SetScale(scaleCurve_.Evaluate(nearness));
  }
  if (travelled < kZoomFromSlice) return;
  for (const Ref<SceneObject>& layer : Child("Backgrounds")->Children()) {
    // Grows from 1 at eight slices travelled to 1.2 at nine.
    layer->SetScale(1 + kZoomASlice * (travelled - kZoomFromSlice));
  }
}

}  // namespace qm
