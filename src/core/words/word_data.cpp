/*
 * Resolves and searches tables of bilingual text. Loading first fills in missing indices from tag
 * names and then appends the rows of the tables in the include folder. Every lookup afterwards is
 * a linear scan of the combined list, so a table's own row wins over an included one with the same
 * key.
 */
#include "core/words/word_data.hpp"

#include "core/save/kelbot_save.hpp"

namespace kelbot {
namespace {

template <class Key, class Member>
const KelbotWordData* FindRow(const std::vector<KelbotWordData>& rows, const Key& key, Member member) {
    const auto found = std::ranges::find(rows, key, member);
    // The pointer leads into the table's vector, so it holds only until rows are added or removed.
    return found == rows.end() ? nullptr : &*found;
}

std::string TextOf(const KelbotWordData* row) {
    if (!row) return "";
    const bool japanese = KelbotSave::Instance()->SystemData().Language() == SELECT_LANGUAGE_TYPE::Japanese;
    return japanese ? row->japanese : row->english;
}

int IndexOfTag(const std::string& tag, const std::string& tableName) {
    const EnumInfo& tags = EnumOf<WordTag::Tag>();
    if (const EnumInfo::Member* member = tags.FindMember(tag)) return member->value;
    std::vector<std::string> known;
    for (const EnumInfo::Member& member : tags.members) known.push_back(member.name);
    throw ContentError(tableName + ": " + UnknownName("word tag", tag, known));
}

}  // namespace

ENGINE_TYPE(KelbotWordData) { type.FIELD(index).FIELD(tag).FIELD(japanese).FIELD(english); }

ENGINE_TYPE(ScriptableWordData, DataAsset) { type.FIELD(WordList).FIELD(includeFolder); }

void ScriptableWordData::OnLoaded() {
    for (KelbotWordData& row : WordList) {
        // Zero counts as left out. The tag must then name a known word tag, or loading stops with
        // an error that lists the known names.
        if (row.index == 0) row.index = IndexOfTag(row.tag, AssetName());
    }
    if (includeFolder.empty()) return;
    for (const std::string& path : Resources::List(includeFolder, ".asset.yaml")) {
        const Asset<ScriptableWordData> topic = Resources::Require<ScriptableWordData>(path);
        WordList.insert(WordList.end(), topic->WordList.begin(), topic->WordList.end());
    }
}

std::string ScriptableWordData::GetWordData(int index) const { return TextOf(FindRow(WordList, index, &KelbotWordData::index)); }

std::string ScriptableWordData::GetWordData(std::string_view tag) const { return TextOf(FindRow(WordList, tag, &KelbotWordData::tag)); }

int ScriptableWordData::GetWordJapaneseIndex(std::string_view text) const {
    const KelbotWordData* row = FindJapanese(text);
    return row ? row->index : -1;
}

std::string ScriptableWordData::GetWordJapaneseTag(std::string_view text) const {
    const KelbotWordData* row = FindJapanese(text);
    return row ? row->tag : "";
}

const KelbotWordData* ScriptableWordData::FindJapanese(std::string_view text) const {
    std::string stored;
    for (const char c : text) {
        // The text must come with bare "\n" line ends: "a\nb" is searched as "a\r\nb", while
        // "a\r\nb" would become "a\r\r\nb" and miss that row.
        if (c == '\n') stored += '\r';
        stored += c;
    }
    return FindRow(WordList, stored, &KelbotWordData::japanese);
}

}  // namespace kelbot
