/*
 * Binds the close and acknowledge buttons, which both close a plain notice.
 */
#include "features/tips/notice_window.h"

namespace qm {

void NoticeWindow::Awake() {
  Bind("BtnClose", &NoticeWindow::OnClickClose);
  Bind("BtnOk", &NoticeWindow::OnClickOk);
}

}  // namespace qm
