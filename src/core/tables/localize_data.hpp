#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A text in both languages under a textual id. The screens use the word table instead.
struct KelbotLocalizeData {
    static void Describe(Type<KelbotLocalizeData>& type);

    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    const std::string& Japanese() const { return japanese; }
    void SetJapanese(std::string value) { japanese = std::move(value); }
    const std::string& English() const { return english; }
    void SetEnglish(std::string value) { english = std::move(value); }

    std::string id;
    std::string tag;
    std::string japanese;
    std::string english;
};

struct ScriptableLocalizeData : DataAsset {
    static void Describe(Type<ScriptableLocalizeData>& type);

    std::vector<KelbotLocalizeData> DataList;
};

}  // namespace kelbot
