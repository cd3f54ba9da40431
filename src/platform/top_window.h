// The platform layer lies below the game's windows, so it knows them by name only.
#pragma once

#include <string_view>

#include "framework/ui/ui_manager.h"

namespace qm {

inline bool IsOnTop(std::string_view window, UIType layer = UIType::Normal) {
  const Ref<UIWindowBase> top = UIManager::GetLastUI(layer);
  return top && top->Object().Name() == window;
}

inline void CloseIfOnTop(std::string_view window, UIType layer = UIType::Normal) {
  const Ref<UIWindowBase> top = UIManager::GetLastUI(layer);
  if (IsOnTop(window, layer) && top->IsOpen()) UIManager::CloseUIWindow(*top);  // not one that is leaving already
}

}  // namespace qm
