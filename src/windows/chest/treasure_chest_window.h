// Opens the chest that it is given and deals three cards. The star and level chests then offer three more for a video.
// The chest is spent once, and every card that was dealt is granted once: the chest is spent as it deals its first
// cards, and until they are claimed the cards stand in the RewardLedger, so that no way of leaving the window, killing
// the game included, loses a card or leaves the chest to be opened again.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "framework/ui/ui_window_base.h"
#include "windows/chest/chest_table.h"

namespace qm {

class Skeleton;

class TreasureChestWindow : public UIWindowBase, public Published<TreasureChestWindow> {
 public:
  // type is a ChestType. With isADEnd the chest comes for the video.
  void InitTreasureChest(int type, bool isADEnd);

  void OnClickOpen();  // opens the chest, and later claims the cards
  void OnClickADOpen();
  void OnClickTopClose();  // declines the video
  void ClickWindow();      // hurries the deal
  void VideoCallBack();

 private:
  enum class Phase { Empty, Shut, Dealing, Dealt, VideoOffer, Ending };

  void Awake() override;
  void OnOpen() override;
  void OnClose() override;
  void OnApplicationQuit() override { SettleUp(); }

  void Enter(Phase phase);
  void Deal();
  void OnChestEvent(const std::string& event);
  Routine DealCard(int index);
  Routine ShowEnd(bool showAD);
  void AddChestNum();
  void ShowChestSpent();
  void AddReward(bool isShowAddGold);
  void SettleUp();

  ChestType type_ = ChestType::Star;
  Phase phase_ = Phase::Empty;
  bool spent_ = false;
  bool dealtForVideo_ = false;
  std::vector<ChestCard> drawn_;  // until they are granted
  Ref<SceneObject> stage_;
  Ref<Skeleton> chest_;
  Ref<SceneObject> sparkles_;
  std::vector<Ref<SceneObject>> cards_;
};

}  // namespace qm
