/*
 * Checks a stage's tilemaps against the setup their roles need and appends a message for each
 * departure, with a fix that changes the scene when it is called. A picture layer needs the right
 * parent, a neutral local transform and a renderer, and a surface needs physics components as
 * well. Platforms skip the parent and transform checks, while the damage layer adds those of its
 * touch component. Fields are found by their described names, so the strings here must match the
 * descriptions of the types they belong to.
 */
#include "stage/tiles/grid_kind.hpp"

#include "character/health/kelbot_damage_on_touch.hpp"
#include "engine/physics/composite_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/tilemap_collider_2d.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/render/tilemap_renderer.hpp"
#include "util/layers/layer_masks.hpp"

namespace kelbot {
namespace {

using Messages = GridKind::Messages;

/// Checks described fields of one component or transform; each fix writes the expected value.
struct FieldChecks {
    // The first name finds the field and the second goes into the message: `localPosition` is read
    // but reported as `position`. A mismatch does not end the chain, so one pass can report
    // several fields.
    template <class V>
    const FieldChecks& Expect(const char* field, const char* shownName, V expected, const FormatArgument& shown) const {
        if (Reflected::Of(subject).FindField(field).Get<V>() == expected) return *this;
        // Captures a Ref and the values it needs rather than `this`, since the checker is a
        // temporary that is gone when the fix runs. The field name is kept as a bare pointer, so
        // it has to be a literal or something else that lives as long.
        const auto fix = [target = Ref<Object>(&subject), field, expected] {
            Reflected::Of(*target).FindField(field).Set(expected);
        };
        messages.push_back(StageVaidateMessage::ValueMustBe(&subject, prefix + shownName, shown, fix));
        return *this;
    }
    template <class V>
    const FieldChecks& Expect(const char* field, V expected, const FormatArgument& shown) const {
        return Expect(field, field, expected, shown);
    }

