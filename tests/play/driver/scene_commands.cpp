/*
 * Reads the state of the scene by object path, and waits for it, checks it or prints it. ValueOf
 * finds the object and walks down to one value by reflection, and Matches compares that value with
 * the words of a cue. `until` and `expect` both go through the two, and `print` shows its value in
 * a form that Matches accepts. The other commands pass time, load a scene, restart or list the
 * object tree.
 */
#include "engine/assets/object_path.hpp"
#include "play/driver/driver.hpp"

namespace drive {
namespace {

// In seconds, for an `until` without `within`.
constexpr double defaultPatience = 30;

/// The value of "position" (in the world), "active", or "Type.field" with any further parts after dots.
Node ValueOf(const std::string& path, const std::string& what) {
    SceneObject& object = Driver::Require(path);
    if (what == "position") return WriteValue(object.GetTransform().Position());
    if (what == "active") return WriteValue(object.ActiveInHierarchy());

    const std::vector<std::string> parts = Split(what, '.');
    if (parts.size() < 2) throw Error("expected position, active or Type.field");
    const Reflected subject = parts[0] == "Transform" ? Reflected::Of(object.GetTransform())
                                                      : Reflected::Of(ResolveComponent(parts[0], object, Node()));
    Node value = subject.RequireField(parts[1], Node()).Write();
    // Parts after the field step into it: in "Type.field.2.x", "2" is an index from 0 if the field
    // is a list, and "x" is then a key. Node(...) makes a value of its own first, as the part may
    // lie inside the value being replaced.
    for (std::size_t i = 2; i < parts.size(); ++i) {
        value = Node(value.IsList() ? value.Items().at(Node::Plain(parts[i]).AsInt()) : value.At(parts[i]));
    }
    return value;
}

std::string Shown(const Node& value) { return value.tag.empty() ? value.ToText() : value.tag; }

/// `wanted` is the value as `print` shows it, or "<" or ">" and a number.
bool Matches(const Node& value, const std::string& wanted) {
    // Both limits are strict: "> 3" fails at exactly 3.
    if (wanted.starts_with('<') || wanted.starts_with('>')) {
        const double limit = Node::Plain(std::string(Trim(wanted.substr(1)))).AsDouble();
        return wanted[0] == '<' ? value.AsDouble() < limit : value.AsDouble() > limit;
    }
    return wanted == value.ToText() || wanted == Shown(value);
}

void PrintTree(const SceneObject& object, int depth) {
    // An inactive object hides everything below it too.
    if (!object.ActiveSelf()) return;
    std::string components;
    for (const Component* component : object.Components()) components += " " + component->GetType().name;
    // The empty string padded to twice the depth makes the indent.
    fmt::print("{:{}}{}{}{}\n", "", depth * 2, object.Name(), components.empty() ? "" : ":", components);
    for (const SceneObject* child : object.Children()) PrintTree(*child, depth + 1);
}

}  // namespace

DRIVER_COMMAND(wait) { driver.Wait(command.Number(0)); }

DRIVER_COMMAND(until) {
    Command wait = command;
    double patience = defaultPatience;
    // In `until scene Title within 5`, count is 5 and word 3 is "within": the patience becomes 5
    // and the words shrink to `scene Title`, so that Rest does not take in the ending.
    if (const std::size_t count = wait.words.size(); count > 2 && wait.words[count - 2] == "within") {
        patience = wait.Number(count - 1);
        wait.words.resize(count - 2);
    }

    const std::string& kind = wait.Word(0);
    const std::string subject = wait.Rest(1);
    const auto holds = [&] {
        if (kind == "scene") return Scenes::Active().name == subject;
        if (kind == "shown") return Driver::IsShown(subject);
        if (kind == "gone") return !Driver::IsShown(subject);
        if (kind == "log") return driver.TakeLogged(subject);
        // The object is looked up first, so that one which does not exist yet keeps the wait
        // going; ValueOf requires it to be there.
        return FindObject(kind, Inactive::Include) && Matches(ValueOf(kind, wait.Word(1)), wait.Rest(2));
    };
    driver.Until(holds, patience, "it");
}

DRIVER_COMMAND(scene) {
    Scenes::LoadNow(command.Rest(0));
    driver.Frames();
}

DRIVER_COMMAND(restart) { driver.Restart(); }

DRIVER_COMMAND(print) { fmt::print("{} = {}\n", command.Rest(0), Shown(ValueOf(command.Word(0), command.Word(1)))); }

DRIVER_COMMAND(tree) {
    if (!command.words.empty()) return PrintTree(Driver::Require(command.Rest(0)), 0);
    for (const Scene* scene : {&Scenes::Persistent(), &Scenes::Active()}) {
        for (const SceneObject* root : scene->Roots()) PrintTree(*root, 0);
    }
}

DRIVER_COMMAND(expect) {
    if (command.Word(0) == "error") return driver.ExpectError(command.Rest(1));
    const Node value = ValueOf(command.Word(0), command.Word(1));
    if (!Matches(value, command.Rest(2))) throw Error("it is " + Shown(value));
}

}  // namespace drive
