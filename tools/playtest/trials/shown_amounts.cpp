/*
 * Reads amounts back from the labels in the scene and compares them with limits taken from
 * UserData. Amounts lists the labels with their ranges, CheckShownAmounts looks each one up, and
 * FirstNumber or Seconds turns its text into a value. Labels that are absent, or whose text gives
 * no value, are passed over, so one list serves screens that show only some of them.
 */
#include "playtest/trials/shown_amounts.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/user_data.h"
#include "data/text/parse_tool.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "playtest/driver.h"

namespace qm {
namespace {

constexpr std::int64_t kLifePeriod = 5 * 60;
constexpr std::int64_t kLongestInfiniteLives = 24 * 3600;
constexpr std::int64_t kMostBoxLives = UserData::kMaxBoxLives;

enum class Reads { Number, Time };

// A label that shows an amount, and the range of it; 'most' of 0 leaves it open.
struct ShownAmount {
  std::string label;
  Reads reads = Reads::Number;
  std::int64_t least = 0;
  std::int64_t most = 0;
};

// The first whole number in the text, with its sign: "0/20", "关卡 30", "冠军关卡-1". Nothing when there is none.
std::optional<std::int64_t> FirstNumber(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    const bool digit = text[at] >= '0' && text[at] <= '9';
    // A minus counts only right before a digit, so "a-b 3" gives 3 and "a-1" gives -1.
    const bool sign = text[at] == '-' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9';
    if (!digit && !sign) continue;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    return error == std::errc() ? std::optional(number) : std::nullopt;
  }
  return std::nullopt;
}

// "04:59" or "23:59:59", in seconds. Nothing for a text that is no time.
std::optional<std::int64_t> Seconds(std::string_view text) {
  if (text.find(':') == text.npos) return std::nullopt;
  std::int64_t seconds = 0;
  for (const std::string& piece : ParseTool::Split(text, ':')) {
    const std::optional<std::int64_t> number = FirstNumber(piece);
    if (!number) return std::nullopt;
    // For "04:59" this goes 4, then 4 * 60 + 59 = 299, just inside kLifePeriod. "23:59:59" gives
    // 86399, just inside kLongestInfiniteLives.
    seconds = seconds * 60 + *number;
  }
  return seconds;
}

std::vector<ShownAmount> Amounts() {
  const UserData& user = *UserData::Instance();
  // The same label counts down either kind of time; the icon's presence decides whether 86400 or
  // 300 seconds is the limit.
  const bool infinite = static_cast<bool>(Scenes::Find("LifeCounter/InfiniteIcon"));
  // Built anew on each call, because some limits depend on the player's level and on the icon. An
  // entry with only a label keeps the defaults, so it is just held to 0 or more.
  std::vector<ShownAmount> amounts = {
      {"GoldCounter/Label"},
      {"LifeCounter/Count", Reads::Number, 0, UserData::kMaxLives},
      {"LifeCounter/Label", Reads::Time, 0, infinite ? kLongestInfiniteLives : kLifePeriod},
      {"InboxBadge/Label", Reads::Number, 0, kMostBoxLives},
      {"StarBox/Nomal/Label"},
      {"LevelBox/Nomal/Label", Reads::Number, UserData::GetUseMagicBox(),
       user.GetUserSelectLevel() + UserData::GetUseMagicBox()},
      {"Jinzhu/Label", Reads::Number, 0, UserData::GetJinzhuMaxGold()},
      {"UnFullProgress/Label", Reads::Number, 0, UserData::GetXianshibaoxiangNeedYaoshiNum()},
      {"BtnPlay/Label"},
  };
  for (int id = 1; id <= UserData::kBoosterCount; ++id) {
    amounts.push_back({fmt::format("selectProp{}/propNum/Label", id)});
    amounts.push_back({fmt::format("Prop{}/UnLock/Num/Label", id)});
  }
  return amounts;
}

}  // namespace

void CheckShownAmounts() {
  for (const ShownAmount& amount : Amounts()) {
    const Ref<SceneObject> label = Scenes::Find(amount.label);
    const Ref<Text> text = label ? label->Get<Text>() : nullptr;
    if (!text) continue;
    const std::string& shown = text->GetText();
    const std::optional<std::int64_t> value = amount.reads == Reads::Time ? Seconds(shown) : FirstNumber(shown);
    if (!value) continue;
    // Both ends are allowed. Only the first number counts: in "12/20" the 12 is checked and the 20
    // is not.
    if (*value < amount.least || (amount.most != 0 && *value > amount.most)) {
      throw PlaytestFailure(fmt::format("{} shows {:?}, out of what the game could have stored", amount.label, shown));
    }
  }
}

}  // namespace qm
