/*
 * Runs developer commands, each chosen by the name of the button clicked. OnClickButton first
 * handles the commands that return at once, then those that need no number, and only then reads
 * the number field. Without a valid number it stops there, with no reload; with one, it runs the
 * matching numbered command and rebuilds the game from the boot scene.
 */
#include "features/console/cdk_window.h"

#include <algorithm>

#include "data/player/user_data.h"
#include "data/player/user_purchase_data.h"
#include "data/records/record_manager.h"
#include "data/text/parse_tool.h"
#include "engine/ui/input_field.h"
#include "framework/flow/game_entry.h"

namespace qm {

namespace {

constexpr int kResetGiftBagCode = 100;

void Reload() { GameEntry::ChangeScene(ApplicationManager::MainScene); }

void ClearAll(UserData& user) {
  RecordManager::CleanAllRecord();
  user.InitUserData();
}

void RunWithoutNumber(std::string_view name, UserData& user) {
  if (name == "ADSWindow") user.DelADSWindow();
  for (int id = 1; id <= UserData::kBoosterCount; ++id) {
    if (name == "AllProp") user.AddUserAllPropByID(id);
    if (name == "DelAllProp") user.DelUseAllPropByID(id);
  }
}

void RunWithNumber(std::string_view name, UserData& user, int n) {
  // The number typed is the level to play next, while the stored value counts completed levels: 50
  // stores 49. Anything below 1 stores 0, and anything past the last level stores the maximum.
  if (name == "Level") user.SetUserLevel(std::clamp(n, 1, UserData::GetMaxLevel() + 1) - 1);
  if (name == "Gold") user.AddUserGold(n);
  if (name == "Life") user.AddUserLife(n, "CDK");
  if (name == "StarNum") user.AddUserStarBox(std::max(n, 0));
  if (name == "JinZhu") user.AddJinzhuGoldCDK(n);
  if (name == "YaoShi") user.AddXianshibaoxiangYaoshiNum(std::max(n, 0));
  if (name == "ChampionLevel") user.SetUserStageLevel(std::max(n, 0));
  if (name == "pet") user.AddPetFoodNum(n);
}

void ResetGiftBag() {
  UserPurchaseData::Instance()->SetTodayBuyGiftBag(false);
  UserPurchaseData::Instance()->SetTodayGiftBagID(0);
}

}  // namespace

void CDKWindow::Awake() {
  Bind("BtnClose", &CDKWindow::OnClickClose);
  for (const Ref<SceneObject>& button : Child("Commands")->Children()) {
    // The name is copied into the handler, which outlives this loop.
    Bind("Commands/" + button->Name(), [this, name = button->Name()] { OnClickButton(name); });
  }
}

void CDKWindow::OnClickButton(std::string_view name) {
  UserData& user = *UserData::Instance();
  if (name == "testfbanalytics") return;
  if (name == "ClearTodySignin") return user.ClearTodySignin();
  if (name == "ClearAll") {
    ClearAll(user);
    return Reload();
  }
  // Has to come before the number is parsed, so that these commands also work with an empty field.
  RunWithoutNumber(name, user);

  const std::optional<int> number = ParseTool::TryParse<int>(GetInputField("InputField")->GetText());
  if (!number) return;
  if (name == "huodonglibao") {  // the promotion's gift bag
    if (*number == kResetGiftBagCode) ResetGiftBag();
    // Any number closes the window without a reload, but only the reset code changes the gift bag.
    return OnClickClose();
  }
  RunWithNumber(name, user, *number);
  Reload();
}

}  // namespace qm
