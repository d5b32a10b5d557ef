/*
 * Keeps the group paths as compile-time strings, so that tasks naming the same constant land in
 * the same group.
 */
#pragma once

/// The menu groups under which the game's tasks are listed.
namespace kelbot::TaskCategoryNames {

inline constexpr char Kelbot[] = "★ KELBOT";
// Each path is spelled out in full and not built from its parent, so renaming this group means
// editing every string below that begins with it.
inline constexpr char Kelbot_Character[] = "★ KELBOT/Character";
inline constexpr char Kelbot_Character_Enemy[] = "★ KELBOT/Character/Enemy";
inline constexpr char Kelbot_Character_Enemy_Specialized[] = "★ KELBOT/Character/Enemy/Specialized";
inline constexpr char Kelbot_Character_Movement[] = "★ KELBOT/Character/Movement";
inline constexpr char Kelbot_Character_Movement_Internal[] = "★ KELBOT/Character/Movement/Internal";
inline constexpr char Kelbot_Character_Movement_Legacy[] = "★ KELBOT/Character/Movement/LEGACY";
inline constexpr char Kelbot_Character_PlayerKelbot[] = "★ KELBOT/Character/PlayerKelbot";
inline constexpr char Kelbot_Character_PlayerHuman[] = "★ KELBOT/Character/PlayerHuman";
inline constexpr char Kelbot_Character_Command[] = "★ KELBOT/Character/Command";
inline constexpr char Kelbot_Character_Command_Generic[] = "★ KELBOT/Character/Command/Generic";
inline constexpr char Rigidbody2D[] = "Rigidbody2D";
inline constexpr char Kelbot_Dust[] = "★ KELBOT/Dust";
inline constexpr char Kelbot_Legacy[] = "★ KELBOT/LEGACY";
inline constexpr char Kelbot_World[] = "★ KELBOT/World";
inline constexpr char Math[] = "★ Math";
inline constexpr char Math_Vector2[] = "★ Math/Vector2";
// The star differs from the ★ used above, so the two prefixes are not interchangeable.
inline constexpr char Blackboard[] = "✫ Blackboard";
inline constexpr char Blackboard_CheckEnumT[] = "✫ Blackboard/Check Enum <T>";
inline constexpr char Blackboard_CheckComponentT[] = "✫ Blackboard/Check Component <T>";
// This and the next two are pieces, not full paths: Kelbot_Character_Movement_Internal, for
// example, ends in this separator followed by Internal.
inline constexpr char _[] = "/";
inline constexpr char Legacy[] = "LEGACY";
inline constexpr char Internal[] = "Internal";

}  // namespace kelbot::TaskCategoryNames
