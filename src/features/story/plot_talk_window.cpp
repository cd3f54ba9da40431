/*
 * Joins the talk lines of the untold items into one dialogue, opens the window for it and records
 * the items when MissionTalk reports the end. Callers must look at the result: after false, onEnd
 * is not called.
 */
#include "features/story/plot_talk_window.h"

#include "data/records/stored.h"
#include "data/tables.h"
#include "features/story/mission_talk.h"
#include "framework/ui/ui_manager.h"

namespace qm {
namespace {

// An item without a record counts as untold.
Stored<bool> Untold(const std::string& item) { return {"Plot", item, true}; }

}  // namespace

bool PlotTalkWindow::Tell(std::vector<std::string> items, std::function<void()> onEnd) {
  std::erase_if(items, [](const std::string& item) { return !DataPlotItem::ContainsKey(item) || !Untold(item).Get(); });
  if (items.empty()) return false;
  std::string talkIDs;
  for (const std::string& item : items) {
    // Uses the separator that MissionTalk splits at: items with "1*2" and "3" give "1*2*3".
    if (!talkIDs.empty()) talkIDs += '*';
    talkIDs += DataPlotItem::Instance()->GetContentByKeyAndType(item, PlotItemType::New);
  }
  const Ref<PlotTalkWindow> window = UIManager::OpenUIWindow<PlotTalkWindow>();
  if (!window) return false;
  window->missionTalk->Init(talkIDs, [items, onEnd = std::move(onEnd)] {
    // Recorded only at the end, so a dialogue cut off earlier can be told again.
    for (const std::string& item : items) Untold(item).Set(false);
    UIManager::CloseUIWindow<PlotTalkWindow>();
    onEnd();
  });
  return true;
}

void PlotTalkWindow::Awake() { missionTalk = Object().FindInChildren<MissionTalk>(); }

void PlotTalkWindow::OnClickClose() {
  if (missionTalk->IsTalking()) return missionTalk->OnSkipClickCB();
  UIWindowBase::OnClickClose();
}

}  // namespace qm
