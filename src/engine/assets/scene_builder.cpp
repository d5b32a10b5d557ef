/*
 * Builds scenes, templates and single objects from their YAML form. A `Builder` first walks the
 * descriptions, creating objects and components and applying object keys at once, while it queues
 * component fields as assignments; `ReadFields` then reads these in the order queued, so later
 * files override earlier ones. Both passes run under a `Lifecycle::Loading`, and validation
 * follows once all fields are in. Templates are built once per run into a scene of their own, and
 * a tree that fails to build is destroyed before the error goes on.
 */
#include "engine/assets/scene_builder.hpp"

#include <algorithm>

#include "engine/assets/object_path.hpp"
#include "engine/assets/project_settings.hpp"
#include "engine/assets/resources.hpp"
#include "engine/scene/lifecycle.hpp"

namespace engine {
namespace {

// The order is that in which `Apply` handles the keys, apart from "use" and "remove", which it
// takes first. "set" must stay after "components" and "children", because it looks up what those
// create.
const std::initializer_list<std::string_view> objectKeys = {"use",        "name",      "layer",    "tag",      "active",
                                                            "static",     "hideFlags", "position", "rotation", "scale",
                                                            "components", "children",  "set",      "remove"};

std::string BaseName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

/// Turns the value of "a.b" into {a: {b: value}}.
Node Nested(std::string_view fieldPath, const Node& value) {
    const std::size_t dot = fieldPath.find('.');
    Node map;
    map.Set(std::string(fieldPath.substr(0, dot)),
            dot == fieldPath.npos ? value : Nested(fieldPath.substr(dot + 1), value));
    // Takes on the position of `value`, so an error in a made-up map points at the text that was
    // really written.
    return map.PlaceAt(value);
}

/// Builds objects from their authored form in two passes: first every object and component, then their fields, so
/// that a reference can name anything. What extends a file is applied after that file, in both passes.
class Builder {
public:
    explicit Builder(Scene& scene) : scene(scene) {}

    // The base scene comes first, so this file can remove, extend and change what it made.
    // Removing before adding lets a new object take the name of a removed one, and "set" comes
    // last so that it reaches both old and new objects.
    void AddScene(const std::string& path, const Node& where) {
        const Node& document = Enter(path, sceneSuffix, "scene", where);
        document.AllowKeys({"extends", "objects", "set", "remove"});
        if (const Node* base = document.Find("extends")) {
            // When no scene is found the text is passed on as it stands, and `Enter` reports it as
            // unknown.
            AddScene(FindScenePath(base->Text()).value_or(base->Text()), *base);
        }
        if (const Node* removals = document.Find("remove")) Remove(*removals, nullptr);
        if (const Node* objects = document.Find("objects")) AddChildren(*objects, nullptr, nullptr);
        if (const Node* changes = document.Find("set")) Set(*changes, nullptr, nullptr);
        entered.pop_back();
    }

    void ApplyTemplate(const std::string& path, SceneObject& object, const Node& where) {
        const Node& document = Enter(path, templateSuffix, "template", where);
        // The object is its own `fileRoot` here, so a leading "/" in the template's references
        // means this object, wherever the template is used.
        Apply(document, object, &object);
        // Replaces a name left by a template that this one uses. A "name" beside the outer "use"
        // still wins, as it is applied afterwards.
        if (!document.Find("name")) object.SetName(BaseName(path));
        entered.pop_back();
    }

    /// `fileRoot` is the root of the template in which `description` is written; null in a scene.
    void Apply(const Node& description, SceneObject& object, SceneObject* fileRoot) {
        description.AllowKeys(objectKeys);
        // The order of the keys in the file does not matter.
        for (const std::string_view key : {"use", "remove"}) {
            if (const Node* value = description.Find(key)) ApplyKey(key, *value, object, fileRoot);
        }
        for (const std::string_view key : objectKeys) {
            const Node* value = description.Find(key);
            if (value && key != "use" && key != "remove") ApplyKey(key, *value, object, fileRoot);
        }
    }

    void ReadFields() {
        for (const Assignment& assignment : assignments) {
            // The component may have been created by a template and then removed by the file that
            // uses it.
            if (!assignment.component) continue;
            PathContext context(assignment.component->GetObject(), assignment.fileRoot);
            try {
                // References are resolved from the component's own object. By now all the objects
                // of this build exist, so the order in which they were written does not matter.
                Reflected::Of(*assignment.component).Read(*assignment.fields, context);
            } catch (const ContentError&) {
                // A `ContentError` passes through unchanged; other exceptions are turned into a
                // failure at the fields being read.
                throw;
            } catch (const std::exception& error) {
                assignment.fields->Fail(error.what());
            }
        }
    }

private:
    struct Assignment {
        /// Empty once a later file has removed it.
        Ref<Component> component;
        // Points into a kept document, the caller's description or `madeUp`, and must stay good
        // until `ReadFields` is done.
        const Node* fields;
        SceneObject* fileRoot;
    };

