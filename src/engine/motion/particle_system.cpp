/*
 * Draws particles as a pure function of an emitter's description, its seed and its age. Configure
 * reads the description once per template and shares it; Play sets the clock and a new seed, and
 * Animate advances the clock. Draw then works out which births can still be alive and has
 * DrawParticle roll each one's traits again from its number. The rolls must therefore come in the
 * same order in every frame, or particles would change in flight.
 */
#include "engine/motion/particle_system.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/motion/ease.h"

namespace qm {

// A Vec2 that is not a point or a size is a range: from x to y.
struct Emitter {
  explicit Emitter(const Props& props);

  Color ColorAt(float t) const;

  std::vector<Sprite> pictures;
  std::vector<Sprite> frames;
  // Runs through the frames in one lifetime.
  float cycles = 1;
  bool autoplay = true;
  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;
  float rate = 0;
  Vec2 life{1, 1};
  // Left unset, size, aspect and pivot come from the sprite drawn.
  std::optional<Vec2> size;
  std::optional<float> aspect;
  std::optional<Vec2> pivot;
  Vec2 speed{};
  Vec2 radius{};
  Vec2 box{};
  float direction = 90;
  float spread = 360;
  bool even = false;
  float gravity = 0;
  float drag = 0;
  Vec2 rotation{};
  Vec2 spin{};
  bool align = false;
  bool world = false;
  std::vector<Color> tints;
  Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
  Curve widthOverLife = sizeOverLife;
  Curve heightOverLife = sizeOverLife;
  // Full until two thirds of the life, then down in a line: 0.5 at five sixths.
  Curve alphaOverLife = Curve::Linear(2.f / 3, 1, 1, 0);
  std::vector<std::pair<float, Color>> colorOverLife;
};

namespace {

constexpr int kMostParticles = 2000;

template <class T>
void ReadOptional(const Props& props, std::string_view key, std::optional<T>& field) {
  // The field stays unset unless the key is there, so that a fallback can be told from a given
  // value.
  if (T value; props.Read(key, value)) field = value;
}

// The list must not be empty; the callers test that first.
template <class T>
const T& Pick(const std::vector<T>& list, RandomStream& dice) {
  return list[dice.Range(0, static_cast<int>(list.size()))];
}

void PlayAll(const SceneObject& object) {
  // An object without a particle system is passed over, but its children are still visited.
  if (const Ref<ParticleSystem> system = object.TryGet<ParticleSystem>()) system->Play();
  for (const Ref<SceneObject>& child : object.Children()) PlayAll(*child);
}

}  // namespace

Emitter::Emitter(const Props& props) {
  props.Read("picture", pictures);
  props.Read("frames", frames);
  props.Read("cycles", cycles);
  props.Read("autoplay", autoplay);
  props.Read("delay", delay);
  props.Read("duration", duration);
  props.Read("loop", loop);
  props.Read("burst", burst);
  props.Read("rate", rate);
  props.Read("life", life);
  ReadOptional(props, "size", size);
  ReadOptional(props, "aspect", aspect);
  ReadOptional(props, "pivot", pivot);
  props.Read("speed", speed);
  props.Read("radius", radius);
  props.Read("box", box);
  props.Read("direction", direction);
  props.Read("spread", spread);
  props.Read("even", even);
  props.Read("gravity", gravity);
  props.Read("drag", drag);
  props.Read("rotation", rotation);
  props.Read("spin", spin);
  props.Read("align", align);
  props.Read("world", world);
  props.Read("tints", tints);
  // A curve that the template does not give keeps its default.
  sizeOverLife.Read(props, "sizeOverLife");
  widthOverLife.Read(props, "widthOverLife");
  heightOverLife.Read(props, "heightOverLife");
  alphaOverLife.Read(props, "alphaOverLife");
  if (const nlohmann::ordered_json* keys = props.Raw("colorOverLife")) {
    for (const auto& key : *keys) {
      if (!key.is_array() || key.size() != 2) props.Fail("colorOverLife", "must be a list of [t, colour] keys");
      colorOverLife.emplace_back(props.Convert<float>("colorOverLife", key[0]),
                                 props.Convert<Color>("colorOverLife", key[1]));
    }
  }

  // Checked because both are divisors later: the duration spaces the bursts, and a particle's age
  // is divided by its life.
  if (duration <= 0) props.Fail("duration", "must be above 0");
  if (life.x <= 0 || life.y < life.x) props.Fail("life", "must be a range above 0");
  if (cycles < 0) props.Fail("cycles", "cannot be negative");
  // Bursts that can be alive together: a loop of duration 1 with lives up to 2.5 has 3. With a
  // burst of 100 and a rate of 50 that makes 300 + 125 = 425 particles.
  const float burstsAlive = loop ? std::ceil(life.y / duration) : 1;
  if (burst < 0 || rate < 0 || static_cast<float>(burst) * burstsAlive + rate * life.y > kMostParticles) {
    props.Fail("burst", "and \"rate\" make an impossible number of particles");
  }
}

// Level before the first key and after the last. Between keys at 0.2 and 0.6, t = 0.3 is a quarter
// of the way. No keys give white, which leaves the tint as it is.
Color Emitter::ColorAt(float t) const {
  if (colorOverLife.empty()) return kWhite;
  const auto to = std::ranges::find_if(colorOverLife, [t](const auto& key) { return key.first > t; });
  if (to == colorOverLife.begin()) return to->second;
  const auto& [time, color] = *(to - 1);
  return to == colorOverLife.end() ? color : Lerp(color, to->second, (t - time) / (to->first - time));
}

void ParticleSystem::Configure(const Props& props) {
  Renderer::Configure(props);
  auto& shared = Static<std::map<const void*, std::shared_ptr<const Emitter>>>();
  // Objects with the same Identity share one emitter, which is const for that reason. The early
  // return skips RejectUnread, which passed when the entry was made.
  if (const auto found = shared.find(props.Identity()); found != shared.end()) {
    emitter_ = found->second;
    return;
  }
  emitter_ = std::make_shared<const Emitter>(props);
  // Comes after the base class and the emitter have read their keys, since it rejects those left
  // over.
  props.RejectUnread();
  shared[props.Identity()] = emitter_;
}

void ParticleSystem::OnEnable() {
  // Without autoplay, an object switched on again stays quiet until Play is called.
  playing_ = false;
  if (emitter_->autoplay) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  seed_ = Random::Looks().Next();
  // Negative during the delay, when Draw shows nothing; births are counted from age 0.
  age_ = -emitter_->delay;
  emitsUntil_ = emitter_->loop ? std::numeric_limits<float>::max() : emitter_->duration;
  trail_.clear();
}

// The minimum keeps a late Stop from prolonging an emitter that has already finished.
void ParticleSystem::Stop() { emitsUntil_ = std::min(emitsUntil_, age_); }

// Lasts until the longest-lived particle of the last moment is gone: with duration 1 and lives up
// to 2, until age 3.
bool ParticleSystem::IsAlive() const { return playing_ && age_ - emitter_->life.y < emitsUntil_; }

void ParticleSystem::Animate() {
  if (!IsAlive()) return;
  age_ += Time::Delta();
  // A frame in which no time passes adds no second point of the same age.
  if (!emitter_->world || Time::Delta() == 0) return;
  // Recorded after the age has moved on, so that point and age belong together. The trimming below
  // keeps one point from before the oldest birth that can still be alive, for WorldPositionAt to
  // interpolate from.
  trail_.push_back({age_, Object().WorldPosition()});
  while (trail_.size() > 1 && trail_[1].age < age_ - emitter_->life.y) trail_.erase(trail_.begin());
}

// Births after the last point use the present position, and those before the first use the first
// point.
Vec2 ParticleSystem::WorldPositionAt(float age) const {
  const auto to = std::ranges::upper_bound(trail_, age, {}, &TrailPoint::age);
  if (to == trail_.end()) return Object().WorldPosition();
  if (to == trail_.begin()) return to->position;
  const TrailPoint& from = *(to - 1);
  return Lerp(from.position, to->position, (age - from.age) / (to->age - from.age));
}

// Burst particles have the even numbers and those of the steady stream the odd ones.
void ParticleSystem::Draw(Painter& painter) const {
  if (!IsAlive() || age_ < 0) return;
  const Emitter& emitter = *emitter_;
  const auto forEachBirth = [&](float interval, auto draw) {
    // Skips births whose particles must be dead: at age 5 with lives up to 2 and an interval of
    // 0.5, it starts at number 6, born at 3.
    const auto first = static_cast<std::uint64_t>(std::ceil(std::max(age_ - emitter.life.y, 0.f) / interval));
    for (std::uint64_t i = first;; ++i) {
      const float born = static_cast<float>(i) * interval;
      if (born > age_ || born >= emitsUntil_) return;
      draw(i, born);
    }
  };
  if (emitter.burst > 0) {
    // Without a loop, emission ends at the duration, which is just when the second burst would be
    // born, so there is one burst.
    forEachBirth(emitter.duration, [&](std::uint64_t run, float born) {
      for (int i = 0; i < emitter.burst; ++i) {
        // The middle of each equal part of the spread: a burst of 4 gets 0.125, 0.375, 0.625 and
        // 0.875.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(emitter.burst);
        DrawParticle(painter, 2 * (run * emitter.burst + i), born, emitter.even ? share : -1);
      }
    });
  }
  if (emitter.rate > 0) {
    forEachBirth(1 / emitter.rate, [&](std::uint64_t i, float born) { DrawParticle(painter, 2 * i + 1, born, -1); });
  }
}

// share is the particle's place across the spread, from 0 to 1; below 0 it is random.
void ParticleSystem::DrawParticle(Painter& painter, std::uint64_t number, float born, float share) const {
  const Emitter& emitter = *emitter_;
  // Seeded by number, so a particle gets the same rolls in each frame. The extra Next keeps
  // neighbouring particles from using seeds that differ by just one.
  RandomStream dice(RandomStream(seed_ + number).Next());
  const auto roll = [&dice](Vec2 range) { return dice.Range(range.x, range.y); };

  const float age = age_ - born;
  const float t = age / roll(emitter.life);
  if (t >= 1) return;

  // Rolled even when frames or skin_ replace the picture, so that SetSprite does not shift the
  // later rolls.
  Sprite sprite = emitter.pictures.empty() ? nullptr : Pick(emitter.pictures, dice);
  if (const size_t count = emitter.frames.size()) {
    // The modulo starts the frames over: with 8 frames, 2 cycles and t = 0.6, 9.6 becomes 9 and
    // shows frame 1.
    sprite = emitter.frames[static_cast<size_t>(t * emitter.cycles * static_cast<float>(count)) % count];
  }
  if (skin_) sprite = skin_;
  if (!sprite) return;

  // With direction 90, spread 60 and share 0.125 the heading is 67.5 degrees.
  const Vec2 heading = Direction(emitter.direction + emitter.spread * ((share < 0 ? dice.Value() : share) - 0.5f));
  Vec2 position = heading * roll(emitter.radius);
  position.x += emitter.box.x * (dice.Value() - 0.5f);
  position.y += emitter.box.y * (dice.Value() - 0.5f);
  // Uses where the emitter was at the birth, so that these particles stay behind when it moves.
  if (emitter.world) position += painter.FromWorld() * WorldPositionAt(born);

  // Under drag, a unit of starting speed has covered `coast` by now and a unit of acceleration `fall`.
  const Vec2 launch = heading * roll(emitter.speed);
  const Vec2 pull(0, -emitter.gravity);
  // At drag 2 and age 1, coast is about 0.43 and fall about 0.28, against 1 and 0.5 without drag.
  // Zero drag has its own formulas, as these would divide by it.
  const float decay = std::exp(-emitter.drag * age);
  const float coast = emitter.drag > 0 ? (1 - decay) / emitter.drag : age;
  const float fall = emitter.drag > 0 ? (age - coast) / emitter.drag : age * age / 2;
  position += launch * coast + pull * fall;

  float degrees = roll(emitter.rotation);
  degrees += roll(emitter.spin) * age;
  if (emitter.align) {
    // The rate of change of the position above. A particle at rest has no angle of its own and
    // takes its heading's.
    const Vec2 velocity = launch * decay + pull * coast;
    degrees += Angle(velocity == Vec2() ? heading : velocity);
  }

  const float width = (emitter.size ? roll(*emitter.size) : sprite->size.x) * emitter.sizeOverLife.Evaluate(t);
  // The height follows from the scaled width, so sizeOverLife changes both: a width of 40 at
  // aspect 0.5 is 20 high.
  const Vec2 size(
      width * emitter.widthOverLife.Evaluate(t),
      width * emitter.aspect.value_or(sprite->size.y / sprite->size.x) * emitter.heightOverLife.Evaluate(t));
  Color color = emitter.ColorAt(t) * (emitter.tints.empty() ? kWhite : Pick(emitter.tints, dice));
  color.a *= emitter.alphaOverLife.Evaluate(t);

  painter.SetTransform(Affine::Of(position, degrees, Vec2(1)));
  painter.Draw(sprite, Rect::Pivoted(size, emitter.pivot.value_or(sprite->pivot)), color);
}

void PlayParticles(ObjectArg root) { PlayAll(*root); }

}  // namespace qm
