#pragma once

#include "stage/conditions/condition_base.hpp"

namespace engine {
class Blackboard;
}

namespace kelbot {

/// A condition made of others. It stops checking at the first that decides it.
class ConditionsList : public ConditionBase {
public:
    enum class Operation { TrueForAll, TrueForAny };

    static void Describe(Type<ConditionsList>& type);
    bool Check() override;

    Operation operation = Operation::TrueForAll;
    std::vector<Ref<ConditionBase>> conditions;
};

class ConditionBlackboardBool : public ConditionBase {
public:
    static void Describe(Type<ConditionBlackboardBool>& type);
    bool Check() override;

    Ref<Blackboard> blackboard;
    std::string variableName;
};

}  // namespace kelbot
