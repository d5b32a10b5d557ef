#pragma once

#include "engine/render/material.hpp"
#include "engine/widgets/image.hpp"
#include "util/prelude.hpp"

/// Shows what is not collected yet as a grey shape. Each icon needs a copy of the mask material to itself.
namespace kelbot::IconMask {

inline void Attach(Image& icon, const Asset<Material>& material) { icon.material = material->Copy(); }

inline void Release(const Ref<Image>& icon) {
    if (icon) icon->material = nullptr;
}

inline void Set(Image& icon, bool masked) {
    icon.material->SetInt("_MaskOn", masked ? 1 : 0);
    if (masked) icon.material->SetColor("_MaskColor", {0.5f, 0.5f, 0.5f, 1});
}

}  // namespace kelbot::IconMask
