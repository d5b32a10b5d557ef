#pragma once

#include "core/singleton/single_instance.hpp"

namespace kelbot {

/// A manager that lives with its scene. The one created last is the instance.
template <class T>
class Singleton : public SingleInstance<T> {
public:
    void OnCreate() override { *this->_instance = static_cast<T*>(this); }
};

}  // namespace kelbot
