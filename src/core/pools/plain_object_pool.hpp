#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "util/errors/exeption_helper.hpp"

namespace kelbot {

/// How a pool of plain objects makes and resets them. `T` is a value that moves cheaply: a list, a pointer, a `Ref`.
template <class T>
class PooledObjectPolicy {
public:
    virtual ~PooledObjectPolicy() = default;
    virtual T Create() = 0;
    virtual void Return(T& instance) = 0;
};

/// Makes the empty value: for a pointer, no object.
template <class T>
class DefaultPooledObjectPolicy : public PooledObjectPolicy<T> {
public:
    T Create() override { return T(); }
    void Return(T&) override {}
};

/// Makes a new object: for a smart pointer, what it points to.
template <class T>
class DefaultNewPooledObjectPolicy : public PooledObjectPolicy<T> {
public:
    T Create() override {
        if constexpr (requires { typename T::element_type; }) {
            return std::make_unique<typename T::element_type>();
        } else {
            return T();
        }
    }
    void Return(T&) override {}
};

// The name without the namespace belongs to the pool of scene objects.
namespace plain {

/// A stack of spare objects, with no limit.
template <class T>
class ObjectPool {
public:
    using Policy = std::unique_ptr<PooledObjectPolicy<T>>;

    explicit ObjectPool(Policy policy) : policy(std::move(policy)) {
        if (!this->policy) ExeptionHelper::ArgumentNull("policy");
    }

    /// The one returned last, as it was returned; or a new one.
    T Get() {
        if (pool.empty()) return policy->Create();
        T instance = std::move(pool.back());
        pool.pop_back();
        return instance;
    }

    void Return(T instance) {
        policy->Return(instance);
        pool.push_back(std::move(instance));
    }

private:
    Policy policy;
    std::vector<T> pool;
};

}  // namespace plain

template <class T>
class DefaultObjectPool : public plain::ObjectPool<T> {
public:
    using plain::ObjectPool<T>::ObjectPool;
    DefaultObjectPool() : plain::ObjectPool<T>(std::make_unique<DefaultPooledObjectPolicy<T>>()) {}
};

template <class T>
class DefaultNewObjectPool : public plain::ObjectPool<T> {
public:
    using plain::ObjectPool<T>::ObjectPool;
    DefaultNewObjectPool() : plain::ObjectPool<T>(std::make_unique<DefaultNewPooledObjectPolicy<T>>()) {}
};

}  // namespace kelbot
