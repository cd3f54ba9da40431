/*
 * Steps a game frame by frame, feeds it pointer and key input, and turns its counted errors into
 * exceptions. Waits, taps and drags all go through Step, which moves the wall clock, runs the
 * frame and then checks for errors and missed resources. Tapping by name searches the scene for an
 * object that a pointer would really hit, then taps that point. The driver owns the game, the
 * display and, if no data folder is given, a temporary one, which therefore outlasts a Restart.
 */
#include "playtest/driver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/run/display.h"
#include "engine/run/window_loop.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The pointer stays down this long in a tap, so the game sees the press before the release.
constexpr int kFramesHeld = 2;
constexpr int kFramesAfterTap = 9;  // a button springs back before it acts

// "A/B" names a B anywhere under an A.
bool IsCalled(const Ref<SceneObject>& object, std::string_view path) {
  // Splits at the last slash: "A/B/C" needs an object named C, then one above it that answers to
  // "A/B", which is a B with an A somewhere above.
  const size_t slash = path.rfind('/');
  if (object->Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (Ref<SceneObject> above = object->Parent(); above; above = above->Parent()) {
    if (IsCalled(above, path.substr(0, slash))) return true;
  }
  return false;
}

// A hit on a child counts for the objects above it, so a label on a button does not hide the
// button. A point that hits nothing reaches nothing.
bool Reaches(Vec2 point, const Ref<SceneObject>& target) {
  Ref<SceneObject> hit = Input::ObjectAt(point);
  while (hit && hit != target) hit = hit->Parent();
  return hit == target;
}

// The middle first; then near the edges, for a backdrop whose middle is covered.
std::optional<Vec2> ReachablePoint(const Ref<SceneObject>& object, std::string_view path) {
  // An inactive object rules out everything under it as well.
  if (!object->ActiveSelf()) return std::nullopt;
  const std::vector<Ref<SceneObject>> children = object->Children();
  // Children come before their parent and the last child first, so the search meets what lies on
  // top before what lies beneath.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (const std::optional<Vec2> point = ReachablePoint(*child, path)) return point;
  }
  if (!IsCalled(object, path)) return std::nullopt;
  const Rect rect = object->LocalRect();
  for (const Vec2 share : {Vec2(0.5f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f)}) {
    // The share is taken of the local rectangle, so position, scale and rotation of the object are
    // all applied afterwards.
    const Vec2 point = Camera::WorldToScreen(object->LocalToWorld() * (rect.min + share * rect.Size()));
    if (Reaches(point, object)) return point;
  }
  return std::nullopt;
}

}  // namespace

// In memory where that can be had, since every save of the game is synced to its disk.
TemporaryFolder::TemporaryFolder() {
  for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    path_ = parent / "quillmere-XXXXXX";
    // mkdtemp replaces the six X in place, so path_ then holds the real name. If it fails, the
    // next parent is tried.
    if (mkdtemp(path_.data())) return;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The form with an error code does not throw for a file that cannot be removed; an exception
  // leaving a destructor would end the program.
  fs::remove_all(path_, ignored);
}

const std::string& TemporaryFolder::Write(const std::string& relativePath, std::string_view content) const {
  const fs::path file = fs::path(path_) / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return path_;
}

Driver::Driver(RunOptions options, GameSetup setup, std::shared_ptr<NativeHost> host)
    : options_(std::move(options)), setup_(std::move(setup)), host_(std::move(host)), clock_(options_.now) {
  if (options_.dataFolder.empty()) {
    temporaryData_ = std::make_unique<TemporaryFolder>();
    // Written back into the options, so that DataFolder and each later start use the same folder.
    options_.dataFolder = temporaryData_->Path();
  }
  StartGame();
}

Driver::~Driver() = default;

