// What each kind of tween reads and writes. A tween only runs while its target lives, so it holds plain pointers.
#include <algorithm>

#include "engine/motion/tween_state.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

using namespace detail;
using Writer = TweenState::Writer;

// Multiplied by a property's channelX these give its channels: Y is the bit above X. With channelX
// at 4, kXY claims 4 and 8.
enum Axes : unsigned { kX = 1, kY = 2, kXY = 3 };

// A two-part property of an object.
struct Property {
  Vec2 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec2);
  unsigned channelX;

  // Writes only the axes whose channels the tween still holds. With channelX at 4, channels of 8
  // give axes 2: y is written and x stays as it is.
  void Write(SceneObject& object, Vec2 value, unsigned channels) const {
    const unsigned axes = channels / channelX;
    // Later tweens have taken both axes.
    if (axes == 0) return;
    // The other axis is read at each write, not remembered from the start, so that another tween
    // can move it at the same time.
    const Vec2 kept = axes == kXY ? value : (object.*get)();
    (object.*set)({axes & kX ? value.x : kept.x, axes & kY ? value.y : kept.y});
  }
};

// The three kinds of position share their channels, so a local move that begins takes over from a
// world or anchored move of the same object.
constexpr Property kWorld{&SceneObject::WorldPosition, &SceneObject::SetWorldPosition, kPositionX};
constexpr Property kLocal{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, kPositionX};
constexpr Property kAnchored{&SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, kPositionX};
constexpr Property kScale{&SceneObject::Scale, &SceneObject::SetScale, kScaleX};
constexpr Property kTilt{&SceneObject::Tilt, &SceneObject::SetTilt, kTiltX};
constexpr Property kSize{&SceneObject::SizeDelta, &SceneObject::SetSizeDelta, kSizeX};

// Exact at both ends, unlike Lerp.
template <class T>
T Between(T from, T to, float t) {
  // Only a t of exactly 1 is caught; an ease that overshoots goes through Lerp.
  return t == 1 ? to : Lerp(from, to, t);
}

// The outer lambda runs when the tween begins and reads from at that moment; the inner one writes
// each frame. The property is held by reference, so it must outlive the tween, as the constants
// above do.
Tween Towards(ObjectArg target, const Property& property, Axes axes, Vec2 to, float seconds) {
  SceneObject* object = &*target;
  return StartTween(*object, seconds, object, property.channelX * axes, [=, &property]() -> Writer {
    return [=, &property, from = (object->*property.get)()](float t, unsigned channels) {
      property.Write(*object, Between(from, to, t), channels);
    };
  });
}

// For a property set as one value, of an object or a component. The tween lives with the object
// but competes by the address of subject, so two components on one object do not disturb each
// other.
template <class Subject, class Value, class Get, class Set>
Tween Towards(Subject& subject, unsigned channel, Get get, Set set, Value to, float seconds) {
  return StartTween(*ObjectArg(subject), seconds, &subject, channel, [=, &subject]() -> Writer {
    return [=, &subject, from = std::invoke(get, subject)](float t, unsigned channels) {
      // Once its channels are gone the tween runs on without calling the setter.
      if (channels != 0) std::invoke(set, subject, Between(from, to, t));
    };
  });
}

// A polyline, walked by the share of its length.
class Path {
 public:
  Path(std::vector<Vec2> points, PathType type)
      : points_(type == PathType::CatmullRom ? Smooth(points) : std::move(points)), reach_(points_.size()) {
    // Points (0,0), (3,0) and (3,4) give lengths 0, 3 and 7.
    for (size_t i = 1; i < points_.size(); ++i) reach_[i] = reach_[i - 1] + Distance(points_[i - 1], points_[i]);
  }

  // On lengths 0, 3, 7 a t of 0.5 means distance 3.5: the third point is next, 0.125 of the last
  // piece is covered, and the result is (3, 0.5).
  Vec2 At(float t) const {
    // Not below zero, so that next is at least 1 and next - 1 stays in range.
    const float distance = std::max(t, 0.f) * reach_.back();
    // The first length strictly greater than the distance, so repeated points never make the
    // division below one by zero.
    const size_t next = std::ranges::upper_bound(reach_, distance) - reach_.begin();
    // At or past the end, or on a path without length, it stays on the last point.
    if (next == points_.size()) return points_.back();
    return Lerp(points_[next - 1], points_[next], (distance - reach_[next - 1]) / (reach_[next] - reach_[next - 1]));
  }

 private:
  // Turns the points into short straight pieces of a Catmull-Rom curve that passes through each of
  // them. Three distinct points make two spans of 16 pieces, 33 points with the last.
  static std::vector<Vec2> Smooth(std::vector<Vec2> points) {
    constexpr int kPiecesPerSpan = 16;
    // Neighbours that are equal would make a span with no length between its ends, whose curve
    // could still swing out and back.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // Past either end the end point stands in for the missing neighbour.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec2> smooth;
    for (int span = 0; span + 1 < std::ssize(points); ++span) {
      const Vec2 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
      for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
        const float t = static_cast<float>(piece) / kPiecesPerSpan;
        // At t = 0 this is b, and at 1 it would be c, which the next span adds as its own start.
        smooth.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
      }
    }
    // No span adds the last point, and a lone point has no span at all.
    smooth.push_back(points.back());
    return smooth;
  }

  std::vector<Vec2> points_;
  std::vector<float> reach_;  // the length up to each point
};

