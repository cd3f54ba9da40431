// Reads templates: first includes and overrides are merged as JSON, then the result is checked and typed.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/statics.h"
#include "engine/scene/template_node.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

// Both maps hand out references or pointers to their elements, which templates and objects go on
// using. A std::map keeps these valid as entries are added; a container that moves its elements
// would not.
struct Library {
  std::map<std::string, Json, std::less<>> merged;
  std::map<std::string, TemplateNode, std::less<>> parsed;
};

// Case alone tells a component from a setting: "Image" is a component, "pos" is not.
bool IsComponent(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

std::string NameOf(const Json& node) {
  const auto name = node.find("name");
  return name != node.end() && name->is_string() ? name->get<std::string>() : "";
}

// The nearest descendant, as in SceneObject::Find.
Json* FindNode(Json& root, std::string_view path) {
  // Searches breadth first. For "A/B" it takes the nearest A and looks for B at any depth below
  // it; if there is none, it goes on to the next A.
  const size_t slash = path.find('/');
  std::vector<Json*> queue{&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Json& child : (*queue[i])["children"]) {
      if (NameOf(child) == path.substr(0, slash)) {
        if (Json* found = slash == std::string_view::npos ? &child : FindNode(child, path.substr(slash + 1)))
          return found;
      }
      queue.push_back(&child);
    }
  }
  return nullptr;
}

class Merger {
 public:
  const Json& File(const std::string& path) {
    auto& merged = Static<Library>().merged;
    // The lookup comes before the cycle check, so a finished file may be included many times.
    // including_ holds only files still being merged: if A includes B and B includes A, the second
    // A is found there and throws.
    if (const auto found = merged.find(path); found != merged.end()) return found->second;
    if (std::ranges::count(including_, path) > 0) throw ResourceError(path + ": includes itself");
    including_.push_back(path);
    Json root = Node(Resources::LoadJson(path), path);
    including_.pop_back();
    // Set after merging, so it replaces a name from the file itself or its include: "UI/Menu"
    // becomes "Menu". Without a slash, rfind gives npos, npos + 1 wraps to 0, and the whole path
    // is the name.
    root["name"] = path.substr(path.rfind('/') + 1);
    return merged[path] = std::move(root);
  }

 private:
  Json Node(const Json& source, const std::string& place) {
    Json node = {{"children", Json::array()}};
    if (std::string included; Props(source, place).Read("include", included)) {
      try {
        // A copy, so that laying keys over it leaves the cached file as it was for others that
        // include it.
        node = File(included);
      } catch (const ResourceError& error) {
        throw ResourceError(fmt::format("{}: in what it includes: {}", place, error.what()));
      }
    }
    Lay(source, node, place);
    return node;
  }

  // Lays the keys of source over node.
  void Lay(const Json& source, Json& node, const std::string& place) {
    const Props props(source, place);
    // Overrides go first, while node holds only what was there before this source. They cannot
    // reach children that the same source adds below.
    if (const Json* overrides = props.Raw("override")) {
      if (!overrides->is_object()) props.Fail("override", "must be an object");
      for (const auto& [path, change] : overrides->items()) {
        Json* target = FindNode(node, path);
        if (!target) props.Fail("override", fmt::format("names \"{}\", which is not there", path));
        if (change.contains("include")) props.Fail("override", "cannot include; add a child that does");
        // A change is laid by the same rules as any source, so it can remove keys, add children or
        // hold overrides of its own.
        Lay(change, *target, fmt::format("{} > {}", place, path));
      }
    }
    for (const auto& [key, value] : source.items()) {
      if (key == "include" || key == "override") continue;
      if (key == "children") {
        if (!value.is_array()) props.Fail(key, "must be a list");
        // Children are added after the included ones, never in place of them.
        for (const Json& child : value) node[key].push_back(Node(child, fmt::format("{} > {}", place, NameOf(child))));
      } else if (value.is_null()) {
        // Null removes an inherited key: a setting falls back to its default and a component is
        // dropped. "children" cannot be removed so, since null fails the list check above.
        node.erase(key);
      } else if (IsComponent(key)) {
        if (!value.is_object()) props.Fail(key, "must be an object");
        if (!node.contains(key)) node[key] = Json::object();
        // Merges one level deep: {"amount": 0.5} over {"amount": 1, "fit": "tile"} keeps "fit",
        // but a nested object is replaced whole. A null in here is stored as a value and removes
        // nothing.
        node[key].update(value);
      } else {
        node[key] = value;
      }
    }
  }

