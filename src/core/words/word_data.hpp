#pragma once

#include "core/words/word_tag.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// One text in both languages.
struct KelbotWordData {
    static void Describe(Type<KelbotWordData>& type);

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    const std::string& Japanese() const { return japanese; }
    void SetJapanese(std::string value) { japanese = std::move(value); }
    const std::string& English() const { return english; }
    void SetEnglish(std::string value) { english = std::move(value); }

    /// A `WordTag::Tag`. Content may leave it out when `tag` is that tag's name.
    int index = 0;
    std::string tag;
    std::string japanese;
    std::string english;
};


/// A word table. Every lookup takes the first row that matches, and reads the saved language anew.
class ScriptableWordData : public DataAsset {
public:
    static void Describe(Type<ScriptableWordData>& type);

    /// "" when there is no such row.
    std::string GetWordData(int index) const;
    std::string GetWordData(std::string_view tag) const;
    /// The row of a Japanese text whose line ends the table holds as "\r\n"; -1 or "" when there is none.
    int GetWordJapaneseIndex(std::string_view text) const;
    std::string GetWordJapaneseTag(std::string_view text) const;

    void OnLoaded() override;

    std::vector<KelbotWordData> WordList;
    /// The rows of every word table in this folder follow the table's own, in order of path.
    std::string includeFolder;

private:
    const KelbotWordData* FindJapanese(std::string_view text) const;
};

}  // namespace kelbot
