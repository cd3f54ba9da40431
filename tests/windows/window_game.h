// The real game, brought to where the level and reward windows open.
#pragma once

#include <gmock/gmock.h>

#include <random>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "engine/draw/camera.h"
#include "engine/ui/text.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "map/hub/level_scene.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "playtest/playtest_host.h"
#include "support/board_game.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

inline UserData& User() { return *UserData::Instance(); }
inline UserDataDifficult& Challenges() { return *UserDataDifficult::Instance(); }

// Amounts by reward id, without those that are 0. Lives include the inbox.
using Goods = std::map<int, int>;

class WindowGame : public BoardGame {
 public:
  static constexpr int kLevel = 997;
  static constexpr const char* kBackKey = "";

  explicit WindowGame(const RunOptions& options = {}) : BoardGame(options) {
    HoldBoot();
    User().initGame = false;  // or the map would open with the sign-in window
  }

  // Replaces a table, which must not have been read yet. The rows are numbered, and filler makes up their count.
  void SetTable(const std::string& name, std::vector<std::string> rows, size_t count, const std::string& filler) {
    rows.resize(count, filler);
    std::string text = "header\nheader\n";
    for (size_t row = 0; row < count; ++row) text += fmt::format("A{},{}\n", row + 1, rows[row]);
    levelFolder.Write("Data/GameData/" + name + ".csv", text);
  }

  void GoToMap(int completed = kLevel - 1) {
    User().SetUserLevel(completed);
    User().initGame = true;  // a first entry has no story to tell
    User().SetTodySignin();
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
    WaitForMap();
  }

  void WaitForMap() {
    WaitForScene("LevelScene");
    WaitUntil("the map", [] { return LevelScene::Instance()->initEnd; });
    Wait(1);
  }

  // A level of one move, which wins it with one star or leaves it unfinished.
  void StartShortLevel(bool winnable, int number = kLevel) {
    Start({.layout = "C D C D\nD E D E\nA B A A",
           .refill = !winnable,
           .moves = 1,
           .target = winnable ? "A" : "MQ",
           .targetCount = 3,
           .number = number});
  }

  void PlayLastMove(std::string_view window) {
    board.Swap({0, 0}, {0, 1});
    WaitForWindow(window);
  }

  void RunOutOfMoves() {
    PlayLastMove("BuyMoveWindow");
    Wait(1);
  }

  std::string Top() const { return Windows().empty() ? "" : Windows().back(); }
  Ref<SceneObject> Part(std::string_view path) const { return UIManager::GetLastUI()->Child(path); }
  bool Shows(std::string_view path) const { return Part(path)->ActiveInHierarchy(); }
  std::string Label(std::string_view path) const { return Part(path)->Get<Text>()->GetText(); }

  static Goods Owned() {
    Goods goods{{RewardId::Gold, User().GetUserGold()},
                {RewardId::Life, User().GetUserLife() + static_cast<int>(User().GetUserBoxLife().size())}};
    for (int id = 1; id <= UserData::kBoosterCount; ++id) goods[id] = User().GetUserPropByID(id);
    return goods;
  }

  void MarkGoods() { marked_ = Owned(); }

  // Since MarkGoods.
  Goods Gained() const {
    Goods gained;
    for (const auto& [id, amount] : Owned()) {
      if (amount != marked_.at(id)) gained[id] = amount - marked_.at(id);
    }
    return gained;
  }

  // Starts the game again, so that whatever is read afterwards comes from the record files.
  void Reload() {
    Restart();
    HoldBoot();
  }

  Goods SavedGains() {
    Reload();
    return Gained();
  }

  // Tries the button with no video ready and with one that fails, neither of which may change anything; then watches.
  void WatchVideo(std::string_view button, EMAdLocaltion location) {
    const std::vector<std::string> windows = Windows();
    const Goods owned = Owned();
    for (const VideoAnswer answer : {VideoAnswer::None, VideoAnswer::Fail}) {
      Host().SetVideoAnswer(answer);
      Tap(button);
      EXPECT_EQ(AdsSdkMgr::Instance()->ADLocaltion, location);
      Wait(3);
      EXPECT_EQ(Windows(), windows);
      EXPECT_EQ(Owned(), owned);
    }
    Host().SetVideoAnswer(VideoAnswer::Ok);
    Tap(button);
  }

  // Jabs at the window's buttons, and at kBackKey, in a random order and rhythm for as long as it is on its stack.
  void Hammer(const std::string& window, const std::vector<std::string>& buttons) {
    std::mt19937 dice(Options().seed);
    const Ref<UIWindowBase> target = UIManager::GetUI(window);
    for (int jab = 0; target && target->ActiveAndEnabled(); ++jab) {
      if (jab > 2000) Fail(window + " never closes");
      const std::string& button = buttons[dice() % buttons.size()];
      if (button == kBackKey) {
        GetGame().PressKey(Key::Back);
      } else {
        const Vec2 point = Camera::WorldToScreen(target->Child(button)->WorldPosition());
        GetGame().PressPointer(point);
        GetGame().ReleasePointer(point);
        Step();
      }
      Step(1 + dice() % 6);
    }
  }

 private:
  Goods marked_;
};

}  // namespace qm
