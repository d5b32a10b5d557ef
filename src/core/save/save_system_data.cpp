#include "core/save/save_system_data.hpp"

namespace kelbot {

ENGINE_TYPE(SaveSystemData) {
    type.FIELD(m_Version).FIELD(m_TermsVersion);
    type.FIELD(m_bgmVolumeLevel).FIELD(m_sfxVolumeLevel).FIELD(m_throwType).FIELD(m_language);
}

}  // namespace kelbot
