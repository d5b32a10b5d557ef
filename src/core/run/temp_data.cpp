/*
 * Names the persistent object and clears the attempt's values when it starts; Init can be called
 * again to clear them for another attempt.
 */
#include "core/run/temp_data.hpp"

namespace kelbot {

ENGINE_TYPE(TempData, Component) {
    type.FIELD(m_world).FIELD(m_stage).FIELD(m_difficult).FIELD(m_score).FIELD(m_time);
    type.FIELD(m_isRetry).FIELD(m_isRestart).FIELD(m_TipsIndex).FIELD(m_isReview);
}

void TempData::OnStart() {
    GetObject().SetName("TempData");
    Init();
}

void TempData::Init() {
    m_world = m_stage = m_difficult = m_score = m_time = 0;
    m_isRetry = m_isRestart = m_isReview = false;
}

}  // namespace kelbot
