/*
 * Folds three buttons out from behind the settings button and back, and passes their clicks on to
 * the game's sound switches and the exit window. Clicks go through ClickSetting, which refuses
 * them while isMoving_ is set; Dismiss skips those checks. Both end in Fold, which sets
 * isShowSetting at once and clears isMoving_ when the last button arrives.
 */
#include "board/scene/hud/game_scene_setting.h"

#include <fmt/format.h>

#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/flow/game_scene.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"

namespace qm {

namespace {

constexpr float kEarliestOpening = 5;  // seconds into the level
constexpr float kDimAlpha = 0.82f;
constexpr float kDimTime = 0.3f;
constexpr float kFoldTime = 0.2f;
constexpr float kStagger = 0.1f;
constexpr float kFoldedScale = 0.8f;
// Of the three buttons; the settings button lies one above them.
constexpr int kOpenOrder = 46;
constexpr int kClosedOrder = 31;

void PlayClick() { AudioPlayManager::PlaySFX2D(AudioKey::button); }

// A sound that is off shows its off mark in place of its on icon, rather than over it.
void ShowSwitch(const Component& setting, std::string_view button, std::string_view offMark, bool on) {
  setting.Child(fmt::format("{}/Face/Icon", button))->SetActive(on);
  setting.Child(offMark)->SetActive(!on);
}

}  // namespace

void GameSceneSetting::Configure(const Props& props) {
  settingImg_ = props.Require<Sprite>("settingImg");
  closeImg_ = props.Require<Sprite>("closeImg");
  btnDistance_ = props.Require<float>("btnDistance");
}

void GameSceneSetting::Awake() {
  Publish(this);
  settingBG_ = Child<Image>("settingBG");
  settingBtn_ = Child<Image>("SettingBtn");
  // Fold works out each button's distance and turn from its index, so the order here matters.
  buttons_ = {Child("BtnMusic"), Child("BtnSound"), Child("BtnExit")};
  Bind("SettingBtn", &GameSceneSetting::ClickSetting);
  // The backdrop closes the panel as well. Fold makes it active only while the panel is out, so it
  // takes no clicks meant for the board otherwise.
  Bind("settingBGButton", &GameSceneSetting::ClickSetting);
  Bind("BtnMusic/Face", &GameSceneSetting::ClickMusic);
  Bind("BtnSound/Face", &GameSceneSetting::ClickSound);
  Bind("BtnExit/Face", &GameSceneSetting::ClickExit);
  Bind("BtnDebugSwitch", [] { GameSceneProp::Instance()->SetDebug(!GameSceneProp::Instance()->IsShowDebugBT()); });
  Refresh();
}

void GameSceneSetting::Refresh() const {
  ShowSwitch(*this, "BtnMusic", "MusicClose", GameEntry::GetMusic());
  ShowSwitch(*this, "BtnSound", "SFXClose", GameEntry::GetSFX());
}

void GameSceneSetting::ClickSetting() {
  const GameScene& scene = *GameScene::Instance();
  if (scene.fPlayTime < kEarliestOpening || scene.isWin) return;
  if (!Tutorial().UseStting() || GameSceneProp::Instance()->selectProp) return;
  PlayClick();
  // A click while the buttons move is heard but changes nothing, since a second fold would compete
  // with the first.
  if (!isMoving_) Fold(/*out=*/!isShowSetting);
}

void GameSceneSetting::Dismiss() {
  if (!isShowSetting) return;
  // An opening may still be under way, and its tweens would pull the buttons against the closing
  // ones.
  for (const Ref<SceneObject>& button : buttons_) KillTweens(button);
  Fold(/*out=*/false);
}

// The button with the farthest to go leaves first and comes back last.
void GameSceneSetting::Fold(bool out) {
  isShowSetting = out;
  isMoving_ = true;
  FadeTo(settingBG_, out ? kDimAlpha : 0, kDimTime);
  settingBtn_->SetSprite(out ? closeImg_ : settingImg_);
  // One above the three buttons, so that they slide out from behind it and back under it.
  settingBtn_->SetOrder(kOpenOrder + 1);
  Child("settingBGButton")->SetActive(out);
  // The debug switch shows only in development, and only with the panel out.
  Child("BtnDebugSwitch")->SetActive(out && ApplicationManager::IsDeveloping());

  const float homeY = settingBtn_->Object().AnchoredPosition().y;
  const int last = static_cast<int>(buttons_.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const Ref<SceneObject> button = buttons_[i];
    // Going out, button 2 has turn 0 and button 0 has turn 2; coming back it is the reverse.
    const int turn = out ? last - i : i;
    button->SetActive(true);
    button->SetOrder(kOpenOrder);
    ScaleTo(button, out ? 1 : kFoldedScale, kFoldTime);
    // Button 2 goes to homeY + 3 * btnDistance_. The last turn starts after 2 * 0.1 s and takes
    // 0.2 s, so the whole fold lasts 0.4 s.
    AnchorMoveYTo(button, out ? homeY + (i + 1) * btnDistance_ : homeY, kFoldTime)
        .SetDelay(turn * kStagger)
        .OnComplete([this, button, out, isLast = turn == last] {
          // The button with the last turn finishes last, so it alone reopens the panel to clicks.
          if (isLast) isMoving_ = false;
          if (out) return;
          // Only after closing: each button drops to its resting order and is hidden as it gets
          // home. The settings button follows when the last is in, because until then it has to
          // cover those still moving.
          button->SetOrder(kClosedOrder);
          button->SetActive(false);
          if (isLast) settingBtn_->SetOrder(kClosedOrder + 1);
        });
  }
}

// The music button clicks before its switch and the sound button after, so that sound coming on is heard at once.
void GameSceneSetting::ClickMusic() {
  PlayClick();
  GameEntry::SetMusic();
  Refresh();
}

void GameSceneSetting::ClickSound() {
  GameEntry::SetSFX();
  PlayClick();
  Refresh();
}

void GameSceneSetting::ClickExit() {
  PlayClick();
  ClickSetting();
  // The win can come while the panel is out, and then there is no level left to leave.
  if (!GameScene::Instance()->isWin) UIManager::OpenUIWindow("ExitGameWindow");
}

}  // namespace qm
