/*
 * Hands out one shared word table object, instantiating it from a template and making it
 * persistent whenever the stored reference is empty.
 */
#include "core/words/word_data_instance.hpp"

namespace kelbot {

ENGINE_TYPE(WordDataInstance, Component) { type.FIELD(m_data); }

WordDataInstance* WordDataInstance::Instance() {
    if (!*m_instance) {
        constexpr const char* path = "Data/Word/WordDataPrefab";
        const SceneObject* original = Resources::LoadTemplate(path);
        // Throwing here leaves the reference empty, so the next call tries again.
        if (!original) throw ContentError(Format("there is no template at '{0}'", path));
        SceneObject& object = Instantiate(*original);
        Scenes::MakePersistent(object);
        *m_instance = &object.RequireComponent<WordDataInstance>();
    }
    return *m_instance;
}

}  // namespace kelbot
