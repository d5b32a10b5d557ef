/*
 * Holds the named values that a material gives its shader, and loads both from assets. Floats,
 * integers and colours are all stored as four-part vectors in one map, so the typed getters and
 * setters are views of `GetVector` and `SetVector`. Authored values pass through the same setters,
 * on top of the defaults from the constructor.
 */
#include "engine/render/material.hpp"

#include "engine/assets/resources.hpp"
#include "engine/render/texture.hpp"

namespace engine {

ENGINE_ENUM(Blend, Alpha, Additive);

ENGINE_ASSET(Shader, ".glsl") {
    // A missing file gives a shader with empty source, not an error.
    return std::make_shared<Shader>(source.path, Resources::ReadFile(source.path + ".glsl").value_or(""));
}

ENGINE_TYPE(Material, DataAsset) {
    type.FIELD(shader).FIELD(blend).FIELD(movesUvs).FIELD(textures);
    type.Property("values", &Material::AuthoredValues, &Material::SetAuthoredValues);
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vector4 MaterialProperties::GetVector(std::string_view name) const {
    const auto found = numbers.find(name);
    return found != numbers.end() ? found->second : Vector4{};
}

Asset<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const auto found = textures.find(name);
    return found != textures.end() ? found->second : nullptr;
}

void MaterialProperties::SetVector(std::string_view name, Vector4 value) {
    // Looked up first, so that the writes of every frame make no string.
    if (const auto found = numbers.find(name); found != numbers.end()) {
        found->second = value;
    } else {
        numbers.emplace(name, value);
    }
}

void MaterialProperties::SetTexture(std::string_view name, Asset<Texture> texture) {
    // Setting null keeps the name in the map, so `HasProperty` still answers true.
    textures[std::string(name)] = std::move(texture);
}

Material::Material() {
    // Unset values read as zero, which would make the tint clear black and the texture scale 0.
    SetColor(kTintProperty, Color::White);
    SetVector(kMainTextureProperty, {0, 0, 1, 1});
}

Vector2 Material::MainTextureOffset() const {
    const Vector4 placement = GetVector(kMainTextureProperty);
    return {placement.x, placement.y};
}

Vector2 Material::MainTextureScale() const {
    const Vector4 placement = GetVector(kMainTextureProperty);
    return {placement.z, placement.w};
}

void Material::SetMainTextureOffset(Vector2 offset) {
    // Offset and scale share one vector, so the other half is read back before writing.
    const Vector2 scale = MainTextureScale();
    SetVector(kMainTextureProperty, {offset.x, offset.y, scale.x, scale.y});
}

void Material::SetMainTextureScale(Vector2 scale) {
    const Vector2 offset = MainTextureOffset();
    SetVector(kMainTextureProperty, {offset.x, offset.y, scale.x, scale.y});
}

Node Material::AuthoredValues() const { return WriteValue(numbers); }

void Material::SetAuthoredValues(const Node& values) {
    // The form of the value decides its type: a list is a vector, text such as "#ff0000" a colour,
    // and 0.5 a float stored in x. Names not listed keep what they had.
    for (const Node& entry : values.Entries()) {
        if (entry.IsList()) {
            SetVector(entry.key, ReadValue<Vector4>(entry));
        } else if (entry.Text().starts_with('#')) {
            SetColor(entry.key, ReadValue<Color>(entry));
        } else {
            SetFloat(entry.key, entry.AsFloat());
        }
    }
}

}  // namespace engine