    const Node& Enter(const std::string& path, std::string_view suffix, const char* what, const Node& where) {
        const Node* document = Resources::ReadDocument(path + std::string(suffix));
        if (!document) where.FailUnknown(what, path, Resources::List("", suffix));
        // `ReadDocument` gives the same address for the same file, so comparing pointers finds a
        // circle: A using B using A fails on the second A. As callers pop on the way out, using
        // one template twice side by side is fine.
        if (std::ranges::count(entered, document) > 0) where.Fail(Format("the {0} '{1}' uses itself", what, path));
        return *entered.emplace_back(document);
    }

    // Object keys take effect at once, in the first pass. Only component fields wait, since they
    // may refer to objects not made yet.
    void ApplyKey(std::string_view key, const Node& value, SceneObject& object, SceneObject* fileRoot) {
        if (key == "use") return ApplyTemplate(value.Text(), object, value);
        if (key == "components") return AddComponents(value, object, fileRoot);
        if (key == "children") return AddChildren(value, &object, fileRoot);
        if (key == "set") return Set(value, &object, fileRoot);
        if (key == "remove") return Remove(value, &object);

        if (key == "name") return object.SetName(value.Text());
        if (key == "layer") return object.SetLayer(Layers::Read(value));
        if (key == "tag") return object.SetTag(ReadTag(value));
        if (key == "active") return object.SetActive(value.AsBool());
        if (key == "static") {
            object.isStatic = value.AsBool();
        } else if (key == "hideFlags") {
            object.hideFlags = value.AsInt();
        } else if (key == "scale" && value.IsScalar()) {
            // A single number scales x and y alone: 2 gives {2, 2, 1}.
            object.GetTransform().SetLocalScale({value.AsFloat(), value.AsFloat(), 1});
        } else {
            LoadContext context;
            // What is left, "position", "rotation" and a "scale" that is no single number, is read
            // as a field of the transform: position becomes {position: value}.
            Reflected::Of(object.GetTransform()).Read(Nested(key, value), context);
        }
    }

    static const std::string& ReadTag(const Node& value) {
        const std::vector<std::string>& tags = ProjectSettings::Get().tags;
        // A tag must be listed in the project settings, so a misspelt one fails here.
        if (std::ranges::count(tags, value.Text()) == 0) value.FailUnknown("tag", value.Text(), tags);
        return value.Text();
    }

    void AddComponents(const Node& list, SceneObject& object, SceneObject* fileRoot) {
        for (const Node& item : list.Items()) {
            const auto [type, fields] = detail::ReadTypedNode(TypeOf<Component>(), item);
            // The component exists from here on, so "set" and "remove" can find it, though its
            // fields are not read until the second pass.
            assignments.push_back({&Lifecycle::CreateComponent(object, type), &fields, fileRoot});
        }
    }

    void AddChildren(const Node& list, SceneObject* parent, SceneObject* fileRoot) {
        // "Object" is the name until the description or a template it uses gives another. A null
        // parent makes a root.
        for (const Node& item : list.Items()) Apply(item, SceneObject::Create("Object", parent), fileRoot);
    }

    /// Splits "Path/To/last" into the object, which is `scope` itself when there is no path, and the rest.
    std::pair<SceneObject&, std::string_view> Locate(std::string_view text, SceneObject* scope, const Node& where) {
        const std::size_t slash = text.rfind('/');
        // A scene has no object of its own for a bare "Type.field" to mean.
        if (slash == text.npos && !scope) where.Fail("in a scene, this begins with an object: \"Object/Type.field\"");
        const std::string_view path = slash == text.npos ? "" : text.substr(0, slash);
        // "Arm/Hand/Gun.damage" gives the object at "Arm/Hand" and the rest "Gun.damage". Without
        // a slash, `npos + 1` wraps to 0, so the rest is the whole text and the empty path gives
        // `scope`.
        return {ResolveDescendant(path, scope, scene, where), text.substr(slash + 1)};
    }

    /// A key is "[Path/]Type.field", "[Path/]Type" with a map of fields, or "[Path/]key" with any key of an object.
    void Set(const Node& changes, SceneObject* scope, SceneObject* fileRoot) {
        for (const Node& change : changes.Entries()) {
            const auto [object, target] = Locate(change.key, scope, change);
            // Object keys are tested first, so a component type named like one of them could not
            // be reached here.
            if (std::ranges::count(objectKeys, target) > 0) {
                ApplyKey(target, change, object, fileRoot);
                continue;
            }
            // Split at the first dot: "Gun.recoil.x" finds the component "Gun" and reads {recoil:
            // {x: value}} into it. Without a dot the entry itself is the map of fields.
            const std::size_t dot = target.find('.');
            const Node* fields =
                dot == target.npos ? &change : &madeUp.emplace_back(Nested(target.substr(dot + 1), change));
            assignments.push_back({&ResolveComponent(target.substr(0, dot), object, change), fields, fileRoot});
        }
    }

