#include "features/tips/notice_window.h"

#include "framework/language/language_manager.h"

namespace qm {

std::string NumberedText(LanguageENKey key, int number) {
  std::string text = LanguageManager::GetTextByKey(key);
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    text.replace(at, 1, std::to_string(number));
  }
  return text;
}

void NoticeWindow::Awake() {
  Bind("BtnClose", &NoticeWindow::OnClickClose);
  Bind("BtnOk", &NoticeWindow::OnClickOk);
}

}  // namespace qm
