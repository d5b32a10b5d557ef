/*
 * Loads the save blocks from the preference store on creation and writes them back, each under its
 * own key. StoreBlock turns a block into encrypted JSON text and ReadBlock reverses this. When a
 * block cannot be read, or is repaired while being read, its stored text is first copied to a
 * separate key, so that a later save does not overwrite the only copy.
 */
#include "core/save/kelbot_save.hpp"

#include "core/settings/build_settings.hpp"
#include "engine/services/cipher.hpp"
#include "engine/services/json.hpp"
#include "engine/services/services.hpp"

namespace kelbot {
namespace {

PreferenceStore& Preferences() { return *Services::Get().preferences; }

/// Copies a value to a key that no save writes to, and gives that key. The same value is kept only once.
std::string KeepAside(std::string_view key, const std::string& value) {
    for (int number = 1;; ++number) {
        const std::string aside = Format("{0}_DAMAGED_{1}", key, number);
        // A key taken by another value is passed over, so a second, different damaged value gets
        // number 2. A key that holds this same value is used again.
        if (Preferences().Has(aside) && Preferences().Get(aside) != value) continue;
        Preferences().Set(aside, value);
        return aside;
    }
}

template <class T>
void LoadIfStored(std::string_view key, T& block) {
    // Without a stored key the block keeps the values it has.
    if (Preferences().Has(key)) block = KelbotSave::LoadPrefs<T>(key);
}

}  // namespace

ENGINE_TYPE(KelbotSave, Component) {
    type.READABLE(m_systemData).READABLE(m_stageData).READABLE(m_itemCollectionData);
    type.READABLE(m_gameData).READABLE(m_analyticsData);
}

void KelbotSave::OnCreate() {
    GetObject().SetName("KelbotSave");
    PersistentSingleton::OnCreate();
    Init();
}

void KelbotSave::Init() {
    AllLoad();
    // A stored language wins; the device decides only while none is set, and that choice stays in
    // memory until the system block is saved.
    if (m_systemData.Language() != SELECT_LANGUAGE_TYPE::None) return;
    const bool japanese = Services::Get().device->language == "ja";
    m_systemData.SetLanguage(japanese ? SELECT_LANGUAGE_TYPE::Japanese : SELECT_LANGUAGE_TYPE::English);
}

void KelbotSave::AllLoad() {
    LoadIfStored(SAVE_SYSTEM_KEY, m_systemData);
    LoadIfStored(SAVE_STAGE_KEY, m_stageData);
    LoadIfStored(SAVE_ITEM_COLLECTION_KEY, m_itemCollectionData);
    LoadIfStored(SAVE_GAME_DATA, m_gameData);
    LoadIfStored(SAVE_ANALYTICS_DATA, m_analyticsData);
    // Only a save with no system block gets the current versions; a stored block keeps those it
    // was saved with.
    if (!Preferences().Has(SAVE_SYSTEM_KEY)) {
        m_systemData.SetVersion(SAVE_VERSION);
        m_systemData.SetTermsVersion(TERM_VERSION);
    }
}

void KelbotSave::AllSave() {
    SavePrefs(SAVE_SYSTEM_KEY, m_systemData);
    SavePrefs(SAVE_STAGE_KEY, m_stageData);
    SavePrefs(SAVE_ITEM_COLLECTION_KEY, m_itemCollectionData);
    SavePrefs(SAVE_GAME_DATA, m_gameData);
    SavePrefs(SAVE_ANALYTICS_DATA, m_analyticsData);
    // One flush covers all five blocks.
    Preferences().Flush();
}

void KelbotSave::GameDataSave() {
    // Changes to the other blocks stay in memory only.
    SavePrefs(SAVE_GAME_DATA, m_gameData);
    Preferences().Flush();
}

void KelbotSave::CollectionSave() {
    SavePrefs(SAVE_ITEM_COLLECTION_KEY, m_itemCollectionData);
    Preferences().Flush();
}

void KelbotSave::StoreBlock(std::string_view key, const Node& fields) {
    Preferences().Set(key, fields.IsNull() ? "" : Json2AES(ToJson(fields)));
}

void KelbotSave::ReadBlock(std::string_view key, FunctionRef<void(const Node&, LoadContext&)> read) {
    const std::string stored = Preferences().Get(key);
    // An empty entry counts as nothing stored, and the block is left alone.
    if (stored.empty()) return;
    // Outside the `try`: faulty settings are no fault of the save.
    BuildSettings::Get();
    // Declared outside the `try` because the context fills it through a pointer and the warnings
    // after the `try` read it.
    Repairs repairs;
    try {
        const Node fields = ParseJson(AES2Json(stored));
        // Valid JSON that is a list or a bare number is treated as damage as well.
        if (!fields.IsMap()) throw ContentError("not a record");
        LoadContext context;
        context.repairs = &repairs;
        read(fields, context);
    } catch (const Error& error) {
        // KeepAside makes the copy as well as naming it, so the call is needed even if the log
        // text changes.
        Log::Warning(Format("The saved block {0} is damaged ({1}) and starts afresh; it is kept as {2}", key, error.what(),
                            KeepAside(key, stored)));
        return;
    }
    if (repairs.done.empty()) return;
    // One copy serves all the repairs, so it is made before the loop.
    const std::string aside = KeepAside(key, stored);
    for (const std::string& repair : repairs.done) {
        Log::Warning(Format("The saved block {0} is put right: {1}; it is kept as it was as {2}", key, repair, aside));
    }
}

std::string KelbotSave::Json2AES(std::string_view json) {
    const BuildSettings& settings = BuildSettings::Get();
    // AES2Json undoes these steps in reverse order with the same two settings, so existing saves
    // depend on both AES_KEY and AES_IV staying as they are.
    return Base64Encode(AesEncrypt(json, settings.AES_KEY, settings.AES_IV));
}

std::string KelbotSave::AES2Json(std::string_view aesStr) {
    const BuildSettings& settings = BuildSettings::Get();
    return AesDecrypt(Base64Decode(aesStr), settings.AES_KEY, settings.AES_IV);
}

}  // namespace kelbot