    /// An item is "Path" for an object, or "Path:Type" for a component.
    void Remove(const Node& list, SceneObject* scope) {
        for (const Node& item : list.Items()) {
            const std::string_view text = item.Text();
            const std::size_t colon = text.find(':');
            // ":Gun" has an empty path, which gives `scope` itself, so an object can drop one of
            // its own components.
            SceneObject& object = ResolveDescendant(text.substr(0, colon), scope, scene, item);
            if (colon != text.npos) {
                DestroyImmediate(ResolveComponent(text.substr(colon + 1), object, item));
            } else if (&object == scope) {
                // The object is still being built by the callers, which go on using the reference
                // to it.
                item.Fail("an object cannot remove itself");
            } else {
                DestroyImmediate(object);
            }
        }
    }

    Scene& scene;
    std::vector<const Node*> entered;
    std::vector<Assignment> assignments;
    // A deque, because assignments keep pointers to its elements and adding at the end does not
    // move them; a vector would when it grows.
    std::deque<Node> madeUp;
};

/// Completes a tree whose root has just been made, or destroys it and throws.
void Complete(SceneObject& root, FunctionRef<void(Builder&)> describe) {
    try {
        Builder builder(root.GetScene());
        describe(builder);
        builder.ReadFields();
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    Lifecycle::Get().Validate({&root});
}

}  // namespace

std::optional<std::string> FindScenePath(std::string_view name) {
    // An exact path is preferred. Failing that, "Level1" also finds "Levels/Level1", and the first
    // in the sorted list wins if several end in that name.
    if (Resources::FindFile(std::string(name).append(sceneSuffix))) return std::string(name);
    for (std::string& path : Resources::List("", sceneSuffix)) {
        if (BaseName(path) == name) return path;
    }
    return {};
}

// On failure, what was already built stays in `scene`, and clearing it is up to the caller, as in
// `CheckScene`.
void BuildScene(std::string_view name, Scene& scene) {
    const std::vector<std::string> all = Resources::List("", sceneSuffix);
    const std::optional<std::string> path = FindScenePath(name);
    if (!path) throw ContentError(UnknownName("scene", name, all));
    scene.path = *path;
    scene.name = BaseName(*path);
    // The index is the scene's place in the sorted list of all scene paths, so adding or renaming
    // a scene file can shift the index of others.
    scene.buildIndex = static_cast<int>(std::ranges::find(all, *path) - all.begin());

    const Lifecycle::Loading loading(&scene);
    Builder builder(scene);
    builder.AddScene(*path, Node());
    builder.ReadFields();
    Lifecycle::Get().Validate(scene.Roots());
}

void CheckScene(std::string_view name) {
    Scene scene;
    // The roots are read again on each turn, since destroying one changes the list. This has to
    // run on success and on failure, before the local scene goes away.
    const auto discard = [&] {
        while (!scene.Roots().empty()) DestroyImmediate(*scene.Roots().back());
    };
    try {
        BuildScene(name, scene);
    } catch (...) {
        discard();
        throw;
    }
    discard();
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    static constinit RunState<std::map<std::string, Ref<SceneObject>, std::less<>>> templates;
    // The reference is empty if an earlier build failed and destroyed its root; the template is
    // then built again and the entry overwritten.
    if (const auto kept = templates->find(path); kept != templates->end() && kept->second) return kept->second;
    // Looked up before anything is created, so a miss returns null and leaves no object behind.
    if (!FindFile(std::string(path).append(templateSuffix))) return nullptr;

    const Lifecycle::Loading loading(&Scenes::Templates());
    SceneObject& root = SceneObject::Create();
    // Known before its fields are read, since they may lead back to it.
    (*templates)[std::string(path)] = &root;
    Complete(root, [&](Builder& builder) { builder.ApplyTemplate(std::string(path), root, Node()); });
    return &root;
}

SceneObject& BuildObject(const Node& description, SceneObject* parent) {
    SceneObject& root = Lifecycle::Get().CreateObject("Object", parent, true);
    {
        // The inner block ends the loading before `Wake`, so the object wakes with its fields read
        // and validated.
        const Lifecycle::Loading loading(nullptr);
        // There is no template file here, so `fileRoot` is null and a leading "/" in a reference
        // begins at the scene's roots.
        Complete(root, [&](Builder& builder) { builder.Apply(description, root, nullptr); });
    }
    Lifecycle::Get().Wake(root);
    return root;
}

}  // namespace engine
