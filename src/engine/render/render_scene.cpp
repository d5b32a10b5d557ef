#include "engine/render/render_scene.hpp"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/render/camera.hpp"
#include "engine/render/debug_lines.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/prefetch.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

std::multimap<int, RenderScene::Overlay>& Overlays() {
    static std::multimap<int, RenderScene::Overlay> overlays;
    return overlays;
}

/// A NaN would leave the keys without an order.
float Orderable(float value) { return std::isnan(value) ? 0 : value; }

/// Bits that compare as unsigned numbers as the values do, with -0 equal to 0.
std::uint32_t OrderedBits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

std::uint32_t OrderedBits(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

bool IsFinite(float value) { return (Bits(value) & 0x7f800000u) != 0x7f800000u; }

/// Where an object is drawn: what its matrix does to the plane z = 0, and the depth of its origin.
struct Placement {
    Affine toWorld;
    float depth;
};

/// Most drawn objects ride on a parent and keep to its plane, so that the product of the two matrices is needed only
/// where it touches the plane. Where the object's own matrix neither tilts out of the plane nor lifts its origin off
/// it, the terms of that part which the plane leaves out are the parent's third column and its translation times a
/// zero of the object's own matrix; while those numbers of the parent's are finite, each such term is a zero. So the
/// part comes out as in the object's matrix in the world but for the sign of a zero, which no pixel and no order of
/// drawing tells apart, and that matrix is not worked out at all.
Placement PlacementOf(const Transform& transform) {
    const Transform* parent = transform.Parent();
    if (parent && !transform.KnowsLocalToWorld()) {
        const Matrix4x4& own = transform.LocalMatrix();
        if (((Bits(own.m[2]) | Bits(own.m[6]) | Bits(own.m[14])) & 0x7fffffffu) == 0) {
            const Matrix4x4& above = parent->LocalToWorld();
            if (IsFinite(above.m[8]) && IsFinite(above.m[9]) && IsFinite(above.m[10]) && IsFinite(above.m[12]) &&
                IsFinite(above.m[13])) {
                return {Affine::Of(above) * Affine::Of(own),
                        above.m[2] * own.m[12] + above.m[6] * own.m[13] + above.m[14]};
            }
        }
    }
    const Matrix4x4& toWorld = transform.LocalToWorld();
    return {Affine::Of(toWorld), toWorld.m[14]};
}

}  // namespace

RenderScene& RenderScene::Current() { return RunState<RenderScene>::Get(); }

bool RenderScene::AddOverlay(int order, Overlay overlay) {
    Overlays().emplace(order, overlay);
    return true;
}

void RenderScene::Add(Renderer& renderer) {
    renderer.sceneIndex = renderers.size();
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    renderers.back()->sceneIndex = renderer.sceneIndex;
    renderers[renderer.sceneIndex] = renderers.back();
    renderers.pop_back();
}

void RenderScene::Draw(DrawList& list) {
    list.Reset(Screen::Width(), Screen::Height());
    camerasByDepth = cameras;
    std::ranges::sort(camerasByDepth, {},
                      [](const Camera* camera) { return std::pair(Orderable(camera->depth), camera->InstanceId()); });
    const Camera* first = camerasByDepth.empty() ? nullptr : camerasByDepth.front();
    if (!first || !first->clear || first->fullScreenMaterial) list.Clear(Color::Black);
    for (const Camera* camera : camerasByDepth) DrawCamera(list, *camera);

    for (const auto& [order, overlay] : Overlays()) {
        list.SetTransform({});
        list.SetMaterial(nullptr);
        Guarded(nullptr, [&] { overlay(list); });
    }
    list.LeaveOutHidden();
}

void RenderScene::DrawCamera(DrawList& list, const Camera& camera) {
    if (camera.fullScreenMaterial) list.BeginCapture();
    if (camera.clear) list.Clear(camera.backgroundColor);

    Gather(list, camera);
    SortItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A sprite renderer, the most common, keeps what its quad comes to at its end: drawing reads all of it.
        if (i + kPrefetchAhead < items.size() && !items[i + kPrefetchAhead].ready) {
            Prefetch(items[i + kPrefetchAhead].renderer, sizeof(SpriteRenderer));
        }
        const Item& item = items[i];
        if (item.ready) {
            list.SetMaterial(item.material);
            list.AddReady(quads[item.gathered]);
        } else {
            DrawItem(list, camera, item);
        }
    }
    if (&camera == Camera::Main()) DebugLines::Draw(list, camera);

    if (camera.fullScreenMaterial) list.EndCapture(camera.fullScreenMaterial.Get());
}

