#pragma once

#include "engine/graph/blackboard.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class Character;
class CharacterPhysics2D;
class LevelManager;

/// Questions about the world that a graph can ask with `Call`.
class WorldAccessorForAI : public Component {
public:
    static void Describe(Type<WorldAccessorForAI>& type);

    Ref<LevelManager> GetLevelManager() const;
    /// Empty when no player has that id, or when the first that has is another kind of character.
    Ref<CharacterPhysics2D> GetOwnerPlayerCharacter(const std::string& playerID) const;
    Vector2 GetCharacterWorldPosition2D(Ref<Character> character) const;

private:
    void OnStart() override;

    Ref<Blackboard> _blackboard;
};

}  // namespace kelbot
