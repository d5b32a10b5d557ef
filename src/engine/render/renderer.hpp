#pragma once

#include <optional>

#include "engine/render/draw_list.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sorting.hpp"

namespace engine {

class Camera;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Something that the cameras which see its object's layer draw.
class Renderer : public Sorted {
public:
    static void Describe(Type<Renderer>& type);

    /// Null draws plainly.
    const Asset<Material>& SharedMaterial() const { return material; }
    /// Shares it: a later write to it shows here too.
    void SetMaterial(Asset<Material> newMaterial);
    /// A material that only this renderer uses: the first call copies the shared one.
    Material& OwnMaterial();
    /// Gives up the copy that `OwnMaterial` made, if there is one, and goes back to the shared material.
    void DestroyOwnMaterial();

    /// The box round it in the world; a point for one that has no `LocalArea`.
    Bounds WorldBounds() const;
    /// What it covers in its object's space, for culling. Nothing means that it may be anywhere.
    virtual std::optional<Rect> LocalArea() const { return std::nullopt; }
    /// The list comes with this renderer's material, and a transform from its object's space to the screen.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;

    /// What gathering for the cameras makes of it.
    enum class Gathered { OutOfView, InView, Ready };

    /// Values that hold for this renderer alone, over those of its material.
    MaterialProperties properties;
    MaskInteraction maskInteraction = MaskInteraction::None;

protected:
    /// That of the material, or null.
    const Texture* MainTexture() const;

    /// Tests its `LocalArea` against the view under the list's transform. One that draws a single quad may also work
    /// it out ahead, while it is at hand, into `ready` (see `DrawList::Ready`), so that `Draw` is not called.
    virtual Gathered Gather(DrawList& list, DrawList::ReadyQuad& ready);
    /// Drawing it sets its material and nothing more.
    bool IsDrawnByMaterialAlone() const { return maskInteraction == MaskInteraction::None && properties.IsEmpty(); }

    /// A subclass that overrides these must call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class RenderScene;

    Asset<Material> material;
    /// What `material` is a copy of; set only while it is this renderer's own.
    std::optional<Asset<Material>> copiedFrom;
    std::size_t sceneIndex = 0;
    /// The innermost sorting group round it, as it was when the scene's groups were as `groupsSeen` counts them; 0
    /// once its ancestors change.
    const SortingGroup* groupAround = nullptr;
    std::uint64_t groupsSeen = 0;
};

}  // namespace engine
