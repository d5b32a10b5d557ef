/*
 * Copies one property of every sorting layer into a new vector. The lists all follow the order of
 * SortingLayer::All(), so while the layers stay unchanged the same index means the same layer in
 * each.
 */
#include "util/layers/sorting_layer_util.hpp"

#include "engine/render/sorting.hpp"

namespace kelbot::SortingLayerUtil {
namespace {

using engine::SortingLayer;

template <class T>
std::vector<T> Select(T (SortingLayer::*selector)() const) {
    std::vector<T> results;
    for (const SortingLayer& layer : SortingLayer::All()) results.push_back((layer.*selector)());
    return results;
}

}  // namespace

std::vector<std::string> GetNames() { return Select(&SortingLayer::Name); }
std::vector<int> GetIDs() { return Select(&SortingLayer::Id); }
std::vector<int> GetValues() { return Select(&SortingLayer::Value); }

}  // namespace kelbot::SortingLayerUtil
