/*
 * Turns rows of the talk table into a staged dialogue. Init stops a dialogue under way, resets the
 * panel, parses the rows into talkContent_ and starts TalkProcess. That routine slides in the bars
 * and the first line's portraits, then shows line after line, waiting on the flags that Next and
 * Skip set, and finally clears the stage and calls funOver. BringIn and ShowLine index the slots
 * unchecked, relying on ParseTalk to have dropped portraits that have none.
 */
#include "features/story/mission_talk.h"

#include <algorithm>
#include <stdexcept>

#include "data/records/record_manager.h"
#include "data/tables.h"
#include "data/text/parse_tool.h"
#include "engine/motion/tween.h"
#include "engine/ui/text.h"
#include "framework/core/common.h"
#include "framework/flow/game_entry.h"

namespace qm {
namespace {

using Portrait = MissionTalk::RoseContent::Portrait;

constexpr float kTallTopBar = 550;
constexpr float kEnterTime = 0.5f;
constexpr float kLineTime = 0.2f;
constexpr float kPortraitLeaveTime = 0.15f;
constexpr float kBarLeaveTime = 0.3f;
constexpr float kClosingTime = 0.35f;
constexpr float kEnteringListenerScale = 0.9f;
constexpr float kListenerScale = 0.95f;
constexpr float kFrameDip = 0.95f;
constexpr Color kListenerTint{0.5f, 0.5f, 0.5f, 1};

const std::string& Cell(std::string_view expression, PlotExpressionType column) {
  return DataPlotExpression::Instance()->GetContentByKeyAndType(expression, column);
}

const std::string& DefaultDogName() { return Cell("D1", PlotExpressionType::CN); }
// The recorded name, or the table's name for D1 while none is recorded.
std::string DogName() { return RecordManager::GetStringRecord("Plot", "DogName", DefaultDogName()); }

std::vector<Portrait> ParseSide(std::string_view cell) {
  std::vector<Portrait> portraits;
  const std::vector<std::string> entries = ParseTool::Split(cell, '|');
  // An entry's place in the cell is its slot, and an empty entry keeps its place: "D1@||K" puts D1
  // in slot 0, speaking, and K in slot 2.
  for (size_t slot = 0; slot < entries.size(); ++slot) {
    if (entries[slot].empty()) continue;
    const std::string key = Common::ReplaceAll(entries[slot], "@", "");
    if (!DataPlotExpression::ContainsKey(key) || std::ranges::count(portraits, key, &Portrait::expression) > 0) {
      throw std::invalid_argument(fmt::format("MissionTalk: unknown or repeated expression in \"{}\"", cell));
    }
    portraits.push_back({key, slot, key != entries[slot]});
  }
  return portraits;
}

// Gives the slot the expression's picture, and returns whether there is one.
bool Dress(SceneObject& slot, const Portrait& portrait) {
  const std::string& path = Cell(portrait.expression, PlotExpressionType::Path);
  const Ref<Image> image = slot.Get<Image>();
  image->SetEnabled(!path.empty());
  // Returns before the slot is activated, so a slot that ShowLine has just hidden stays hidden.
  if (path.empty()) return false;
  slot.SetActive(true);
  image->SetSprite(Resources::LoadSprite(path));
  image->SetNativeSize();
  image->SetColor(portrait.speaks ? kWhite : kListenerTint);
  return true;
}

}  // namespace

MissionTalk::RoseContent MissionTalk::RoseContent::Parse(std::string_view left, std::string_view right,
                                                         std::string_view text) {
  RoseContent line;
  line.portraits = {ParseSide(left), ParseSide(right)};
  Portrait* speaker = nullptr;  // the last one marked
  for (std::vector<Portrait>& side : line.portraits) {
    for (Portrait& portrait : side) {
      // Each mark is taken off as it is read, and only the last one, left side before right, is
      // put back below. With "D1@" on the left and "K@" on the right, K speaks and bTalkDir is
      // false.
      if (!std::exchange(portrait.speaks, false)) continue;
      speaker = &portrait;
      line.bTalkDir = &side == &line.portraits.front();
    }
  }
  if (!speaker) throw std::invalid_argument(fmt::format("MissionTalk: nobody speaks \"{}\"", text));
  speaker->speaks = true;
  line.strTalkRose = speaker->expression;
  // In the text, "@" stands for a comma and "____" for the dog's name. The name goes in last, so
  // an "@" within it is kept.
  line.strTalk = Common::ReplaceAll(Common::ReplaceAll(text, "@", ","), "____", DogName());
  return line;
}

void MissionTalk::Awake() {
  Bind("BtnNext", &MissionTalk::OnNextCB);
  Bind("BtnSkip", &MissionTalk::OnSkipClickCB);
  blackDown_ = Child("BlackDown");
  top_ = Child("Top");
  label_ = Child("Frame");
  content_ = Child<Text>("Content");
  // Must come before topDefault_ is worked out, which uses the bar's height.
  if (GameEntry::GetFullWindow()) top_->SetSizeDelta({top_->SizeDelta().x, kTallTopBar});
  // The layout holds the bars' shown places, and the hidden ones lie one bar height further out. A
  // lower bar 300 high at y 0 hides at -300, and TalkProcess adds the 300 again.
  downDefault_ = blackDown_->AnchoredPosition() - Vec2(0, blackDown_->Size().y);
  topDefault_ = top_->AnchoredPosition() + Vec2(0, top_->Size().y);

  const auto findSide = [this](const std::string& name, float facing) {
    Side side{{}, Child(name + "Name"), facing};
    for (const Ref<SceneObject>& slot : Child(name + "Roses")->Children()) {
      // Kept from the layout, since tweens move the slot later on.
      side.slots.push_back({slot, slot->AnchoredPosition().x});
    }
    return side;
  };
  // Facing mirrors the portraits and sets their way out: a slot resting at x 200 and 400 wide
  // leaves to -200 on the left side, but to 600 on the right.
  sides_ = {findSide("Left", 1), findSide("Right", -1)};
  InitWidget();
}

void MissionTalk::Init(std::string_view talkIDs, std::function<void()> funOver) {
  // The routine reads talkContent_, so it has to stop before ParseTalk clears that. A dialogue
  // stopped here doesn't call its funOver.
  talk_.Stop();
  InitWidget();
  // Throws on a line that Parse rejects; the panel is then already hidden and no routine is
  // started.
  ParseTalk(talkIDs);
  talk_ = StartRoutine(TalkProcess(std::move(funOver)));
}

void MissionTalk::InitWidget() {
  const auto hide = [](const Ref<SceneObject>& object) {
    // A tween left running would go on moving the part after the reset.
    KillTweens(object);
    object->SetActive(false);
  };
  for (const Ref<SceneObject>& part : {blackDown_, top_, label_}) hide(part);
  for (const Side& side : sides_) {
    hide(side.nameLabel);
    for (const Slot& slot : side.slots) hide(slot.object);
  }
  blackDown_->SetAnchoredPosition(downDefault_);
  top_->SetAnchoredPosition(topDefault_);
  label_->SetScale(1);
  content_->SetText("");
}

void MissionTalk::ParseTalk(std::string_view talkIDs) {
  talkContent_.clear();
  // Without lines the bars still come and go, and funOver still runs.
  if (talkIDs.empty()) return;
  for (const std::string& id : ParseTool::Split(talkIDs, '*')) {
    const auto row = DataPlotTalk::Instance()->GetContentByKey(id);
    RoseContent line = RoseContent::Parse(row[PlotTalkType::Left], row[PlotTalkType::Right], row[PlotTalkType::CN]);
    for (size_t i = 0; i < sides_.size(); ++i) {
      const auto hasNoSlot = [&](const Portrait& portrait) { return portrait.slot >= sides_[i].slots.size(); };
      // If the speaker is among those dropped, the name and text are shown all the same, because
      // the line keeps them apart from its portraits.
      if (std::erase_if(line.portraits[i], hasNoSlot) > 0) {
        Debug::Error("MissionTalk::ParseTalk(): 设计对话人数不满足对话要求");
      }
    }
    talkContent_.push_back(std::move(line));
  }
}

Routine MissionTalk::TalkProcess(std::function<void()> funOver) {
  for (const Ref<SceneObject>& part : {blackDown_, top_, label_}) part->SetActive(true);
  if (!talkContent_.empty()) BringIn(talkContent_.front());
  AnchorMoveYTo(top_, topDefault_.y - top_->Size().y, kEnterTime);
  AnchorMoveYTo(blackDown_, downDefault_.y + blackDown_->Size().y, kEnterTime);
  co_await Seconds(kEnterTime);

  // Presses made while the bars slide in don't count.
  closeTalk_ = toNext_ = false;
  for (size_t i = 0; i < talkContent_.size(); ++i) {
    ShowLine(talkContent_[i], i == 0);
    co_await Until([&] { return toNext_ || closeTalk_; });
    content_->SetText("");
    toNext_ = false;
    if (closeTalk_) break;
    co_await NextFrame();
  }

  co_await Leave();
  Resources::ReleaseUnused();
  // Comes last, as the callback may close the window that holds this panel.
  if (funOver) funOver();
}

void MissionTalk::BringIn(const RoseContent& line) {
  for (size_t i = 0; i < sides_.size(); ++i) {
    const Side& side = sides_[i];
    for (const Portrait& portrait : line.portraits[i]) {
      const Slot& slot = side.slots[portrait.slot];
      slot.object->SetScale(Vec2(side.facing, 1) * (portrait.speaks ? 1 : kEnteringListenerScale));
      // Must come before OutsideX, which uses the width that the new picture gives the slot.
      Dress(*slot.object, portrait);
      slot.object->SetAnchoredPosition({side.OutsideX(slot), slot.object->AnchoredPosition().y});
      AnchorMoveXTo(slot.object, slot.restingX, kEnterTime);
    }
  }
}

void MissionTalk::ShowLine(const RoseContent& line, bool first) {
  for (size_t i = 0; i < sides_.size(); ++i) {
    const Side& side = sides_[i];
    // Clears away the previous line's portraits; Dress switches on those of this line.
    for (const Slot& slot : side.slots) slot.object->SetActive(false);
    for (const Portrait& portrait : line.portraits[i]) {
      const Slot& slot = side.slots[portrait.slot];
      // BringIn has already set the scales for the first line.
      if (!first) ScaleTo(slot.object, Vec2(side.facing, 1) * (portrait.speaks ? 1 : kListenerScale), kLineTime);
      if (!Dress(*slot.object, portrait)) continue;
      if (portrait.speaks) slot.object->SetAsLastSibling();
      AnchorMoveXTo(slot.object, slot.restingX, kLineTime);
    }
    side.nameLabel->SetActive(line.bTalkDir == (i == 0));
  }

  const std::string& name = Cell(line.strTalkRose, PlotExpressionType::CN);
  // A speaker whose table name is the default dog name is shown under the recorded name instead.
  sides_[line.bTalkDir ? 0 : 1].nameLabel->FindInChildren<Text>()->SetText(name == DefaultDogName() ? DogName() : name);
  if (!first) {
    // The frame starts each later line at 0.95 and grows back to full size.
    label_->SetScale(kFrameDip);
    ScaleTo(label_, 1, kLineTime);
  }
  content_->SetText(line.strTalk);
}

Routine MissionTalk::Leave() {
  for (const Side& side : sides_) {
    for (const Slot& slot : side.slots) {
      AnchorMoveXTo(slot.object, side.OutsideX(slot), kPortraitLeaveTime).OnComplete([object = slot.object] {
        object->SetActive(false);
      });
    }
  }
  co_await Seconds(kPortraitLeaveTime);
  AnchorMoveYTo(blackDown_, downDefault_.y, kBarLeaveTime);
  // Outlasts the bar's 0.3 seconds, so the bar is down before the dialogue ends. With the
  // portraits' 0.15, leaving takes half a second.
  co_await Seconds(kClosingTime);
}

}  // namespace qm
