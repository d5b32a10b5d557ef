#pragma once

#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

#include "util/errors/exeption_helper.hpp"

namespace kelbot {

/// A growable double-ended queue for rolling histories. One slot always stays free, so `top == bottom` means empty.
/// Indexes are masked, not checked: callers test `Count` before they read or erase.
template <class T>
class RingBuffer {
public:
    template <class Buffer>
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Buffer* buffer, int index) : buffer(buffer), index(index) {}

        auto& operator*() const { return (*buffer)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) { return {buffer, index++}; }
        bool operator==(const Iterator&) const = default;

    private:
        Buffer* buffer = nullptr;
        int index = 0;
    };

    RingBuffer() : RingBuffer(256) {}
    explicit RingBuffer(int capacity) {
        if (capacity < 1) ExeptionHelper::ArgumentOutOfRange("capacity");
        data.resize(Pow2(static_cast<unsigned>(capacity)));
        mask = Capacity() - 1;
    }

    int Count() const { return (bottom - top) & mask; }
    /// The number of slots, which is one more than fits before the buffer grows.
    int Capacity() const { return static_cast<int>(data.size()); }

    T& operator[](int i) { return data[(top + i) & mask]; }
    const T& operator[](int i) const { return data[(top + i) & mask]; }

    void Clear() { top = bottom = 0; }

    // Elements are taken by value: the argument may be one of this buffer's own, and growing moves them.
    void Insert(int i, T elem) {
        MakeRoom();
        if (i < Count() / 2) {
            for (int j = 0; j < i; ++j) (*this)[j - 1] = std::move((*this)[j]);
            top = (top - 1) & mask;
        } else {
            for (int j = Count(); j > i; --j) (*this)[j] = std::move((*this)[j - 1]);
            bottom = (bottom + 1) & mask;
        }
        (*this)[i] = std::move(elem);
    }

    void InsertLFirst(T elem) {
        MakeRoom();
        top = (top - 1) & mask;
        data[top] = std::move(elem);
    }

    void InsertLast(T elem) {
        MakeRoom();
        data[bottom] = std::move(elem);
        bottom = (bottom + 1) & mask;
    }

    void Erase(int i) {
        for (int k = i; k < Count() - 1; ++k) (*this)[k] = std::move((*this)[k + 1]);
        EraseLast();
    }

    void EraseFirst() { top = (top + 1) & mask; }
    void EraseLast() { bottom = (bottom - 1) & mask; }

    Iterator<RingBuffer> begin() { return {this, 0}; }
    Iterator<RingBuffer> end() { return {this, Count()}; }
    Iterator<const RingBuffer> begin() const { return {this, 0}; }
    Iterator<const RingBuffer> end() const { return {this, Count()}; }

private:
    static unsigned Pow2(unsigned n) { return std::bit_ceil(n); }

    void MakeRoom() {
        if (Count() >= mask) Extend();
    }

    void Extend() {
        const int count = Count();
        std::vector<T> larger(data.size() * 2);
        for (int i = 0; i < count; ++i) larger[i] = std::move((*this)[i]);
        data = std::move(larger);
        top = 0;
        bottom = count;
        mask = Capacity() - 1;
    }

    std::vector<T> data;
    int top = 0;
    int bottom = 0;
    int mask = 0;
};

}  // namespace kelbot
