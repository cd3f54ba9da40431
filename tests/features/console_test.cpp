/*
 * Runs each command of the developer window in a fresh game and checks the value it changes and
 * what becomes of the window. A table pairs every command with its input, a function that reads
 * the result and the expected outcome. Commands that reload the game are followed through the
 * boot, to show that it still starts with the changed data.
 */
#include <limits>

#include "data/player/user_purchase_data.h"
#include "features/feature_game.h"
#include "framework/flow/transition_manager.h"

namespace qm {
namespace {

// A plain function pointer, so the readers below need no game object passed in, but a game must be
// running when they are called.
constexpr auto User = MapGame::User;
constexpr int kHuge = std::numeric_limits<int>::max();

enum class Then { Stays, Closes, Reloads };

struct Command {
  const char* name;
  const char* input;
  int (*read)();
  int expected;
  Then then;
};

// The default of -1 tells a missing record from a stored level 0.
int StoredLevel() { return RecordManager::GetIntRecord("UserData", "UserLevel", -1); }
int Gold() { return User().GetUserGold(); }
int Stars() { return User().GetUserStarBox(); }
int Keys() { return User().GetXianshibaoxiangYaoshiNum(); }
int Stage() { return User().GetUserStageLevel(); }
int GiftBag() { return UserPurchaseData::Instance()->GetTodayGiftBagID(); }
int Boosters() { return User().GetUserPropByID(1) + User().GetUserPropByID(6); }

// Expected values build on the state seeded in the test: 50 gold plus 25 gives 75, and -99 stops
// at 0. Input that is no whole int, such as 12x or 99999999999, changes nothing and causes no
// reload. Level stores one less than its input, held between 0 and 1500, so even the lowest int
// gives 0.
const Command kCommands[] = {
    {"testfbanalytics", "1", Gold, 50, Then::Stays},
    {"ClearAll", "", [] { return Gold() + Boosters() + StoredLevel() + User().GetUserLife(); }, 5, Then::Reloads},
    {"ClearTodySignin", "1", [] { return User().GetTodaySinin() ? 0 : User().GetSigninNum(); }, 2, Then::Stays},
    {"AllProp", "", Boosters, 1998, Then::Stays},
    {"DelAllProp", "1", Boosters, 0, Then::Reloads},
    {"Interstitia", "", Gold, 50, Then::Stays},
    {"RewardVideo", "1", Gold, 50, Then::Reloads},
    {"ADSWindow", "", [] { return User().GetPlayVideoCountByADSWindow(); }, 0, Then::Stays},
    {"huodonglibao", "5", GiftBag, 3, Then::Closes},
    {"huodonglibao", "100", GiftBag, 0, Then::Closes},
    {"Level", "61", StoredLevel, 60, Then::Reloads},
    {"Level", "-2147483648", StoredLevel, 0, Then::Reloads},
    {"Level", "9999", StoredLevel, 1500, Then::Reloads},
    {"Gold", "25", Gold, 75, Then::Reloads},
    {"Gold", "-99", Gold, 0, Then::Reloads},
    {"Gold", "12x", Gold, 50, Then::Stays},
    {"Gold", "99999999999", Gold, 50, Then::Stays},
    {"Life", "2147483647", [] { return static_cast<int>(User().GetUserBoxLife().size()); }, 20, Then::Reloads},
    {"StarNum", "2147483647", Stars, kHuge, Then::Reloads},
    {"StarNum", "-4", Stars, 0, Then::Reloads},
    {"YaoShi", "2147483647", Keys, kHuge, Then::Reloads},
    {"YaoShi", "-4", Keys, 0, Then::Reloads},
    {"JinZhu", "7000", [] { return User().GetJinzhuGold(); }, 6000, Then::Reloads},
    {"ChampionLevel", "12", Stage, 12, Then::Reloads},
    {"ChampionLevel", "-1", Stage, 0, Then::Reloads},
    {"pet", "7", [] { return User().GetPetFoodNum(); }, 7, Then::Reloads},
};

TEST(Console, EachCommandDoesItsWorkAndTheGameCarriesOn) {
  for (const Command& command : kCommands) {
    SCOPED_TRACE(fmt::format("{} {}", command.name, command.input));
    RunOptions options;
    options.dev = true;
    FeatureGame game(8, options);
    // The seeded values are not zero, so a command that clears them has something to remove.
    User().SetUserGold(50);
    User().AddUserPropByID(6, 2);
    User().SetTodySignin();
    User().AddPlayVideoCountByADSWindow();
    UserPurchaseData::Instance()->SetTodayGiftBagID(3);

    game.Press("BtnCDK");
    game.Type(command.input);
    game.Tap(fmt::format("Commands/{}", command.name));
    EXPECT_EQ(command.read(), command.expected);
    EXPECT_EQ(TransitionManager::Instance()->IsTransition(), command.then == Then::Reloads);
    if (command.then != Then::Reloads) {
      EXPECT_EQ(game.Windows().empty(), command.then == Then::Closes);
      continue;
    }
    // The main scene must be seen first; otherwise the next wait would be over at once, on the
    // scene being left.
    game.WaitForScene(ApplicationManager::MainScene);
    game.WaitUntil("the boot is over", [] { return Scenes::Current() != ApplicationManager::MainScene; });
    game.Wait(2);
  }
}

}  // namespace
}  // namespace qm
