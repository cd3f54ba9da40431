// Templates: trees of objects described in JSON (docs/content.md), and the components they may name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace qm {

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // Starts with the engine's own components.
  ComponentRegistry();

  // Lets templates name these classes, by their names without the namespace.
  template <class... Ts>
  void Add() {
    (Add(typeid(Ts), []() -> std::unique_ptr<Component> { return std::make_unique<Ts>(); }), ...);
  }
  Factory Find(std::string_view name) const;

  bool skipsUnknown = false;  // for tools that show a template without the game's behaviour

 private:
  void Add(const std::type_info& type, Factory factory);

  std::map<std::string, Factory, std::less<>> factories_;
};

// A parsed template; it lives as long as the game. Null is "no template".
using Template = const TemplateNode*;

// Null when there is no such resource. Throws ResourceError when it is malformed.
Template FindTemplate(std::string_view path);

// Makes the template's objects under parent, or at the scene's root. The root is named like the template's file.
// Throws ResourceError when the template is missing or malformed; nothing of it is left in the scene then.
Ref<SceneObject> Instantiate(std::string_view path, const Ref<SceneObject>& parent = {});
Ref<SceneObject> Instantiate(Template source, const Ref<SceneObject>& parent = {});

// Makes another of an object that came from a template. The copy has the original's present name, transform, rectangle
// and active flag; everything else is as the template describes it.
Ref<SceneObject> Clone(const SceneObject& original, const Ref<SceneObject>& parent);

}  // namespace qm
