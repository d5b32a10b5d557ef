#pragma once

#include "engine/animation/animator.hpp"
#include "util/collections/array_util.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Sets a parameter only if it is in `parameterList`, an ability's record of those that its animator declares.
namespace QFAnimator {

inline void UpdateAnimatorBool(Animator& animator, std::string_view parameterName, bool value,
                               const std::vector<std::string>& parameterList) {
    if (ArrayUtil::Contains(parameterList, parameterName)) animator.SetBool(parameterName, value);
}

inline void UpdateAnimatorFloat(Animator& animator, std::string_view parameterName, float value,
                                const std::vector<std::string>& parameterList) {
    if (ArrayUtil::Contains(parameterList, parameterName)) animator.SetFloat(parameterName, value);
}

}  // namespace QFAnimator

namespace ExtensionMethods {

inline bool HasParameterOfType(const Animator& animator, std::string_view name, AnimatorParameterType type) {
    return !name.empty() && animator.HasParameter(name, type);
}

constexpr bool Contains(LayerMask mask, int layer) { return mask.Contains(layer); }

template <class T>
T* GetComponentNoAlloc(const SceneObject& object) {
    return object.GetComponent<T>();
}

}  // namespace ExtensionMethods

namespace QFLayers {

constexpr bool LayerInLayerMask(int layer, LayerMask layerMask) { return layerMask.Contains(layer); }

}  // namespace QFLayers
}  // namespace kelbot
