#include "ui/options/option.hpp"

#include "engine/animation/animator.hpp"

namespace kelbot {

ENGINE_TYPE(Option, Component) { type.FIELD(m_animator); }

void Option::In() { m_animator->SetTrigger("OptionIn"); }

void Option::Close() { m_animator->SetTrigger("OptionOut"); }

}  // namespace kelbot
