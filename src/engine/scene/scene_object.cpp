/*
 * Keeps a node's links, active state and geometry. Ownership lies in the list that
 * SceneTree::Siblings gives for an object, while parent_ is a plain pointer back, so the two must
 * change together. The active state is stored in each object and pushed down the subtree on a
 * change. Positions, sizes, order and interactability are instead worked out on demand by walking
 * up the parents, so a change above needs no notice below.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/template_node.h"

namespace qm {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  std::unique_ptr<SceneObject> object(new SceneObject);
  object->name_ = std::move(name);
  // Set before Siblings is asked, so that the object lands in its new parent's list.
  object->parent_ = parent.Get();
  object->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  SceneTree::Objects& siblings = SceneTree::Get().Siblings(*object);
  return *siblings.emplace_back(std::move(object));
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
  // The exchange lets only the first call queue the object; later ones do nothing.
  if (!std::exchange(doomed_, true)) SceneTree::Get().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) { SceneTree::Get().DoomAt(Time::Now() + seconds, *this); }

void SceneObject::DestroyChildren() {
  // Destroy only queues a child, so the list does not change under this loop and the children are
  // still there until the end of the frame.
  for (const auto& child : children_) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
  // Made a root first, because the scene switch looks at persistent_ on roots alone.
  SetParent(nullptr, /*keepWorldPosition=*/true);
  persistent_ = true;
}

void SceneObject::EndLife() {
  ++life_;
  for (const auto& child : children_) child->EndLife();
}

std::string SceneObject::Describe() const {
  std::string path = name_;
  // Built from the end: "Button" becomes "Chest/Button" and then "Shop/Chest/Button".
  for (const SceneObject* above = parent_; above; above = above->parent_) path.insert(0, above->name_ + "/");
  return source_ ? fmt::format("{} (template {})", path, source_->resource) : path;
}

void SceneObject::SetActive(bool active) {
  active_ = active;
  RefreshActive();
}

// The whole subtree has its new state before the first hook runs, since a hook may look at it or change it.
void SceneObject::RefreshActive() {
  // Held as Refs, because one component's hook may destroy another that is still to come.
  std::vector<Ref<Component>> changed;
  MarkActive(changed);
  for (const Ref<Component>& component : changed) {
    if (component) component->RefreshRunning();
  }
}

void SceneObject::MarkActive(std::vector<Ref<Component>>& changed) {
  const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
  // Where the state stays the same, nothing below can change either. A child that is itself
  // switched off stays off when its parent comes on, and its subtree is not visited.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (!active) ++switchOffs_;
  // Children are listed before the object's own components, so their hooks run first.
  for (const auto& child : children_) child->MarkActive(changed);
  for (const auto& component : components_) changed.emplace_back(*component);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPosition) {
  if (parent.Get() == parent_) return;
  // The check covers the object itself and its descendants, and throws before anything has been
  // changed.
  for (const SceneObject* above = parent.Get(); above; above = above->parent_) {
    if (above == this) throw std::logic_error(Describe() + " cannot be put under itself");
  }
  // Read while the old parent is still linked, since the world position is worked out through it.
  // Without the flag the anchored position keeps its numbers and the object shifts with its new
  // parent.
  const Vec2 worldPosition = keepWorldPosition ? WorldPosition() : Vec2();
  SceneTree& tree = SceneTree::Get();
  std::unique_ptr<SceneObject> self = tree.Detach(*this);
  parent_ = parent.Get();
  tree.Siblings(*this).push_back(std::move(self));
  if (keepWorldPosition) SetWorldPosition(worldPosition);
  // Comes last, so that the hooks see the object at its final place.
  RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

int SceneObject::SiblingIndex() const {
  const SceneTree::Objects& siblings = SceneTree::Get().Siblings(*this);
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  SceneTree::Objects& siblings = SceneTree::Get().Siblings(*this);
  const auto from = siblings.begin() + SiblingIndex();
  // With A B C D, moving B to 3 rotates B C D into C D B, and moving D to 1 rotates B C D into D B
  // C. The others keep their order, and an index out of range goes to the nearer end.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<const SceneObject*> queue{this};
  // Searches level by level, which makes the first match the nearest. For "A/B" each A found
  // searches its own subtree for B, at any depth; if that fails, the walk goes on to other As. A
  // doomed child is skipped with everything below it.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (child->doomed_) continue;
      if (child->name_ == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return *child;
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
      }
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return {};
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
  Ref<SceneObject> found = Find(path);
  if (!found) throw ResourceError(fmt::format("{} has no child \"{}\"", Describe(), path));
  return found;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // The owner is set before Wake so that the component can reach its object from there. The
  // reference stays good if a hook adds more components, since the list holds pointers.
  added.object_ = this;
  added.Wake();
  added.RefreshRunning();
  return added;
}

void SceneObject::ThrowMissing(const std::type_info& component) const {
  throw ResourceError(fmt::format("{} has no {}", Describe(), TypeName(component)));
}

void SceneObject::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Affine SceneObject::LocalToParent() const {
  // Crossed on purpose: a turn about the y axis narrows x, and one about the x axis narrows y.
  const Vec2 foreshortening = tilt_ == Vec2() ? Vec2(1) : Vec2(Direction(tilt_.y).x, Direction(tilt_.x).x);
  return Affine::Of(LocalPosition(), rotation_, scale_ * foreshortening);
}

Affine SceneObject::LocalToWorld() const {
  // The parent and the object's own position, rotation and scale play no part here. On a 1000 by
  // 600 screen a pivot of (0.5, 0.5) puts the origin at (500, 300).
  if (coversScreen_) return Camera::ScreenToWorld() * Affine{.origin = Env().screen * pivot_};
  return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec2 SceneObject::AnchorPoint() const {
  if (!parent_) return {};
  // Where the pivot would sit within the anchors, measured from the parent's pivot. With a parent
  // 200 wide and pivoted at 0.5, anchors 0 to 1 and an own pivot of 0.25 give -0.25, so -50. A
  // zero fraction saves working out the parent's size.
  const Vec2 fraction = anchors_.min + anchors_.Size() * pivot_ - parent_->pivot_;
  return fraction == Vec2() ? Vec2() : fraction * parent_->Size();
}

Vec2 SceneObject::Size() const {
  if (coversScreen_) return Env().screen;
  // Anchors 0 to 1 under a parent 200 wide with a size delta of -20 give 180. An axis whose
  // anchors coincide adds nothing.
  return parent_ && Stretches() ? sizeDelta_ + anchors_.Size() * parent_->Size() : sizeDelta_;
}

Rect SceneObject::LocalRect() const { return Rect::Pivoted(Size(), pivot_); }

// Tests for a value, not for zero, so an own order of 0 overrides the parent's.
int SceneObject::Order() const { return order_ ? *order_ : parent_ ? parent_->Order() : 0; }

bool SceneObject::Interactable() const { return interactable_ && (!parent_ || parent_->Interactable()); }

}  // namespace qm
