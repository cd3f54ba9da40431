/*
 * Animates the card from one clock, elapsed_: Update adds unscaled time, and Show recomputes the
 * fade, scale, rays, dancers, bar and label from it, so no pose depends on the frame before. The
 * close button sets just a flag; the card neither reports a result nor destroys itself, but leaves
 * that to the owner that polls IsOver and IsClosed.
 */
#include "platform/desktop/video_card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kStartScale = 0.9f;
constexpr float kRayDegreesPerSecond = 24;
constexpr float kDanceDegreesPerSecond = 330;
constexpr float kDancerLagDegrees = 50;
constexpr float kSwayDegrees = 7;

}  // namespace

void VideoCard::Configure(const Props& props) { props.Read("hop", hop_); }

void VideoCard::Awake() {
  Object().KeepAcrossScenes();
  card_ = Child("Root");
  rays_ = Child("Rays");
  for (const Ref<SceneObject>& spot : Child("Dancers")->Children()) dancers_.push_back(spot->Child("Dancer"));
  progress_ = Child<Image>("Progress/Fill");
  countdown_ = Child<Text>("Progress/Label");
  // Kept as the pattern, because Show overwrites the label and the "@" with it.
  countdownText_ = countdown_->GetText();
  Bind("BtnCloseVideo", [this] { closed_ = true; });
  // Poses the card at time zero, so that it is not seen at full size and opacity before its first
  // Update.
  Show();
}

void VideoCard::Update() {
  elapsed_ += Time::UnscaledDelta();
  Show();
}

void VideoCard::Show() {
  const float appeared = Clamp01(elapsed_ / kFadeInSeconds);
  Object().SetAlpha(appeared);
  card_->SetScale(Lerp(kStartScale, 1, appeared));

  rays_->SetRotation(elapsed_ * kRayDegreesPerSecond);
  float phase = elapsed_ * kDanceDegreesPerSecond;
  for (const Ref<SceneObject>& dancer : dancers_) {
    const Vec2 swing = Direction(phase);
    // The absolute value turns both halves of the swing into hops, so a dancer rises twice in each
    // turn and does not sink below its spot.
    dancer->SetAnchoredPosition({0, std::abs(swing.y) * hop_});
    dancer->SetRotation(swing.x * kSwayDegrees);
    phase -= kDancerLagDegrees;
  }

  progress_->SetFillAmount(elapsed_ / kSeconds);
  // Rounded up: 0.5 seconds in, 2.5 are left and the label says 3. The floor of 1 keeps a 0 from
  // showing on the last frame.
  const int secondsLeft = std::max(1, static_cast<int>(std::ceil(kSeconds - elapsed_)));
  std::string text = countdownText_;
  if (const size_t at = text.find('@'); at != text.npos) text.replace(at, 1, std::to_string(secondsLeft));
  countdown_->SetText(text);
}

}  // namespace qm
