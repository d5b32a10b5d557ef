/*
 * Holds the player's options as plain values with defaults, which the save code reads and writes
 * through `Describe`.
 */
#pragma once

#include "core/contracts/language_type.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// The save block of the player's options.
class SaveSystemData {
public:
    static void Describe(Type<SaveSystemData>& type);

    int Version() const { return m_Version; }
    void SetVersion(int value) { m_Version = value; }
    int TermsVersion() const { return m_TermsVersion; }
    void SetTermsVersion(int value) { m_TermsVersion = value; }
    int BgmVolumeLevel() const { return m_bgmVolumeLevel; }
    void SetBgmVolumeLevel(int value) { m_bgmVolumeLevel = value; }
    int SfxVolumeLevel() const { return m_sfxVolumeLevel; }
    // Setters check no range; the ranges in `Describe` are applied when the block is read. A
    // volume stored as 120 would come back as the default 50.
    void SetSfxVolumeLevel(int value) { m_sfxVolumeLevel = value; }
    int ThrowType() const { return m_throwType; }
    void SetThrowType(int value) { m_throwType = value; }
    SELECT_LANGUAGE_TYPE Language() const { return m_language; }
    void SetLanguage(SELECT_LANGUAGE_TYPE value) { m_language = value; }

private:
    int m_Version = 0;
    int m_TermsVersion = 0;
    /// Both volumes run from 0 to 100.
    int m_bgmVolumeLevel = 50;
    int m_sfxVolumeLevel = 50;
    /// 1 inverts the direction of the throwing stick.
    int m_throwType = 0;
    // `None` means that no language was chosen yet, in which case `KelbotSave::Init` takes the
    // device's.
    SELECT_LANGUAGE_TYPE m_language = SELECT_LANGUAGE_TYPE::None;
};

}  // namespace kelbot
