// Dialogues, the chapter scene, and a new player's way to the map.
#include <gmock/gmock.h>

#include "data/tables.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "features/story/mission_talk.h"
#include "playtest/bot.h"
#include "support/map_game.h"

namespace qm {
namespace {

using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Builds the expected text from the data tables: an item's content splits at '*' into ids, and
// each id's row goes through the game's own parser. {"B360", "D360"} gives the lines of B360
// followed by those of D360. Parsing puts the stored dog name into the text, so call this while
// the game being compared is running.
Lines LinesOf(std::initializer_list<const char*> items) {
  Lines lines;
  for (const char* item : items) {
    for (const std::string& id : DataPlotItem::Instance()->GetContentArr(item, PlotItemType::New, '*')) {
      const auto row = DataPlotTalk::Instance()->GetContentByKey(id);
      lines.push_back(
          MissionTalk::RoseContent::Parse(row[PlotTalkType::Left], row[PlotTalkType::Right], row[PlotTalkType::CN])
              .strTalk);
    }
  }
  return lines;
}

// Reads each line for that long and taps Next, until done.
Lines Read(GameDriver& game, const std::function<bool()>& done, float seconds = 0) {
  // The frame can be shown before it has text, so both are required; otherwise an empty line would
  // be recorded.
  const auto speaking = [] { return MapGame::Shows("Frame/Content") && !MapGame::Says("Frame/Content").empty(); };
  Lines lines;
  // The comma makes the wait run first and done() decide afterwards. If done() and a line hold at
  // the same moment, done() wins and that line is not read.
  while (game.WaitUntil("a line", [&] { return done() || speaking(); }), !done()) {
    lines.push_back(MapGame::Says("Frame/Content"));
    game.Wait(seconds);
    game.Tap("BtnNext");
  }
  return lines;
}

// The instance is tested before its flag, so this can be polled while another scene is still
// current.
bool MapIsReady() { return LevelScene::Instance() && LevelScene::Instance()->initEnd; }
// The default of true makes an item without a record count as untold.
bool IsUntold(const char* item) { return RecordManager::GetBoolRecord("Plot", item, true); }

TEST(Dialogue, ReadsSlotsTheSpeakerAndTheDogsName) {
  MapGame game(0);
  RecordManager::SaveRecord("Plot", "DogName", std::string("豆豆"));
  const auto parse = MissionTalk::RoseContent::Parse;
  // The part before the bar is empty, so B3 comes from the second part and gets slot 1.
  const auto line = parse("|B3@", "C1", "____@过来");
  EXPECT_EQ(line.portraits[0].at(0).slot, 1);
  EXPECT_TRUE(line.bTalkDir);
  EXPECT_EQ(line.strTalk, "豆豆,过来");
  EXPECT_EQ(parse("A1@", "C2@", "").strTalkRose, "C2");
  // Rejected are a left side without '@' when the right has none either, A1 standing on both sides
  // of the bar, and the code Z9.
  for (const char* left : {"A1", "A1@|A1", "Z9@"}) EXPECT_THROW(parse(left, "C1", ""), std::invalid_argument) << left;
}

TEST(Dialogue, EveryStoryCanBeToldAndFitsItsFrame) {
  MapGame game(3);
  game.Open("PlotTalkWindow");
  const Ref<MissionTalk> talk = Scenes::FindComponent<MissionTalk>();
  for (const auto& item : DataPlotItem::Instance()->Rows()) {
    bool over = false;
    talk->Init(item[PlotItemType::New], [&] { over = true; });
    const Ref<Text> content = talk->Child<Text>("Content");
    // The condition itself moves the story on: each poll measures the line on show, then goes to
    // the next, until the callback given to Init sets the flag. That callback refers to a local,
    // so the wait must see the story out before the loop's body ends.
    game.WaitUntil(item.Name(), [&] {
      EXPECT_LE(content->PreferredHeight(), content->Object().Size().y) << content->GetText();
      talk->OnNextCB();
      return over;
    });
  }
}

TEST(MapStory, IsToldOnceAndTheEndingComesAfterTheLastLevel) {
  for (const int completed : {25, 1500}) {
    MapGame game(completed);
    game.SetStoryTold(false);
    game.Enter();
    EXPECT_EQ(Read(game, MapIsReady), completed == 25 ? LinesOf({"A25"}) : LinesOf({"B1500", "D1500"}));
    EXPECT_TRUE(game.CanTap("BtnPlay"));
    game.Enter();
    // The same player enters again with the records of the first visit, so nothing may be told
    // twice.
    EXPECT_THAT(Read(game, MapIsReady), IsEmpty());
  }
}

TEST(MapStory, SkipAndTheBackKeyBothLetTheResultsGoOn) {
  for (const bool backKey : {false, true}) {
    MapGame game(41);
    game.SpendOldChests();
    game.SetStoryTold(false);
    game.EnterAfterWin(2);
    game.Wait(3);
    // Three seconds in, the story still holds the results back: the 2 of the win reaches the star
    // box only once the story is left.
    EXPECT_EQ(game.User().GetUserStarBox(), 0);
    backKey ? game.Back() : game.Tap("BtnSkip");
    game.WaitUntilReady();
    EXPECT_EQ(game.User().GetUserStarBox(), 2);
    EXPECT_FALSE(IsUntold("A41"));
    game.Tap("BtnPlay");
    game.WaitForWindow("PlayWindow");
  }
}

TEST(ChapterScene, SailsOnceFromTheOldIslandToTheNewOne) {
  for (const int completed : {60, 360}) {
    MapGame game(completed);
    game.SetStoryTold(false);
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
    game.WaitForScene(ApplicationManager::LoadLevelScene);
    // Only the last character of the sprite's path is compared, which is enough to tell the
    // islands of each case apart: '0' then '1' for 60, '5' then '0' for 360.
    const auto island = [] { return Scenes::Find("Island")->Get<Image>()->GetSprite()->path.back(); };
    EXPECT_EQ(island(), completed == 60 ? '0' : '5');
    EXPECT_EQ(Read(game, [&] { return game.Shows("Entries"); }),
              completed == 60 ? LinesOf({"B60"}) : LinesOf({"B360", "D360"}));
    game.Wait(2.5f);
    // The entries are caught partway: the first has its caption while the third still lacks its
    // picture.
    EXPECT_TRUE(game.Shows("Entry0/Caption") && !game.Shows("Entry2/Picture"));
    EXPECT_EQ(game.Shows("Entry1/Picture"), completed == 60);
    game.WaitForWindow("PlotTalkWindow");
    EXPECT_EQ(island(), completed == 60 ? '1' : '0');
    // The second dialogue is told over the new island and read right through to the map, after
    // which the chapter's story must no longer be due.
    EXPECT_EQ(Read(game, MapIsReady), LinesOf({completed == 60 ? "C60" : "C360"}));
    EXPECT_FALSE(GameEntry::IsChapterStoryDue());
  }
}

TEST(ChapterScene, SkipEndsItAtOnceAndLeavesTheStoryUntold) {
  // No progress is set up here, so the game starts as for a new player and reaches the opening
  // dialogue by itself.
  GameDriver game;
  game.WaitForWindow("PlotTalkWindow");
  game.Tap("BtnSkip");
  game.Step(2);
  EXPECT_EQ(Scenes::Current(), ApplicationManager::GameScene);
  EXPECT_THAT(game.Windows(), testing::Not(testing::Contains("PlotTalkWindow")));
  // Unlike a skip on the map, which marks A41 as told, this one leaves no mark.
  EXPECT_TRUE(IsUntold("D0"));
}

TEST(NewPlayer, GoesThroughTheOpeningAndTwoLevelsToTheMapsFirstGuide) {
  GameDriver game;
  const auto onBoard = [] { return Scenes::Current() == ApplicationManager::GameScene; };
  EXPECT_EQ(Read(game, onBoard, 2), LinesOf({"D0", "C0"}));
  // The limit covers the whole opening, including the two seconds spent on each line.
  EXPECT_LT(Time::Now(), 30);

  for (const int level : {1, 2}) {
    game.WaitForScene(ApplicationManager::GameScene);
    // An assertion rather than an expectation, as the waits below cannot be met without a win.
    ASSERT_EQ(Bot(game).Play(), Bot::Outcome::Won) << level;
    game.WaitForWindow("WinWindow");
    game.Wait(4);
    game.Tap("WinWindow/BtnPlay");
  }
  game.WaitUntil("the map", MapIsReady);
  EXPECT_TRUE(MapGame::Shows("StarBoxGuid"));
  EXPECT_EQ(MapGame::Says("BtnPlay/Label"), "关卡3");
  game.Tap("StarBox");
  game.WaitForWindow("StarChestTipWindow");
  game.Back();
  game.Wait(0.5f);
  game.Tap("BtnPlay");
  game.WaitForWindow("PlayWindow");
}

}  // namespace
}  // namespace qm
