/*
 * Converts values to and from nodes, with a Read and a Write for each type. Read works on an
 * existing value: parts left out of a vector keep what they held, while rotations, matrices and
 * curves are built anew. Types made of a few floats share ReadParts and WriteParts. The functions
 * at the end handle objects whose type is named in the content: they create the object, hand it
 * over, and then fill it.
 */
#include "engine/base/codec.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

using Parts = std::initializer_list<std::pair<const char*, float*>>;

/// A list of at least `required` numbers, or a map of some of them by name. Those left out stay as they are.
void ReadParts(const Node& node, Parts parts, std::size_t required) {
    // The pointers lead into the value being read, so when a part fails, those before it have
    // already changed.
    if (node.IsMap()) {
        for (const Node& entry : node.Entries()) {
            const auto part = std::ranges::find_if(parts, [&](const auto& named) { return entry.key == named.first; });
            if (part == parts.end()) entry.FailUnknown("part", entry.key, {parts.begin()->first});
            *part->second = entry.AsFloat();
        }
        return;
    }
    const std::vector<Node>& items = node.Items();
    if (items.size() < required || items.size() > parts.size()) {
        node.Fail(fmt::format("expected {} numbers, found {}", items.size() < required ? required : parts.size(),
                              items.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) *parts.begin()[i].second = items[i].AsFloat();
}

Node WriteParts(std::initializer_list<float> parts) {
    Node node = Node::List();
    for (const float part : parts) node.Append(WriteValue(part));
    return node;
}

// Two keys at the same time would divide by zero, so they get a slope of 0. From (0, 0) to (2, 1)
// it is 0.5.
float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

void Codec<bool>::Read(bool& value, const Node& node, LoadContext&) { value = node.AsBool(); }
Node Codec<bool>::Write(const bool& value) { return Node::Plain(value ? "true" : "false"); }

void Codec<float>::Read(float& value, const Node& node, LoadContext&) { value = node.AsFloat(); }
Node Codec<float>::Write(const float& value) { return Node::Plain(fmt::format("{}", value)); }

void Codec<double>::Read(double& value, const Node& node, LoadContext&) { value = node.AsDouble(); }
Node Codec<double>::Write(const double& value) { return Node::Plain(fmt::format("{}", value)); }

void Codec<std::string>::Read(std::string& value, const Node& node, LoadContext&) {
    value = node.IsNull() ? "" : node.Text();
}
Node Codec<std::string>::Write(const std::string& value) { return Node::String(value); }

void Codec<Vector2>::Read(Vector2& v, const Node& node, LoadContext&) {
    ReadParts(node, {{"x", &v.x}, {"y", &v.y}}, 2);
}
Node Codec<Vector2>::Write(const Vector2& v) { return WriteParts({v.x, v.y}); }

// Two numbers are enough: [1, 2] read over (0, 0, 5) gives (1, 2, 5).
void Codec<Vector3>::Read(Vector3& v, const Node& node, LoadContext&) {
    ReadParts(node, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, 2);
}
Node Codec<Vector3>::Write(const Vector3& v) { return WriteParts({v.x, v.y, v.z}); }

void Codec<Vector4>::Read(Vector4& v, const Node& node, LoadContext&) {
    ReadParts(node, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}, 4);
}
Node Codec<Vector4>::Write(const Vector4& v) { return WriteParts({v.x, v.y, v.z, v.w}); }

void Codec<Vector2Int>::Read(Vector2Int& v, const Node& node, LoadContext&) {
    if (node.Items().size() != 2) node.Fail("expected 2 whole numbers");
    v = {node.Items()[0].AsInt(), node.Items()[1].AsInt()};
}
Node Codec<Vector2Int>::Write(const Vector2Int& v) { return Node::List({WriteValue(v.x), WriteValue(v.y)}); }

// One number is a turn about z alone. Otherwise the angles go into a new Vector3, so {y: 90} keeps
// nothing of the earlier rotation.
void Codec<Quaternion>::Read(Quaternion& rotation, const Node& node, LoadContext&) {
    rotation = node.IsScalar() ? Quaternion::AroundZ(node.AsFloat()) : Quaternion::Euler(ReadValue<Vector3>(node));
}
Node Codec<Quaternion>::Write(const Quaternion& rotation) { return WriteValue(rotation.EulerAngles()); }

// A list gives the 16 elements in the order of `m`. A map is composed from defaults, not from the
// current matrix, so a scale left out becomes One whatever it was before.
void Codec<Matrix4x4>::Read(Matrix4x4& matrix, const Node& node, LoadContext& context) {
    if (node.IsList()) {
        std::ranges::copy(ReadValue<std::array<float, 16>>(node), matrix.m);
        return;
    }
    node.AllowKeys({"position", "rotation", "scale"});
    Vector3 position, scale = Vector3::One;
    Quaternion rotation;
    if (const Node* given = node.Find("position")) ReadValue(position, *given, context);
    if (const Node* given = node.Find("rotation")) ReadValue(rotation, *given, context);
    if (const Node* given = node.Find("scale")) ReadValue(scale, *given, context);
    matrix = Matrix4x4::TRS(position, rotation, scale);
}
Node Codec<Matrix4x4>::Write(const Matrix4x4& matrix) { return WriteValue(std::to_array(matrix.m)); }

void Codec<Rect>::Read(Rect& r, const Node& node, LoadContext&) {
    ReadParts(node, {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}, 4);
}
Node Codec<Rect>::Write(const Rect& r) { return WriteParts({r.x, r.y, r.width, r.height}); }

void Codec<Bounds>::Read(Bounds& bounds, const Node& node, LoadContext& context) {
    node.AllowKeys({"center", "size", "extents", "min", "max"});
    if (node.Find("min") || node.Find("max")) {
        bounds = Bounds::FromMinMax(ReadValue<Vector3>(node.At("min")), ReadValue<Vector3>(node.At("max")));
    }
    // These apply on top of the corners, and size comes after extents, so size wins when both are
    // given.
    if (const Node* center = node.Find("center")) ReadValue(bounds.center, *center, context);
    if (const Node* extents = node.Find("extents")) ReadValue(bounds.extents, *extents, context);
    if (const Node* given = node.Find("size")) {
        // Starts from the present size, so [4, 4] read over a size of (2, 2, 2) gives (4, 4, 2).
        Vector3 size = bounds.Size();
        ReadValue(size, *given, context);
        bounds.SetSize(size);
    }
}
Node Codec<Bounds>::Write(const Bounds& bounds) {
    Node node;
    node.Set("center", WriteValue(bounds.center));
    node.Set("size", WriteValue(bounds.Size()));
    return node;
}

void Codec<Color>::Read(Color& color, const Node& node, LoadContext&) {
    if (node.IsList() || node.IsMap()) {
        // [1, 0, 0] is opaque, while a map without "a" keeps the alpha there was.
        if (node.IsList()) color.a = 1;
        ReadParts(node, {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}, 3);
        return;
    }
    // Without its quotes, #RRGGBB is a YAML comment and the value arrives as null, hence the hint
    // in the message.
    const std::optional<Color> parsed = node.IsNull() ? std::nullopt : Color::Parse(node.Text());
    if (!parsed) node.Fail("expected a colour: \"#RRGGBB\" or \"#RRGGBBAA\" in quotes, or [r, g, b, a]");
    color = *parsed;
}
Node Codec<Color>::Write(const Color& color) { return WriteParts({color.r, color.g, color.b, color.a}); }

void Codec<CurveKey>::Read(CurveKey& key, const Node& node, LoadContext&) {
    ReadParts(
        node,
        {{"time", &key.time}, {"value", &key.value}, {"inTangent", &key.inTangent}, {"outTangent", &key.outTangent}},
        2);
}
Node Codec<CurveKey>::Write(const CurveKey& key) {
    return WriteParts({key.time, key.value, key.inTangent, key.outTangent});
}

// Under "ease", keys keep the slopes they were read with. The curve is replaced only after the
// keys have been read and their order checked.
void Codec<Curve>::Read(Curve& curve, const Node& node, LoadContext&) {
    const bool eased = node.IsMap();
    if (eased) node.AllowKeys({"ease"});
    const Node& list = eased ? node.At("ease") : node;
    std::vector<CurveKey> keys = ReadValue<std::vector<CurveKey>>(list);
    if (!std::ranges::is_sorted(keys, {}, &CurveKey::time)) node.Fail("a curve's keys must be in order of time");

    // A key that gives no slopes is joined to its neighbours by straight lines.
    for (std::size_t i = 0; i < keys.size() && !eased; ++i) {
        // A map, or a list of more than two numbers, counts as giving its own slopes.
        if (!list.Items()[i].IsList() || list.Items()[i].Items().size() > 2) continue;
        // For [[0, 0], [2, 1], [3, 1]] the middle key gets 0.5 in and 0 out. The first and last
        // keys lack a neighbour on one side, so that slope stays as read.
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
    curve.keys = std::move(keys);
}
Node Codec<Curve>::Write(const Curve& curve) { return WriteValue(curve.keys); }

void Codec<Node>::Read(Node& value, const Node& node, LoadContext&) {
    // Only the top level is merged: {b: {d: 3}} read over {a: 1, b: {c: 2}} keeps a, but replaces
    // b whole.
    if (value.IsMap() && node.IsMap()) {
        // As for any other map, setting one entry keeps the rest.
        for (const Node& entry : node.Entries()) value.Set(entry.key, entry);
    } else {
        value = node;
    }
}

Node Codec<Node>::Write(const Node& value) { return value; }

// The key becomes a node at the entry's place, so that a failure points there. Three items allow 0
// to 2. The cast comes before the subtraction because an unsigned size of 0 would wrap; as it is,
// the range 0 to -1 admits no index.
std::size_t detail::ItemIndex(const Node& entry, std::size_t size) {
    return Node::Plain(entry.key).PlaceAt(entry).AsInteger(0, static_cast<std::int64_t>(size) - 1);
}

// `Circle` alone names a type and no fields; `Circle: {radius: 2}` gives both.
detail::TypedNode detail::ReadTypedNode(const TypeInfo& base, const Node& node) {
    static const Node noFields;
    if (node.IsScalar()) return {TypeInfo::Named(node.Text(), base, node), noFields};
    if (node.Entries().size() != 1) node.Fail("expected one \"Type: {fields}\"");
    const Node& entry = node.Entries().front();
    return {TypeInfo::Named(entry.key, base, entry), entry};
}

// CastTo gives the address of the base part, which can differ from that of the whole object. The
// object is handed over before Read, so that has already happened if reading fails.
void detail::ReadSubclass(const TypeInfo& base, const Node& node, LoadContext& context,
                          FunctionRef<void(void*)> adopt) {
    const auto [type, fields] = ReadTypedNode(base, node);
    const Reflected made{&type, type.create()};
    adopt(type.CastTo(base, made.address));
    made.Read(fields, context);
}

// Gives the map of one entry, type name to fields, that ReadTypedNode takes.
Node detail::WriteSubclass(Reflected instance) {
    Node node;
    node.Set(instance.type->name, instance.Write());
    return node;
}

// The copy gets the type of `from` itself, not the base, and is adopted before its fields are
// copied, as in ReadSubclass.
void detail::CopySubclass(const TypeInfo& base, Reflected from, const Remap& remap, FunctionRef<void(void*)> adopt) {
    if (!from.type->create) throw InvalidOperationError(from.type->name + " is not registered, so it cannot be copied");
    const Reflected made{from.type, from.type->create()};
    adopt(made.type->CastTo(base, made.address));
    made.CopyFrom(from.address, remap);
}

}  // namespace engine
