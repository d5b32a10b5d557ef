/*
 * Ties each sound number to the name of its audio file and hands the pairs out as a map. The table
 * is the single place where a file is chosen; the sound manager fills its own map from it once,
 * when it is constructed, and looks names up there by number. Numbers missing from the table are
 * silent, because the manager drops a request for which it finds no name.
 */
#include "core/sound/sound_index.hpp"

#include <utility>

#include "engine/base/enum_info.hpp"

namespace kelbot {
namespace {

using enum SoundIndex;

// Names carry neither folder nor extension. The method that plays the sound adds the folder:
// `PlaySE` turns `SE_TITLE` into "Sound/SE/Magical Harp (7)", while `PlayBGM` puts "Sound/BGM/" in
// front, so a file must lie in the folder of the method used for it. Several numbers may share one
// file, as `SE_CHANGE_MENU`, `SE_SELECT` and `SE_WORLD_CHANGE` do. The repeat guard counts per
// number, so one of these does not hold back another. `NONE`, `BGM_HEAD`, `SE_RETURN` and `SE_MAX`
// have no row here.
constexpr std::pair<SoundIndex, const char*> soundTable[] = {
    {BGM_MAIN, "bgm_001"},
    {BGM_RESULT, "bgm_010"},
    {BGM_STAGE_NORMAL, "bgm_100"},
    {BGM_STAGE_BOSS, "bgm_110"},
    {JINGLE_GAMEOVER, "se_ji_001"},
    {JINGLE_RESULT_UPPER, "se_ji_002"},
    {JINGLE_RESULT_DOWNER, "se_ji_003"},
    {SE_DECIDE, "happy_collect_item_02"},
    {SE_CHANGE_MENU, "ui_menu_button_keystroke_01"},
    {SE_OPEN, "happy_collect_item_08"},
    {SE_RETIRE, "collectable_item_bonus_02"},
    {SE_UNLOCK_INFO, "points_ticker_bonus_no_score_01"},
    {SE_DEPARTURE, "happy_collect_item_10"},
    {SE_STOP, "ui_menu_button_confirm_05"},
    {SE_SELECT, "ui_menu_button_keystroke_01"},
    {SE_STORY_NEXT, "item_pickup_swipe_01"},
    {SE_WORLD_CHANGE, "ui_menu_button_keystroke_01"},
    {SE_CROSS_BUTTON, "ui_menu_button_click_03"},
    {SE_RESULT_POINT, "collect_item_sparkle_pop_02"},
    {SE_RESULT_GUAGE, "collect_item_sparkle_pop_13"},
    {SE_RESULT_RANK, "collect_item_sparkle_pop_07"},
    {SE_RESULT_PARTS, "USER_INTERFACE_Click_04"},
    {SE_STAGE_OPEN, "Intro (2)"},
    {SE_GAME_START, "NOTIFICATION_Positive_Notification_08"},
    {SE_GAME_TIME, "jingle_chime_06_positive"},
    {SE_GAME_COUNTDOWN, "ui_menu_popup_message_01"},
    {SE_GAME_TIMEUP, "You Lose (3)"},
    {SE_FINISH, "You Win (5)"},
    {SE_TITLE, "Magical Harp (7)"},
    {SE_DODAZ_JUMP, "RUN_STEP_Normal_L"},
    {SE_DODAZ_LIFT, "CARTOON_MOTION_SFX_12"},
    {SE_DODAZ_THROW, "CARTOON_MOTION_SFX_26"},
    {SE_DODAZ_INHALE_DUST, "USER_INTERFACE_Bubble_Click_02"},
    {SE_DODAZ_INHALE_PARTS, "USER_INTERFACE_Menu_Quest_08"},
    {SE_DODAZ_DAMAGE, "DAMAGE_Monster_14"},
    {SE_DAVOZ_BACK, "CARTOON_MOTION_SFX_32"},
    {SE_ENEMY_COLLISION, "ITEM_Pottery_Put"},
    {SE_ENEMY_DEATH, "DAMAGE_Monster_08"},
    {SE_ENEMY_JUMP, "USER_INTERFACE_Error_03"},
    {SE_ENEMY_SHOOT, "WEAPON_Arrow"},
    {SE_ENEMY_BURST, "WEAPON_Gun"},
    {SE_ENEMY_ALERT, "Alarm[loop]"},
    {SE_ENEMY_BEE_ATTACK, "CARTOON_MOTION_SFX_38"},
    {SE_ENEMY_PLAZMA_HIT, "USER_INTERFACE_Error_05"},
    {SE_ENEMY_RAKKA_HIT, "USER_INTERFACE_Error_07"},
    {SE_ENEMY_JELLYFISH_BALOON, "CARTOON_MOTION_SFX_86"},
    {SE_ENEMY_JELLYFISH_BURST, "CARTOON_MOTION_SFX_87"},
    {SE_BOSS_APPEARANCE, "UI_Item_Transformation"},
    {SE_BOSS_BROKEN, "UI_System_Upgrade"},
    {SE_BOSS_SHOOT, "WEAPON_MagicGun"},
    {SE_BOSS_JUMP, "ITEM_Gear_Epic_Put"},
    {SE_BOSS_LANDING, "SUPERMODE_Punch_Hit_02"},
    {SE_BOSS_WEAK, "SUPERMODE_Fire_02"},
    {SE_BOSS_LOST, "ITEM_Gear_Metal_Put_01"},
    {SE_BOSS_DEAD, "MONSTER_Boss_Attack_01"},
    {GIMMICK_DAMAGE, "CARTOON_MOTION_SFX_78"},
    {GIMMICK_BREAK, "DAMAGE_Monster_08"},
    {GIMMICK_SHUTTER_OPEN, "ACTION_Changing_Smoke"},
    {GIMMICK_SHUTTER_CLOSE, "SUPERMODE_Punch_Hit_01"},
    {GIMMICK_HIT, "DAMAGE_Monster_08"},
    {SE_REWARD_TELOP, "Prize Wheel Spin 2 Reward"},
    {SE_REWARD_LIFEPLUS, "chime_tinkle_wood_bell_positive_08"},
    {SE_REWARD_TIMEPLUS, "Prize Wheel Count (1)"},
    {SE_REWARD_BOMB, "collect_item_23"},
    {SE_BOMB, "ACTION_Death"},
    {SE_PAUSE_CLOSE, "happy_collect_item_03"},
    {SE_STAGE_SELECT, "happy_collect_item_05"},
    {SE_RESULT_HOME, "collectable_item_bonus_03"},
    {SE_LOGO_SE01, "logo_se01"},
    {SE_LOGO_SE02, "logo_se02"},
    {SE_LOGO_SE03, "logo_se03"},
    {SE_LOGO_SE04, "logo_se04"},
};

}  // namespace

// This list is separate from the table above, and also holds the numbers that have no file. A new
// sound needs an entry in both. `SE_MAX` gives the size of the manager's delay list, so the number
// of a new effect must stay below it, or `PlaySE` would index past the end.
ENGINE_ENUM(SoundIndex, NONE, BGM_HEAD, BGM_MAIN, BGM_RESULT, BGM_STAGE_NORMAL, BGM_STAGE_BOSS, JINGLE_GAMEOVER,
            JINGLE_RESULT_UPPER, JINGLE_RESULT_DOWNER, SE_DECIDE, SE_CHANGE_MENU, SE_OPEN, SE_RETIRE, SE_RETURN,
            SE_UNLOCK_INFO, SE_DEPARTURE, SE_STOP, SE_SELECT, SE_STORY_NEXT, SE_WORLD_CHANGE, SE_CROSS_BUTTON,
            SE_RESULT_POINT, SE_RESULT_GUAGE, SE_RESULT_RANK, SE_RESULT_PARTS, SE_STAGE_OPEN, SE_GAME_START,
            SE_GAME_TIME, SE_GAME_COUNTDOWN, SE_GAME_TIMEUP, SE_FINISH, SE_TITLE, SE_DODAZ_JUMP, SE_DODAZ_LIFT,
            SE_DODAZ_THROW, SE_DODAZ_INHALE_DUST, SE_DODAZ_INHALE_PARTS, SE_DODAZ_DAMAGE, SE_DAVOZ_BACK,
            SE_ENEMY_COLLISION, SE_ENEMY_DEATH, SE_ENEMY_JUMP, SE_ENEMY_SHOOT, SE_ENEMY_BURST, SE_ENEMY_ALERT,
            SE_ENEMY_BEE_ATTACK, SE_ENEMY_PLAZMA_HIT, SE_ENEMY_RAKKA_HIT, SE_ENEMY_JELLYFISH_BALOON,
            SE_ENEMY_JELLYFISH_BURST, SE_BOSS_APPEARANCE, SE_BOSS_BROKEN, SE_BOSS_SHOOT, SE_BOSS_JUMP, SE_BOSS_LANDING,
            SE_BOSS_WEAK, SE_BOSS_LOST, SE_BOSS_DEAD, GIMMICK_DAMAGE, GIMMICK_BREAK, GIMMICK_SHUTTER_OPEN,
            GIMMICK_SHUTTER_CLOSE, GIMMICK_HIT, SE_REWARD_TELOP, SE_REWARD_LIFEPLUS, SE_REWARD_TIMEPLUS, SE_REWARD_BOMB,
            SE_BOMB, SE_PAUSE_CLOSE, SE_STAGE_SELECT, SE_RESULT_HOME, SE_LOGO_SE01, SE_LOGO_SE02, SE_LOGO_SE03,
            SE_LOGO_SE04, SE_MAX);

// Keys are plain integers, so lookups must cast the enum in the same way, as `FindFileName` does.
// Each call builds a new map that the caller owns.
std::map<int, std::string> MakeSoundFileNameList() {
    std::map<int, std::string> names;
    // `emplace` keeps the first entry for a key, so a second row with the same number would be
    // ignored without an error.
    for (const auto& [index, name] : soundTable) names.emplace(static_cast<int>(index), name);
    return names;
}

}  // namespace kelbot
