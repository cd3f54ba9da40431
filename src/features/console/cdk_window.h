// The developer console: one number field and a button for each command, which change the stored progress directly.
// Most commands end by sending the game back through the boot scene, so that every screen is rebuilt.
#pragma once

#include <string_view>

#include "framework/ui/ui_window_base.h"

namespace qm {

class CDKWindow : public UIWindowBase {
 public:
  // Each button under "Commands" runs the command that it is named after.
  void OnClickButton(std::string_view name);

 private:
  void Awake() override;
};

}  // namespace qm
