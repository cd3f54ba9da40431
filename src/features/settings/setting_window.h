// The map's settings: the two sound switches, the rating and support links, and the version.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/ui_window_base.h"

namespace qm {

class SettingWindow : public UIWindowBase {
 public:
  static std::string GetRateUsURL();
  // Percent-encodes the text, with "%20" for a space.
  static std::string MyEscapeURL(std::string_view url);

  void OnClickMusic();
  void OnClickSFX();
  void OnClickRateus();
  void OnClickSupport();
  void OnClickFacebook() { OnClickClose(); }

 private:
  void Awake() override;
  void OnOpen() override;
  void OnRefresh() override;
};

}  // namespace qm
