#include "platform/desktop/desktop_host.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "data/text/json_tool.h"
#include "engine/core/debug.h"
#include "engine/core/statics.h"
#include "engine/run/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/input_router.h"
#include "framework/ui/game_top_tip.h"
#include "platform/bridge/vor_receive.h"
#include "platform/desktop/video_card.h"

namespace qm {

bool DesktopHost::Ask(std::string_view method) {
  if (method == "IsCDKey") return dev_;
  return method == "getVideoFlag" || method == "getIntersFlag";
}

void DesktopHost::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Debug::Report(fmt::format("{} could not be opened: {}", url, SDL_GetError()));
}

void DesktopHost::ReciveMessageFromHost(int type, const std::string& /*msg*/) {
  if (type == VorReceive::SendAndroid::ShowRewardedVideo) PlayVideo();
  if (type == VorReceive::SendAndroid::Exit) Application::Quit();
}

void DesktopHost::showToast(const std::string& text) {
  if (const Ref<GameTopTip> toast = Scenes::FindComponent<GameTopTip>()) toast->Tip(text);
}

void DesktopHost::PlayVideo() {
  if (card_) return;
  // The game has stopped for this video, so it needs an answer even when the card cannot be made.
  if (!Guarded([this] { card_ = Instantiate("Desktop/VideoCard")->Get<VideoCard>(); })) PostVideoResult(false);
}

void DesktopHost::Update() {
  if (!card_) return;
  const bool closed = card_->IsClosed() || Input::KeyDown(Key::Back);
  // On a phone the video is another activity, and the game behind it hears of no key or touch.
  Static<InputRouter>().HideFromPolling();
  if (!closed && !card_->IsOver()) return;
  PostVideoResult(card_->IsOver());
  std::exchange(card_, nullptr)->Object().Destroy();
}

void DesktopHost::PostVideoResult(bool watched) {
  Post(VorReceive::FromAndroid::onResult, watched ? ADListener::kVideoWatched : ADListener::kVideoClosed);
}

void DesktopHost::Post(int type, std::string_view msg) {
  Scenes::PostMessage(VorReceive::kObjectName, VorReceive::kEntryMethod,
                      JsonTool::Object2Json({{"type", type}, {"msg", msg}}));
}

}  // namespace qm
