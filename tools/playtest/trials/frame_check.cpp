#include "playtest/trials/frame_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>
#include <glm/common.hpp>
#include <ostream>
#include <set>

#include "board/rules/level_manage.h"
#include "data/player/user_data.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/run/display.h"
#include "engine/scene/scenes.h"
#include "framework/core/application_manager.h"
#include "playtest/board_driver.h"
#include "playtest/bot.h"
#include "playtest/gallery_stages.h"

namespace qm {
namespace {

// The boards of the sessions, one after another by seed.
constexpr int kLevels[] = {30, 47, 120, 431, 777};
constexpr int kStarChestStars = 20;  // enough for the chest on the map to open
constexpr float kEntrance = 1.5f;    // of a window, and what it plays first
constexpr int kMovesBeforeWindow = 3;
constexpr int kAmpleMoves = 200;
constexpr int kMovesLeftForSweep = 12;
constexpr float kWinWindowTime = 4;  // the stars and the offer
constexpr int kScrolls = 2;          // drags up the map, and as many back
constexpr int kScrollFrames = 40;
constexpr size_t kScreensSaved = 16;  // scenes with their windows, of which the first frame that differs is kept

// Of the picture as the game draws it, so that two runs of one seed can be held against each other.
std::uint64_t Digest(const Bitmap& bitmap) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t digest = 0xcbf29ce484222325;
  for (const Bitmap::Pixel& pixel : bitmap.pixels) {
    for (const std::uint8_t channel : {pixel.b, pixel.g, pixel.r}) digest = (digest ^ channel) * kPrime;
  }
  return digest;
}

void TapWhenShown(GameDriver& game, std::string_view button) {
  game.WaitUntil(button, [&] { return game.CanTap(button); });
  game.Tap(button);
}

// Such as one that a closing window opens in turn.
void CloseWindows(GameDriver& game) {
  constexpr int kMostWindows = 5;
  for (int i = 0; i < kMostWindows && !game.Windows().empty(); ++i) {
    game.Wait(1);
    game.Back();
  }
  game.Wait(1);
  if (!game.Windows().empty()) game.Fail("the windows do not close");
}

// The map opening and scrolled, and the star chest opened and closed over it; a board, with cascades, two colour balls
// and its exit window over it; and back to the map. At length, the map's settings too, and the board played to a win,
// with its bonus sweep and win window; briefly, the board given up, and its retry window.
void PlaySession(GameDriver& game, int level, bool brief) {
  game.HoldBoot();
  UserData::Instance()->AddUserStarBox(kStarChestStars);
  gallery::GoToMap(game, level - 1);
  const Vec2 low = Env().screen * Vec2(0.5f, 0.35f);
  const Vec2 high = Env().screen * Vec2(0.5f, 0.75f);
  const int scrolls = brief ? 1 : kScrolls;
  for (int scroll = 0; scroll < 2 * scrolls; ++scroll) {
    game.Drag(scroll < scrolls ? low : high, scroll < scrolls ? high : low, kScrollFrames);
    game.Wait(1);
  }
  game.Tap("StarBox");
  game.WaitForWindow("TreasureChestWindow");
  TapWhenShown(game, "clickBtn");  // opens it
  TapWhenShown(game, "clickBtn");  // and takes a card
  game.Wait(kEntrance);
  TapWhenShown(game, "topCloseBtn");
  CloseWindows(game);
  if (!brief) {
    game.Tap("BtnSetting");
    game.WaitForWindow("SettingWindow");
    game.Wait(kEntrance);
    CloseWindows(game);
  }

  BoardDriver board(game);
  board.StartLevel(level);
  board.WaitUntilIdle();
  gallery::PlayMoves(game, brief ? 1 : kMovesBeforeWindow);
  board.SwapColourBalls();
  game.Back();
  game.WaitForWindow("ExitGameWindow");
  game.Wait(kEntrance);
  if (brief) {
    // Given up, the level offers a retry.
    game.Tap("ExitGameWindow/BtnOk");
    game.WaitForWindow("RePlayWindow");
    game.Wait(kEntrance);
    game.Tap("RePlayWindow/BtnClose");
  } else {
    game.Back();
    game.Wait(1);
    LevelManage::Instance()->iMove = kAmpleMoves;
    if (Bot(game).Play() != Bot::Outcome::Won) game.Fail(fmt::format("the bot did not win level {}", level));
    LevelManage::Instance()->iMove = kMovesLeftForSweep;
    game.WaitForWindow("WinWindow");
    game.Wait(kWinWindowTime);
    // The first tap may only hurry the stars along; a chapter of the story may come before the map, and the back key
    // skips it.
    game.WaitUntil("the map or a chapter of the story", [&] {
      if (game.CanTap("WinWindow/BtnPlay")) game.Tap("WinWindow/BtnPlay");
      return Scenes::Current() == ApplicationManager::LevelScene ||
             Scenes::Current() == ApplicationManager::LoadLevelScene;
    });
    if (Scenes::Current() == ApplicationManager::LoadLevelScene) {
      game.Wait(1);
      game.Back();
    }
  }
  game.WaitForScene(ApplicationManager::LevelScene);
  game.Wait(1);
}

class FrameCheck {
 public:
  FrameCheck(const FrameCheckPlan& plan, std::ostream& out) : plan_(plan), out_(out) {
    if (!plan.pictures.empty()) std::filesystem::create_directories(plan.pictures);
  }

