// The real framework, booted without the game above it: its scenes are empty stand-ins, and its windows are probes.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/setup.h"
#include "engine/motion/tween.h"
#include "framework/core/game_object_manager.h"
#include "framework/flow/main_scene.h"
#include "framework/ui/ui_manager.h"
#include "playtest/driver.h"

namespace qm {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What has happened since it was last taken.
struct Journal {
  // Static<Journal>() hands out one shared journal, so windows, pieces and test lambdas write to
  // the same list without passing it around, and the order of its lines is the order of the calls.
  static void Note(std::string line) { Static<Journal>().lines.push_back(std::move(line)); }
  // The text is captured by value, so the returned listener may outlive the call that made it.
  static auto Noting(std::string line) {
    return [line] { Note(line); };
  }
  // The exchange leaves an empty list behind. Tests also call this with the result unused, to drop
  // the lines that opening a window wrote before the step they check.
  static std::vector<std::string> Take() { return std::exchange(Static<Journal>().lines, {}); }

  std::vector<std::string> lines;
};

// BtnClose is bound through a pointer to a virtual member, so in a SlowWindow the same binding
// reaches its override of OnClickClose.
class ProbeWindow : public UIWindowBase {
  void Awake() override {
    Bind("BtnClose", &ProbeWindow::OnClickClose);
    Bind("BtnBuy", Journal::Noting("buy"));
  }
  void OnOpen() override { Journal::Note(UIName() + " open"); }
  void OnShow() override { Journal::Note(UIName() + " show"); }
  void OnClose() override { Journal::Note(UIName() + " close"); }
};

// Takes a second to come and a second to go.
class SlowWindow : public ProbeWindow {
 public:
  void OnClickClose() override {
    Journal::Note("asked to close");
    ProbeWindow::OnClickClose();
  }

 private:
  // The callback is passed on to the base animation, so the window counts as entered a second
  // later than a ProbeWindow would.
  Routine EnterAnim(UIAnimCallBack done) override {
    co_await Seconds(1);
    co_await UIWindowBase::EnterAnim(done);
  }
  // The routine itself ends at once. The callback that After runs a second later is what ends the
  // closing.
  Routine ExitAnim(UIAnimCallBack done) override {
    After(this, 1, done);
    co_return;
  }
};

class ProbePiece : public PoolObject {
  void OnCreate() override { Journal::Note("create"); }
  void OnFetch() override { Journal::Note("fetch"); }
  void OnRecycle() override { Journal::Note("recycle"); }
};

// The order of the bases matters: TemporaryFolder is constructed before Driver, whose constructor
// argument already writes files into it, and is destroyed after Driver.
class FrameworkGame : private TemporaryFolder, public Driver {
 public:
  // One frame lets the opening scene start, and then its routines are stopped so that they do not
  // run on beneath a test.
  explicit FrameworkGame(RunOptions options = {}) : Driver(WithStandIns(std::move(options), *this), Setup()) {
    Step();
    MainScene::Instance()->StopAllRoutines();
  }

 private:
  static GameSetup Setup() {
    GameSetup setup;
    SetUpFramework(setup);
    setup.components.Add<ProbeWindow, SlowWindow, ProbePiece>();
    return setup;
  }

  static RunOptions WithStandIns(RunOptions options, const TemporaryFolder& folder) {
    for (const std::string scene : {"LevelScene", "LoadLevelScene", "GameScene"}) {
      folder.Write("Scenes/" + scene + ".json", R"({"children": [{"include": "UI/GameTopTip"}]})");
    }
    // The component is spliced in as raw JSON, so it must be one whole "name": {...} member
    // without a comma of its own. Only the path goes through fmt::format, which would take the
    // braces of the JSON for its own.
    const auto window = [&](const std::string& name, const std::string& component) {
      folder.Write(fmt::format("UI/{0}/{0}.json", name), R"({"include": "UI/Kit/Window", )" + component + R"(,
        "override": {"Body": {"children": [
          {"name": "BtnBuy", "include": "UI/Kit/ButtonGreen", "ButtonAnimation": {"type": "BREATHE"},
           "override": {"Label": {"LocalText": {"key": "Play_btn"}}}}]}}})");
    };
    window("First", R"("ProbeWindow": {})");
    window("Second", R"("ProbeWindow": {})");
    // Stays active while another window covers it, unlike First and Second.
    window("Steady", R"("ProbeWindow": {"hideWhenPaused": false})");
    window("Alert", R"("ProbeWindow": {"layer": "PopUp"})");
    window("SlowWindow", R"("SlowWindow": {})");
    folder.Write("Test/Piece.json", R"({"ProbePiece": {}})");
    folder.Write("Test/Spark.json", R"({"pos": [1, 2], "scale": 2})");
    folder.Write("Test/Cell.json", R"({"UIBase": {}, "children": [{"name": "Dot", "UIBase": {}}]})");
    folder.Write("Test/Switch.json",
                 R"({"size": [90, 90], "Toggle": {"isOn": true}, "children": [{"name": "Checkmark"}]})");
    options.resourceFolders.push_back(folder.Path());
    return options;
  }
};

}  // namespace qm
