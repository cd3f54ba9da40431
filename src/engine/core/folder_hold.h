// Holds a data folder for the one copy of the game that plays on it, so that a second copy, the game or playtest, is
// refused at once rather than writing its older values over the first one's progress. The hold is an advisory lock on
// the file Lock in the folder, which the system drops with the process however it ends, a kill included: it never
// outlives its copy to refuse the next start. Programs that this one starts do not inherit it.
#pragma once

#include <stdexcept>
#include <string>

namespace qm {

// Another copy holds the folder.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolderHold {
 public:
  static constexpr const char* kLockFile = "Lock";

  // Makes the folder if it is missing. Throws DataFolderInUse when another copy holds it. Where no lock can be had at
  // all, in a folder that cannot be made or on a disk that takes no file, it says so on standard error and holds
  // nothing: the game plays on there as it did, and tells the player when its saves fail.
  explicit DataFolderHold(const std::string& folder);
  DataFolderHold(const DataFolderHold&) = delete;
  DataFolderHold& operator=(const DataFolderHold&) = delete;
  ~DataFolderHold();

 private:
  int file_ = -1;
};

}  // namespace qm