void RenderScene::Gather(DrawList& list, const Camera& camera) {
    items.clear();
    keys.clear();
    places.clear();
    const Affine worldToScreen = camera.WorldToScreen();
    const std::size_t count = renderers.size();
    if (toScreen.size() < count) {
        toScreen.resize(count);
        quads.resize(count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The renderer, its object, then the transform of that object's parent, whose matrix may place the object.
        // A sprite renderer, the most common, keeps what its quad comes to at its end, and gathering works that out.
        if (i + 3 * kPrefetchAhead < count) Prefetch(renderers[i + 3 * kPrefetchAhead], sizeof(SpriteRenderer));
        if (i + 2 * kPrefetchAhead < count) {
            Prefetch(&renderers[i + 2 * kPrefetchAhead]->GetObject(), sizeof(SceneObject));
        }
        if (i + kPrefetchAhead < count) {
            if (const SceneObject* parent = renderers[i + kPrefetchAhead]->GetObject().Parent()) {
                Prefetch(&parent->GetTransform(), sizeof(Transform));
            }
        }
        Renderer* renderer = renderers[i];
        const SceneObject& object = renderer->GetObject();
        if (!camera.cullingMask.Contains(object.Layer())) continue;
        const Placement placement = PlacementOf(object.GetTransform());
        list.SetTransform(worldToScreen * placement.toWorld);
        const auto gathered = static_cast<std::uint32_t>(items.size());
        // A renderer that draws one quad with its material alone works it out here, while it is at hand.
        const Renderer::Gathered found = renderer->Gather(list, quads[gathered]);
        if (found == Renderer::Gathered::OutOfView) continue;

        const auto firstKey = static_cast<std::uint32_t>(keys.size());
        SortKey outermost = KeyOf(*renderer, placement.depth);
        if (const SortingGroup* group = GroupAround(*renderer)) {
            keys.push_back(outermost);
            for (; group; group = GroupAround(group->GetObject().Parent())) {
                keys.push_back(KeyOf(*group, group->GetTransform().Position().z));
            }
            outermost = keys.back();
            keys.pop_back();
            std::reverse(keys.begin() + firstKey, keys.end());
        }
        if (found != Renderer::Gathered::Ready) toScreen[gathered] = list.CurrentTransform();
        items.push_back({renderer, outermost, renderer->material.Get(), firstKey,
                         static_cast<std::uint32_t>(keys.size()), gathered, found == Renderer::Gathered::Ready});
        places.push_back(i);
    }
}

RenderScene::SortKey RenderScene::KeyOf(const Sorted& sorted, float depth) {
    const std::uint64_t layer = OrderedBits(sorted.sortingLayer.Value()), order = OrderedBits(sorted.sortingOrder);
    const std::uint64_t nearness = OrderedBits(-Orderable(depth));
    return {layer << 32 | order, nearness << 32 | sorted.InstanceId()};
}

/// Keys compare as lists: the first that differs decides, and a list that ends first is the lower. Every list ends
/// with its renderer's own key, so no two items tie and any sort gives the same order.
void RenderScene::SortItems() {
    const SortKey* key = keys.data();
    const auto before = [key](const Item& a, const Item& b) {
        if (a.outermost != b.outermost) return a.outermost < b.outermost;
        return std::lexicographical_compare(key + a.firstKey, key + a.endKey, key + b.firstKey, key + b.endKey);
    };
    // The renderers are kept in the order in which they were last drawn, so the items nearly always come in order
    // already and only the few that moved need shifting. A list that is far from it is sorted afresh.
    std::size_t shifts = 0;
    const std::size_t mostShifts = 4 * items.size() + 64;
    for (std::size_t i = 1; i < items.size() && shifts <= mostShifts; ++i) {
        if (!before(items[i], items[i - 1])) continue;
        const Item item = items[i];
        std::size_t j = i;
        for (; j > 0 && before(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
        shifts += i - j;
    }
    if (shifts > mostShifts) std::sort(items.begin(), items.end(), before);

    // The places the items had among the renderers, which rise as they were gathered, take them in drawing order.
    // Mostly each stays where it was, and its own note of its place holds.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (renderers[places[i]] == items[i].renderer) continue;
        renderers[places[i]] = items[i].renderer;
        items[i].renderer->sceneIndex = places[i];
    }
}

void RenderScene::DrawItem(DrawList& list, const Camera& camera, const Item& item) const {
    Renderer& renderer = *item.renderer;
    const bool isMasked = renderer.maskInteraction != MaskInteraction::None;
    if (isMasked) DrawMasksOf(list, camera, renderer);
    list.SetTransform(toScreen[item.gathered]);
    if (const std::optional<Rect> area = renderer.LocalArea()) list.MarkInView(*area);
    list.SetMaterial(renderer.material.Get(), &renderer.properties);
    Guarded(&renderer, [&] { renderer.Draw(list, camera); });
    if (isMasked) list.EndMask();
}

void RenderScene::DrawMasksOf(DrawList& list, const Camera& camera, const Renderer& renderer) const {
    list.SetMaterial(nullptr);
    list.BeginMask();
    for (const SpriteMask* mask : masks) {
        const SortingGroup* scope = GroupAround(&mask->GetObject());
        if (!scope || renderer.GetObject().IsWithin(scope->GetObject())) mask->Draw(list, camera);
    }
    list.UseMask(renderer.maskInteraction == MaskInteraction::VisibleInsideMask ? MaskSide::Inside : MaskSide::Outside);
}

/// Kept by the renderer, as it seldom changes and the way up to it is long.
const SortingGroup* RenderScene::GroupAround(Renderer& renderer) const {
    if (renderer.groupsSeen != groupsVersion) {
        renderer.groupAround = GroupAround(&renderer.GetObject());
        renderer.groupsSeen = groupsVersion;
    }
    return renderer.groupAround;
}

const SortingGroup* RenderScene::GroupAround(const SceneObject* object) const {
    if (groups.empty()) return nullptr;
    for (; object; object = object->Parent()) {
        if (const auto found = groups.find(object); found != groups.end()) return found->second;
    }
    return nullptr;
}

}  // namespace engine
