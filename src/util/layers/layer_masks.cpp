/*
 * Looks up layer masks by name, holds them together in one `RunState` object and returns them by
 * value from the accessors. A separate helper expands a mask into layer numbers.
 */
#include "util/layers/layer_masks.hpp"

namespace kelbot {
namespace {

// The member initialisers do the lookups, so creating one object resolves all the names together.
struct NamedMasks {
    LayerMask player = LayerMask::Named({LayerNames::Player});
    LayerMask platforms = LayerMask::Named({LayerNames::Platforms});
    LayerMask dust = LayerMask::Named({LayerNames::MovingObjects});
    LayerMask ui = LayerMask::Named({LayerNames::UI});
    LayerMask enemies = LayerMask::Named({LayerNames::Enemies});
    LayerMask davozWalk = LayerMask::Named({LayerNames::DavozWalk});
    LayerMask davozBall = LayerMask::Named({LayerNames::DavozBall});
    LayerMask wind = LayerMask::Named({LayerNames::Wind});
    LayerMask genericSensor = LayerMask::Named({LayerNames::GenericSensor});
};

// `constinit` has the holder ready before any dynamic initialisation runs, so its own set-up does
// not depend on the order of source files.
constinit RunState<NamedMasks> masks;

}  // namespace

LayerMask LayerMasks::Player() { return masks->player; }
LayerMask LayerMasks::Platforms() { return masks->platforms; }
LayerMask LayerMasks::Dust() { return masks->dust; }
LayerMask LayerMasks::UI() { return masks->ui; }
LayerMask LayerMasks::Enemies() { return masks->enemies; }
LayerMask LayerMasks::DavozWalk() { return masks->davozWalk; }
LayerMask LayerMasks::DavozBall() { return masks->davozBall; }
LayerMask LayerMasks::Wind() { return masks->wind; }
LayerMask LayerMasks::GenericSensor() { return masks->genericSensor; }

std::vector<int> LayerMaskUtil::LayerMaskToLayers(LayerMask layerMask) {
    std::vector<int> layers;
    // Tests each number below the limit in turn, which gives the ascending order: a mask of layers
    // 0 and 3 yields {0, 3}, and an empty mask yields an empty list.
    for (int layer = 0; layer < MAX_LAYER_COUNT; ++layer) {
        if (HasLayer(layerMask, layer)) layers.push_back(layer);
    }
    return layers;
}

}  // namespace kelbot
