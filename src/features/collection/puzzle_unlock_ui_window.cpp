/*
 * Shows the sprite of the picture now reached, then types its title as separate clones of one
 * hidden text. TypeTitle measures the letters with that text, works out their positions and starts
 * one ShowLetter routine for each. The clones are kept in letters_ until OnClose destroys them.
 */
#include "features/collection/puzzle_unlock_ui_window.h"

#include <algorithm>

#include "data/tables.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "features/collection/pictures.h"
#include "framework/audio/audio_play_manager.h"
#include "map/hub/level_scene.h"

namespace qm {

namespace {

constexpr float kTitleDelay = 1;
constexpr float kButtonDelay = 1;
constexpr float kLetterDelay = 0.2f;
constexpr float kLetterInterval = 0.04f;
constexpr float kTitleLeadIn = 20;

}  // namespace

void PuzzleUnlockUIWindow::Awake() {
  text_ = GetText("Letter");
  jiesuo_ = Child<Skeleton>("Light");
  Bind("BtnOk", &PuzzleUnlockUIWindow::OnClickClose);
}

void PuzzleUnlockUIWindow::OnOpen() {
  // Row 0 gives picture 1. With everything completed the row is 22, and the limit keeps the number
  // at 22.
  const int picture = std::min(Pictures::RowReached() + 1, Pictures::kCount);
  GetImage("Background")->SetSprite(Resources::LoadSprite(Pictures::Path(picture, /*unlocked=*/true)));
  if (const Ref<LevelScene> map = LevelScene::Instance()) map->ChangeBG();
  AudioPlayManager::PlaySFX2D(AudioKey::ui_painting_title);
  SetActive("BtnOk", false);

  const std::string title = Pictures::Title(picture);
  Debug::Log("=============  {}", title);
  StartRoutine(TypeTitle(SplitCharacters(title)));
}

void PuzzleUnlockUIWindow::OnClose() {
  for (const Ref<SceneObject>& letter : std::exchange(letters_, {})) letter->Destroy();
}

void PuzzleUnlockUIWindow::Update() {
  if (jiesuo_->Progress() >= 1) jiesuo_->Play("fx_chuanhuajiesuo_light");
}

float PuzzleUnlockUIWindow::WidthOf(const std::string& letter) const {
  text_->SetText(letter);
  return text_->PreferredWidth();
}

Routine PuzzleUnlockUIWindow::TypeTitle(std::vector<std::string> letters) {
  // Starts half the title's width left of centre, less the lead-in. Widths 10, 20 and 30 give -50,
  // and the letters then land at -40, -25 and 0.
  float x = -kTitleLeadIn;
  for (const std::string& letter : letters) x -= WidthOf(letter) / 2;

  co_await Seconds(kTitleDelay);
  for (int i = 0; i < std::ssize(letters); ++i) {
    x += (WidthOf(letters[std::max(i - 1, 0)]) + WidthOf(letters[i])) / 2;
    StartRoutine(ShowLetter(i, x, letters[i]));
  }
  // Counted from the start of the letters, not from the end of the last one.
  co_await Seconds(kButtonDelay);
  SetActive("BtnOk", true);
}

Routine PuzzleUnlockUIWindow::ShowLetter(int index, float x, std::string letter) {
  co_await Seconds(kLetterDelay);
  // The routines all start together, so the index spaces them: letter 10 appears after 0.2 + 0.4
  // seconds.
  co_await Seconds(kLetterInterval * static_cast<float>(index));
  const Ref<SceneObject> shown = letters_.emplace_back(Clone(text_->Object(), Child("TextParent")));
  shown->SetLocalPosition({x, 0});
  shown->SetActive(true);
  // The clone carries whatever WidthOf measured last, so its own letter must be set.
  shown->Get<Text>()->SetText(letter);
  Sequence(shown).Append(ScaleTo(shown, 1.4f, 0.18f)).Append(ScaleTo(shown, 1, 0.03f));
}

}  // namespace qm
