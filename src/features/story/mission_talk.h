// The dialogue panel: bars slide in, portraits stand left and right, and a name plate and a frame show who says what.
// Next goes on a line, and Skip ends the dialogue.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Text;

class MissionTalk : public Component {
 public:
  // One spoken line. (A "rose" is a role: a character on stage.)
  struct RoseContent {
    struct Portrait {
      std::string expression;
      size_t slot = 0;
      bool speaks = false;
    };

    // From the cells of a talk line. Throws when an expression is unknown or repeated on a side, or nobody speaks.
    static RoseContent Parse(std::string_view left, std::string_view right, std::string_view text);

    std::array<std::vector<Portrait>, 2> portraits;  // left and right
    std::string strTalk;
    std::string strTalkRose;  // the speaker's expression
    bool bTalkDir = false;    // the speaker is on the left
  };

  // Tells the talk lines whose keys are joined by "*". funOver runs after the last one or after Skip, but not when the
  // panel is switched off first.
  void Init(std::string_view talkIDs, std::function<void()> funOver);
  void OnNextCB() { toNext_ = true; }
  void OnSkipClickCB() { closeTalk_ = true; }
  bool IsTalking() const { return talk_.Running(); }

 private:
  struct Slot {
    Ref<SceneObject> object;
    float restingX = 0;
  };

  struct Side {
    // Where the slot stands off stage.
    float OutsideX(const Slot& slot) const { return slot.restingX - facing * slot.object->Size().x; }

    std::vector<Slot> slots;
    Ref<SceneObject> nameLabel;
    float facing = 1;  // the right side is mirrored
  };

  void Awake() override;

  void InitWidget();
  void ParseTalk(std::string_view talkIDs);
  void BringIn(const RoseContent& line);
  void ShowLine(const RoseContent& line, bool first);
  Routine TalkProcess(std::function<void()> funOver);
  Routine Leave();

  std::array<Side, 2> sides_;
  Ref<SceneObject> blackDown_;
  Ref<SceneObject> top_;
  Ref<SceneObject> label_;
  Ref<Text> content_;
  Vec2 downDefault_{};  // the bars' hidden places
  Vec2 topDefault_{};
  std::vector<RoseContent> talkContent_;
  RoutineHandle talk_;
  bool closeTalk_ = false;
  bool toNext_ = false;
};

}  // namespace qm