Tween Along(ObjectArg target, const Property& property, std::vector<Vec2> points, float seconds, PathType type) {
  SceneObject* object = &*target;
  auto begin = [object, &property, type, points = std::move(points)]() mutable -> Writer {
    // The current position becomes the first point when the tween begins, so the path is never
    // empty: without other points the target stays where it is.
    points.insert(points.begin(), (object->*property.get)());
    // Moving the points out is possible because the tween keeps its writer and calls begin just
    // once.
    return [object, &property, path = Path(std::move(points), type)](float t, unsigned channels) {
      property.Write(*object, path.At(t), channels);
    };
  };
  return StartTween(*object, seconds, object, property.channelX * kXY, std::move(begin));
}

}  // namespace

Tween MoveTo(ObjectArg target, Vec2 worldPosition, float seconds) {
  return Towards(target, kWorld, kXY, worldPosition, seconds);
}
Tween MoveXTo(ObjectArg target, float worldX, float seconds) {
  // The other component of the vector has no channel and is never written.
  return Towards(target, kWorld, kX, Vec2(worldX), seconds);
}
Tween MoveYTo(ObjectArg target, float worldY, float seconds) {
  return Towards(target, kWorld, kY, Vec2(worldY), seconds);
}
Tween LocalMoveTo(ObjectArg target, Vec2 position, float seconds) {
  return Towards(target, kLocal, kXY, position, seconds);
}
Tween LocalMoveXTo(ObjectArg target, float x, float seconds) { return Towards(target, kLocal, kX, Vec2(x), seconds); }
Tween LocalMoveYTo(ObjectArg target, float y, float seconds) { return Towards(target, kLocal, kY, Vec2(y), seconds); }
Tween AnchorMoveTo(ObjectArg target, Vec2 position, float seconds) {
  return Towards(target, kAnchored, kXY, position, seconds);
}
Tween AnchorMoveXTo(ObjectArg target, float x, float seconds) {
  return Towards(target, kAnchored, kX, Vec2(x), seconds);
}
Tween AnchorMoveYTo(ObjectArg target, float y, float seconds) {
  return Towards(target, kAnchored, kY, Vec2(y), seconds);
}

Tween MoveAlong(ObjectArg target, std::vector<Vec2> worldPoints, float seconds, PathType type) {
  return Along(target, kWorld, std::move(worldPoints), seconds, type);
}

Tween LocalMoveAlong(ObjectArg target, std::vector<Vec2> points, float seconds, PathType type) {
  return Along(target, kLocal, std::move(points), seconds, type);
}

Tween ScaleTo(ObjectArg target, float scale, float seconds) { return ScaleTo(target, Vec2(scale), seconds); }
Tween ScaleTo(ObjectArg target, Vec2 scale, float seconds) { return Towards(target, kScale, kXY, scale, seconds); }
Tween ScaleXTo(ObjectArg target, float scale, float seconds) {
  return Towards(target, kScale, kX, Vec2(scale), seconds);
}
Tween ScaleYTo(ObjectArg target, float scale, float seconds) {
  return Towards(target, kScale, kY, Vec2(scale), seconds);
}
Tween TiltTo(ObjectArg target, Vec2 degrees, float seconds) { return Towards(target, kTilt, kXY, degrees, seconds); }
Tween SizeDeltaTo(ObjectArg target, Vec2 sizeDelta, float seconds) {
  return Towards(target, kSize, kXY, sizeDelta, seconds);
}

Tween RotateTo(ObjectArg target, float degrees, float seconds) {
  // Plain numbers are mixed: from 350 to 10 degrees it turns back through 340, not on through 20.
  return Towards(*target, kRotation, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds);
}

Tween FadeGroupTo(ObjectArg target, float alpha, float seconds) {
  // The subject is the object, while FadeTo's is the renderer. Both use kOpacity yet do not
  // displace each other.
  return Towards(*target, kOpacity, &SceneObject::Alpha, &SceneObject::SetAlpha, alpha, seconds);
}

Tween FadeTo(const Ref<Renderer>& target, float alpha, float seconds) {
  const auto get = [](const Renderer& renderer) { return renderer.GetColor().a; };
  return Towards(*target, kOpacity, get, &Renderer::SetAlpha, alpha, seconds);
}

Tween ColorTo(const Ref<Renderer>& target, Color color, float seconds) {
  // The color carries alpha too, so this also claims kOpacity and takes over from an earlier
  // FadeTo on the same renderer.
  return Towards(*target, kOpacity | kTint, &Renderer::GetColor, &Renderer::SetColor, color, seconds);
}

Tween FillTo(const Ref<Image>& target, float amount, float seconds) {
  return Towards(*target, kFill, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween ValueTo(ObjectArg owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // With no subject and no channels it competes with nothing, and apply is called whatever other
  // tweens the owner has.
  return StartTween(*owner, seconds, nullptr, 0, [from, to, apply = std::move(apply)]() -> Writer {
    return [=](float t, unsigned /*channels*/) { apply(Between(from, to, t)); };
  });
}

}  // namespace qm
