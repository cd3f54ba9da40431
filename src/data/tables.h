// The rows and columns of every configuration table. QM_TABLE(Audio, ...) is the class DataAudio, read from
// "Data/GameData/Audio", with the rows AudioKey and the columns AudioType. See tables/table.h for the lookups.
#pragma once

#include "data/tables/table.h"

namespace qm {

// The clip (column name) of every sound and tune.
QM_NAMED_ENUM(AudioKey, bg_music_level, bg_music_game1, bg_music_game2, ui_win, ui_revive, ui_lose, button,
              ui_life_reward, ui_coin_out, ui_coin_reward, ui_item_reward, ui_item_bag, switch_sound_1, switch_sound_2,
              candy_shuffling, combo_sound1, combo_sound2, combo_sound3, combo_sound4, combo_sound5, combo_sound6,
              combo_sound7, combo_sound8, combo_sound9, combo_sound10, combo_sound11, combo_sound12, candy_fall1, good,
              great, perfect, unbelievable, candy_compose, line_blast1, line_blast2, wrapped_explosion3,
              wrapped_explosion5, skill_shake, line_blast3, skill_combo, magic_compose, magic_blast, magic_shake,
              magic_self_blast, magic_double, prop_hammer, prop_brush, prop_glove, prop_glove_2, ice_1, obj_animal_out,
              obj_cookie, cookie_1, obj_bear, obstacle_heart_pie, obj_waffle_collect, obj_jelly, obj_cherry_out,
              obstacle_woodbox_top, obstacle_woodbox, Cobwe_eliminateb, obj_berrybox, obj_fishbox_3, obj_fishbox_2,
              obj_fishbox, obj_fish_out, obj_honeypot_2, obj_honeypot, obj_toaster, obj_bread_out, obj_portal,
              target_fly, target_reach, target_in, prop_opening, score_star, cheer, candy_count, ui_winStar_1,
              ui_winStar_2, ui_winStar_3, ui_box, ui_card_out, ui_card_fly, ui_card_end, ui_unlocking, ui_card_number,
              ui_sign7, ui_slider, ui_taira, ui_buypig, ui_painting_title, ui_star_fly1, ui_star_fly2, ui_star_fly3,
              ui_star_1, ui_star_2, ui_star_3, ui_key_out, ui_key_fly, ui_win_crown, ui_level_button, ui_chest_open,
              merrychristmas)
QM_TABLE(Audio, Key, name, use)

// Display texts. The game shows the column CN; Text has the same in English.
QM_NAMED_ENUM(LanguageENKey, LevelScene_levelchest, LevelScene_levelchestopen, LevelScene_starchest,
              LevelScene_starchestopen, LevelScene_levelbtn, LevelScene_mainbtn, LevelScene_shop, LevelScene_lives,
              LevelScene_livesTip, LevelScene_boxnolife, Life_tip1, Life_tip2, Life_tip3, Shop_tip, BuyLives_title,
              BuyLives_nextlife, BuyLives_freelife, BuyLives_refill, BuyLives_full, BuyMove_title, BuyMove_info,
              BuyMove_btn, BuyProp_title, BuyProp_propinfo_1, BuyProp_propinfo_2, BuyProp_propinfo_3,
              BuyProp_propinfo_4, BuyProp_propinfo_5, BuyProp_propinfo_6, ExitGame_title, ExitGame_info, ExitGame_btn,
              ExitGame_tip2, Jinzhu_info, Jinzhu_info_2, LevelChest_title, LevelChest_tip, LevelChest_btn,
              LevelSceneExitGame_title, LevelSceneExitGame_info, LevelSceneExitGame_btn, Liansheng_title,
              Liansheng_info, Liansheng_btn, Play_title, Play_tip, Play_btn, PropUnlock_title, PropUnlock_info_text_4,
              PropUnlock_info_text_5, PropUnlock_info_text_6, PropUnlock_info_name_text_4, PropUnlock_info_name_text_5,
              PropUnlock_info_name_text_6, PropUnlock_btn, PropUnlock2_info, PropUnlock2_btn, Purchase_title,
              Purchase_info, Purchase_btn, Puzzle_title, Puzzle_info_0, Puzzle_info_1, Puzzle_info_2, Puzzle_info_3,
              Puzzle_info_4, Puzzle_info_5, Puzzle_info_6, Puzzle_info_7, Puzzle_info_8, Puzzle_info_9, Puzzle_info_10,
              Puzzle_info_11, Puzzle_info_12, Puzzle_info_13, Puzzle_info_14, Puzzle_info_15, Puzzle_info_16,
              Puzzle_info_17, Puzzle_info_18, Puzzle_info_19, Puzzle_info_20, Puzzle_info_21, Puzzle_info_22,
              Puzzle_btn, PuzzleUnlock_btn, RePlay_levelfailed, RePlay_tip, RePlay_btn, Setting_title, Setting_sound,
              Setting_music, Setting_rateus, Setting_Support, Signin_title, Signin_day, Signin_tip, StarChestTip_title,
              StarChestTip_tip, StarChestTip_btn, Chest_open, Win_title, Win_score, Win_btn, Xianshibaoxiang_title,
              Xianshibaoxiang_tip2, Xianshibaoxiang_tip, Xianshibaoxiang_btn)
QM_TABLE(LanguageEN, Key, Text, CN)

// The board: what sits in a cell.
QM_NAMED_ENUM(GameObjKey, A, B, C, D, E, F, G, S1, S2, S3, S4, Z1, Z2, Z3, Z4, Y1, Y2, J, H, CM, YU1, YU2, YU3, YU4,
              YU5, YU6, MFG1, MFG2, MB, MQ, SJ1, SJ2, SJ3, SJ4, SJ5, SJ6, SJ7, SJ8, SJ9, SJ10)
QM_TABLE(GameObj, key, id, s_ResName, s_EditResName, s_ResName2, b_Change, b_Drop, b_ByGroundRemove,
         b_RemoveByGroundSkill, b_RemoveBySkill, i_Function, s_NextLevelKey, s_Anim, s_SoundName)

// The board: blockers over the pieces.
QM_NAMED_ENUM(GameTopKey, A1, A2, A3, A4, B1, B2, B3, B4, B5, B)
QM_TABLE(GameTop, key, type, s_ResName, b_Ground, b_DownMatch, b_RemoveBySkill, b_RemoveByGroundSkill, b_SelectByC,
         s_NextLevel, s_SoundName)

// The board: ice and jam under the pieces.
QM_NAMED_ENUM(GameDownKey, ICE1, ICE2, ICE3, ICE4, D)
QM_TABLE(GameDown, key, id, s_ResName, b_RemoveByObj, b_AffectByObj, s_NextLevelKey, s_Anim, s_SoundName)

// The board: collectibles buried under the ice.
QM_NAMED_ENUM(GameCollectKey, I1, I2_1, I2_2, I4, I6_1, I6_2, I9)
QM_TABLE(GameCollect, key, type, s_ResName, s_ResName2, i_Num, i_Direction, s_SoundName)

// The board: kinds of floor cell.
QM_NAMED_ENUM(GameFloorKey, X, W, E, N, K)
QM_TABLE(GameFloor, key, name, resType, iseffect, isnull, ismovedown)

// Where the points of the map lie.
QM_NUMBERED_ENUM(MapLevelPointKey, 360)
QM_TABLE(MapLevelPoint, Index, MapIndex, X, Y, IsLevel)

// The level that each champion stage replays.
QM_NUMBERED_ENUM(ChampionLevelKey, 300)
QM_TABLE(ChampionLevel, Key, Level)

// Shop bundles and offers.
QM_NAMED_ENUM(ConfigGameShopKey, shop1, shop2, shop3, shop4, shop5, shop6, gold1, gold2, gold3, gold4, gold5, gold6,
              PiggyBank, SpecialOffer, LimitedOffer, October_1, October_2, October_3, October_4, October_5, October_6,
              Christmas_1, Christmas_2, Christmas_3, NewYear_1, NewYear_2, NewYear_3)
QM_TABLE(ConfigGameShop, ID, Type, Gold, LifeTime, Prop1, Prop2, Prop3, Prop4, Prop5, Prop6, NoAD, Price, Label, AdsNum,
         Title, CN_Title, icon, GoogleID, IosID)

// The price of one, three and nine of each booster.
QM_NAMED_ENUM(ConfigBuyPropKey, A1, A2, A3, A4, A5, A6)
QM_TABLE(ConfigBuyProp, PropID, Price1, Price3, Price9)

// What the star chest can hold. Each position is drawn by weight.
QM_NAMED_ENUM(ConfigStarChestKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10)
QM_TABLE(ConfigStarChest, Key, Pos, Name, Reward, Number, Weight)

// The same for the level chest.
QM_NAMED_ENUM(ConfigLevelChestKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10)
QM_TABLE(ConfigLevelChest, Key, Pos, Name, Reward, Number, Weight)

// The same for the time-limited chest.
QM_NAMED_ENUM(ConfigTreasureChestKey, A1, A2, A3)
QM_TABLE(ConfigTreasureChest, Key, Pos, Name, Reward, Number, Weight)

// The prizes on the win window's video wheel.
QM_NAMED_ENUM(ConfigWinADKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10)
QM_TABLE(ConfigWinAD, ID, Pos, Weight, Reward, Number)

// The prizes of the free-reward window.
QM_NAMED_ENUM(ConfigADSWindowKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, A17, A18)
QM_TABLE(ConfigADSWindow, key, type, pos, id1, num1, id2, num2)

// The gifts of the seven sign-in days.
QM_NAMED_ENUM(ConfigSign7Key, A1, A2, A3, A4, A5, A6, A7)
QM_TABLE(ConfigSign7, Key, Reward1, Number1, Reward2, Number2, Reward3, Number3, Reward4, Number4)

// The gift packs of the challenge levels.
QM_NAMED_ENUM(ConfigDifficultyKey, A1, A2, A3, A4, A5)
QM_TABLE(ConfigDifficulty, key, id1, num1, id2, num2)

// The seasonal tasks.
QM_NAMED_ENUM(ConfigChristmasKey, id1, id2, id3, id4, id5, id6, id7, id8, id9, id10, id11, id12, id13, id14)
QM_TABLE(ConfigChristmas, ID, type, rewardid, reward)

// Story: the dialogues, named by a letter for the occasion and a level.
QM_NAMED_ENUM(PlotItemKey, D0, C0, A5, A25, A41, A57, B60, C60, A71, A88, A100, A115, B120, C120, A135, A148, A165,
              A175, B180, C180, A193, A219, A236, B240, C240, A258, A276, A291, B300, C300, A328, A353, B360, D360,
              C360, A372, A384, A396, A408, B420, C420, A435, A450, A465, B480, D480, C480, A492, A504, A516, A528,
              B540, C540, A552, A564, A576, A588, B600, D600, C600, A612, A624, A636, A648, B660, C660, A672, A684,
              A696, A708, B720, D720, C720, A732, A744, A756, A768, B780, D780, C780, A792, A804, A816, A828, B840,
              C840, A852, A864, A876, A888, B900, C900, A915, A930, A945, B960, D960, C960, A972, A984, A996, A1008,
              B1020, C1020, A1032, A1044, A1056, A1068, B1080, C1080, A1092, A1104, A1116, A1128, B1140, C1140, A1152,
              A1164, A1176, A1188, B1200, D1200, C1200, A1212, A1224, A1236, A1248, B1260, D1260, C1260, A1272, A1284,
              A1296, A1308, B1320, C1320, A1332, A1344, A1356, A1368, B1380, D1380, C1380, A1392, A1404, A1416, A1428,
              B1440, C1440, A1455, A1470, A1485, B1500, D1500)
QM_TABLE(PlotItem, Index, Sort, New)

// Story: the lines.
QM_NUMBERED_ENUM(PlotTalkKey, 599)
QM_TABLE(PlotTalk, TalkID, Left, Right, CN, EN)

// Story: the speakers and their faces.
QM_NAMED_ENUM(PlotExpressionKey, A1, A2, A3, A4, A5, A6, A7, A8, B1, B2, B3, B4, B5, B6, B7, B8, C1, C2, C3, C4, C5, C6,
              C7, C8, D1, D2, D3)
QM_TABLE(PlotExpression, ExpressionID, Path, CN, EN)

// Story: the chapters.
QM_NAMED_ENUM(PlotListKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, A17, A18, A19, A20,
              A21, A22, A23, A24, A25)
QM_TABLE(PlotList, Index, PlotID, CN, EN, TemplatePath)

}  // namespace qm
