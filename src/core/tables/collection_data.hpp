/*
 * Declares two tables, each an asset that wraps a vector of plain rows. The accessors of a row
 * read and write its public fields directly and check nothing, so code may use either way in.
 * `Describe` names those same fields in the .cpp file, which must be kept in step with the members
 * here.
 */
#pragma once

#include "util/prelude.hpp"

namespace engine {
// Enough for the `texture` handle here; the .cpp file includes the full type before it describes
// that field.
class Sprite;
}  // namespace engine

namespace kelbot {

/// One entry of the collection: an enemy made of parts, or a lost item.
struct KelbotCollectionData {
    static void Describe(Type<KelbotCollectionData>& type);

    int CollectionId() const { return collectionId; }
    void SetCollectionId(int value) { collectionId = value; }
    int IsEnemy() const { return isEnemy; }
    void SetIsEnemy(int value) { isEnemy = value; }
    // The text getters return references into the row, so they end with it, and a `CollectionList`
    // that grows may move its rows and leave them dangling.
    const std::string& Name() const { return name; }
    // Taken by value and moved in, so a caller that gives up its string pays for no copy.
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Parts1() const { return parts1; }
    void SetParts1(std::string value) { parts1 = std::move(value); }
    const std::string& Parts2() const { return parts2; }
    void SetParts2(std::string value) { parts2 = std::move(value); }
    const std::string& Parts3() const { return parts3; }
    void SetParts3(std::string value) { parts3 = std::move(value); }
    const std::string& Parts4() const { return parts4; }
    void SetParts4(std::string value) { parts4 = std::move(value); }
    const std::string& Parts5() const { return parts5; }
    void SetParts5(std::string value) { parts5 = std::move(value); }
    const std::string& Parts6() const { return parts6; }
    void SetParts6(std::string value) { parts6 = std::move(value); }
    const std::string& Parts7() const { return parts7; }
    void SetParts7(std::string value) { parts7 = std::move(value); }
    const std::string& Parts8() const { return parts8; }
    void SetParts8(std::string value) { parts8 = std::move(value); }
    const Asset<Sprite>& Texture() const { return texture; }
    void SetTexture(Asset<Sprite> value) { texture = std::move(value); }
    const std::string& Hint() const { return hint; }
    void SetHint(std::string value) { hint = std::move(value); }
    const std::string& Info() const { return info; }
    void SetInfo(std::string value) { info = std::move(value); }

    int collectionId = 0;
    // A number used as a flag; nothing here limits it to 0 and 1.
    int isEnemy = 0;
    /// A word key, as are `hint` and `info`.
    std::string name;
    /// Ids of the item collection database, empty where there is no part.
    std::string parts1;
    std::string parts2;
    std::string parts3;
    std::string parts4;
    std::string parts5;
    std::string parts6;
    std::string parts7;
    // The last of eight fixed slots, so an entry cannot name more than eight parts.
    std::string parts8;
    Asset<Sprite> texture;
    /// Shown while the entry is incomplete.
    std::string hint;
    std::string info;
};

struct ScriptableCollectionData : DataAsset {
    static void Describe(Type<ScriptableCollectionData>& type);

    // Nothing here sorts the rows or keeps `collectionId` unique, so a position in the list is not
    // to be taken for an id.
    std::vector<KelbotCollectionData> CollectionList;
};

/// Names the picture of a numbered part.
struct KelbotCollectionPartsData {
    static void Describe(Type<KelbotCollectionPartsData>& type);

    int PartsId() const { return partsId; }
    void SetPartsId(int value) { partsId = value; }
    const std::string& FileId() const { return fileId; }
    void SetFileId(std::string value) { fileId = std::move(value); }

    int partsId = 0;
    std::string fileId;
};

struct ScriptableCollectionPartsData : DataAsset {
    static void Describe(Type<ScriptableCollectionPartsData>& type);

    // One flat list of rows, in spite of the doubled name.
    std::vector<KelbotCollectionPartsData> StagePartsListList;
};

}  // namespace kelbot
