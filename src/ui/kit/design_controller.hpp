#pragma once

#include "engine/render/sprite.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A sprite with the local pose that it is shown in.
struct PosedSprite {
    static void Describe(Type<PosedSprite>& type);

    void LoadPoseTo(Transform& transform) const;
    void SavePoseOf(const Transform& transform);

    Asset<Sprite> sprite;
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One;
};

/// The base of the components that show one design at a time on a sprite renderer or an image.
class DesignController : public Component {
public:
    /// Finds or makes what it shows its designs on. It is called at the start.
    virtual void ResolveSpriteRendererReference() = 0;

protected:
    /// Keeps `target`, or takes the first among the descendants, or makes an object called `name`. The target ends up
    /// on this object or on a child of it.
    template <class Target>
    void Resolve(Ref<Target>& target, const char* name) {
        SceneObject& self = GetObject();
        for (int i = 0; !target && i < self.ChildCount(); ++i) target = self.Child(i).GetComponentInChildren<Target>();
        if (!target) {
            SceneObject& made = SceneObject::Create(name, &self);
            made.SetLayer(self.Layer());
            target = &made.AddComponent<Target>();
        }
        SceneObject& holder = target->GetObject();
        if (&holder != &self && holder.Parent() != &self) holder.SetParent(&self);
    }

private:
    void OnStart() override { ResolveSpriteRendererReference(); }
};

}  // namespace kelbot
