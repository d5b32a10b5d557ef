#pragma once

#include "player/hero/character_dodaz_abilitiy.hpp"
#include "util/containers/ring_buffer.hpp"

namespace kelbot {

/// Keeps where the hero was in the last fixed steps, so that the robot can follow him at a fixed delay.
class CharacterDodazBacklogForFollower : public CharacterDodazAbilitiy {
public:
    struct Backlog {
        Backlog() = default;
        Backlog(float time, Vector3 place, bool jumped) : fixedTimeStamp(time), position(place), jump(jumped) {}
        void Set(float time, Vector3 place, bool jumped) { *this = {time, place, jumped}; }

        float fixedTimeStamp = 0;
        Vector3 position;
        /// A jump started from here.
        bool jump = false;
    };

    static void Describe(Type<CharacterDodazBacklogForFollower>& type);

    /// The oldest entry; all zero when there is none.
    Backlog GetLastBacklog() const { return backlogs.Count() > 0 ? backlogs[0] : Backlog(); }
    void OnJumpHappened();

    void Initialization() override;
    void LateFixedProcessAbility() override;

    int maxBufferSize = 30;
    RingBuffer<Backlog> backlogs;
};

}  // namespace kelbot
