#pragma once

#include <compare>
#include <optional>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/affine.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

class Camera;
class Material;
class Renderer;
class SceneObject;
class Sorted;
class SortingGroup;
class SpriteMask;

/// Everything that can be seen in this run, and the order in which it is drawn.
class RenderScene {
public:
    /// Draws over all the cameras. The list comes with no material, and with positions in screen pixels.
    using Overlay = void (*)(DrawList& list);

    static RenderScene& Current();
    /// In a source file: `ENGINE_REGISTRATION = RenderScene::AddOverlay(0, &DrawCanvases);`. A higher order draws
    /// later.
    static bool AddOverlay(int order, Overlay overlay);

    /// Fills the list with what the screen shows now. It changes nothing that the game can see.
    void Draw(DrawList& list);

private:
    friend class Camera;
    friend class Renderer;
    friend class SortingGroup;
    friend class SpriteMask;

    /// Layer, order, nearness and age, packed so that comparing the two words compares them in that order.
    struct SortKey {
        std::uint64_t layerAndOrder;
        std::uint64_t nearnessAndAge;

        auto operator<=>(const SortKey&) const = default;
    };
    /// A renderer in view. Its keys are those of the groups it is in, from the outermost, and then its own: the
    /// first of them is kept here, as it nearly always decides, and the rest in `keys`, which a renderer in no
    /// group needs none of.
    struct Item {
        Renderer* renderer;
        SortKey outermost;
        /// Its material, which a quad worked out ahead is drawn with.
        const Material* material;
        std::uint32_t firstKey;
        std::uint32_t endKey;
        /// Where it stands among what was gathered, in `toScreen` and `quads`.
        std::uint32_t gathered;
        /// Whether its quad was worked out ahead, so that drawing need not read the renderer.
        bool ready;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void DrawCamera(DrawList& list, const Camera& camera);
    void Gather(DrawList& list, const Camera& camera);
    /// `depth` is the z of its origin in the world.
    static SortKey KeyOf(const Sorted& sorted, float depth);
    void SortItems();
    void DrawItem(DrawList& list, const Camera& camera, const Item& item) const;
    void DrawMasksOf(DrawList& list, const Camera& camera, const Renderer& renderer) const;
    const SortingGroup* GroupAround(const SceneObject* object) const;
    const SortingGroup* GroupAround(Renderer& renderer) const;

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<SpriteMask*> masks;
    std::unordered_map<const SceneObject*, SortingGroup*> groups;
    /// Counts the changes to `groups`, from 1.
    std::uint64_t groupsVersion = 1;

    std::vector<Camera*> camerasByDepth;
    std::vector<Item> items;
    std::vector<SortKey> keys;
    /// In the order of gathering: the quad of an item where it was worked out ahead, and the transform from its
    /// object's space to the screen where it was not. They keep the length of the longest list of renderers so far.
    std::vector<Affine> toScreen;
    std::vector<DrawList::ReadyQuad> quads;
    /// Where each item's renderer stood in `renderers` when it was gathered.
    std::vector<std::size_t> places;
};

}  // namespace engine
