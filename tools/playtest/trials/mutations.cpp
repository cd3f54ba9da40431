#include "playtest/trials/mutations.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "board/rules/level_data.h"
#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "data/records/stored.h"
#include "data/tables.h"
#include "data/tables/data_manager.h"
#include "engine/core/files.h"
#include "engine/run/application.h"
#include "engine/run/window_loop.h"
#include "engine/scene/scenes.h"
#include "features/tutorial/guide_script.h"
#include "platform/bridge/vor_receive.h"
#include "playtest/trials/child_process.h"
#include "playtest/trials/monkey.h"
#include "playtest/trials/mutator.h"
#include "playtest/trials/saves.h"
#include "playtest/trials/shown_amounts.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

enum Count { kTaken, kRefused, kPlayed };

constexpr int kMiddleLevel = 56;  // every feature is open, and a chapter is about to end
constexpr double kPlaySeconds = HangWatch::kHangSeconds + 15;
constexpr double kSampleSaveSeconds = 240;
constexpr int kMostDraws = 50;
constexpr int kHugeInbox = 100000;  // lives, where the inbox holds twenty

// A sound input.
struct Sample {
  std::string path;  // in the resources or the data folder; for a message, "object/method"
  std::string text;
  int level = kMiddleLevel;
  Cell size;  // of that level's board, for the files that must fit it

  std::string Name() const { return fs::path(path).stem(); }
};
using Samples = std::vector<Sample>;

Samples ReadFolder(const std::string& root, const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(root) / folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(root)] = ReadFile(entry.path()).value();
  }
  Samples samples;
  for (auto& [path, text] : files) samples.push_back({path, std::move(text)});
  return samples;
}

// The files of a folder that holds at most one for each level.
Samples ReadLevelFolder(const std::string& folder) {
  Samples samples = ReadFolder(PackagedResourceFolder(), folder);
  for (Sample& sample : samples) {
    sample.level = std::stoi(sample.path.substr(sample.path.find_first_of("0123456789")));
    if (folder == "Data/Level") continue;
    const std::string file = fmt::format("{}/Data/Level/lv{}.json", PackagedResourceFolder(), sample.level);
    const LevelData level = ParseLevel(ReadFile(file).value(), file);
    sample.size = {level.cells.Height(), level.cells.Width()};
  }
  return samples;
}

Samples PlayForRecords() {
  GameDriver game;
  SkipAhead(game, kMiddleLevel);
  Monkey(game).Play(kSampleSaveSeconds);
  Samples samples = ReadFolder(game.DataFolder(), "Record");
  std::erase_if(samples, [](const Sample& sample) { return sample.Name().starts_with("PetTask"); });  // one a day
  return samples;
}

// Plants in the data folder one of the values out of range that a player may edit into a record, which the game must
// play as one it could have stored. Returns what it planted, or nothing where the record does not parse.
std::string PlantEditedValue(const TemporaryFolder& folder, RandomStream& dice) {
  const std::pair<const char*, std::string> cells[] = {
      {"UserData", "UserGold"},
      {"UserData", "StarBox"},
      {"UserData", NumberedKey("UserPropByID_", dice.Range(1, UserData::kBoosterCount + 1))},
      {"UserData", "NexMagicBoxLevel"},
      {"UserData", "UserStageLevel_" + std::string(Application::Version())},
      {"UserData", "UserBoxLifeStr"},
      {"Activity", "JinzhuGold"},
      {"CountDownTimer", "CoolDownTime_Life"},
      {"CountDownTimer", "CoolDownTime_InfiniteLife"},
  };
  const auto& [record, key] = cells[dice.Range(0, std::ssize(cells))];
  SingleField value = std::array{-1, INT32_MIN, INT32_MAX}[dice.Range(0, 3)];
  if (key == "UserBoxLifeStr") {
    std::string inbox;
    for (int index = 0; index < kHugeInbox; ++index) inbox += fmt::format("{}#胜利界面获得|", index);
    value = std::move(inbox);
  }
  const std::string file = fmt::format("Record/{}.json", record);
  std::optional<RecordTable> table = RecordTable::Analysis(ReadFile(folder.Path() + "/" + file).value_or(""));
  if (!table) return "";
  table->SetRecord(key, value);
  folder.Write(file, RecordTable::Serialize(*table));
  return fmt::format(" planted {} {} {:?};", record, key, value.m_content.substr(0, 24));
}

Samples BridgeMessages() {
  using Json = nlohmann::ordered_json;
  const std::string entry = fmt::format("{}/{}", VorReceive::kObjectName, VorReceive::kEntryMethod);
  const std::string contents[] = {"0", "1", Json{{"payResult", 1}, {"productId", "shop1"}, {"orderId", "7"}}.dump(),
                                  Json{{"propNumber", 3}, {"propType", "gold"}, {"msg", "ok"}}.dump()};
  Samples samples{{"AndroidManager/onPurchaseSuccess", "shop1"}};
  for (int type = 0; type <= VorReceive::FromAndroid::onResourceResult; ++type) {
    for (const std::string& msg : contents) samples.push_back({entry, Json{{"type", type}, {"msg", msg}}.dump()});
  }
  return samples;
}

Samples CollectSamples(InputKind kind) {
  Samples samples;
  const auto add = [&samples](const Samples& more) { samples.insert(samples.end(), more.begin(), more.end()); };
  switch (kind) {
    case InputKind::record:
      return PlayForRecords();
    case InputKind::level:
      add(ReadLevelFolder("Data/Level"));
      add(ReadLevelFolder("Data/CandyList"));
      return samples;
    case InputKind::tutorial:
      return ReadLevelFolder("Data/Guide");
    case InputKind::table:
      add(ReadFolder(PackagedResourceFolder(), "."));
      std::erase_if(samples, [](const Sample& sample) { return !sample.Name().starts_with("LangData"); });
      add(ReadFolder(PackagedResourceFolder(), "Data/GameData"));
      return samples;
    case InputKind::bridge:
      return BridgeMessages();
  }
  return samples;
}

void Send(const Sample& sample, const std::string& text) {
  const fs::path address(sample.path);
  Scenes::PostMessage(address.parent_path(), address.filename(), text);
}

// Tries the inputs of one run, one at a time.
class Trial {
 public:
  Trial(const MutationRun& run, const Samples& samples) : run_(run), samples_(samples) {}

  // The same seed gives the same input. Throws when it finds a fault.
  void Try(std::uint64_t seed, Tally& tally) {
    RandomStream dice(seed);
    const Sample& sample = samples_[dice.Range(0, static_cast<int>(samples_.size()))];
    const bool plays = seed % run_.playEvery == 0;
    for (int draws = 0; draws < (plays ? kMostDraws : 1); ++draws) {
      const Mutant mutant = Mutate(sample.text, dice);
      tally.Begin(sample.path + mutant.edits);
      const bool taken = IsTaken(sample, mutant.text);
      ++tally.counts[taken ? kTaken : kRefused];
      // The game has to get past a refused file too.
      if (!plays || (!taken && dice.Range(0, 10) > 0)) continue;
      ++tally.counts[kPlayed];
      return Play(sample, mutant.text, seed, dice, tally);
    }
  }

 private:
  bool IsTaken(const Sample& sample, const std::string& text) try {
    switch (run_.kind) {
      case InputKind::record:
        return ReadRecord(text);
      case InputKind::level:
        if (sample.size == Cell{}) ParseLevel(text, sample.path);
        if (sample.size != Cell{}) ParsePresetDrops(text, sample.path, sample.size.row, sample.size.col);
        return true;
      case InputKind::tutorial:
        ParseGuideScript(text, sample.path, sample.size.row, sample.size.col);
        return true;
      case InputKind::table:
        ReadTable(sample, text);
        return true;
      case InputKind::bridge:
        Idle();
        Send(sample, text);
        Idle().Step();
        return !JsonTool::Json2Object(text).is_discarded();
    }
    return false;
  } catch (const ResourceError& error) {
    if (!Names(sample, error.what())) throw;
    return false;
  }

  static bool Names(const Sample& sample, std::string_view error) { return error.find(sample.Name()) != error.npos; }

