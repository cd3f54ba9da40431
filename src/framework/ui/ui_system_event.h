// Tells whoever is interested of the steps in a window's life.
#pragma once

#include <string>

#include "data/tables/named_enum.h"
#include "engine/core/signal.h"

namespace qm {

class UIWindowBase;

QM_NAMED_ENUM(UIEvent, OnOpen, OnClose, OnHide, OnShow, OnInit, OnDestroy, OnRefresh, OnStartEnterAnim,
              OnCompleteEnterAnim, OnStartExitAnim, OnCompleteExitAnim, OnStartPauseAnim, OnCompletePauseAnim,
              OnStartRestoreAnim, OnCompleteRestoreAnim)

class UISystemEvent {
 public:
  using Listeners = Signal<UIWindowBase&>;

  // For every window, which are called first, and for the windows of one name.
  static Listeners::Id RegisterAllUIEvent(UIEvent event, Listeners::Handler callback);
  static void RegisterEvent(const std::string& UIName, UIEvent event, Listeners::Handler callback);
  static void RemoveAllUIEvent(UIEvent event, Listeners::Id id);

  static void Dispatch(UIWindowBase& ui, UIEvent event);
};

}  // namespace qm
