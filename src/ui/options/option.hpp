#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

/// The options panel.
class Option : public Component {
public:
    static void Describe(Type<Option>& type);

    void In();
    void Close();
    /// One of its pages is opening or closing.
    bool IsLock() const { return m_isLock; }

    Ref<Animator> m_animator;

private:
    bool m_isLock = false;
};

}  // namespace kelbot