  // What has been read must come back the same from a save.
  static bool ReadRecord(const std::string& text) {
    const std::optional<RecordTable> record = RecordTable::Analysis(text);
    if (!record) return false;
    const std::string saved = RecordTable::Serialize(*record);
    const std::optional<RecordTable> again = RecordTable::Analysis(saved);
    if (!again || RecordTable::Serialize(*again) != saved) throw PlaytestFailure("a save changes the record");
    return true;
  }

  // All CSV tables have the same reader, so each is read with the rows and columns of a small one.
  void ReadTable(const Sample& sample, const std::string& text) {
    // The game that reads it must not start over the last damaged table.
    if (damaged_) overlay_.Write(damaged_->path, damaged_->text);
    damaged_ = &sample;
    Idle();
    overlay_.Write(sample.path, text);
    if (sample.path.ends_with(".csv")) {
      const CsvGrid grid(sample.Name(), EnumNames<GameFloorKey>(), EnumNames<ChampionLevelType>());
    } else {
      DataManager::CleanCache();
      DataManager::GetData(sample.Name());
    }
  }

  // A game that stays on its splash screen, for the readers that need one.
  GameDriver& Idle() {
    if (!idle_) idle_.emplace(RunOptions{.resourceFolders = {overlay_.Path()}}).HoldBoot();
    return *idle_;
  }

  void Play(const Sample& sample, const std::string& text, std::uint64_t seed, RandomStream& dice, Tally& tally) {
    idle_.reset();
    const TemporaryFolder folder;
    RunOptions options = run_.options;
    options.seed = seed;
    if (run_.kind == InputKind::record) {
      for (const Sample& other : samples_) options.dataFolder = folder.Write(other.path, other.text);
    }
    if (run_.kind != InputKind::bridge) options.resourceFolders.push_back(folder.Write(sample.path, text));
    if (run_.kind == InputKind::record) tally.Begin(tally.task.data() + PlantEditedValue(folder, dice));

    GameDriver game(options);
    std::string hang;
    const std::string error = game.CatchError([&] {
      try {
        LetMonkeyPlay(game, sample, text);
      } catch (const PlaytestFailure& failure) {
        hang = failure.what();
      }
    });
    if (!error.empty() && !Names(sample, error)) game.Fail("an error that does not name the file: " + error);
    // There is no playing without the tables; it is enough to be told which one is at fault.
    if (!hang.empty() && (run_.kind != InputKind::table || error.empty())) throw PlaytestFailure(hang);
  }

  void LetMonkeyPlay(GameDriver& game, const Sample& sample, const std::string& text) const {
    if (run_.kind != InputKind::record) SkipAhead(game, sample.level - 1);
    if (run_.kind == InputKind::level || run_.kind == InputKind::tutorial) BoardDriver(game).StartLevel(sample.level);
    Monkey monkey(game);
    monkey.restarts = false;  // which would forget the errors
    monkey.watch.watchesScenes = run_.kind != InputKind::level;
    for (int second = 0; second < kPlaySeconds; ++second) {
      if (run_.kind == InputKind::bridge) Send(sample, text);
      monkey.Play(1);
      if (run_.kind == InputKind::record) CheckShownAmounts();
    }
  }

  const MutationRun& run_;
  const Samples& samples_;
  TemporaryFolder overlay_;
  const Sample* damaged_ = nullptr;  // whose damaged copy lies in the overlay
  std::optional<GameDriver> idle_;
};

}  // namespace

MutationReport FeedMutations(const MutationRun& run, std::ostream& faults) {
  const Samples samples = CollectSamples(run.kind);
  MutationReport report;
  for (long next = 0; next < run.count;) {
    ChildProcess child([&](Tally& tally) {
      Trial trial(run, samples);
      for (tally.progress = next; tally.progress < run.count; ++tally.progress) {
        trial.Try(run.options.seed + tally.progress, tally);
      }
    });
    const std::optional<std::string> fault = child.Wait();
    const Tally& tally = child.GetTally();
    if (fault)
      faults << fmt::format("seed {}: {}\n  {}", run.options.seed + tally.progress, tally.task.data(), *fault)
             << std::endl;
    report.taken += tally.counts[kTaken];
    report.refused += tally.counts[kRefused];
    report.played += tally.counts[kPlayed];
    report.faults += fault.has_value();
    next = tally.progress + 1;
  }
  return report;
}

}  // namespace qm
