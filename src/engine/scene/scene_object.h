// A named node of the scene tree: a transform, a rectangle, children and components. The tree owns it.
//
// Every object has a rectangle, empty unless a size is given. Its anchors are fractions of the parent's rectangle, and
// its anchored position runs from there to its pivot; the local position is the same point seen from the parent's
// pivot. Under a Canvas a local unit is one pixel, elsewhere 100. World positions are comparable across both.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qm {

class Component;
struct TemplateNode;

class SceneObject final : public Trackable {
 public:
  // An empty object under parent, or at the scene's root.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
  ~SceneObject() override;

  // Destruction happens at the end of the frame, so a callback may destroy its own object.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  // Makes it a root that survives scene switches.
  void KeepAcrossScenes();
  // For pools: ends the tweens, routines, delayed destruction and Leases of this object and its descendants.
  void EndLife();
  std::uint32_t Life() const { return life_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Describe() const;  // its path, and the template it came from

  void SetActive(bool active);
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  // The tree. Later siblings draw above earlier ones. Reparenting never changes local scale or rotation.
  Ref<SceneObject> Parent() const { return parent_; }
  void SetParent(const Ref<SceneObject>& parent, bool keepWorldPosition = false);
  std::vector<Ref<SceneObject>> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // The nearest descendant of that name, active or not; "A/B" is a B under an A. Find gives nothing where Child throws.
  Ref<SceneObject> Find(std::string_view path) const;
  Ref<SceneObject> Child(std::string_view path) const;
  template <class T>
  Ref<T> Child(std::string_view path) const {
    return Child(path)->Get<T>();
  }

  // Components. TryGet and FindInChildren (which starts with this object) give nothing where Get throws.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  Ref<T> TryGet() const;
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> FindInChildren() const;

  // Transform.
  Vec2 LocalPosition() const { return anchoredPosition_ + AnchorPoint(); }
  void SetLocalPosition(Vec2 position) { anchoredPosition_ = position - AnchorPoint(); }
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = Vec2(scale); }
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  Vec2 Tilt() const { return tilt_; }  // degrees about the x and y axes, which foreshorten it like a turning card
  void SetTilt(Vec2 degrees) { tilt_ = degrees; }
  Affine LocalToWorld() const;
  Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse() * point; }

  // Rectangle.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  void SetAnchors(Vec2 min, Vec2 max) { anchors_ = {min, max}; }
  bool Stretches() const { return anchors_.min != anchors_.max; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  Vec2 SizeDelta() const { return sizeDelta_; }  // the size beyond the span of the anchors
  void SetSizeDelta(Vec2 sizeDelta) { sizeDelta_ = sizeDelta; }
  Vec2 Size() const;
  void SetSize(Vec2 size) { sizeDelta_ += size - Size(); }
  Rect LocalRect() const;

  // These hold for the whole subtree. Drawing goes by layer, then order, then place in the tree; without a value of
  // its own an object has its parent's.
  void SetLayer(std::optional<int> layer) { layer_ = layer; }
  void SetOrder(std::optional<int> order) { order_ = order; }
  std::optional<int> OwnLayer() const { return layer_; }
  std::optional<int> OwnOrder() const { return order_; }
  int Order() const;
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Switched off, the subtree still stops the pointer but none of its handlers hear of it.
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool Interactable() const;

 private:
  friend class Canvas;
  friend class Component;
  friend class SceneTree;
  friend class SceneWalk;
  friend class TemplateBuilder;
  friend class Stint;

  SceneObject() = default;

  Component& Adopt(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;
  Vec2 AnchorPoint() const;
  Affine LocalToParent() const;
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& changed);

  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  const TemplateNode* source_ = nullptr;

  Vec2 anchoredPosition_{};
  Vec2 scale_{1, 1};
  Vec2 tilt_{};
  float rotation_ = 0;
  Rect anchors_{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{};

  std::optional<int> layer_;
  std::optional<int> order_;
  float alpha_ = 1;
  std::uint32_t life_ = 0;
  std::uint32_t switchOffs_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool interactable_ = true;
  bool clips_ = false;
  bool coversScreen_ = false;
  bool persistent_ = false;
  bool doomed_ = false;
};

template <class T>
Ref<T> SceneObject::TryGet() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return {};
}

template <class T>
Ref<T> SceneObject::Get() const {
  Ref<T> found = TryGet<T>();
  if (!found) ThrowMissing(typeid(T));
  return found;
}

template <class T>
Ref<T> SceneObject::FindInChildren() const {
  Ref<T> found = TryGet<T>();
  for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
    found = (*child)->template FindInChildren<T>();
  }
  return found;
}

}  // namespace qm
