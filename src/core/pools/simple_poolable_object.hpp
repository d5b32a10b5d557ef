#pragma once

#include "core/pools/poolable_object.hpp"
#include "engine/animation/animator.hpp"

namespace kelbot {

/// A one-shot pooled object, such as an effect: it goes back to its pool when its animator reaches a state.
class SimplePoolableObject : public Component, public IPoolableListener {
public:
    static void Describe(Type<SimplePoolableObject>& type);

    void Bind(PoolableObject& pooled) override;
    void UnBind(PoolableObject& pooled) override;

    Ref<Animator> animator;
    int layer = 0;
    std::string diisableConditonStateName;
    Ref<PoolableObject> poolableObject;

private:
    void OnFrame() override;
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace kelbot
