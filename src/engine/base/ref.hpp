#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
/// The instance id that each slot holds now. Slot 0 belongs to references that were never assigned.
extern constinit std::uint32_t* slotIds;
[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);
}  // namespace detail

/// Anything that a `Ref` can point to and whose listeners are dropped with it: scene objects, transforms,
/// components, and any plain class that cares to derive from it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Never 0, never reused, and rising in order of creation.
    std::uint32_t InstanceId() const { return id; }
    /// How a log line names this object.
    virtual std::string Path() const;
    /// How many objects exist now, of every kind and in every run: what a leak makes grow.
    static std::size_t LiveCount();

    /// Authoring marks; the engine only stores them.
    int hideFlags = 0;

protected:
    /// Empties every reference to this object, ahead of its memory being freed.
    void Retire();

private:
    template <class>
    friend class Ref;

    std::uint32_t slot;
    std::uint32_t id;
};

/// A checked handle to an object, or to an interface of one. It reads as empty once its target is destroyed, and
/// using an empty one throws. `T` need only be declared, except where a pointer becomes a `Ref`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : pointer(target) {
        const Object* object;
        if constexpr (std::is_convertible_v<U*, const Object*>) {
            object = target;
        } else {
            object = target ? &dynamic_cast<const Object&>(*target) : nullptr;
        }
        if (object) {
            slot = object->slot;
            id = object->id;
        }
    }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), slot(other.slot), id(other.id) {}

    T* Get() const { return detail::slotIds[slot] == id ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (detail::slotIds[slot] != id) detail::ThrowEmptyReference(typeid(T*));
        return pointer;
    }

    /// What checking and using it reads, to be asked for ahead; neither is looked at here.
    T* UncheckedTarget() const { return pointer; }
    const void* SlotEntry() const { return detail::slotIds + slot; }

    /// The target's id, also after its destruction; 0 when never assigned. This is the key to use in a map.
    std::uint32_t InstanceId() const { return id; }

    /// Null when empty or when the target is no `U`.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Empty references are equal, whatever they once pointed to.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t id = 0;
};

}  // namespace engine
