#pragma once

namespace kelbot::BitMaskUtil {

/// The bit of `index`; only its low five bits count.
constexpr int IndexToMask(int index) { return static_cast<int>(1u << (index & 31)); }

}  // namespace kelbot::BitMaskUtil
