// A beam from a ball to one of the pieces it takes. Its far end flies to the piece, which then shakes and glows; the
// beam thins out and ends by itself. Once either piece has gone, that end of the beam stays where it was.
#pragma once

#include "board/rules/candy.h"

namespace qm {

class LineRenderer;

// The colour ball's.
class LineAnim : public Component {
 public:
  void Init(Candy& source, Candy& target, float time);

 private:
  void Update() override;
  void Arrive();
  virtual void PlayHit(SceneObject& parent);

  Lease<Candy> source_;
  Lease<Candy> target_;
  Ref<LineRenderer> line_;
  Ref<SceneObject> head_;
  Vec2 start_{};
  double arrival_ = 0;
  float width_ = 0;     // in full, until it thins out
  float nowWidth_ = 0;  // grows during the flight
};

// The magic ball's.
class MQLineAnim : public LineAnim {
 private:
  void PlayHit(SceneObject& parent) override;
};

}  // namespace qm
