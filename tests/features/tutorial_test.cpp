// The board tutorial, played with the pointer.
#include <gmock/gmock.h>

#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/hud/game_scene_setting.h"
#include "data/player/user_data.h"
#include "engine/core/environment.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "features/tutorial/game_guide_manage.h"
#include "features/tutorial/guide_masks.h"
#include "support/board_game.h"

namespace qm {
namespace {

using Json = nlohmann::json;
using Cells = std::vector<Cell>;
using testing::HasSubstr;

// Two moves: (1,1) down to (0,1), and (3,3) down to (2,3).
const LevelText kLevel{.layout = R"(C D E B C
                                    D E B C B
                                    E A C D E
                                    A C A E D)",
                       .refill = true,
                       .drops = R"(@ @ @ @ @
                                   @ @ @ @ @
                                   @ @ @ @ @
                                   B A A @ @)"};

// Builds one script step. The mask lists the top row first while cell rows count from the bottom,
// hence 3 - row. For SwapStep the last line of the mask becomes 1 2 1 0 0 and the line above it 0
// 2 0 0 0.
Json Step(GuideType type, const Cells& lit = {}, const Cells& swapped = {}) {
  std::vector marks(4, std::vector(5, 0));
  for (const Cell cell : lit) marks[3 - cell.row][cell.col] = 1;
  // Written after the lit cells, so a cell named in both lists ends up as one to swap.
  for (const Cell cell : swapped) marks[3 - cell.row][cell.col] = 2;
  // One panel position is a number and the other a string, so the parser has to take both forms.
  return {{"GuideType", type}, {"ShowPanel", 1},      {"CN", fmt::format("step {}", static_cast<int>(type))},
          {"PanelPosX", 0},    {"PanelPosY", "-300"}, {"GuideCandy", marks}};
}

// In kLevel the A at (1,1) changes places with the C at (0,1), and the bottom row then begins A A
// A. The two lit cells are the other members of that match.
Json SwapStep() { return Step(GuideType::Swap, {{0, 0}, {0, 2}}, {{0, 1}, {1, 1}}); }

// The step keys count from 1, so the step at index 0 is stored as "Step1".
std::string Script(const std::vector<Json>& steps) {
  Json script{{"GuideCount", steps.size()}};
  for (size_t index = 0; index < steps.size(); ++index)
    script["GuideList"][fmt::format("Step{}", index + 1)] = steps[index];
  return script.dump();
}

// Null when no step is showing, which also happens between two steps while the board is still
// moving. That lets it serve as the condition of a wait.
const GuideData* CurrentStep() { return GameGuideManage::Instance()->CurrentStep(); }

Cells Highlighted() {
  Cells cells;
  for (const Cell cell : Board().Cells()) {
    if (Board().GetGuid(cell.row, cell.col)) cells.push_back(cell);
  }
  return cells;
}

// Fingers on the board are counted by name; the one on a button is looked up in the scene and adds
// 0 or 1.
int Fingers() {
  return std::ranges::count(Board().GuideObjParent->Children(), "Finger", [](auto& child) { return child->Name(); }) +
         static_cast<bool>(Scenes::Find("ButtonFinger"));
}

// Each test writes a lesson, starts kLevel with it and acts through the pointer. The two Expect
// methods are not passive: they tap and swap for real. ExpectFreePlay even spends a move, so it
// belongs at the end of a test.
class TutorialTest : public testing::Test {
 protected:
  // The script must be in the folder before the level starts, under the number of that level.
  // Calling this again within a test replaces the lesson and starts the level anew.
  void Start(const std::string& script) {
    game.levelFolder.Write(fmt::format("Data/Guide/Guid_{}.json", kLevel.number), script);
    game.Start(kLevel);
    game.Wait(3);  // the panel is in, and the settings are no longer too early
  }

  void TapBooster(int id) { game.Tap(Camera::WorldToScreen(GameSceneProp::Instance()->Prop(id)->WorldPosition())); }

  // The cells at whose middle the dim is not drawn.
  Cells Undimmed() const {
    // Draws the mask into a list of its own and looks at the quads that come out. A cell counts as
    // undimmed when no quad contains its middle, so this checks the drawn hole itself and not the
    // marks in the script.
    DrawList list;
    Painter painter(list, *Board().GuideMask->Get<Renderer>(), Affine{.origin = Env().screen / 2.f}, 1,
                    {{}, Env().screen});
    Board().GuideMask->Get<Renderer>()->Draw(painter);
    Cells cells;
    for (const Cell cell : Board().Cells()) {
      const auto covers = [&](const Quad& quad) {
        return Rect{quad.corners[0], quad.corners[2]}.Contains(game.board.ScreenPoint(cell));
      };
      if (std::ranges::none_of(list.quads, covers)) cells.push_back(cell);
    }
    return cells;
  }

