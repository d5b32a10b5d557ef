#pragma once

#include "stage/signals/signal_terminals.hpp"
#include "util/maths/operators.hpp"

namespace kelbot {

/// Active while the number of enabled enemies with a tag compares as asked with `borderCount`.
class TaggedEnemyCountSwitch : public Component {
public:
    static void Describe(Type<TaggedEnemyCountSwitch>& type);

    Ref<SignalEventSender> sender;
    std::string targetEnemyTag;
    int borderCount = 0;
    CompareOperator compareOperation = CompareOperator::GreaterThan;

private:
    void OnFixedStep() override;
};

}  // namespace kelbot
