/*
 * Defines scenery that swings when the hero enters, with the behaviour in one base class. The
 * derived kinds only pass it two animation states and the rule for who counts as inside.
 */
#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

/// Scenery that swings when the hero walks into its empty trigger.
class SwayingDecor : public Component {
public:
    static void Describe(Type<SwayingDecor>& type);

    Ref<Animator> m_animator;
    // Those inside now, without duplicates. Under Occupants::Hero it holds colliders of the hero
    // alone.
    std::vector<Ref<Collider2D>> collidings;

protected:
    /// Who counts as being inside, and so keeps the next swing from starting.
    enum class Occupants { Hero, Anything };

    SwayingDecor(std::string_view rightState, std::string_view leftState, Occupants occupants)
        : rightState(rightState), leftState(leftState), occupants(occupants) {}

private:
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    // Views that own no text: what is passed in must outlive the component, as the constants of
    // the derived classes do.
    std::string_view rightState;
    std::string_view leftState;
    Occupants occupants;
};

// Swings the same way from both sides, since the two names are equal.
class Decor_Cable : public SwayingDecor {
public:
    static constexpr std::string_view CABLE_ANIM_RIGHT_STATE_NAME = "swing";
    static constexpr std::string_view CABLE_ANIM_LEFT_STATE_NAME = "swing";

    Decor_Cable() : SwayingDecor(CABLE_ANIM_RIGHT_STATE_NAME, CABLE_ANIM_LEFT_STATE_NAME, Occupants::Hero) {}
};

class Decor_Grass : public SwayingDecor {
public:
    static constexpr std::string_view GRASS_ANIM_RIGHT_STATE_NAME = "swing";
    static constexpr std::string_view GRASS_ANIM_LEFT_STATE_NAME = "swing_reverse";

    Decor_Grass() : SwayingDecor(GRASS_ANIM_RIGHT_STATE_NAME, GRASS_ANIM_LEFT_STATE_NAME, Occupants::Hero) {}
};

// Anything that stays inside holds back the swing, even if the hero is not there.
class Decor_Tree : public SwayingDecor {
public:
    static constexpr std::string_view TREE_ANIM_RIGHT_STATE_NAME = "swing";
    static constexpr std::string_view TREE_ANIM_LEFT_STATE_NAME = "swing_reverse";

    Decor_Tree() : SwayingDecor(TREE_ANIM_RIGHT_STATE_NAME, TREE_ANIM_LEFT_STATE_NAME, Occupants::Anything) {}
};

}  // namespace kelbot
