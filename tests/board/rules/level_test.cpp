// Level files, and a level's start and end.
#include <gmock/gmock.h>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "framework/flow/game_entry.h"
#include "support/board_game.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;

// After the piece, a colon gives its skill, ^ its cover, < or > a portal end, + the layer below, *
// a collectable, and ! marks a fall target. A dot leaves the piece open for the deal.
const LevelText kSample{.layout = "G A:V^B2 .>3 \n .<3 _+ICE2*I1! #", .refill = true, .target = "S1", .targetCount = 7};

std::vector<int> SpawnWeights() {
  std::vector<int> weights;
  for (const LevelObject& entry : LevelManage::Instance()->gemSpawnChance) weights.push_back(entry.value);
  return weights;
}

TEST(LevelFile, IsReadFromTheTopDownWithoutAGame) {
  const LevelData level = ParseLevel(kSample.Json().dump(), "sample");
  // Cells count rows from the bottom, while the text and the level file begin with the top row. So
  // G, first in the text, is found at row 1, column 0.
  const auto cell = [&](int row, int col) { return level.cells[{row, col}]; };
  EXPECT_EQ(level.target, (LevelObject{GameObjKey::S1, 7}));
  EXPECT_EQ(cell(1, 0).skill, SkillType::SkillC);
  EXPECT_EQ(cell(1, 1).skill, SkillType::SkillV);
  EXPECT_EQ(cell(1, 1).top, GameTopKey::B2);
  EXPECT_EQ(cell(0, 0).portal, (Portal{Portal::End::Entry, 3}));
  EXPECT_EQ(cell(0, 0).obj, std::nullopt);
  EXPECT_EQ(cell(0, 1).down, GameDownKey::ICE2);
  EXPECT_EQ(cell(0, 1).collect, GameCollectKey::I1);
  EXPECT_TRUE(cell(0, 1).fallTarget);
}

TEST(LevelFile, AFaultIsNamedWithItsPlace) {
  struct Fault {
    const char* path;
    Json value;
    const char* complaint;
  };
  // Places in complaints use the file's own indices, top row first. Blanking the portal end at
  // [0][2] is reported at [1][0], because that is where the end left without a partner stands.
  const Fault kFaults[] = {
      {"/Objective", Json::object(), "lv9/Objective: \"imove\" is missing"},
      {"/Objective/imove", 2.5, "Objective/imove: \"2.5\" is not a whole number"},
      {"/Objective/levelTpye", 9, "levelTpye"},
      {"/Objective/target", Json::array(), "needs a target"},
      {"/gemSpawnChance", Json::object(), "gemSpawnChance: needs at least one key"},
      {"/gemSpawnChance/Q", 5, "no key \"Q\""},
      {"/gemSpawnChance/A", -1, "gemSpawnChance/A"},
      {"/board/visibleSize/width", 4, "has only 3 entries"},
      {"/board/visibleSize/height", 2000000000, "visibleSize/height"},
      {"/board/top/0/2", "A9", "board/top[0][2]: there is no key \"A9\""},
      {"/board/obj/0/0", "A#@", "board/obj[0][0]: \"A#@\" needs 3 fields"},
      {"/board/obj/0/0", "A#x#0", "board/obj[0][0]"},
      {"/board/obj/0/0", "Z1#@#1", "only a colour"},
      {"/board/chuansong/0/2", "@", "board/chuansong[1][0]: portal 3 has no other end"},
      {"/board/chuansong/0/2", "B", "needs 2 fields"},
  };
  for (const Fault& fault : kFaults) {
    // A fresh copy for each case keeps one fault from hiding the next. Indexing by a JSON pointer
    // also adds a key that is not there yet, which is how the unknown key Q gets in.
    Json level = kSample.Json();
    level[Json::json_pointer(fault.path)] = fault.value;
    EXPECT_THAT([&] { ParseLevel(level.dump(), "lv9"); },
                testing::ThrowsMessage<ResourceError>(HasSubstr(fault.complaint)));
  }
  // Text that is not even complete JSON must surface as the same error type as a bad value, so
  // that callers need to catch only one.
  EXPECT_THROW(ParseLevel("{\"Objective\"", "lv9"), ResourceError);
  EXPECT_THROW(ParsePresetDrops(R"({"candy": [["A"]]})", "lv9", 2, 1), ResourceError);
}

