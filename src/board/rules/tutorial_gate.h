// All that the board asks of the tutorial. As it stands it answers for a level without one; the tutorial derives from
// it and is plugged in when the game is set up.
#pragma once

namespace qm {

class TutorialGate {
 public:
  virtual ~TutorialGate() = default;

  // The gate must last as long as the game.
  static void Plug(TutorialGate& gate);

  // The level's file has been read, and nothing is built yet.
  virtual void InitGuidData() {}
  // The ready banner has gone. This one goes straight on to the boosters that open a level.
  virtual void InitGuid();
  virtual bool IsGuide() const { return false; }

  virtual bool GridCanMove(int /*row*/, int /*col*/) const { return true; }
  virtual void CandyChange() {}  // a valid swap has been made

  virtual bool UseProp(int /*propIndex*/) { return true; }                // may that booster be selected?
  virtual bool UseProp2(int /*row*/, int /*col*/) const { return true; }  // may it be used there?
  virtual void PropEnd() {}                                               // it has been used
  bool UseStting() const { return !IsGuide(); }                           // may the settings open?
};

TutorialGate& Tutorial();

}  // namespace qm
