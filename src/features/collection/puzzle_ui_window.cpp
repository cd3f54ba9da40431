/*
 * Shows the collection as a recycled list that opens at the row the player has reached. OnOpen
 * stores that row in iNowMapID, and InitMap reads it back to scroll there, so the order of the two
 * calls matters. Each fill goes through PuzzleScrollView::Fill to the row's onUpdateItem, which
 * shows the picture at once during InitMap and through a routine otherwise.
 */
#include "features/collection/puzzle_ui_window.h"

#include "data/tables.h"
#include "features/collection/pictures.h"
#include "framework/core/application_manager.h"
#include "framework/language/language_manager.h"

namespace qm {

namespace {

constexpr std::string_view kPictureLooks[] = {"Unlocked", "Locked"};

}  // namespace

void PuzzleUIWindow::Awake() { Bind("BtnClose", &PuzzleUIWindow::OnClickClose); }

void PuzzleUIWindow::OnOpen() {
  ApplicationManager::iNowMapID() = Pictures::RowReached();
  Child<PuzzleScrollView>("ScrollView")->InitMap();
}

void PuzzleScrollView::Awake() {
  onFill.Connect(*this, [this](SceneObject& item, int index) { Fill(item, index); });
}

void PuzzleScrollView::InitMap() {
  SetContentPosition(ContentSize() / static_cast<float>(Count()) * static_cast<float>(ApplicationManager::iNowMapID()));
  initmap_ = true;
  // The flag stays set through Step as well, so a row filled there also gets its picture without
  // waiting.
  for (const Row& row : Rows()) Fill(*row.object, row.index);
  Step();
  initmap_ = false;
}

void PuzzleScrollView::Fill(SceneObject& item, int index) const {
  const Ref<PuzzleScrollViewItem> row = item.Get<PuzzleScrollViewItem>();
  // The limit goes in before the update that reads it; the last row becomes the end row.
  row->SetMaxNum(Count() - 1);
  row->onUpdateItem(index, initmap_);
}

void PuzzleScrollViewItem::onUpdateItem(int index, bool isInitScrollView) {
  index_ = index;
  // Rows are reused: a load still waiting for the former index would put the wrong picture here.
  loading_.Stop();
  const bool isEnd = index >= maxNum_;
  const bool isUnlocked = index <= Pictures::RowReached();
  Child("UnlockedEnd")->SetActive(isEnd);
  Child("Unlocked")->SetActive(!isEnd && isUnlocked);
  Child("Locked")->SetActive(!isEnd && !isUnlocked);
  if (isEnd) return;

  const int picture = index + 1;
  const std::string levels = fmt::format("Levels {}-{}", Pictures::FirstLevel(index), Pictures::LastLevel(index));
  for (const std::string_view look : kPictureLooks) {
    Child(look)->Child<Text>("LevelInfo")->SetText(levels);
    Child(look)->Child<Text>("Number")->SetText(LanguageManager::GetNumberedText(LanguageENKey::Puzzle_title, picture));
    Child(look)->Child<Text>("Info")->SetText(Pictures::Title(picture));
  }

  const std::string path = Pictures::Path(picture, isUnlocked);
  if (isInitScrollView) return ShowPicture(path);
  loading_ = StartRoutine(LoadPicture(path));
}

// The path is taken by value because the caller's string is gone before the wait is over.
Routine PuzzleScrollViewItem::LoadPicture(std::string path) {
  const ResourceRequest request(path);
  co_await Until([&] { return request.IsDone(); });
  ShowPicture(path);
}

void PuzzleScrollViewItem::ShowPicture(const std::string& path) {
  const Sprite sprite = Resources::LoadSprite(path);
  for (const std::string_view look : kPictureLooks) Child(look)->Child<Image>("Background")->SetSprite(sprite);
}

}  // namespace qm
