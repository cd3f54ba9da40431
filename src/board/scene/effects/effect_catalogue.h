// Every effect of the board: its template, how long it lasts, and which of its parts take the colour of the piece.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "data/tables/named_enum.h"

namespace qm {

// The sets of six pictures, one for each colour, that EffectManage's template lists under these names.
// Suikai: shatter. Kuosan: spread. Di: base.
QM_NAMED_ENUM(Skin, ParticleTexture, ParticleTexture2, pic_candy_suikai_01, pic_candy_suikai_02, pic_candy_kuosan_02,
              Candy_Compose, Skill_H_di_light, Skill_H_di, Skill_H_Arrow, Skill_Compose, spriteSkill_HH_ice,
              spriteSkill_HH_di)

struct SkinnedPart {
  // A path below the effect's root, with a slash for each level, as in "light/pic_candy". The
  // object there must have a Renderer.
  std::string_view child;
  // Names the set; the colour given to EffectManage::Spawn() then picks the picture in it.
  Skin skin;
};

// Only refers to its path and parts. Both must outlive it, which the literals and the constant
// arrays below do.
struct Effect {
  // Spawn() also reads zero as "no time given". Such an effect is created afresh instead of coming
  // from a pool, and Spawn() does not arrange its removal.
  static constexpr float kUntimed = 0;  // it goes with its parent, or ends by itself

