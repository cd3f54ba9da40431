/*
 * Animates a cut-out rig by keeping one current animation and a clock, and works out the bones'
 * poses afresh at each draw. Changes of animation go through Begin, which resets the playback
 * state, raises playCount_ and only then tells onEnd. Animate moves the clock, sends events and
 * completion, and after these signals compares playCount_ to see whether a listener has started
 * something else. Draw stores nothing: it poses the bones at time_, fading out what Stop left
 * behind.
 */
#include "engine/motion/skeleton.h"

#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/motion/rig.h"

namespace qm {
namespace {

// Slack in seconds for summed frame times: at 0.49995 an animation of 0.5 counts as through.
constexpr float kRounding = 1e-4f;

// A picture cannot be blended, so the one being mixed towards shows from the first frame.
BonePose Mix(const BonePose& from, const BonePose& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t),
          Lerp(from.color, to.color, t),       Lerp(from.alpha, to.alpha, t),       to.picture};
}

}  // namespace

void Skeleton::Configure(const Props& props) {
  Renderer::Configure(props);
  // The rig comes first: SetRig clears opening_, and Animation looks the name up in rig_.
  if (std::string rig; props.Read("rig", rig)) SetRig(rig);
  if (std::string name; props.Read("animation", name) && !name.empty()) opening_ = &Animation(name);
  props.Read("loop", openingLoops_);
  props.Read("timeScale", timeScale_);
}

// What code has asked for in this life of the object outranks the template's animation.
void Skeleton::OnEnable() {
  // An opening animation that is still current starts over; one that was replaced or stopped stays
  // away while playedFor_ holds.
  if (!opening_ || (playedFor_ && !openingIsCurrent_)) return;
  Begin(opening_, openingLoops_);
  openingIsCurrent_ = true;
}

void Skeleton::SetRig(std::string_view path) {
  rig_ = &Rig::Load(path);
  // Cleared before Begin, so that it finds nothing to replace and sends no onEnd.
  current_ = opening_ = leaving_ = nullptr;
  Begin(nullptr, false);
  playedFor_ = {};  // a fresh rig has had nothing asked of it, so its opening animation may play
}

const RigAnimation& Skeleton::Animation(std::string_view name) const {
  if (!Has(name)) {
    throw ResourceError(
        fmt::format("{}: the rig {} has no animation \"{}\"", Object().Describe(), rig_ ? rig_->path : "(none)", name));
  }
  return *rig_->Find(name);
}

void Skeleton::Begin(const RigAnimation* animation, bool loop) {
  const RigAnimation* replaced = std::exchange(current_, animation);
  loop_ = loop;
  time_ = 0;
  rounds_ = 0;
  nextEvent_ = 0;
  finished_ = openingIsCurrent_ = false;
  leaving_ = nullptr;
  then_ = nullptr;
  playedFor_ = Object();
  ++playCount_;
  // Last, because a listener may call Play: its own Begin then works on finished state and is not
  // overwritten here.
  if (replaced) onEnd(replaced->name);
}

void Skeleton::Play(std::string_view animation, bool loop) { Begin(&Animation(animation), loop); }

// With playCount_ at 4 this play is number 5. If an onEnd listener starts another, the count
// reaches 6 and then is dropped, not tied to the wrong animation.
void Skeleton::PlayThen(std::string_view animation, std::function<void()> then) {
  const int play = playCount_ + 1;
  Play(animation);
  if (playCount_ == play) then_ = std::move(then);
}

void Skeleton::Stop(float mixSeconds) {
  const RigAnimation* leaving = current_;
  const float time = time_;
  Begin(nullptr, false);
  // An onEnd listener may have started an animation, which must keep its own clock.
  if (current_ || mixSeconds <= 0) return;
  leaving_ = leaving;
  time_ = time;
  mixLeft_ = mixSeconds_ = mixSeconds;
}

bool Skeleton::Has(std::string_view animation) const { return rig_ && rig_->Find(animation); }

float Skeleton::Duration(std::string_view animation) const { return Animation(animation).duration; }

const std::string& Skeleton::CurrentAnimation() const {
  static const std::string kNone;
  return current_ ? current_->name : kNone;
}

float Skeleton::Progress() const {
  if (!current_) return 0;
  // Halfway through the third round of a loop gives 2 + 0.5 = 2.5.
  return finished_ || current_->duration == 0 ? 1 : static_cast<float>(rounds_) + time_ / current_->duration;
}

void Skeleton::Animate() {
  if (leaving_ && (mixLeft_ -= Time::Delta()) <= 0) leaving_ = nullptr;
  if (!current_ || finished_) return;
  const RigAnimation& animation = *current_;
  const int play = playCount_;
  time_ += Time::Delta() * timeScale_;
  const bool through = time_ + kRounding >= animation.duration;

  // Once the end is reached the remaining events all go out, whatever their times, before
  // onComplete.
  while (nextEvent_ < animation.events.size() && (through || animation.events[nextEvent_].time <= time_ + kRounding)) {
    onEvent(animation.events[nextEvent_++].value);
    if (playCount_ != play) return;
  }
  if (!through) return;

  finished_ = !loop_ || animation.duration == 0;
  // A loop keeps the surplus: 1.02 of 1 second goes on at 0.02. The max covers an end reached
  // early through kRounding.
  time_ = finished_ ? animation.duration : std::max(time_ - animation.duration, 0.f);
  nextEvent_ = 0;
  ++rounds_;
  onComplete(animation.name);
  // then_ is emptied before the call, so the callback can set a new one with PlayThen.
  if (playCount_ == play && then_ && playedFor_) std::exchange(then_, nullptr)();
}

void Skeleton::Draw(Painter& painter) const {
  if (!rig_) return;
  struct Placed {
    BonePose pose;
    Affine transform;
  };
  std::vector<Placed> placed;
  placed.reserve(rig_->bones.size());
  for (size_t i = 0; i < rig_->bones.size(); ++i) {
    const Bone& bone = rig_->bones[i];
    BonePose pose = current_ ? current_->bones[i].Pose(bone.rest, time_) : bone.rest;
    // With 0.3 of 0.4 seconds left the rest pose weighs 0.25. time_ stands still meanwhile, as
    // Animate moves it only for a current animation.
    if (leaving_) pose = Mix(leaving_->bones[i].Pose(bone.rest, time_), pose, 1 - mixLeft_ / mixSeconds_);
    Affine transform = Affine::Of(pose.position, pose.rotation, pose.scale);
    if (bone.parent >= 0) {
      // The parent is already placed, and its alpha includes its ancestors': two nested halves
      // give a quarter.
      transform = placed[bone.parent].transform * transform;
      pose.alpha *= placed[bone.parent].pose.alpha;
    }
    placed.push_back({pose, transform});
  }

  for (const int index : rig_->drawingOrder) {
    const auto& [pose, transform] = placed[index];
    if (!pose.picture) continue;
    const Bone& bone = rig_->bones[index];
    painter.SetTransform(transform);
    painter.SetBlend(bone.blend.value_or(GetBlend()));
    painter.Draw(pose.picture, Rect::Pivoted(pose.picture->size, bone.pivot.value_or(pose.picture->pivot)),
                 pose.color.WithAlpha(pose.color.a * pose.alpha));
  }
}

}  // namespace qm
