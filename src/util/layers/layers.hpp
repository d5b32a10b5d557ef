/*
 * Gives compile-time constants for layer names, for layer numbers and for object tags. LayerNames
 * and LayerValues use the same identifiers in the same order, so one identifier leads to a layer's
 * text in the first and to its number in the second. No code here derives one from the other, so
 * adding, renaming or moving a layer means changing both.
 */
#pragma once

// The layers and tags of the project settings, as constants. A test keeps the two in agreement.

namespace kelbot::LayerNames {

inline constexpr const char* Default = "Default";
inline constexpr const char* TransparentFX = "TransparentFX";
// This text has a space that its identifier lacks; the other texts in this namespace equal their
// identifiers.
inline constexpr const char* IgnoreRaycast = "Ignore Raycast";
inline constexpr const char* Water = "Water";
inline constexpr const char* UI = "UI";
inline constexpr const char* Platforms = "Platforms";
inline constexpr const char* Player = "Player";
inline constexpr const char* Volumes = "Volumes";
inline constexpr const char* DavozBall = "DavozBall";
inline constexpr const char* Projectiles = "Projectiles";
inline constexpr const char* Enemies = "Enemies";
inline constexpr const char* LevelBounds = "LevelBounds";
inline constexpr const char* Wind = "Wind";
inline constexpr const char* PlayerProjectiles = "PlayerProjectiles";
inline constexpr const char* MovingObjects = "MovingObjects";
inline constexpr const char* PushMovingObjectsOnly = "PushMovingObjectsOnly";
inline constexpr const char* DamagableTriggers = "DamagableTriggers";
inline constexpr const char* DavozWalk = "DavozWalk";
inline constexpr const char* NoCollision = "NoCollision";
inline constexpr const char* Character = "Character";
inline constexpr const char* Friendlies = "Friendlies";
inline constexpr const char* Decor = "Decor";
inline constexpr const char* DavozBallSensor = "DavozBallSensor";
inline constexpr const char* MovingObjectSensor = "MovingObjectSensor";
inline constexpr const char* GenericSensor = "GenericSensor";
inline constexpr const char* PlatformSensor = "PlatformSensor";
inline constexpr const char* RespawnPoints = "RespawnPoints";

}  // namespace kelbot::LayerNames

namespace kelbot::LayerValues {

// These are positions, not masks. Platforms is 8, and its mask is 1 << 8 = 256.
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
// The numbers have gaps: 3, 6, 7, 25 and 26 have no constant, so a number can't be found by
// counting names.
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Platforms = 8;
inline constexpr int Player = 9;
inline constexpr int Volumes = 10;
inline constexpr int DavozBall = 11;
inline constexpr int Projectiles = 12;
inline constexpr int Enemies = 13;
inline constexpr int LevelBounds = 14;
inline constexpr int Wind = 15;
inline constexpr int PlayerProjectiles = 16;
inline constexpr int MovingObjects = 17;
inline constexpr int PushMovingObjectsOnly = 18;
inline constexpr int DamagableTriggers = 19;
inline constexpr int DavozWalk = 20;
inline constexpr int NoCollision = 21;
inline constexpr int Character = 22;
inline constexpr int Friendlies = 23;
inline constexpr int Decor = 24;
inline constexpr int DavozBallSensor = 27;
inline constexpr int MovingObjectSensor = 28;
inline constexpr int GenericSensor = 29;
inline constexpr int PlatformSensor = 30;
// Bit 31 is the sign bit of a 32-bit int, so a mask with this layer in it is negative. Compare
// such a mask with 0 by !=, not by >.
inline constexpr int RespawnPoints = 31;

}  // namespace kelbot::LayerValues

namespace kelbot::Tags {

inline constexpr const char* Dust = "Dust";
inline constexpr const char* Player = "Player";
// Singular, while the layer is PlayerProjectiles, so the two texts are not interchangeable. Player
// is the same text in both.
inline constexpr const char* PlayerProjectile = "PlayerProjectile";

}  // namespace kelbot::Tags
