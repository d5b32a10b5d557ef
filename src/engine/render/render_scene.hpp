#pragma once

#include <compare>
#include <optional>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/affine.hpp"

namespace engine {

class Camera;
class DrawList;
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
    /// A renderer in view. Its keys are those of the groups it is in, from the outermost, and then its own; the
    /// first of them is kept here too, as it nearly always decides.
    struct Item {
        Renderer* renderer;
        Affine toScreen;
        /// What was found in view, when the renderer gave an area.
        std::optional<Rect> area;
        SortKey outermost;
        std::size_t firstKey;
        std::size_t endKey;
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
    /// Where each item's renderer stood in `renderers` when it was gathered.
    std::vector<std::size_t> places;
};

}  // namespace engine
