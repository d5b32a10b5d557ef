/*
 * Gives the physics tests a recorder that turns contact hooks into a string, a fixture with short
 * makers for boxes, floors, crates and recorders, and a matcher for nearly equal vectors. The
 * makers build on one another: Crate and Floor go through Box, and Listen puts a recorder on the
 * object of whatever component it is given. A test then steps the scene and reads the marks, with
 * Take for the news since the last call or `heard` for everything.
 */
#pragma once

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "support/game_test.hpp"

namespace engine {

/// Writes down the contact hooks it gets: "<", "=" and ">" for a collision's enter, stay and exit, and "(", "-" and
/// ")" for a trigger's.
class ContactRecorder : public Component {
public:
    // Leaves the string empty, so the next call returns just the marks made after this one.
    std::string Take() { return std::exchange(heard, {}); }

    void OnCollisionEnter(const Collision2D& collision) override {
        // Kept whole, so a test can look at contacts and velocities after the hook has returned. A
        // later enter replaces it.
        entered = collision;
        Note('<', *collision.otherCollider);
    }
    void OnCollisionStay(const Collision2D& collision) override { Note('=', *collision.otherCollider); }
    void OnCollisionExit(const Collision2D& collision) override { Note('>', *collision.otherCollider); }
    void OnTriggerEnter(Collider2D& other) override { Note('(', other); }
    void OnTriggerStay(Collider2D& other) override { Note('-', other); }
    void OnTriggerExit(Collider2D& other) override { Note(')', other); }

    std::string heard;
    Collision2D entered;
    // Runs after each mark, stays and exits included; a handler that cares for one kind looks at
    // the last character of `heard`.
    std::function<void(Collider2D& other)> then;

private:
    void Note(char mark, Collider2D& other) {
        // The collider handed to a hook must still count as alive, even when its destruction is
        // what caused the exit.
        EXPECT_TRUE(Ref<Collider2D>(&other));
        heard += mark;
        if (then) then(other);
    }
};

class PhysicsTest : public GameTest {
protected:
    static SceneObject& Make(const std::string& yaml) { return BuildObject(ParseYaml(yaml, "test"), nullptr); }

    // Makes a collider without a body. With a parent the position is local to it, which is how a
    // test gives one body several colliders.
    static BoxCollider2D& Box(Vector2 position, Vector2 size = Vector2::One, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Box", parent);
        object.GetTransform().SetLocalPosition(position);
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    /// Its top is at height 0.
    static BoxCollider2D& Floor() { return Box({0, -0.5f}, {100, 1}); }

    static Rigidbody2D& Crate(Vector2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic,
                              Vector2 size = Vector2::One) {
        // The collider is there before the body, so the new body has to take over a collider that
        // already exists.
        Rigidbody2D& body = Box(position, size).GetObject().AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        return body;
    }

    static Collider2D& ColliderOf(const Component& component) { return component.RequireComponent<Collider2D>(); }
    // The recorder hears what its object is told: for a body's object that takes in the colliders
    // of its children too.
    static ContactRecorder& Listen(const Component& to) { return to.GetObject().AddComponent<ContactRecorder>(); }
};

MATCHER_P2(IsNear, wanted, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Vector2::Distance(arg, wanted) <= tolerance;
}

inline auto IsAt(float x, float y, float tolerance = 1e-3f) { return IsNear(Vector2(x, y), tolerance); }

}  // namespace engine
