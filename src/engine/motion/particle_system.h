// An emitter described in a template (docs/content.md). It starts whenever its object is switched on.
//
// No particle is stored: where each one is follows from the emitter's seed and age, so an effect that nobody draws
// costs next to nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/renderer.h"

namespace qm {

struct Emitter;

class ParticleSystem : public Renderer {
 public:
  void Play();  // from the start, dropping the particles in flight
  void Stop();  // emits no more; those in flight live on
  bool IsAlive() const;

  // Gives every particle this picture instead of the template's.
  void SetSprite(Sprite sprite) override { skin_ = sprite; }

 private:
  struct TrailPoint {
    float age;
    Vec2 position;
  };

  void Configure(const Props& props) override;
  void OnEnable() override;
  void Animate() override;
  void Draw(Painter& painter) const override;

  void DrawParticle(Painter& painter, std::uint64_t number, float born, float share) const;
  Vec2 WorldPositionAt(float age) const;

  std::shared_ptr<const Emitter> emitter_;
  Sprite skin_ = nullptr;
  std::uint64_t seed_ = 0;
  float age_ = 0;
  float emitsUntil_ = 0;
  bool playing_ = false;
  std::vector<TrailPoint> trail_;  // where the emitter has been, for particles left behind in the world
};

// Restarts every emitter on and under the object.
void PlayParticles(ObjectArg root);

}  // namespace qm
