#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera;

/// An invisible shape that hides or reveals the renderers whose `maskInteraction` is set. Within a sorting group it
/// acts only on that group.
class SpriteMask : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    void Draw(DrawList& list, const Camera& camera) const;

    Asset<Sprite> sprite;
    /// The shape is where the sprite's alpha is at least this.
    float alphaCutoff = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
