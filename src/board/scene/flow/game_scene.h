// The flow of one level, around the moves that the board rules play out: the opening, the moves left, the score, the
// goal and its flying items, running out of moves, and the win with its bonus sweep.
//
// Nothing is passed in or out. The level and the chosen boosters come from the player data, and the stars and the
// score are left there for the win window.
#pragma once

#include <map>
#include <span>

#include "board/rules/board_types.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class Candy;
class CollectObj;
class Image;
class ScoreBar;
class Text;
enum class EMProps;

class GameScene : public Component, public Published<GameScene> {
 public:
  static constexpr int kBoughtMoves = 5;
  static constexpr int kRestOrder = 21;  // of the goal panel and the booster buttons, unless something raises them

  Ref<SceneObject> TargetMoveParent;  // on the goal icon; the parent of what flies there
  Ref<SceneObject> targetParent;      // the goal panel
  Ref<Image> targetIcon;

  bool isWin = false;
  bool clickWinContinue = false;  // the bonus sweep has been skipped
  int iMoveNum = 0;               // the moves left, as shown
  int buyMoveNum = 0;             // how often moves have been bought in this level
  int toScore = 0;
  int iTargetMaxCount = 0;
  int iTargetMoveNum = 0;  // goal items flying now
  float fPlayTime = 0;

  // For the analytics entries.
  std::int64_t startTime = 0;
  std::map<EMProps, int> dicUsePropCount;
  void CountPropUse(int propId);

  // The opening. InitGameUI follows the building of the board and brings up the goal banner; InitProp follows that and
  // the tutorial, and places the specials that the player starts with.
  void InitGameUI();
  void InitProp();

  // Play.
  void RefreshMove(bool isShow);  // isShow: warn when five are left
  void AddMove();                 // moves have been bought
  // The points for a new special; for any other type the given score or, when that is 0, those of a wave of removals.
  void AddScore(SkillType skillType, int score);
  void CameraShaker(float magnitude, float roughness, float fadeOutTime) const;
  void DestroyCandyObject(Candy& candy, float time) const;
  void ADSRewardCallBack();  // a colour ball for a watched video

  // The end.
  void GameOver();  // no moves are left: offers more, unless the goal is as good as met
  void GameWin();
  void TipWinEnd();  // the win banner has gone

  // The goal.
  bool GetGameWinByChange() const;               // it is met, counting the items that are still flying
  int GetGoalLeft() const { return goalLeft_; }  // as shown; 0 or less once it is met
  int GetTarget7Num() const;                     // the fish that the refill should still provide for

  // The board's reports. Each does nothing unless the level's goal is of its kind.
  void RefreshTarget1(bool isInit);                 // jam has spread
  void RemoveTarget2(int row, CollectObj& buried);  // it has left the grid
  void RemoveTarget3(Candy& cherry);                // its jelly has gone
  void CheckRemoveTarget4(Candy& candy);            // it has come to rest; a waffle in the collect zone is taken
  void CheckRemoveTarget5(Candy& candy);            // it is being removed
  void RemoveTarget6(SceneObject& strawberry);      // destroys it
  void CheckRemoveTarget7(Candy& fishBox);
  void CheckRemoveTarget8(Candy& breadMaker);

 private:
  // A line special lies either way by chance.
  enum class Grant { Square, Line, LineDrawnFirst, Bomb, ColourBall };

  // Where a flight to the goal icon begins.
  struct GoalItem {
    Sprite sprite = nullptr;
    Vec2 position{};
    int row = 0;
    float angle = 0;
  };

  // game_scene.cpp
  void Configure(const Props& props) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBackKey() const;
  void BindDebugPanel();
  void ShowMoves(int moves);
  Routine InitTip();

  // granted_specials.cpp
  Routine InitProp1();
  Routine AddProp();
  Routine ADSRewad();
  Routine PlaceSpecial(Grant grant);
  Routine PlaceSpecials(std::span<const Grant> series, int count);

  // bonus_sweep.cpp
  Routine CheckCandyNone();
  Routine FlyTarget();
  Routine SpendMovesLeft();
  Routine FireSpecials(SkillType only);
  Routine ClearUp();
  void FlyTarget2();
  void WinContinue();
  void PlayWin();

  // goal/goal_panel.cpp
  void InitTarget();
  void RefreshTarget(bool isInit);
  int CountMissing() const;
  void PickUp();
  static GoalItem ItemOf(const Candy& candy);

  // goal/goal_flight.cpp
  void FlyToGoal(const GoalItem& item);

  Ref<SceneObject> top_;
  Ref<SceneObject> winContinueBtn_;
  Ref<Text> moveText_;
  Ref<Text> targetNum_;
  Ref<ScoreBar> scoreBar_;
  float tallScreenDrop_ = 0;  // how much lower the top bar hangs on a tall phone

  bool isInit_ = false;
  bool isGivenUp_ = false;  // booked as lost, though its last move may still be playing out under the retry window
  int goalLeft_ = 0;
  int iTargetNum_ = 0;  // picked up, for the goals that are not counted on the board
};

}  // namespace qm