void Driver::StartGame() {
  Environment environment;
  environment.seed = options_.seed;
  environment.screen = LogicalScreen(options_.size);
  environment.platform = options_.platform;
  environment.dataFolder = options_.dataFolder;
  environment.resourceFolders = options_.resourceFolders;
  // The packaged folder goes first and the caller's after it, which is what lays those over it.
  environment.resourceFolders.insert(environment.resourceFolders.begin(), PackagedResourceFolder());
  // Reads the clock at each call, so frames and MoveClock show at once. It holds a pointer to this
  // driver, which must stay in place while the game lives.
  environment.wallClock = [this] { return clock_; };
  environment.utcOffset = [offset = options_.utcOffset](double) { return offset; };
  environment.host = host_;
  environment.readying = options_.readying;
  game_ = std::make_unique<Game>(std::move(environment), setup_);
}

void Driver::Restart() {
  display_.reset();
  // The old game is gone before the new one is built; assigning over it would have both alive for
  // a moment.
  game_.reset();
  StartGame();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the frame already sees the new time.
    clock_ += 1.0 / 60;
    RunFrame();
    if (errorsExpected_) continue;
    if (Debug::ErrorCount() > 0) Fail(Debug::FirstError());
    if (!Resources::Misses().empty()) Fail("missing resource " + *Resources::Misses().begin());
  }
}

// Rounds to whole frames: half a second is 30, and less than half a frame is none.
void Driver::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameTime))); }

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds) {
  // The condition is tested before the first step, so one that already holds costs no frame. Sixty
  // seconds allow 3600 steps, with a last test after the final one. Frames that the condition
  // itself steps are not counted.
  for (auto framesLeft = std::lround(timeoutSeconds / kFrameTime); !condition(); Step()) {
    if (--framesLeft < 0) Fail(fmt::format("waited {} s in vain for {}", timeoutSeconds, what));
  }
}

void Driver::WaitForScene(std::string_view name) {
  WaitUntil(fmt::format("the scene {}", name), [name] { return Scenes::Current() == name; });
}

std::string Driver::CatchError(const std::function<void()>& steps) {
  errorsExpected_ = true;
  steps();
  errorsExpected_ = false;
  std::string error = Debug::FirstError();
  // Forgotten so that the next ordinary step does not fail on an error that was expected.
  Debug::ForgetErrors();
  return error;
}

void Driver::Tap(Vec2 point) {
  game_->PressPointer(point);
  Step(kFramesHeld);
  game_->ReleasePointer(point);
  Step(kFramesAfterTap);
}

std::optional<Vec2> Driver::TapPoint(std::string_view name) const {
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    if (const std::optional<Vec2> point = ReachablePoint(root, name)) return point;
  }
  return std::nullopt;
}

void Driver::Tap(std::string_view name) {
  const std::optional<Vec2> point = TapPoint(name);
  if (!point) Fail(fmt::format("nothing called {} can be tapped", name));
  Tap(*point);
}

bool Driver::CanTap(std::string_view name) const { return TapPoint(name).has_value(); }

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  game_->PressPointer(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // The last move uses the exact end, free of rounding. With 12 frames the drag takes 14 steps:
    // one after the press, twelve moves and one after the release.
    game_->MovePointer(i == frames ? to : Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  game_->ReleasePointer(to);
  Step();
}

void Driver::Back() {
  game_->PressKey(Key::Back);
  Step(2);
}

void Driver::Type(std::string text) {
  game_->Type(text);
  Step();
}

Display& Driver::GetDisplay() {
  if (!display_) display_ = std::make_unique<Display>(Display::Kind::Offscreen, options_.size);
  return *display_;
}

void Driver::Screenshot(const std::string& file) {
  GetDisplay().Draw(*game_);
  GetDisplay().Save(file);
  // Drawing happens outside Step, so errors that it counts are looked for here.
  if (Debug::ErrorCount() > 0 && !errorsExpected_) Fail(Debug::FirstError());
}

void Driver::Fail(std::string_view reason) const {
  throw PlaytestFailure(fmt::format("{} (seed {}, frame {})", reason, options_.seed, Time::Frame()));
}

}  // namespace qm