TEST(LevelStart, TakesALifeUnlessTheFileIsFaulty) {
  BoardGame game({.layout = "A B A A"});
  EXPECT_EQ(UserData::Instance()->GetUserLife(), UserData::kMaxLives - 1);

  const std::string error = game.CatchError([&] {
    game.Enter({.layout = "A B Q A"});
    game.WaitUntil("the board to be left", [] { return !GameManage::Instance(); });
  });
  EXPECT_THAT(error, HasSubstr("Data/Level/lv997/board/obj[1][2]"));
  EXPECT_EQ(ApplicationManager::SceneName(), ApplicationManager::LevelScene);
  // The count is still one below the maximum: the first level took that life, and the faulty one
  // cost nothing.
  EXPECT_EQ(UserData::Instance()->GetUserLife(), UserData::kMaxLives - 1);
}

TEST(LevelStart, DealsNoReadyMatchAndCopesWhenItMust) {
  BoardGame game;
  for (int deal = 0; deal < 10; ++deal) {
    game.Start({.layout = Rows(TextGrid(9, std::vector<std::string>(9, ".")))});
    // Nothing refills this board, so 81 pieces after it has settled show that the deal held no
    // match. With A as the only key, three in a row cannot be avoided, and the case below expects
    // them to be cleared.
    EXPECT_EQ(Board().Pieces().size(), 81u);
  }
  game.Start({.layout = ". . .", .spawn = {"A"}});
  EXPECT_EQ(game.Pieces(), Rows("_ _ _"));
}

TEST(LevelStart, IsHarderOnAWinningStreak) {
  BoardGame game;
  game.Step();
  for (int win = 0; win < 20; ++win) UserData::Instance()->AddGameWinNum();
  // With twenty wins behind the player, level 150 goes from 20 moves to 23 but gains C as a fifth
  // colour, which makes matches rarer. Level 300 loses five moves, and level 151 is left alone.
  game.Enter({.layout = "A", .spawn = {"A", "B", "D", "F"}, .number = 150});
  EXPECT_EQ(game.Moves(), 23);
  EXPECT_EQ(LevelManage::Instance()->gemSpawnChance.back(), (LevelObject{GameObjKey::C, 100}));
  game.Enter({.layout = "A", .number = 300});
  EXPECT_EQ(game.Moves(), 15);
  game.Enter({.layout = "A", .number = 151});
  EXPECT_EQ(game.Moves(), 20);
}

TEST(LevelStart, AChallengeIsEasedByLosses) {
  BoardGame game;
  game.levelFolder.Write("Data/DifficultLevel/lv1.json", kSample.Json().dump());
  game.board.StartLevel(1, /*challenge=*/true);
  EXPECT_THAT(SpawnWeights(), testing::Each(100));
  for (int loss = 0; loss < 2; ++loss) UserData::Instance()->AddDifficultLoseNumByLevel();
  game.board.StartLevel(1, /*challenge=*/true);
  // Two losses move weight from the last two colours to the first three. The sum stays 500, so the
  // share of the first three rises from 60 to 78 percent.
  EXPECT_THAT(SpawnWeights(), testing::ElementsAre(130, 130, 130, 55, 55));
}

TEST(LevelEnd, InTheMiddleOfAMoveLeavesNothingForTheNextLevel) {
  BoardGame game;
  // Twenty cut-off points, from 0 to 171 frames, catch the move at different stages. Even counts
  // merge the ball with the bomb on row 3, odd ones the line with the bomb on row 1.
  for (int frames = 0; frames < 180; frames += 9) {
    game.Start({.layout = "G A:T . . \n . . . . \n B:H C:T . . \n . . . .", .refill = true});
    const int row = frames % 2 ? 1 : 3;
    game.board.Swap({row, 0}, {row, 1});
    game.Step(frames);

    game.Start({.layout = "A B A A C D"});
    game.Play({0, 0}, {0, 1});
    // Two more seconds give anything still pending from the abandoned level time to show itself.
    // The score must be exactly the 60 of one plain match.
    game.Wait(2);
    ASSERT_EQ(game.Pieces(), Rows("B _ _ _ C D")) << "left after " << frames << " frames";
    ASSERT_EQ(game.Score(), 60);
  }
}

TEST(LevelEnd, SavesWhatWasRemovedForThePetsTasks) {
  BoardGame game({.layout = "A B A A:H"});
  game.Play({0, 0}, {0, 1});
  // Entering another level ends the first one, and the tallies are read only after that. Three A
  // pieces went, one of them a line, and each of the two tasks is expected to stand at one.
  game.Enter({.layout = "A"});
  EXPECT_EQ(UserData::Instance()->GetTaskNumByKey(PetTask::Yellow), 1);
  EXPECT_EQ(UserData::Instance()->GetTaskNumByKey(PetTask::Specials), 1);
}

}  // namespace
}  // namespace qm
