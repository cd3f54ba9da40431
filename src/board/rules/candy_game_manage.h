// The board manager, the component of the board scene that drives play. It starts the level, runs one step of the board
// each frame, decides when a move has settled, and shuffles or hints while the player thinks.
#pragma once

#include "board/rules/game_manage.h"

namespace qm {

class CandyGameManage : public GameManage {
 public:
  static Ref<CandyGameManage> InstanceManage() { return Instance().As<CandyGameManage>(); }

  // False holds the board still: before play begins, and while specials are being handed out.
  bool isInitGame = false;
  // The start took a life, and so a win gives one back: infinite lives may end or begin while the level is played.
  bool tookLife = false;

  // What this level adds to the seasonal task and the pet's tasks.
  int removeRedCandyNum = 0;
  int removeYellowCandyNum = 0;
  int removeBlueCandyNum = 0;
  int removeRedCandyNumPetTask = 0;
  int removeYellowCandyNumPetTask = 0;
  int removeBlueCandyNumPetTask = 0;
  int removeGreenCandyNumPetTask = 0;
  int removeSkillNum = 0;

  // A piece of that type has been hit.
  void CountForTasks(int candyType);

  // The ready banner has gone: on to the tutorial, if any, and play.
  void InitEnd();
  // The frame step. The tutorial runs an extra one.
  void Update() override;
  bool IsShuffling() const { return isGameStalemate_; }
  // No shuffle could give the board a move, and none is tried again until something is removed.
  bool IsHopeless() const { return isHopeless_; }
  // Play has begun and the last move has settled.
  bool IsSettled() const;

  bool GridCanMove(int row, int col) const override;
  void GuideCandyChange() override;
  void AddScore() override;
  int GetTarget7() const override;
  ObjFunction GetObjFunctionByKey(GameObjKey key) const override { return RowOf(key).function; }
  std::optional<GameObjKey> GetYuliuKey(int col) override;
  bool GetSutong() const override;
  bool GetGameWinByChange() const override;
  void CandyChangeComplete(bool skillChange) override;
  void CandyChangeFailure() override;
  void ResetTipTime() override;
  void RefreshMove() override;
  void RefreshTarget1() override;

  void RemoveC(Candy& candy1, Candy& candy2) override;
  void RemoveCC(Candy& candy1, Candy& candy2) override;
  void RemoveHV(Candy& candy1, Candy& candy2) override;
  void Remove3HV(Candy& candy1, Candy& candy2) override;
  void Remove3H(Candy& candy1, Candy& candy2) override;
  void Remove3V(Candy& candy1, Candy& candy2) override;
  void RemoveFT(Candy& candy1, Candy& candy2) override;
  void RemoveTT(Candy& candy1, Candy& candy2) override;
  void RemoveFF(Candy& candy1, Candy& candy2) override;

 private:
  void Start() override;
  void InitGuidData() override;
  void SaveTask() override;

  void WhileStill();
  void SettleMove();
  void CheckStalemate();
  void CheckTip();
  Routine GameStalemate();
  Routine GameStalemateEnd(float time);

  double stalemateTime_ = 0;   // the last look for a dead board
  double tipTime_ = 0;         // the last hint, swap or removal
  double delayFallTime_ = -1;  // the last gravity pass
  bool isGameStalemate_ = false;
  bool isHopeless_ = false;
  int seasonalTask_ = -1;  // the one in progress
};

}  // namespace qm