  std::vector<std::string> including_;
};

void ReadAnchors(const Props& props, Rect& anchors) {
  static constexpr std::pair<std::string_view, Rect> kNamed[] = {
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},        {"topLeft", {{0, 1}, {0, 1}}},
      {"topRight", {{1, 1}, {1, 1}}},           {"bottomLeft", {{0, 0}, {0, 0}}},
      {"bottomRight", {{1, 0}, {1, 0}}},        {"stretch", {{0, 0}, {1, 1}}},
      {"stretchTop", {{0, 1}, {1, 1}}},         {"stretchBottom", {{0, 0}, {1, 0}}},
      {"stretchX", {{0, 0.5f}, {1, 0.5f}}},     {"stretchY", {{0.5f, 0}, {0.5f, 1}}},
  };
  const Json* value = props.Raw("anchor");
  if (!value) return;
  if (value->is_array() && value->size() == 4) {
    const auto edges = props.Convert<std::vector<float>>("anchor", *value);
    // The order is min x, min y, max x, max y, so [0, 1, 1, 1] equals "stretchTop".
    anchors = {{edges[0], edges[1]}, {edges[2], edges[3]}};
    return;
  }
  const auto name = props.Convert<std::string>("anchor", *value);
  const auto* named = std::ranges::find(kNamed, name, &std::pair<std::string_view, Rect>::first);
  if (named == std::end(kNamed)) props.Fail("anchor", fmt::format("cannot be \"{}\"", name));
  anchors = named->second;
}

TemplateNode Parse(const Json& json, const std::string& resource, const std::string& place) {
  const Props props(json, place);
  TemplateNode node{resource};
  props.Read("name", node.name);
  props.Read("active", node.active);
  props.Read("pos", node.position);
  props.Read("rotation", node.rotation);
  props.Read("scale", node.scale);
  props.Read("size", node.size);
  props.Read("pivot", node.pivot);
  ReadAnchors(props, node.anchors);
  // Read through a local so that a missing key leaves the optional empty, which differs from an
  // explicit 0.
  if (int layer = 0; props.Read("layer", layer)) node.layer = layer;
  if (int order = 0; props.Read("order", order)) node.order = order;
  props.Read("alpha", node.alpha);
  props.Read("clip", node.clip);

  const ComponentRegistry& registry = Static<ComponentRegistry>();
  for (const auto& item : json.items()) {
    const std::string& key = item.key();
    if (!IsComponent(key)) continue;
    // Shared by the part's copies and separate from the merged JSON, as Configure reads it each
    // time an object is made.
    auto fields = std::make_shared<const Json>(*props.Raw(key));
    if (const ComponentRegistry::Factory make = registry.Find(key)) {
      node.components.push_back({make, std::move(fields), fmt::format("{}: {}", place, key)});
    } else if (!registry.skipsUnknown) {
      props.Fail(key, "is not a registered component");
    }
  }
  // Raw may be dereferenced because Merger gives every node a "children" array, even an empty one.
  for (const Json& child : *props.Raw("children")) {
    node.children.push_back(Parse(child, resource, fmt::format("{} > {}", place, NameOf(child))));
  }
  props.RejectUnread();
  return node;
}

}  // namespace

Template FindTemplate(std::string_view path) {
  auto& parsed = Static<Library>().parsed;
  if (const auto found = parsed.find(path); found != parsed.end()) return &found->second;
  if (!Resources::FindText(path)) return nullptr;
  const std::string resource(path);
  // File returns a reference into the Library, which outlives the temporary Merger. If merging or
  // parsing throws, nothing is put in parsed, and the next call tries again.
  return &parsed.emplace(resource, Parse(Merger().File(resource), resource, resource)).first->second;
}

}  // namespace qm
