#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "data/records/record_manager.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "playtest/driver.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using namespace RecordManager;
using testing::HasSubstr;

class RecordsTest : public testing::Test {
 protected:
  std::string Path(const std::string& file) const { return game.DataFolder() + "/Record/" + file; }
  std::string File(const std::string& file) const { return ReadFile(Path(file)).value_or("(missing)"); }

  Driver game{{}, {}};
};

TEST_F(RecordsTest, FileKeepsTheOrderOfKeysAndIsPlainAscii) {
  SaveRecord("R", "n", 1);
  SaveRecord("R", "名", "定\"\\\n🍭");
  SaveRecord("R", "f", 1234.56789f);
  SaveRecord("R", "n", -5);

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
  EXPECT_EQ(GetColorRecord("R", "commas", {}), (Color{0.5f, 1, 0, 1}));
  EXPECT_EQ(GetVector2Record("R", "german", {}), Vec2(0.5f, 2.25f));
  EXPECT_EQ(GetFloatRecord("R", "half", 0), 0.5f);
}

TEST_F(RecordsTest, DamagedFileIsKeptAsideAndReadsAsEmpty) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"n":"{\"m_ty)", "R.json.damaged"},
      {"[]", "R.json.damaged2"},
      {"{\"\xff\":1}", "R.json.damaged3"},
      {std::string(100000, '['), "R.json.damaged4"},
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
  ReplaceFile(Path("R.json"),
              "\xEF\xBB\xBF"
              R"({"null":null,"junk":"oops","word":"{\"m_content\":\"many\"}","huge":"{\"m_content\":\"4294967297\"}",)"
              R"("good":"{\"m_type\":0,\"m_content\":\" +12 \"}","yes":"{\"m_content\":\" tRUE\"}"})");
  for (const char* key : {"null", "junk", "word", "huge"}) EXPECT_EQ(GetIntRecord("R", key, 7), 7) << key;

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
  CleanCache();
  EXPECT_EQ(GetIntRecord("R", "n", 0), 2);

  fs::remove(folder);
  fs::rename(folder + ".away", folder);
  SaveRecord("Other", "n", 1);
  game.Restart();
  EXPECT_EQ(GetIntRecord("R", "n", 0), 2);
}

// Saves for ever, and tells the pipe of every number that it has saved.
[[noreturn]] void SaveUntilKilled(const std::string& dataFolder, const std::string& ballast, int pipe) {
  Driver game({.dataFolder = dataFolder}, {});
  SaveRecord("R", "ballast", ballast);
  for (int count = GetIntRecord("R", "count", 0) + 1;; ++count) {
    SaveRecord("R", "count", count);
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
    close(ends[1]);

    int saved = 0;
    EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
    usleep(dice.Range(0, 5000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &saved, sizeof saved) > 0) continue;
    close(ends[0]);

    Driver game({.dataFolder = data.Path()}, {});
    ASSERT_THAT(GetIntRecord("R", "count", -1), testing::AnyOf(saved, saved + 1));
    ASSERT_EQ(GetStringRecord("R", "ballast", ""), ballast);
  }
}

}  // namespace
}  // namespace qm
