// The board tutorial ("guide"). It takes the player through the level's script one step at a time, and while it runs
// the board allows only what the current step asks for. After the last step, or at once in a level without a script,
// play begins. What is on the screen belongs to GameGuide and GuideManage.
#pragma once

#include "board/rules/tutorial_gate.h"
#include "features/tutorial/guide_script.h"
#include "framework/core/singleton.h"

namespace qm {

class GameGuideManage : public Singleton<GameGuideManage>, public TutorialGate {
 public:
  // What the player is being asked to do. Null outside a tutorial, and while a guided swap plays out.
  const GuideData* CurrentStep() const;
  // Starts the next step, or play after the last.
  void NextStep();

  // Forgets the last level. A broken script is reported, and the level has no tutorial then.
  void InitGuidData() override;
  void InitGuid() override;
  bool IsGuide() const override { return isGuide_; }

  bool GridCanMove(int row, int col) const override;
  void CandyChange() override;

  bool UseProp(int propIndex) override;
  bool UseProp2(int row, int col) const override;
  void PropEnd() override;

 private:
  void InitData(int level);
  Routine CheckNextLevel();

  std::vector<GuideData> guideList_;
  size_t step_ = 0;              // how many have been started
  bool isGuide_ = true;          // also before play begins, so that nothing can be touched under the banner
  bool checkNextGuide_ = false;  // a guided swap is playing out
};

}  // namespace qm
