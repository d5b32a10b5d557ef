#pragma once

#include "util/prelude.hpp"

namespace engine {
class Rigidbody2D;
}

namespace kelbot {

class EventActionList_Legacy;

/// Marks a gimmick, so that a development switch can take them all out of a stage.
class StageGimmick : public Component {
    void OnStart() override;
};

/// Marks a seesaw; its hinge does the rest.
class StageGimmickSeesaw : public Component {};

/// Keeps a body frozen while its conditions do not hold. Author the body as dynamic.
class StageGimmickRollable : public Component {
public:
    static void Describe(Type<StageGimmickRollable>& type);

    void Freeze();
    void Unfreeze();

    Ref<Rigidbody2D> cachedRigidbody2D;
    Ref<EventActionList_Legacy> eventActionList;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelbot
