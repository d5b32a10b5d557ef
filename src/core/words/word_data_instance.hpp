#pragma once

#include "core/words/word_data.hpp"

namespace kelbot {

/// The game's word table: every text that a player reads is looked up here.
class WordDataInstance : public Component {
public:
    static void Describe(Type<WordDataInstance>& type);

    /// Made from "Data/Word/WordDataPrefab" on first use, and kept across scene loads.
    static WordDataInstance* Instance();

    /// The text in the saved language; "" when there is no such row.
    std::string GetWordData(int index) const { return m_data ? m_data->GetWordData(index) : ""; }
    std::string GetWordData(WordTag::Tag tag) const { return GetWordData(static_cast<int>(tag)); }
    std::string GetWordData(std::string_view tag) const { return m_data ? m_data->GetWordData(tag) : ""; }

    int GetWordDataIndex(std::string_view text) const { return m_data ? m_data->GetWordJapaneseIndex(text) : -1; }
    std::string GetWordDataTag(std::string_view text) const { return m_data ? m_data->GetWordJapaneseTag(text) : ""; }

    Asset<ScriptableWordData> m_data;

private:
    static inline RunState<Ref<WordDataInstance>> m_instance;
};

}  // namespace kelbot