  void Frame(const GameDriver& game, const Bitmap& drawn, const Bitmap& afresh, const DrawStats& afreshStats) {
    ++report.frames;
    const std::string screen = fmt::format("{} [{}]", Scenes::Current(), fmt::join(game.Windows(), ", "));
    const std::string where = fmt::format("seed {} frame {} {}", game.Options().seed, Time::Frame(), screen);
    if (plan_.digests) out_ << fmt::format("{} {:016x}\n", where, Digest(drawn));
    report.lacking += afreshStats.picturesPending > 0;
    const FrameDifference difference = Compare(drawn, afresh);
    if (!difference.Matters()) return;
    ++report.differing;
    out_ << fmt::format("{}: {} pixels differ, by up to {} levels, within x {}-{} y {}-{} from the top left\n", where,
                        difference.pixels, difference.levels, difference.min.x, difference.max.x, difference.min.y,
                        difference.max.y)
         << std::flush;
    if (plan_.pictures.empty() || saved_.size() == kScreensSaved || !saved_.insert(screen).second) return;
    const std::filesystem::path folder(plan_.pictures);
    const std::string name = fmt::format("seed{}-frame{}", game.Options().seed, Time::Frame());
    drawn.Save((folder / (name + "-drawn.png")).string());
    afresh.Save((folder / (name + "-afresh.png")).string());
  }

  FrameCheckReport report;

 private:
  const FrameCheckPlan& plan_;
  std::ostream& out_;
  std::set<std::string> saved_;  // scenes and windows
};

// The game, with every frame drawn both ways and held up to the check.
class CheckedGame : public GameDriver {
 public:
  CheckedGame(const RunOptions& options, FrameCheck& check) : GameDriver(options), check_(check) {}

 protected:
  void RunFrame() override {
    GameDriver::RunFrame();
    Display& display = GetDisplay();
    display.Draw(GetGame());
    const Bitmap drawn = display.Picture();
    const DrawStats afresh = display.DrawAfresh();
    check_.Frame(*this, drawn, display.Picture(), afresh);
  }

 private:
  FrameCheck& check_;
};

}  // namespace

FrameDifference Compare(const Bitmap& drawn, const Bitmap& afresh) {
  FrameDifference difference;
  if (drawn.width != afresh.width || drawn.height != afresh.height) {
    throw std::invalid_argument("pictures of different sizes cannot be compared");
  }
  difference.min = {drawn.width, drawn.height};
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const Bitmap::Pixel& one = drawn.At(x, y);
      const Bitmap::Pixel& other = afresh.At(x, y);
      const int levels = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
      difference.levels = std::max(difference.levels, levels);
      if (levels <= FrameDifference::kLevelsApart) continue;
      ++difference.pixels;
      difference.min = glm::min(difference.min, {x, y});
      difference.max = glm::max(difference.max, {x, y});
    }
  }
  if (difference.pixels == 0) difference.min = {};
  return difference;
}

FrameCheckReport CheckFrames(const FrameCheckPlan& plan, std::ostream& out) {
  FrameCheck check(plan, out);
  RunOptions options = plan.options;
  while (check.report.frames < plan.frames || check.report.sessions == 0) {
    CheckedGame game(options, check);
    PlaySession(game, kLevels[options.seed % std::size(kLevels)], plan.brief);
    ++check.report.sessions;
    ++options.seed;
  }
  const FrameCheckReport& report = check.report;
  const char* const renderer = std::getenv("SDL_RENDER_DRIVER");
  out << fmt::format(
      "{} frames in {} sessions from seed {}, at {}x{} with the {} renderer: {} differ; {} lacked a picture not yet "
      "ready in the frame drawn afresh\n",
      report.frames, report.sessions, plan.options.seed, plan.options.size.x, plan.options.size.y,
      renderer ? renderer : "default", report.differing, report.lacking);
  return report;
}

}  // namespace qm
