// What the plain notices share ("UI/Kit/NoticeWindow"): a picture, a line of text, and a button that acknowledges it.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class NoticeWindow : public UIWindowBase {
 protected:
  void Awake() override;

 private:
  virtual void OnClickOk() { OnClickClose(); }
};

}  // namespace qm
