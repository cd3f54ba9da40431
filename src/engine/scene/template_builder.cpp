// Makes objects from parsed templates.
#include <fmt/core.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/template_node.h"

namespace qm {

// Serves a single Make: the two lists are filled by Build and never cleared, so a second Make
// would configure and wake the first tree again. Instantiate and Clone therefore use a fresh
// builder each time.
class TemplateBuilder {
 public:
  // A copy starts where its original now stands, so that its components wake up there.
  Ref<SceneObject> Make(const TemplateNode& node, const Ref<SceneObject>& parent, const SceneObject* original) {
    Ref<SceneObject> root = Build(node, parent, original);
    try {
      // The whole tree has been built by now, so a component being configured can already reach
      // objects below it.
      for (const auto& [component, part] : parentsFirst_) {
        const Props props(*part->fields, part->place);
        component->Configure(props);
        // This has to follow Configure, whose reads decide which keys count as unread. The part
        // belongs to the template, so later copies skip the check once one has passed.
        if (!part->checked) props.RejectUnread();
        part->checked = true;
      }
      // Waking waits until every component has its settings, and goes from the leaves up, so a
      // parent wakes after its children.
      for (Component* component : childrenFirst_) component->Wake();
    } catch (...) {
      SceneTree::Get().DestroyNow(*root);
      throw;
    }
    // A loop of its own, so that all components have woken before the first is refreshed.
    for (Component* component : childrenFirst_) component->RefreshRunning();
    return root;
  }

  Ref<SceneObject> Copy(const SceneObject& original, const Ref<SceneObject>& parent) {
    if (!original.source_) throw std::logic_error(original.Describe() + " came from no template and cannot be cloned");
    return Make(*original.source_, parent, &original);
  }

 private:
  Ref<SceneObject> Build(const TemplateNode& node, const Ref<SceneObject>& parent, const SceneObject* original) {
    SceneObject& object = *SceneObject::Create(original ? original->name_ : node.name, parent);
    // Clone later builds from this pointer, so the node must outlive the object.
    object.source_ = &node;
    object.active_ = original ? original->active_ : node.active;
    // The &= can only clear the flag: an active node stays inactive in the hierarchy if Create
    // left the flag false.
    object.activeInHierarchy_ &= object.active_;
    object.anchoredPosition_ = original ? original->anchoredPosition_ : node.position;
    object.rotation_ = original ? original->rotation_ : node.rotation;
    object.scale_ = original ? original->scale_ : node.scale;
    object.sizeDelta_ = original ? original->sizeDelta_ : node.size;
    object.pivot_ = original ? original->pivot_ : node.pivot;
    object.anchors_ = original ? original->anchors_ : node.anchors;
    object.layer_ = node.layer;
    object.order_ = node.order;
    object.alpha_ = node.alpha;
    object.clips_ = node.clip;

    for (const TemplateNode::Part& part : node.components) {
      Component& component = *object.components_.emplace_back(part.make());
      component.object_ = &object;
      parentsFirst_.emplace_back(&component, &part);
    }
    // Only the root takes its state from an original; children follow the template. The recursion
    // sits between the two lists' insertions, which gives their orders: a root with A and a child
    // with B yield A, B in parentsFirst_ and B, A in childrenFirst_.
    for (const TemplateNode& child : node.children) Build(child, object, nullptr);
    for (const auto& component : object.components_) childrenFirst_.push_back(component.get());
    return object;
  }

  std::vector<std::pair<Component*, const TemplateNode::Part*>> parentsFirst_;
  std::vector<Component*> childrenFirst_;
};

// Adding a type of the same name again replaces the earlier factory.
void ComponentRegistry::Add(const std::type_info& type, Factory factory) { factories_[TypeName(type)] = factory; }

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) const {
  const auto found = factories_.find(name);
  return found == factories_.end() ? nullptr : found->second;
}

Ref<SceneObject> Instantiate(std::string_view path, const Ref<SceneObject>& parent) {
  const Template source = FindTemplate(path);
  if (!source) throw ResourceError(fmt::format("{}: there is no such template", path));
  return Instantiate(source, parent);
}

Ref<SceneObject> Instantiate(Template source, const Ref<SceneObject>& parent) {
  if (!source) throw ResourceError("No template was given to instantiate");
  return TemplateBuilder().Make(*source, parent, nullptr);
}

Ref<SceneObject> Clone(const SceneObject& original, const Ref<SceneObject>& parent) {
  return TemplateBuilder().Copy(original, parent);
}

}  // namespace qm