  // Tries all that the current step does not ask for.
  void ExpectAllElseRefused() {
    // The step, the pieces and the booster selection are noted first and compared after all the
    // attempts. The step is compared by pointer, so moving on to another one of the same type is
    // noticed too.
    const GuideData* step = CurrentStep();
    ASSERT_TRUE(step);
    const std::string pieces = game.Pieces();
    const bool selected = GameSceneProp::Instance()->selectProp;
    // This is a valid move of the level: it would bring three B together in row 2. Only the guide
    // can be the reason that the pieces stay as they are.
    game.board.Swap({3, 3}, {2, 3});
    game.board.Tap({3, 0});
    // The booster that the step asks for is left out, since tapping it would rightly move the
    // lesson on.
    for (int id = GameSceneProp::kHammer; id <= GameSceneProp::kGlove; ++id) {
      if (id != step->PropId()) TapBooster(id);
    }
    game.Tap("SettingBtn");
    game.Wait(1);
    EXPECT_EQ(CurrentStep(), step);
    EXPECT_EQ(game.Pieces(), pieces);
    EXPECT_EQ(GameSceneProp::Instance()->selectProp, selected);
    EXPECT_FALSE(GameSceneSetting::Instance()->isShowSetting);
    // Checked both ways: the button must be there on a step that has one and must not be tappable
    // on the others.
    EXPECT_EQ(game.CanTap("Continue"), step->HasContinue());
  }

  void ExpectFreePlay() {
    EXPECT_FALSE(Tutorial().IsGuide());
    EXPECT_FALSE(Board().GuideMask->ActiveSelf());
    EXPECT_FALSE(Scenes::Find("guidePanel"));
    EXPECT_EQ(Highlighted(), Cells());
    EXPECT_EQ(Fingers(), 0);
    // Pieces may still be falling after the lesson's last swap, and the move below needs a board
    // at rest.
    game.board.WaitUntilSettled();
    const int moves = game.Moves();
    game.Play({3, 3}, {2, 3});
    EXPECT_EQ(game.Moves(), moves - 1);
  }

