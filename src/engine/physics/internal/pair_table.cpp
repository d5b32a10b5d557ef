/*
 * Keeps a record for each pair of shapes in pooled blocks and threads it through two linked lists,
 * one per shape. Remove unlinks a pair at once, but its slot goes back to `spare` only in Sweep,
 * so a pointer to it can still be read until then.
 */
#include "engine/physics/internal/pair_table.hpp"

#include <algorithm>

namespace engine::physics {

Pair* PairTable::Find(const Shape& a, const Shape& b) {
    // The ground has a pair with every grain that lies on it; the grain has a handful.
    const Shape& fewer = a.pairCount <= b.pairCount ? a : b;
    const Shape& other = &fewer == &a ? b : a;
    for (Pair* pair = fewer.firstPair; pair; pair = pair->NextOf(fewer)) {
        if (&pair->Other(fewer) == &other) return pair;
    }
    return nullptr;
}

Pair& PairTable::Add(Shape& a, Shape& b) {
    if (spare.empty()) Grow();
    Pair& pair = *pairs.emplace_back(spare.back());
    spare.pop_back();
    // The slot may be a recycled one, so the whole record is overwritten before it is linked.
    pair = Pair{.shapes = {&a, &b}};
    for (int side = 0; side < 2; ++side) {
        Shape& shape = *pair.shapes[side];
        pair.next[side] = shape.firstPair;
        if (shape.firstPair) shape.firstPair->previous[shape.firstPair->SideOf(shape)] = &pair;
        shape.firstPair = &pair;
        ++shape.pairCount;
    }
    return pair;
}

Pair& PairTable::FindOrAdd(Shape& a, Shape& b) {
    Pair* found = Find(a, b);
    return found ? *found : Add(a, b);
}

void PairTable::Remove(Pair& pair) {
    pair.removed = true;
    pair.current = Touch::None;
    for (int side = 0; side < 2; ++side) {
        Shape& shape = *pair.shapes[side];
        Pair* before = pair.previous[side];
        Pair* after = pair.next[side];
        (before ? before->next[before->SideOf(shape)] : shape.firstPair) = after;
        if (after) after->previous[after->SideOf(shape)] = before;
        --shape.pairCount;
    }
}

void PairTable::Grow() {
    constexpr size_t kFirstBlock = 256;
    // Runs only when `spare` is empty, so `pairs` then holds every slot and the pool doubles: 256
    // slots at first, then 512, then 1024.
    const size_t added = std::max(kFirstBlock, pairs.size());
    pairs.reserve(pairs.size() + added);
    spare.reserve(pairs.size() + added);
    for (Pair& pair : blocks.emplace_back(added)) spare.push_back(&pair);
}

}  // namespace engine::physics
