/*
 * Runs three separate shows over the board. PlayCombo slides a word of praise in, holds it and
 * slides it out, with comboMove_ set from start to end so that words can't overlap. PlayADSLibao
 * pops a gift out of the board, flies it to its corner and leaves it open there as a button;
 * addADSReward_ lets that happen once. The gift's button component passes the click on to the ad
 * service.
 */
#include "board/scene/hud/game_scene_fx.h"

#include <algorithm>
#include <vector>

#include "board/scene/flow/game_scene.h"
#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/motion/rig.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/timer.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "platform/analytics/aliyun_log.h"

namespace qm {

namespace {

struct Praise {
  std::string_view word;  // names its picture in the banner, and the animation behind it
  int waves;              // at least
  float seconds;
};

// The most waves come first because the search takes the first row that fits: 7 waves miss 10 and
// 8 and earn "great". Each word must also be the name of a child of comboFX and of an animation in
// kBurst.
constexpr Praise kPraises[] = {{"unbelievable", 10, 1.8f}, {"perfect", 8, 1.6f}, {"great", 6, 1.6f}, {"good", 4, 1.6f}};
constexpr std::string_view kBurst = "GameScene/ComboSkeleton";
constexpr float kOffScreen = 1000;
constexpr float kBounce = 10;

constexpr int kGiftMostMoves = 9;
constexpr int kGiftAfterLevel = 20;
// World units a second: a gift 60 units from its corner flies for 0.5 s.
constexpr float kGiftSpeed = 120;

}  // namespace

void GameSceneFX::Awake() {
  Publish(this);
  comboFX_ = Child("comboFX");
  uiFXParent_ = Child("uiFXParent");
  adsRewardParent_ = Child("adsRewardParent");
  // The words wait switched off until a cascade earns one, and then come with their burst: their pictures are readied
  // under the cover of the scene change.
  std::vector<Sprite> words;
  // GetSprite is asked of children that are still inactive, so this needs the objects, not their
  // visibility.
  for (const Praise& praise : kPraises) words.push_back(comboFX_->Child<Image>(praise.word)->GetSprite());
  Resources::ExpectPictures(words);
  Resources::ExpectPictures(PicturesOf(kBurst));
}

void GameSceneFX::PlayCombo(int combo) {
  if (GameScene::Instance()->isWin || comboMove_) return;
  const auto earned = std::ranges::find_if(kPraises, [combo](const Praise& praise) { return combo >= praise.waves; });
  // Fewer than 4 waves earn nothing, and comboMove_ is still clear for the next move.
  if (earned == std::end(kPraises)) return;

  // Compares addresses, so one word is switched on and the one from last time is switched off.
  for (const Praise& praise : kPraises) comboFX_->Child(praise.word)->SetActive(&praise == earned);
  comboMove_ = true;
  MoveInByDown(earned->word);
  // The time runs from the start of the slide in, which itself takes 0.3 + 0.1 + 0.1 + 0.09 = 0.59
  // s. A word with 1.6 s therefore rests for about one second.
  Timer::DelayCallBack(this, earned->seconds, [this] { MoveOutByUp(); });
}

void GameSceneFX::MoveInByDown(std::string_view animName) {
  comboFX_->SetActive(true);
  comboFX_->SetAnchoredPosition({0, -kOffScreen});
  Sequence(comboFX_)
      .Append(AnchorMoveYTo(comboFX_, 0, 0.3f).SetEase(Ease::InOutBack))
      .Append(AnchorMoveYTo(comboFX_, kBounce, 0.1f).SetEase(Ease::OutBack))
      .Append(AnchorMoveYTo(comboFX_, -kBounce, 0.1f).SetEase(Ease::OutBack))
      .Append(AnchorMoveYTo(comboFX_, 0, 0.09f).SetEase(Ease::Linear))
      .OnComplete([this, animName] {
        // The burst is a child of the banner, so it is carried off with the word if it is still
        // playing.
        const Ref<SceneObject> burst = GameObjectManager::CreateGameObject(kBurst, comboFX_);
        burst->SetSiblingIndex(0);  // behind the word
        burst->Get<Skeleton>()->Play(animName);
        burst->DestroyAfter(1.4f);
      });
}

void GameSceneFX::MoveOutByUp() {
  Sequence(comboFX_)
      .Append(AnchorMoveYTo(comboFX_, -kBounce, 0.1f).SetEase(Ease::OutBack))
      .Append(AnchorMoveYTo(comboFX_, kOffScreen, 0.3f).SetEase(Ease::Linear))
      .OnComplete([this] {
        comboFX_->SetActive(false);
        // Cleared only once the word is off the screen. Any earlier, a new cascade could start a
        // second sequence on the same banner.
        comboMove_ = false;
      });
}

void GameSceneFX::Play5MoveAnim() const {
  GameObjectManager::CreateGameObject("FXPre/UI/fx_ui_5bu/fx_ui_5bu", uiFXParent_)->DestroyAfter(2.4f);
  AudioPlayManager::PlaySFX2D(AudioKey::ui_revive);
}

Routine GameSceneFX::PlayADSLibao(Vec2 pos) {
  // The gift comes with 9 moves or fewer left, and from user level 21 on.
  if (addADSReward_ || GameScene::Instance()->iMoveNum > kGiftMostMoves) co_return;
  if (UserData::Instance()->GetUserLevel() <= kGiftAfterLevel) co_return;
  AudioPlayManager::PlaySFX2D(AudioKey::ui_item_reward);
  // Set before the first wait, so that a second call during the pop finds it and stops.
  addADSReward_ = true;
  AliyunLog::Instance()->AdsLog(EMADType::video, EMAdLocaltion::gameads, EMADState::exposure, EMADPlatform::none);

  adsObj = GameObjectManager::CreateGameObject("GameScene/Hud/AdGift", adsRewardParent_);
  adsObj->SetWorldPosition(pos);
  const float travel = Distance(pos, adsRewardParent_->WorldPosition()) / kGiftSpeed;
  MoveYTo(adsObj, pos.y + 0.6f, 0.3f);
  // Growth lasts through the pop and half the flight. With a travel of 0.5 s it ends at 0.3 + 0.25
  // = 0.55 s, which is when the shrinking below begins.
  ScaleTo(adsObj, 1.44f, 0.3f + travel / 2);
  co_await Seconds(0.3f);

  // The gift may have gone during the wait, so it is tested again before use.
  if (!adsObj) co_return;
  // No clicks in flight; ADSLibaoPlayAnim switches the button on again at the corner.
  adsObj->Get<Button>()->SetEnabled(false);
  LocalMoveTo(adsObj, {0, 0}, travel).SetEase(Ease::InCubic).OnComplete([this] { ADSLibaoPlayAnim(); });
  ScaleTo(adsObj, 1, travel / 2).SetDelay(travel / 2).SetEase(Ease::InCubic);
}

void GameSceneFX::ADSLibaoPlayAnim() const {
  adsObj->Get<Button>()->SetEnabled(true);
  AudioPlayManager::PlaySFX2D(AudioKey::ui_sign7);
  const Ref<Skeleton> gift = adsObj->Get<Skeleton>();
  // Opens once, then loops the open pose. The callback holds its own reference to the skeleton.
  gift->PlayThen("open", [gift] { gift->Play("open_loop", /*loop=*/true); });
}

void GameSceneADSRewardBtn::Awake() { Object().Get<Button>()->onClick.Connect(OnClickADS); }

void GameSceneADSRewardBtn::OnClickADS() { AdsSdkMgr::Instance()->ShowRewardVideo(EMAdLocaltion::gameads); }

}  // namespace qm
