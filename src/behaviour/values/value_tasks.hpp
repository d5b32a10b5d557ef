#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "engine/graph/spatial_values.hpp"

namespace kelbot::tasks {

class SetString : public SetVariable<std::string> {
public:
    static void Describe(Type<SetString>& type);
};

/// Always gives the same answer.
class SimpleResult : public ActionTask {
public:
    static void Describe(Type<SimpleResult>& type);

    /// Not the numbers of `TaskStatus`.
    enum class Status { Success, Failure, Resting, Running };

    Status status = Status::Success;

private:
    void OnStart() override;
    std::string InfoText() override { return "Always " + EnumName(status); }
};

/// Sets or adds to the agent's Euler angles, its world ones unless `space` is `Self`.
class TransformLocalEulerAngles : public ActionOn<Transform> {
public:
    static void Describe(Type<TransformLocalEulerAngles>& type);

    enum class Operation { Set, Add };

    Space space = Space::World;
    Operation operation = Operation::Set;
    Parameter<Vector3> eulerAngles;

private:
    void OnStart() override;
    std::string InfoText() override;
    void Turn(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3));
};

}  // namespace kelbot::tasks
