/*
 * Saves, reads and spoils player records in a real folder and checks what the game returns, writes
 * and tells the player. The first tests share a fixture whose driver is restarted or has its cache
 * cleaned, so that values come back from the JSON file. Later ones run games over a data folder,
 * spoil a file or folder, collect the toasts, mend the damage and compare the result. Work that
 * changes process limits or gets killed runs in a child process, which reports by its exit status
 * or through a pipe.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>

#include "data/player/user_purchase_data.h"
#include "data/records/record_manager.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "framework/flow/transition_manager.h"
#include "framework/ui/game_top_tip.h"
#include "playtest/driver.h"
#include "support/file_access.h"
#include "support/map_game.h"
#include "support/toasts.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using namespace RecordManager;
using testing::ElementsAre;
using testing::HasSubstr;

class RecordsTest : public testing::Test {
 protected:
  std::string Path(const std::string& file) const { return game.DataFolder() + "/Record/" + file; }
  std::string File(const std::string& file) const { return ReadFile(Path(file)).value_or("(missing)"); }

  Driver game{{}, {}};
};

TEST_F(RecordsTest, FileKeepsTheOrderOfKeysAndIsPlainAscii) {
  // "n" is saved twice: the second save changes its value to -5 but leaves it in first place,
  // ahead of the keys saved in between.
  SaveRecord("R", "n", 1);
  SaveRecord("R", "名", "定\"\\\n🍭");
  SaveRecord("R", "f", 1234.56789f);
  SaveRecord("R", "n", -5);

  // Each value is a JSON object kept as a string inside the outer JSON, so it is escaped twice: a
  // quote becomes \" inside and \\\" in the file. Characters beyond ASCII are escaped once, in the
  // outer text, and the one above U+FFFF takes the surrogate pair d83c and df6d. The float keeps
  // seven significant digits, 1234.568.
  EXPECT_EQ(File("R.json"),
            R"({"n":"{\"m_type\":2,\"m_content\":\"-5\",\"m_enumType\":\"\"}",)"
            R"("\u540d":"{\"m_type\":0,\"m_content\":\"\u5b9a\\\"\\\\\\n\ud83c\udf6d\",\"m_enumType\":\"\"}",)"
            R"("f":"{\"m_type\":3,\"m_content\":\"1234.568\",\"m_enumType\":\"\"}"})");
  game.Restart();
  EXPECT_EQ(GetStringRecord("R", "名", ""), "定\"\\\n🍭");
  EXPECT_EQ(GetIntRecord("R", "n", 0), -5);
}

TEST_F(RecordsTest, ReadingWritesNothingAndCleaningEmpties) {
  EXPECT_EQ(GetIntRecord("R", "n", 7), 7);
  EXPECT_FALSE(fs::exists(Path("R.json")));
  CleanAllRecord();

  SaveRecord("R", "n", 1);
  SaveRecord("S", "n", 2);
  CleanRecord("R");
  EXPECT_EQ(File("R.json"), "{}");
  EXPECT_EQ(GetIntRecord("S", "n", 0), 2);

  CleanAllRecord();
  EXPECT_EQ(GetIntRecord("S", "n", 0), 0);
  // fs::is_empty throws for a path that does not exist, so this also asks for the folder itself to
  // outlast the cleaning.
  EXPECT_TRUE(fs::is_empty(Path("")));
}

TEST_F(RecordsTest, VectorsColoursAndFloatsReadInEitherSpelling) {
  SaveRecord("R", "v", Vec3(1.5f, -2, 3));
  SaveRecord("R", "c", Color{0.25f, 0.5f, 1, 0.75f});
  SaveRecord("R", "commas", "0.5,1,0");
  SaveRecord("R", "german", "0,5|2,25");
  SaveRecord("R", "half", " 0,5 ");
  CleanCache();

  EXPECT_EQ(GetStringRecord("R", "v", ""), "1.5|-2|3");
  EXPECT_EQ(GetVector3Record("R", "v", {}), Vec3(1.5f, -2, 3));
  EXPECT_EQ(GetColorRecord("R", "c", {}), (Color{0.25f, 0.5f, 1, 0.75f}));
  // Without a bar the commas separate the parts, and a colour of three parts gets an alpha of 1.
  EXPECT_EQ(GetColorRecord("R", "commas", {}), (Color{0.5f, 1, 0, 1}));
  // With a bar as separator a comma is the decimal sign, so "0,5|2,25" gives 0.5 and 2.25.
  EXPECT_EQ(GetVector2Record("R", "german", {}), Vec2(0.5f, 2.25f));
  EXPECT_EQ(GetFloatRecord("R", "half", 0), 0.5f);
}

TEST_F(RecordsTest, DamagedFileIsKeptAsideAndReadsAsEmpty) {
  // In turn: text cut off in the middle, an array where an object belongs, a byte that is not
  // valid UTF-8, nesting that can exhaust the stack of a recursive parser, and an empty file. The
  // order matters, because the copies are numbered as they pile up: the first has no number and
  // the second gets 2.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"n":"{\"m_ty)", "R.json.damaged"},        {"[]", "R.json.damaged2"}, {"{\"\xff\":1}", "R.json.damaged3"},
      {std::string(100000, '['), "R.json.damaged4"}, {"", "R.json.damaged5"},  // which the game never writes
  };
  for (const auto& [content, keptAs] : cases) {
    ReplaceFile(Path("R.json"), content);
    CleanCache();
    EXPECT_THAT(game.CatchError([] { EXPECT_EQ(GetIntRecord("R", "n", 7), 7); }), HasSubstr(keptAs));
    SaveRecord("R", "n", 1);
  }
  for (const auto& [content, keptAs] : cases) EXPECT_EQ(File(keptAs), content);
}

TEST_F(RecordsTest, DamagedCellReadsAsTheDefaultAndLeavesTheOthersAlone) {
  // The byte order mark at the start must not count as damage. 4294967297 is 2^32 + 1 and would
  // wrap to 1 in 32 bits, so it has to read as the default 7. Stray spaces, a plus sign, mixed
  // case and an absent m_type are accepted in "good" and "yes".
  ReplaceFile(Path("R.json"),
              "\xEF\xBB\xBF"
              R"({"null":null,"junk":"oops","word":"{\"m_content\":\"many\"}","huge":"{\"m_content\":\"4294967297\"}",)"
              R"("good":"{\"m_type\":0,\"m_content\":\" +12 \"}","yes":"{\"m_content\":\" tRUE\"}"})");
  for (const char* key : {"null", "junk", "word", "huge"}) EXPECT_EQ(GetIntRecord("R", key, 7), 7) << key;

  // Saving one cell writes the file again, so the cell that could not be read has to be carried
  // over as it was.
  SaveRecord("R", "word", 3);
  game.Restart();
  game.Step();
  EXPECT_EQ(GetIntRecord("R", "good", 0), 12);
  EXPECT_TRUE(GetBoolRecord("R", "yes", false));
  EXPECT_EQ(GetIntRecord("R", "word", 0), 3);
  EXPECT_THAT(File("R.json"), HasSubstr(R"("junk":"oops")"));
}

TEST_F(RecordsTest, FailedSaveIsReportedAndMadeUpForByTheNext) {
  SaveRecord("R", "n", 1);
  const std::string folder = game.DataFolder() + "/Record";
  fs::rename(folder, folder + ".away");
  ReplaceFile(folder, "a file where the folder should be");

  testing::internal::CaptureStderr();
  game.CatchError([] { SaveRecord("R", "n", 2); });
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("R could not be saved"));
  testing::internal::CaptureStderr();
  SaveRecord("Other", "n", 5);  // which is said once, for as long as saving fails
  game.Step();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The 2 has not reached the disk at this point, so cleaning the cache must spare a record that
  // still waits to be saved.
  CleanCache();
  EXPECT_EQ(GetIntRecord("R", "n", 0), 2);

  fs::remove(folder);
  fs::rename(folder + ".away", folder);
  SaveRecord("Other", "n", 1);
  game.Restart();
  EXPECT_EQ(GetIntRecord("R", "n", 0), 2);
}

std::map<std::string, std::string> Files(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path()] = entry.is_directory() ? "(folder)" : ReadFile(entry.path()).value_or("(unreadable)");
  }
  return files;
}

void SetMode(const std::string& path, mode_t mode) { ASSERT_EQ(chmod(path.c_str(), mode), 0) << path; }

// A record that cannot be read is no damaged one: the run saves nothing at all, although it may read that record
// late, and the next start finds the player again.
TEST(UnreadableRecord, IsLeftAsItIsToldOnScreenAndReadAgainAtTheNextStart) {
  constexpr double kHour = 3600;
  const TemporaryFolder data;
  const std::string folder = data.Path() + "/Record";
  std::string petTask;
  {
    // The block ends this game before its files are taken as the state to compare with. The
    // records spoiled below must exist by then, since changing the mode of an absent file fails.
    MapGame game(7, {.dataFolder = data.Path()});
    MapGame::User().AddUserGold(1234);
    MapGame::User().AddPlayVideoCountByADSWindow();
    MapGame::User().AddTaskNumByType(1, 1);
    UserPurchaseData::Instance()->AddTodayWinNum();
    petTask = fmt::format("PetTask{}.json", UserData::GetTimeStr());
  }
  const std::map<std::string, std::string> saved = Files(folder);
  struct Way {
    std::string what;
    std::function<void()> spoil, mend;
    std::string told, reason, words;  // the toast's first line, the system's reason and the toast's
    std::string_view scene = ApplicationManager::LoadLevelScene;  // of a new player, whose story begins
  };
  // The returned functions outlive this call and therefore copy the file's path; those written out
  // in the table below refer to locals that last as long as the test.
  const auto modeOf = [&](const std::string& name, std::string_view scene) {
    const std::string file = folder + "/" + name;
    return Way{"mode 000 on " + name,
               [=] { SetMode(file, 0); },
               [=] { SetMode(file, 0644); },
               fmt::format("存档 {} 无法读取", name),
               name + " cannot be read: Permission denied",
               "原因：没有访问权限",
               scene};
  };
  const std::string file = folder + "/UserData.json";
  // Mode 0644 on a folder lets its names be listed but not the files in it be opened, as that
  // takes the execute bit.
  const Way ways[] = {
      modeOf("UserData.json", ApplicationManager::LoadLevelScene),  // read at the start
      modeOf("ADSWindow.json", ApplicationManager::LevelScene),     // and these late
      modeOf(petTask, ApplicationManager::LevelScene),
      modeOf("UserPurchaseData.json", ApplicationManager::LevelScene),
      {"mode 000 on the folder", [&] { SetMode(folder, 0); }, [&] { SetMode(folder, 0755); },
       "存档文件夹 Record 无法读取", "Record cannot be read: Permission denied", "原因：没有访问权限"},
      {"a folder without the right to look in it", [&] { SetMode(folder, 0644); }, [&] { SetMode(folder, 0755); },
       "存档文件夹 Record 无法读取", "Record cannot be read: Permission denied", "原因：没有访问权限"},
      {"a folder in the file's place",
       [&] {
         fs::rename(file, file + ".away");
         fs::create_directory(file);
       },
       [&] {
         // fs::remove refuses a folder with something in it, so mending fails if the game has
         // written into this one.
         fs::remove(file);
         fs::rename(file + ".away", file);
       },
       "存档 UserData.json 无法读取", "UserData.json cannot be read: Is a directory", "原因：文件的位置上是一个文件夹"},
  };
  for (const auto& [what, spoil, mend, told, reason, words, scene] : ways) {
    SCOPED_TRACE(what);
    {
      const ModesCount modes;
      spoil();
      // An hour on, so that the countdowns' record has a later reading of the clock to save at once.
      GameDriver game({.dataFolder = data.Path(), .now = RunOptions{}.now + kHour});
      std::vector<std::string> toasts;
      const std::string error = game.CatchError([&] {
        toasts = Toasts(game, 10);  // the splash, and on into the map or the story of a new player
        const int gold = MapGame::User().GetUserGold();
        MapGame::User().AddUserGold(5);
        EXPECT_EQ(MapGame::User().GetUserGold(), gold + 5);  // kept for the run
      });
      EXPECT_THAT(error, HasSubstr(reason));
      EXPECT_EQ(Scenes::Current(), scene);
      EXPECT_THAT(toasts, ElementsAre(told, words, "本次进度不会保存"));
      // The game is still alive here, so its shutdown meets a folder that works again and must
      // still write nothing.
      mend();
    }
    EXPECT_EQ(Files(folder), saved);  // byte for byte, and nothing put aside or written beside

    // On the mended folder the game finds 1234 gold, without the 5 added in the spoiled run. This
    // start must leave the files unchanged too, as the next way is compared with the same saved
    // state.
    GameDriver game({.dataFolder = data.Path()});
    game.HoldBoot();
    EXPECT_EQ(MapGame::User().GetUserLevel(), 7);
    EXPECT_EQ(MapGame::User().GetUserGold(), 1234);
  }
}

TEST(DamagedRecord, IsToldOnScreen) {
  const TemporaryFolder data;
  // An empty file counts as damaged, not as unreadable: it is put aside, and no toast says that
  // progress will not be saved.
  data.Write("Record/UserData.json", "");
  GameDriver game({.dataFolder = data.Path()});
  std::vector<std::string> toasts;
  EXPECT_THAT(game.CatchError([&] { toasts = Toasts(game, 6); }), HasSubstr("UserData.json.damaged"));
  EXPECT_THAT(toasts, ElementsAre("存档 UserData.json 已损坏", "已另存为 UserData.json.damaged"));
}

// Runs the work in a process of its own, so that a signal that ends it fails the test rather than the whole program.
void InOwnProcess(const std::function<void()>& work) {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  const int partsBefore = result.total_part_count();  // what failed before it, which the process inherits
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      work();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // _exit does not flush stdio buffers, so without this the messages of failures could be lost.
    // The child's failures do not enter the parent's results; the exit status carries them over.
    std::fflush(stdout);
    _exit(result.total_part_count() > partsBefore ? EXIT_FAILURE : EXIT_SUCCESS);  // and never on into other tests
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    ADD_FAILURE() << "killed by " << strsignal(WTERMSIG(status));
  } else {
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "as it says above";
  }
}

void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes, capped at the hard one, above which setrlimit refuses it. Leaving
  // the hard limit alone lets a later call raise the soft one again.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

// While saves fail, each scene says so once, and why, however many fail, when it can be seen; once one works, the
// player hears that too. A save that fails leaves nothing half-written.
TEST(FailingSaves, AreToldOnEachSceneUntilOneWorksAgain) {
  constexpr const char* kFail = "存档失败，进度暂未保存";
  constexpr const char* kAgain = "存档已恢复，进度已保存";
  struct Way {
    const char* what;
    std::function<void(const std::string&folder)> spoil, mend;
    const char* words;
  };
  const Way ways[] = {
      {"a full disk",
       [](const std::string&) {
         // With the signal ignored, a write past the limit returns an error instead of ending the
         // process, and a limit of 0 stops even the first byte.
         std::signal(SIGXFSZ, SIG_IGN);
         LimitFileSize(0);
       },
       [](const std::string&) {
         LimitFileSize(RLIM_INFINITY);
         std::signal(SIGXFSZ, SIG_DFL);
       },
       "原因：存储空间已满"},
      // less than the player's record, whose signal ends a program that has not asked for a failing write instead
      {"a limit on the size of a file", [](const std::string&) { LimitFileSize(100); },
       [](const std::string&) { LimitFileSize(RLIM_INFINITY); }, "原因：存储空间已满"},
      {"a read-only folder", [](const std::string& folder) { SetMode(folder, 0555); },
       [](const std::string& folder) { SetMode(folder, 0755); }, "原因：没有访问权限"},
      {"a file in the folder's place",
       [](const std::string& folder) {
         fs::rename(folder, folder + ".away");
         ReplaceFile(folder, "in the way");
       },
       [](const std::string& folder) {
         fs::remove(folder);
         fs::rename(folder + ".away", folder);
       },
       "原因：系统报告了错误：Not a directory"},
  };
  for (const auto& [what, spoil, mend, words] : ways) {
    SCOPED_TRACE(what);
    // Limits and signal handling belong to the whole process, so each way gets a child and cannot
    // disturb the next.
    InOwnProcess([&] {
      const ModesCount modes;
      MapGame game(3);
      const std::string folder = game.DataFolder() + "/Record";
      const int gold = MapGame::User().GetUserGold();
      game.CatchError([&] {
        spoil(folder);
        MapGame::User().AddUserGold(10);  // on the splash, which has no toast
        game.Enter();
        EXPECT_THAT(Toasts(game, 5), ElementsAre(kFail, words));
        MapGame::User().AddUserGold(10);
        EXPECT_THAT(Toasts(game, 3), ElementsAre());
        GameEntry::ChangeScene(ApplicationManager::LevelScene);
        // The failure still stands in the new scene, but its toast has to wait until the
        // transition has uncovered the screen.
        do {
          game.Step();
          const Ref<GameTopTip> toast = Scenes::FindComponent<GameTopTip>();
          EXPECT_FALSE(toast && toast->IsFlying()) << "under the cover";
        } while (TransitionManager::Instance()->IsTransition());
        EXPECT_THAT(Toasts(game, 5), ElementsAre(kFail, words));
      });
      mend(folder);
      // Looked for before the next save, which could replace or remove a leftover and so hide it.
      for (const auto& [path, content] : Files(folder)) EXPECT_FALSE(path.ends_with(".tmp")) << path;
      MapGame::User().AddUserGold(10);
      EXPECT_THAT(Toasts(game, 3), ElementsAre(kAgain));
      game.Enter();
      EXPECT_THAT(Toasts(game, 3), ElementsAre());
      game.Restart();
      // All three additions of 10 count, although the first two could not be saved when they were
      // made.
      EXPECT_EQ(MapGame::User().GetUserGold(), gold + 30);
    });
  }
}

// Saves for ever, and tells the pipe of every number that it has saved.
[[noreturn]] void SaveUntilKilled(const std::string& dataFolder, const std::string& ballast, int pipe) {
  Driver game({.dataFolder = dataFolder}, {});
  // The ballast shares a record with the count, so each save has over 50000 bytes to write and the
  // kill is likelier to land within one.
  SaveRecord("R", "ballast", ballast);
  for (int count = GetIntRecord("R", "count", 0) + 1;; ++count) {
    SaveRecord("R", "count", count);
    // Told only after the save has returned, so a number in the pipe stands for a finished save.
    if (write(pipe, &count, sizeof count) < 0) _exit(1);
  }
}

TEST(RecordsKillTest, ProcessKilledWhileSavingLeavesTheOldRecordOrTheNew) {
  const TemporaryFolder data;
  const std::string ballast(50000, 'x');
  RandomStream dice(1);

  for (int round = 0; round < 40; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(data.Path(), ballast, ends[1]);
    // If the parent kept this end open, the loop that drains the pipe would wait for ever instead
    // of seeing its end.
    close(ends[1]);

    int saved = 0;
    // Blocks until the child has finished a first count, so that there is a record to find even in
    // the first round.
    EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
    usleep(dice.Range(0, 5000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &saved, sizeof saved) > 0) continue;
    close(ends[0]);

    Driver game({.dataFolder = data.Path()}, {});
    // The kill may fall between saving and telling: if the last number in the pipe is 41, the file
    // may hold 41 or 42.
    ASSERT_THAT(GetIntRecord("R", "count", -1), testing::AnyOf(saved, saved + 1));
    ASSERT_EQ(GetStringRecord("R", "ballast", ""), ballast);
  }
}

}  // namespace
}  // namespace qm