  // The shape differs from that of the interface, so a mix-up between board and screen coordinates
  // makes taps and holes miss their cells.
  BoardGame game{RunOptions{.size = {1536, 2048}}};  // where the board's pixels are not the interface's
};

TEST_F(TutorialTest, ASwapStepTakesOnlyItsSwapAndEndsWhenTheBoardIsStill) {
  Start(Script({SwapStep(), Step(GuideType::Look, {{2, 2}})}));
  const Cells lit{{0, 0}, {0, 1}, {0, 2}, {1, 1}};
  EXPECT_EQ(Highlighted(), lit);
  EXPECT_EQ(Undimmed(), lit);
  EXPECT_EQ(Fingers(), 1);
  EXPECT_EQ(Scenes::Find("guidePanelText")->Get<Text>()->GetText(), "step 1");
  EXPECT_EQ(Scenes::Find("guidePanel")->AnchoredPosition(), Vec2(0, -300));
  EXPECT_FALSE(Tutorial().GridCanMove(0, 0)) << "it is only lit";
  ExpectAllElseRefused();

  game.board.Swap({1, 1}, {0, 1});
  EXPECT_EQ(game.Moves(), kLevel.moves - 1);
  // The lesson is between two steps here: the dim is gone at once, yet the swapped cells stay
  // locked until the board has settled and the next step appears.
  EXPECT_FALSE(Board().GuideMask->ActiveSelf());
  EXPECT_FALSE(Tutorial().GridCanMove(0, 1));
  game.WaitUntil("the next step", CurrentStep);
  EXPECT_TRUE(Board().CheckNone(false));
  EXPECT_EQ(Undimmed(), Cells({{2, 2}}));
  EXPECT_EQ(Fingers(), 0);
  EXPECT_FALSE(Scenes::Find("Continue")) << "the panel is still sliding in";
}

TEST_F(TutorialTest, ContinueEndsOneReadingStepEvenWhenTappedTwice) {
  Start(Script({Step(GuideType::Goal), Step(GuideType::Look, {{1, 0}, {3, 4}})}));
  const Ref<SceneObject> goalPanel = GameScene::Instance()->targetParent;
  // The goal panel is lit by lifting it above the dim, and must drop back to its rest order when
  // the step ends.
  EXPECT_GT(goalPanel->Order(), Board().GuideMask->Order());
  EXPECT_TRUE(Scenes::Find("targetGuid"));
  ExpectAllElseRefused();

  // The reference is kept from before the tap, so the handler can be called a second time without
  // the pointer. If that call counted, the Look step would end as well and its two cells would not
  // be highlighted below.
  const Ref<Button> button = Scenes::Find("Continue")->Get<Button>();
  game.Tap("Continue");
  button->onClick();
  game.Wait(1.5f);
  EXPECT_EQ(goalPanel->Order(), GameScene::kRestOrder);
  EXPECT_FALSE(Scenes::Find("targetGuid"));
  EXPECT_EQ(Highlighted(), Cells({{1, 0}, {3, 4}}));
  ExpectAllElseRefused();

  game.Tap("Continue");
  ExpectFreePlay();
}

TEST_F(TutorialTest, APanelPlacedOffTheScreenStaysOnItWithItsButton) {
  Json step = Step(GuideType::Look, {{1, 0}});
  step["PanelPosX"] = -5000;
  step["PanelPosY"] = 5000;
  Start(Script({step}));
  // The tap goes through the pointer, so it only works if the panel was moved back onto the
  // screen.
  game.Tap("Continue");
  ExpectFreePlay();
}

// Also where the use is the lesson's last step, as in every packaged lesson: the use once ended the lesson before it
// was charged.
TEST_F(TutorialTest, EachBoosterIsPickedAndUsedWhereTheScriptSaysAndCostsNothing) {
  for (const bool last : {false, true}) {
    for (const GuideType type : {GuideType::Hammer, GuideType::Brush, GuideType::Glove}) {
      std::vector steps{Step(type), Step(GuideType::UseProp, {{0, 0}, {0, 4}})};
      if (!last) steps.push_back(Step(GuideType::Goal));
      Start(Script(steps));
      // The guide types and the booster numbers are one apart, which the check below pins down.
      const int id = CurrentStep()->PropId();
      SCOPED_TRACE(testing::Message() << id << (last ? ", the last step" : ""));
      EXPECT_EQ(id, static_cast<int>(type) + 1);
      UserData::Instance()->AddUserPropByID(id, 2);  // a stock that could fall; this level gives no booster away
      const int stock = UserData::Instance()->GetUserPropByID(id);
      // The booster to pick lies above the dim. Once it is picked it returns to its rest order,
      // and the fingers go from one on the button to two, as many as there are cells to use it on.
      EXPECT_GT(GameSceneProp::Instance()->Prop(id)->Order(), Board().GuideMask->Order());
      EXPECT_EQ(Fingers(), 1);
      ExpectAllElseRefused();

      TapBooster(id);
      EXPECT_TRUE(GameSceneProp::Instance()->selectProp);
      EXPECT_EQ(GameSceneProp::Instance()->Prop(id)->Order(), GameScene::kRestOrder);
      EXPECT_EQ(Fingers(), 2);
      ExpectAllElseRefused();

      // Taken before the use, so that it follows this very piece. Looking at the cell afterwards
      // would prove little, as a refill may have put another piece there.
      const Lease<Candy> target = Board().GetCandy(0, 4);
      game.board.Tap({0, 4});
      game.Wait(3);
      EXPECT_FALSE(target);
      if (last) {
        EXPECT_FALSE(Tutorial().IsGuide());
      } else {
        EXPECT_EQ(CurrentStep()->guideType, GuideType::Goal);
      }
      EXPECT_EQ(Fingers(), 0);
      EXPECT_EQ(UserData::Instance()->GetUserPropByID(id), stock);
    }
  }
}

TEST_F(TutorialTest, ABoosterTappedWhileTheLastOneStillActsDoesNotStrandThePlayer) {
  const Json use = Step(GuideType::UseProp, {{0, 4}});
  Start(Script({Step(GuideType::Hammer), use, Step(GuideType::Brush), use}));
  TapBooster(GameSceneProp::kHammer);
  game.board.Tap({0, 4});
  // Comes before the wait, while the hammer may still be at work. Whatever becomes of this tap,
  // the brush must still be usable afterwards, or the last two steps could never be finished.
  TapBooster(GameSceneProp::kBrush);
  game.Wait(3);
  TapBooster(GameSceneProp::kBrush);
  game.board.Tap({0, 4});
  EXPECT_FALSE(Tutorial().IsGuide());
}

TEST_F(TutorialTest, LeavingWhileAGuidedSwapPlaysOutLeavesNothingForTheNextLevel) {
  Start(Script({Step(GuideType::Goal), SwapStep(), Step(GuideType::Goal)}));
  game.Tap("Continue");
  game.Wait(1);
  game.board.Swap({1, 1}, {0, 1});
  // The new lesson has a single step on purpose. If the end of the old swap were counted towards
  // it, it would be over already and CurrentStep would be null.
  Start(Script({SwapStep()}));
  ASSERT_TRUE(CurrentStep()) << "the swap of the last visit is still playing out";
  EXPECT_EQ(CurrentStep()->guideType, GuideType::Swap);
  game.board.Swap({1, 1}, {0, 1});
  EXPECT_EQ(game.Moves(), kLevel.moves - 1);
  game.WaitUntil("the end of the only step", [] { return !Tutorial().IsGuide(); });

  Start(Script({SwapStep(), Step(GuideType::Goal)}));
  game.board.Swap({1, 1}, {0, 1});
  // A different number means that the script written for kLevel does not apply. Nothing of the
  // interrupted lesson may show up in a level without one.
  LevelText next = kLevel;
  next.number = kLevel.number + 1;
  game.Start(next);
  ExpectFreePlay();
}

TEST_F(TutorialTest, ABrokenScriptIsReportedAndTheLevelPlaysWithoutIt) {
  // The first step is valid and the second has nothing but its type. One bad step drops the whole
  // lesson, not just the steps from there on.
  game.levelFolder.Write("Data/Guide/Guid_997.json", Script({SwapStep(), {{"GuideType", 2}}}));
  EXPECT_THAT(game.CatchError([&] { game.Start(kLevel); }), HasSubstr("Data/Guide/Guid_997"));
  ExpectFreePlay();
}

TEST_F(TutorialTest, AChallengeLevelHasNone) {
  game.board.StartLevel(1);
  // Starting the same level normally first means that a lesson left over from it would fail the
  // test too.
  game.board.StartLevel(1, /*challenge=*/true);
  game.board.WaitUntilSettled();
  EXPECT_FALSE(Tutorial().IsGuide());
}

TEST(GuideScript, FaultsAreRefusedWithTheirPlace) {
  // Changes one key of a valid step, so the fault reported can only come from that key.
  const auto with = [](const char* key, const Json& value) {
    Json step = SwapStep();
    step[key] = value;
    return Script({step});
  };
  // Each message must name the place of the fault. The huge count has to fail at the first absent
  // step, the short mask has one row where four are needed, and the cells (0,0) and (1,1) touch
  // only diagonally, so they are no pair.
  const std::pair<std::string, const char*> cases[] = {
      {"{", "lesson"},
      {"[]", "\"GuideCount\" is missing"},
      {R"({"GuideCount": 2000000000, "GuideList": {}})", "\"Step1\" is missing"},
      {with("GuideType", 8), "Step1/GuideType"},
      {with("ShowPanel", nullptr), "Step1/ShowPanel"},
      {with("PanelPosY", "low"), "Step1/PanelPosY"},
      {with("GuideCandy", {{2, 2, 0, 0, 0}}), "has only 1 entries"},
      {Script({Step(GuideType::Swap, {}, {{0, 0}, {1, 1}})}), "no two cells to swap"},
      {Script({Step(GuideType::UseProp)}), "no cell to use"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ParseGuideScript(fault.first, "lesson", 4, 5); },
                testing::ThrowsMessage<ResourceError>(HasSubstr(fault.second)));
  }
  // A count below one is no fault but an empty lesson, even when it is written as a string.
  EXPECT_TRUE(ParseGuideScript(R"({"GuideCount": "-1"})", "lesson", 4, 5).empty());
}

TEST_F(TutorialTest, AHighlightMaskLetsThePointerThroughOnlyOverItsTarget) {
  game.Start(kLevel);
  const Ref<SceneObject> cover = SceneObject::Create("Cover", Scenes::Find("Hud"));
  cover->SetSize(Env().screen);
  cover->SetOrder(99);
  const Ref<GuideHighlightMask> mask = cover->Add<GuideHighlightMask>();
  // The cover spans the screen above the buttons, but without a target its mask lets every tap
  // tried here through. The same holds again once the target is switched off, so a vanished button
  // cannot lock the interface.
  EXPECT_TRUE(game.CanTap("Prop5/UnLock"));

  mask->SetMaskBtn(Scenes::Find("Prop4"));
  EXPECT_TRUE(game.CanTap("Prop4/UnLock"));
  EXPECT_FALSE(game.CanTap("Prop5/UnLock"));

  Scenes::Find("Prop4")->SetActive(false);
  EXPECT_TRUE(game.CanTap("Prop5/UnLock"));
}

}  // namespace
}  // namespace qm