    // Borrowed, like the message list below, so a checker must not outlive the statement or scope
    // that owns them.
    Object& subject;
    std::string prefix;
    Messages& messages;
};

template <class T>
T* ExpectComponent(Tilemap& tilemap, Messages& messages) {
    // Null means that the component is missing and a message was added. The caller then skips its
    // field checks, which can report only in a validation after the component has been added.
    if (T* present = tilemap.GetComponent<T>()) return present;
    const auto fix = [object = Ref<SceneObject>(&tilemap.GetObject())] { object->AddComponent<T>(); };
    messages.push_back(StageVaidateMessage::MissingComponent(&tilemap, tilemap.GetObject().Name() + "にComponent:",
                                                             TypeOf<T>().name, fix));
    return nullptr;
}

void ValidateColliders(Tilemap& tilemap, Messages& messages) {
    // All three are looked up before a field is checked, so one missing component does not hide
    // another, and the messages about missing components come first.
    auto* body = ExpectComponent<Rigidbody2D>(tilemap, messages);
    auto* composite = ExpectComponent<CompositeCollider2D>(tilemap, messages);
    auto* cells = ExpectComponent<TilemapCollider2D>(tilemap, messages);
    const std::string& name = tilemap.GetObject().Name();
    if (body) {
        FieldChecks{*body, name + ".Rigidbody2D.", messages}
            .Expect("bodyType", RigidbodyType2D::Static, "Static")
            .Expect("collisionDetectionMode", CollisionDetectionMode2D::Continuous, "Continuous");
    }
    if (composite) {
        constexpr auto polygons = CompositeCollider2D::GeometryType::Polygons;
        FieldChecks{*composite, name + ".CompositeCollider2D.", messages}.Expect("geometryType", polygons, polygons);
    }
    if (cells) {
        FieldChecks{*cells, name + ".TilemapCollider2D.", messages}
            .Expect("usedByComposite", true, "True")
            .Expect("offset", Vector2::Zero, "Vector2.zero");
    }
}

}  // namespace

StageVaidateMessage StageVaidateMessage::MissingComponent(Object* obj, const std::string& variableName,
                                                          const std::string& componentType, Fix fixButton, Fix fixGUI) {
    return {obj, StageEditorMessageType::Error, variableName + "(" + componentType + ")が必要です。", std::move(fixButton),
            std::move(fixGUI)};
}

StageVaidateMessage StageVaidateMessage::ValueMustBe(Object* obj, const std::string& variableName,
                                                     const FormatArgument& mustBeValue, Fix fixButton, Fix fixGUI) {
    // A name of `Props.Transform.scale` and a value of `(1,1,1)` give
    // `Props.Transform.scaleは(1,1,1)である必要があります。`
    return {obj, StageEditorMessageType::Error, Format("{0}は{1}である必要があります。", variableName, mustBeValue),
            std::move(fixButton), std::move(fixGUI)};
}

ENGINE_ENUM(GridKinds, Undefined, MainPlatform, SubPlatform, Props);

ENGINE_TYPE(GridKind, Component) {
    type.FIELD(kind).FIELD(grid).FIELD(forground).FIELD(platforms).FIELD(decoration).FIELD(background).FIELD(props);
    type.FIELD(damage).FIELD(slip).FIELD(sticky);
}

void GridKind::ValidatePicture(Tilemap* tilemap, Messages& messages) {
    if (!tilemap) return;
    const Ref<SceneObject> object = &tilemap->GetObject();
    const std::string prefix = object->Name() + ".Transform.";
    // The expected parent is the object this component sits on, shown as "Grid" whatever its name;
    // the `grid` field plays no part.
    if (object->Parent() != &GetObject()) {
        const auto fix = [object, root = Ref<SceneObject>(&GetObject())] { object->SetParent(root, false); };
        messages.push_back(StageVaidateMessage::ValueMustBe(tilemap, prefix + "parent", "Grid", fix));
    }
    // These are local values, so they are judged relative to the parent. The rotation is compared
    // as a quaternion but shown as angles, where the identity reads (0,0,0).
    FieldChecks{object->GetTransform(), prefix, messages}
        .Expect("position", "localPosition", Vector3::Zero, "(0,0,0)")
        .Expect("rotation", "localRotation", Quaternion::Identity, "(0,0,0)")
        .Expect("scale", "localScale", Vector3::One, "(1,1,1)");
    ExpectComponent<TilemapRenderer>(*tilemap, messages);
}

void GridKind::ValidateSurface(Tilemap* tilemap, Messages& messages) {
    if (!tilemap) return;
    ValidatePicture(tilemap, messages);
    ValidateColliders(*tilemap, messages);
}

void GridKind::ValidateStagePlatforms(Messages& messages) {
    if (!platforms) return;
    ExpectComponent<TilemapRenderer>(*platforms, messages);
    ValidateColliders(*platforms, messages);
}

void GridKind::ValidateStageDamage(Messages& messages) {
    ValidateSurface(damage, messages);
    // ValidateSurface accepts a null tilemap, but ExpectComponent takes a reference, so null has
    // to be ruled out before the dereference.
    auto* touch = damage ? ExpectComponent<KelbotDamageOnTouch>(*damage, messages) : nullptr;
    if (!touch) return;
    // The type each field is read as is deduced from the value given: `1` reads an int and `1.f` a
    // float. Keep the form of the literal when changing a number.
    FieldChecks{*touch, "KelbotDamageOnTouch.", messages}
        .Expect("TargetLayerMask", LayerMasks::Player(), "Player")
        .Expect("DamageCaused", 1, "1")
        .Expect("DamageCausedKnockbackType", KnockbackStyles::AddForce, "AddForce")
        .Expect("DamageCausedKnockbackDirection", KnockbackDirections::BasedOnSpeed, "BasedOnSpeed")
        .Expect("DamageCausedKnockbackForce", Vector2(0, 10), "(0, 10)")
        .Expect("InvincibilityDuration", 1.f, "1")
        .Expect("allowTakenDamageFromDamagable", false, "false")
        .Expect("allowTakenDamageFromNonDamagable", false, "false");
}

}  // namespace kelbot
