// Jinzhu: the piggy bank. One window shows what it has saved; the other smashes it and pays that out.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class JinzhuWindow : public UIWindowBase {
 public:
  void BuyJinzhu();

 private:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;
};

class JinzhuEndWindow : public UIWindowBase {
 private:
  void Awake() override;
  void OnOpen() override;

  void Boom() const;
  void PayOut();
};

}  // namespace qm
