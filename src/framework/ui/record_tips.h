// What the scene's toast tells the player of their records: a file that could not be read, or was damaged and put
// aside, saves that fail and saves that work again, and why, in the player's words. Each scene tells again what still
// holds, once; nothing is told twice in a scene while it stays as it is, and a message that a change of scene cuts
// short goes on in the next.
#pragma once

#include <optional>
#include <string>

namespace qm {

class RecordTips {
 public:
  // The next line to show, when the toast is free and can be seen.
  std::optional<std::string> Next();

 private:
  bool toldUnreadable_ = false;
  bool toldSavesFail_ = false;
};

}  // namespace qm
