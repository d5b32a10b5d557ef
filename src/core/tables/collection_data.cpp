/*
 * Lists the fields of the collection entries, the part pictures and the two assets that hold them.
 * A member added to one of these structs is described only once it is named here too.
 */
#include "core/tables/collection_data.hpp"

#include "engine/render/sprite.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotCollectionData) {
    type.FIELD(collectionId).FIELD(isEnemy).FIELD(name).FIELD(parts1).FIELD(parts2).FIELD(parts3).FIELD(parts4);
    type.FIELD(parts5).FIELD(parts6).FIELD(parts7).FIELD(parts8).FIELD(texture).FIELD(hint).FIELD(info);
}
ENGINE_TYPE(ScriptableCollectionData, DataAsset) { type.FIELD(CollectionList); }

ENGINE_TYPE(KelbotCollectionPartsData) { type.FIELD(partsId).FIELD(fileId); }
ENGINE_TYPE(ScriptableCollectionPartsData, DataAsset) { type.FIELD(StagePartsListList); }

}  // namespace kelbot
