// One object of a parsed template, with its includes and overrides worked in.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/templates.h"

namespace qm {

struct TemplateNode {
  struct Part {
    ComponentRegistry::Factory make = nullptr;
    std::shared_ptr<const nlohmann::ordered_json> fields;
    std::string place;
    mutable bool checked = false;  // for unknown keys, which is done the first time it is made
  };

  std::string resource;
  std::string name;
  bool active = true;
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 size{};
  Vec2 pivot{0.5f, 0.5f};
  Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  std::optional<int> layer;
  std::optional<int> order;
  float alpha = 1;
  bool clip = false;
  std::vector<Part> components;
  std::vector<TemplateNode> children;
};

}  // namespace qm
