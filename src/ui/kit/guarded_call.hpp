#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A callback that may outlive its screen, as those of adverts and loads do: it does nothing once `owner` is gone.
template <class Owner>
std::function<void()> GuardedCall(Owner* owner, void (Owner::*method)()) {
    return [target = Ref<Owner>(owner), method] {
        if (Owner* alive = target) (alive->*method)();
    };
}

}  // namespace kelbot
