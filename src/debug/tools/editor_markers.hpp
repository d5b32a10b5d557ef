#pragma once

#include "util/components/editor_only_component.hpp"

// Components that only carry authoring data, or mark an object for an editor.
namespace kelbot {

class EditorOnlyMemo : public Component {
public:
    static void Describe(Type<EditorOnlyMemo>& type);

    std::string memo;
};

class SpriteReplaceHelper : public EditorOnlyComponent {};
class ModelGizmo : public EditorOnlyComponent {};
class EditorAccessor : public EditorOnlyComponent {};
class EditorOnlyModelPose : public Component {};
class EditorOnlyUnpackPrefabCompletely : public Component {};

class EditorConditionalEvent : public Component {
public:
    static void Describe(Type<EditorConditionalEvent>& type);

    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}
};

}  // namespace kelbot
