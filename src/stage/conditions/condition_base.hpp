#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A question about the stage that content can hand to whatever needs a yes or a no.
class ConditionBase : public Component {
public:
    static void Describe(Type<ConditionBase>& type);

    virtual bool Check() = 0;
};

}  // namespace kelbot
