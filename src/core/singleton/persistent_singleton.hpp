#pragma once

#include "core/singleton/single_instance.hpp"

namespace kelbot {

/// A service that lives for the whole run. The first one stays, and each later one destroys its whole object, so
/// give it an object of its own. One that `Instance` finds before its `OnCreate` does not become persistent: put
/// placed services early in the execution order.
template <class T>
class PersistentSingleton : public SingleInstance<T> {
public:
    void OnCreate() override {
        T* const self = static_cast<T*>(this);
        if (!this->HasInstance()) {
            *this->_instance = self;
            Scenes::MakePersistent(this->GetObject());
            _enabled = true;
        } else if (*this->_instance != self) {
            Destroy(this->GetObject());
        }
    }

protected:
    /// This one became the kept instance.
    bool _enabled = false;
};

}  // namespace kelbot
