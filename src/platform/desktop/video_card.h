// What a desktop shows in place of a rewarded video: a card over everything, with a little scene and a progress bar.
// The game stands still behind it, so it moves by unscaled time and without tweens or skeletons.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

class VideoCard final : public Component {
 public:
  static constexpr float kSeconds = 3;

  bool IsOver() const { return elapsed_ >= kSeconds; }
  bool IsClosed() const { return closed_; }

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void Update() override;

  void Show();

  Ref<SceneObject> card_;
  Ref<SceneObject> rays_;
  std::vector<Ref<SceneObject>> dancers_;
  Ref<Image> progress_;
  Ref<Text> countdown_;
  std::string countdownText_;  // "@" stands for the seconds left
  float hop_ = 0;
  float elapsed_ = 0;
  bool closed_ = false;
};

}  // namespace qm
