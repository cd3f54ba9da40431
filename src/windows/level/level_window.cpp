/*
 * Dresses a level window for the selected level: title panel, caption and play button. The
 * isDifficultLevel flag decides whether the level number comes from UserDataDifficult or from
 * UserData.
 */
#include "windows/level/level_window.h"

#include "board/rules/level_manage.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "engine/motion/skeleton.h"
#include "framework/language/language_manager.h"
#include "windows/level/play_face.h"

namespace qm {

std::string LevelTitle(LanguageENKey key, int level) { return LanguageManager::GetNumberedText(key, level); }

void LevelWindow::ShowLevel(LanguageENKey title, std::string_view stagePrefix) {
  const UserData& user = *UserData::Instance();
  const UserDataDifficult& challenges = *UserDataDifficult::Instance();
  const bool challenge = challenges.isDifficultLevel;
  const bool hard = challenge || LevelManage::Instance()->GetDifficult(user.GetUserSelectLevel());
  const bool champion = PlayFace::IsChampion();

  // Exactly one of the three panels shows, and hard goes before champion, so a champion on a hard
  // level sees hardImage.
  SetActive("hardImage", hard);
  SetActive("stagelImage", !hard && champion);
  SetActive("nomalImage", !hard && !champion);

  const std::string text = LevelTitle(title, challenge ? challenges.GetUserSelectLevel() : user.GetUserSelectLevel());
  SetText("nomalImage/Title", text);
  SetText("hardImage/Title", text);
  SetText("stagelImage/Title", fmt::format("{}{}", stagePrefix, user.GetUserStageLevel()));

  // A challenge keeps the plain button even for a champion, while an ordinary hard level leaves
  // the champion's colours on.
  PlayFace::ColourCaption(*Child<Text>("BtnPlay/Label"), champion && !challenge);
  Child<Skeleton>("BtnPlay/Face")->Play(challenge ? PlayFace::kPlain : PlayFace::Resting());
}

}  // namespace qm