  std::string_view path;
  // When this has passed, the object goes back to its pool, so it must cover everything the
  // template plays.
  float seconds = kUntimed;
  // Left empty, the effect keeps the pictures of its template whatever colour is passed.
  std::span<const SkinnedPart> parts = {};
};

// The stages of two specials merging.
struct MergeEffects {
  // Must be spawned with a time from the caller. For a delay of 0.5, PlaySBoom() and PlayBBoom()
  // ask for 1.5 seconds.
  Effect glow;
  Effect streak;
  Effect burst;
};

namespace fx {

// SkinnedParts keeps the renderers in the order of such a list, and Spawn() pairs them with its
// entries by index.
inline constexpr SkinnedPart kRemoveParts[] = {{"light/pic_candy", Skin::ParticleTexture},
                                               {"pic_candy_suikai_01", Skin::pic_candy_suikai_01},
                                               {"pic_candy_suikai_02", Skin::pic_candy_suikai_02},
                                               {"light/kuosan_02", Skin::pic_candy_kuosan_02},
                                               {"light", Skin::ParticleTexture2}};
inline constexpr SkinnedPart kRemoveLightParts[] = {{"candy_light", Skin::ParticleTexture2}};
// The first two parts share a set, so they get the same picture for any one colour.
inline constexpr SkinnedPart kComposeParts[] = {{"Candy_compose_light_02", Skin::Candy_Compose},
                                                {"Candy_compose_light", Skin::Candy_Compose},
                                                {"Candy_compose_circle_kuosan", Skin::pic_candy_kuosan_02}};
// Shared by the glows of both merges below, so both templates need a child of this name.
inline constexpr SkinnedPart kMergeGlowParts[] = {{"fx_candy_compose_zi_light_01", Skin::Skill_Compose}};
// The right and left halves name the same set, which keeps both arms of a line in one colour.
inline constexpr SkinnedPart kLineParts[] = {
    {"Skill_H_di_light_R", Skin::Skill_H_di_light}, {"Skill_H_di_light_L", Skin::Skill_H_di_light},
    {"Skill_H_shendi_R", Skin::Skill_H_di},         {"Skill_H_shendi_L", Skin::Skill_H_di},
    {"Skill_H_line_R", Skin::Skill_H_Arrow},        {"Skill_H_line_L", Skin::Skill_H_Arrow}};
inline constexpr SkinnedPart kWideLineParts[] = {{"ice_i_R", Skin::spriteSkill_HH_ice},
                                                 {"ice_i_L", Skin::spriteSkill_HH_ice},
                                                 {"skill_HH_di_cheng_L", Skin::spriteSkill_HH_di},
                                                 {"skill_HH_di_cheng_R", Skin::spriteSkill_HH_di}};

// Pieces and elements. Lists go by stage, from 1.
inline constexpr Effect kCandyRemove{"FXPre/Remove/candy_remove", 1, kRemoveParts};
inline constexpr Effect kCandyRemoveLight{"FXPre/Remove/candy_remove_light", 1, kRemoveLightParts};
inline constexpr Effect kColourBallRemove{"FXPre/Caiqiu/Caiqiu_end/Caiqiu_end", 1};
// Has no stages of its own: PlayCandyRemove2() plays it for each candyType from 7 to 10.
inline constexpr Effect kBear{"FXPre/Remove/bear/bear_remove", 2};
inline constexpr Effect kFish{"FXPre/Remove/fish/fx_pangxiao_fish", 1};
// Serves the five pot types from 53 to 57. The stage is told by the skeleton's animation, not by a
// template of its own.
inline constexpr Effect kPot1{"FXPre/Remove/potting/fx_potting_remove", 2};
// The same for the second run of pots, types 58 to 62.
inline constexpr Effect kPot2{"FXPre/Remove/potting/fx_potting_02_remove", 2};
// Stage 1 is at index 0. PlayCandyRemove2() tells the stages apart by the candyTypes 21 to 24.
inline constexpr std::array kCake{Effect{"FXPre/Remove/cake/cake_Remove_01/cake_Remove_01", 2},
                                  Effect{"FXPre/Remove/cake/cake_Remove_02/cake_Remove_02", 2},
                                  Effect{"FXPre/Remove/cake/cake_Remove_03/cake_Remove_03", 2},
                                  Effect{"FXPre/Remove/cake/cake_Remove_04/cake_Remove_04", 2}};
// Two stages, for the candyTypes 31 and 32.
inline constexpr std::array kCookie{Effect{"FXPre/Remove/cookie/fx_remove_cookie01/fx_remove_cookie01", 2},
                                    Effect{"FXPre/Remove/cookie/fx_remove_cookie02/fx_remove_cookie02", 2}};
inline constexpr std::array kHoneyPot{Effect{"FXPre/Remove/mifengguan/fx_mifengguan_01", 1},
                                      Effect{"FXPre/Remove/mifengguan/fx_mifengguan_02", 1}};

// The layers. Xiangzi: box. Bing: ice.
inline constexpr Effect kJelly{"FXPre/Remove/jelly/jelly_remove", 2};
inline constexpr Effect kNet{"FXPre/Remove/net/net_remove", 2};
// Untimed because PlayXiangziRemove() destroys it when its animation ends. With a time it would be
// booked for return to a pool as well.
inline constexpr Effect kBoxBoards{"FXPre/Remove/xiangzi/fx_xiangzi"};
// Must have as many entries as kBoxBreaks in effect_manage.cpp, since one stage from 0 to 4
// indexes both.
inline constexpr std::array kBoxSplinters{
    Effect{"FXPre/Remove/xiangzi/fx_xiangzi_lizi_1", 2}, Effect{"FXPre/Remove/xiangzi/fx_xiangzi_lizi_2", 2},
    Effect{"FXPre/Remove/xiangzi/fx_xiangzi_lizi_3", 2}, Effect{"FXPre/Remove/xiangzi/fx_xiangzi_lizi_4", 2},
    Effect{"FXPre/Remove/xiangzi/fx_xiangzi_lizi_5", 2}};
// One entry for each of the types 1 to 4 that PlayDownRemove() accepts.
inline constexpr std::array kIce{Effect{"FXPre/Remove/bing/fx_remove_bing01/skill_xue01", 2},
                                 Effect{"FXPre/Remove/bing/fx_remove_bing02/skill_xue02", 2},
                                 Effect{"FXPre/Remove/bing/fx_remove_bing03/skill_xue03", 2},
                                 Effect{"FXPre/Remove/bing/fx_remove_bing04/skill_xue04", 2}};
inline constexpr Effect kJamRipple{"FXPre/Anim/jam/jam_lianyi", 2};
inline constexpr Effect kJamBurst{"FXPre/Anim/jam/jam_lianyi_baodian", 2};

// Swaps and new specials.
inline constexpr Effect kSwap{"FXPre/Candy_Swop/Candy_Swop", 1};
inline constexpr Effect kCompose{"FXPre/Candy_compose/Candy_compose", 1, kComposeParts};
// PlayCandyCompose() hangs it on the new piece's fxParent. Having no time, it stays there as long
// as that parent does.
inline constexpr Effect kColourBallHalo{"FXPre/Caiqiu/Caiqiu_static_light/Caiqiu_static_light"};
inline constexpr Effect kColourBallBirth{"FXPre/Caiqiu/Caiqiu_generate/Caiqiu_generate", 1};
inline constexpr Effect kGift{"FXPre/UI/fx_ui_newProp/fx_ui_newProp", 2};

// Specials.
inline constexpr Effect kLine{"FXPre/Skill/Skill_H/Skill_H", 1, kLineParts};
// Lies flat in its template. PlaySkillEff_3V() turns the same one by 90 degrees, as
// PlaySkillEff_V() does with kLine, so there is no upright version.
inline constexpr Effect kWideLine{"FXPre/Skill/Skill_HH/Skill_HH", 1, kWideLineParts};
inline constexpr Effect kBlast{"FXPre/Skill/Skill_T/Skill_T", 1};
inline constexpr Effect kBigBlast{"FXPre/Skill/Skill_T2/Skill_T2", 1};
inline constexpr Effect kCrossingFuse{"FXPre/Skill/Skill_T2/Skill_T2_candy_light"};
inline constexpr Effect kSquareFuse{"FXPre/Skill/Skill_F/Skill_F2_candy_light"};
// Stays untimed because PlaySkillCEff2() adds a LineAnim to each one. An object that came back
// from a pool would still carry the LineAnim of its last use.
inline constexpr Effect kColourBallBeam{"FXPre/Beam/caiqiu_line"};
inline constexpr Effect kColourBallGlow{"FXPre/Beam/caiqiu_light"};
inline constexpr Effect kColourBallHit{"FXPre/Beam/caiqiu_hit"};
// Untimed for the same reason: PlaySkillMQEff2() adds an MQLineAnim to it.
inline constexpr Effect kMagicBallBeam{"FXPre/Beam/moqiu_line"};
inline constexpr Effect kMagicBallGlow{"FXPre/Beam/moqiu_light"};
inline constexpr Effect kMagicBallHit{"FXPre/Beam/moqiu_hit"};

// Pairs. A glow lasts as long as its caller says.
inline constexpr Effect kLinesGlow{"FXPre/Candy_skill_compose/Candy_skill_HV_compose/Candy_skill_HV_compose_light"};
inline constexpr Effect kLinesBurst{"FXPre/Candy_skill_compose/Candy_skill_HV_compose/Candy_skill_HV_compose_boom", 1};
// The 0 in the glow is kUntimed, written out only because parts is the third field and the list is
// filled by position.
inline constexpr MergeEffects kSmallMerge{
    {"FXPre/Candy_skill_compose/Candy_skill_3H_compose/Candy_skill_3H_compose_light", 0, kMergeGlowParts},
    {"FXPre/Candy_skill_compose/Candy_skill_3H_compose/Candy_skill_3H_compose_line", 0.7f},
    {"FXPre/Candy_skill_compose/Candy_skill_3H_compose/Candy_skill_3H_compose_boom", 1}};
// Has the same shape and times as kSmallMerge; only the templates differ.
inline constexpr MergeEffects kBigMerge{
    {"FXPre/Candy_skill_compose/Candy_skill_3HV_compose/Candy_skill_3HV_compose_light", 0, kMergeGlowParts},
    {"FXPre/Candy_skill_compose/Candy_skill_3HV_compose/Candy_skill_3HV_compose_line", 0.7f},
    {"FXPre/Candy_skill_compose/Candy_skill_3HV_compose/Candy_skill_3HV_compose_boom", 1}};
inline constexpr Effect kBallsMerge{"FXPre/Double_caiqiu/Double_caiqiu_compose/Double_caiqiu_compose", 4};
inline constexpr Effect kBallsBurst{"FXPre/Double_caiqiu/Double_caiqiu_end/Double_Caiqiu_end", 4};
inline constexpr Effect kBallSwap{"FXPre/Double_caiqiu/caiqiu_skill_swop/caiqiu_skill_swop", 4};

}  // namespace fx

}  // namespace qm
