/*
 * Names the stored option fields, with the range allowed for both volumes, the throw type and the
 * language.
 */
#include "core/save/save_system_data.hpp"

namespace kelbot {

ENGINE_TYPE(SaveSystemData) {
    type.FIELD(m_Version).FIELD(m_TermsVersion);
    type.FIELD(m_bgmVolumeLevel).Within(0, 100).FIELD(m_sfxVolumeLevel).Within(0, 100);
    type.FIELD(m_throwType).Within(0, 1);
    type.FIELD(m_language).Within(SELECT_LANGUAGE_TYPE::None, SELECT_LANGUAGE_TYPE::English);
}

}  // namespace kelbot
