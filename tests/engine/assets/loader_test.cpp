/*
 * Reads templates, scenes and data assets from YAML held in memory and checks the objects that
 * result. The Loader fixture adds a Cart template whose Gadget component has a field for each kind
 * of value under test, among them references, a list of structs and an event. The tests copy that
 * template, extend it through further templates and scenes, and then load broken variants whose
 * errors must give the file, the line and often the nearest known name.
 */
#include "support/game_test.hpp"

namespace engine {
namespace {

// Wild is 4 although it stands second, so a reader that stored positions instead of values would
// fail the mode check.
enum class Mode { Calm, Wild = 4 };
ENGINE_ENUM(Mode, Calm, Wild);

struct Stop {
    static void Describe(Type<Stop>& type);
    Vector2 at;
    float rest = 1;
    // Content gives an object's name here, and the reference ends up at that object's Transform.
    Ref<Transform> marker;
};
ENGINE_TYPE(Stop) { type.FIELD(at).FIELD(rest).FIELD(marker); }

struct Tuning : DataAsset {
    static void Describe(Type<Tuning>& type);
    float speed = 1;
};
ENGINE_TYPE(Tuning, DataAsset) { type.FIELD(speed); }

struct Gadget : Component {
    static void Describe(Type<Gadget>& type);
    void Add(int amount) { count += amount; }

    int count = 3;
    Mode mode = Mode::Calm;
    Color tint;
    Curve curve;
    LayerMask mask;
    std::vector<Stop> stops;
    Ref<Gadget> link;
    Asset<Tuning> tuning;
    Event<int> onPing;
};
ENGINE_TYPE(Gadget, Component) {
    // The names given to FIELD are the keys content may use. A misspelt one, such as 'cont', is
    // refused with the nearest of these.
    type.FIELD(count).FIELD(mode).FIELD(tint).FIELD(curve).FIELD(mask).FIELD(stops).FIELD(link).FIELD(tuning);
    // As an OPERATION, Add can be named by an onPing entry in content, with its argument either
    // passed on from the event or fixed by 'with'.
    type.FIELD(onPing).OPERATION(Add);
}

struct Loader : GameTest {
    // Wheel's link is "/", the root of the template, while the root links to Wheel, so the two
    // Gadgets form a circle that a copy must rebuild within itself. The second onPing entry has no
    // target and therefore calls Add on the root's own Gadget.
    Loader() {
        AddFile("Data/Fast.asset.yaml", "Tuning: {speed: 9}");
        AddFile("Kit/Cart.template.yaml", R"(
layer: Platforms
components:
  - Gadget:
      mode: Wild
      tint: "#ff0000"
      curve: [[0, 0], [2, 4]]
      mask: [Platforms, Player]
      stops: [{at: [1, 2], marker: Wheel}, {rest: .inf}]
      link: Wheel
      tuning: !asset Data/Fast
      onPing: [{target: Wheel, call: Add}, {call: Add, with: 100}]
children:
  - {name: Body, children: [{name: Wheel, components: [Gadget: {link: /}]}]}
  - {name: Flag})");
    }
};

TEST_F(Loader, ATemplateIsReadOnceAndItsCopiesAreWiredToThemselves) {
    SceneObject* cart = Resources::LoadTemplate("Kit/Cart");
    EXPECT_EQ(cart, Resources::LoadTemplate("Kit/Cart"));
    // A template belongs to no valid scene; it is a pattern to copy from.
    EXPECT_FALSE(cart->GetScene().valid);
    EXPECT_FALSE(Resources::LoadTemplate("Kit/Nothing"));

    Gadget& copy = Instantiate(cart->RequireComponent<Gadget>());
    // Instantiate is handed a component but copies its whole object, children included, and
    // returns the matching component of the copy.
    EXPECT_EQ(copy.GetObject().Layer(), 8);
    EXPECT_EQ(copy.mode, Mode::Wild);
    EXPECT_EQ(copy.tint, Color::Red);
    EXPECT_FLOAT_EQ(copy.curve.Evaluate(0.5f), 1);
    // 0x300 has bits 8 and 9 set. Platforms is layer 8, as checked above, which leaves 9 for
    // Player.
    EXPECT_EQ(copy.mask.bits, 0x300u);
    // The first stop gives no rest, so the default of the struct stands.
    EXPECT_EQ(copy.stops[0].rest, 1);
    EXPECT_EQ(copy.stops[0].marker, &Find("Cart/Body/Wheel").GetTransform());
    // Going to Wheel and back must end at the copy. A reference still aimed at the template would
    // end at cart instead.
    EXPECT_EQ(copy.link->link, &copy);
    EXPECT_EQ(copy.tuning, Resources::Load<Tuning>("Data/Fast"));

    // Clear leaves the listeners that came from content. The call below therefore still gives
    // Wheel 3 + 4 = 7 and the root 3 + 100 = 103, the fixed 100 replacing the 4.
    copy.onPing.Clear();
    copy.onPing(4);
    EXPECT_EQ(copy.link->count, 7);
    EXPECT_EQ(copy.count, 103);
    EXPECT_EQ(cart->RequireComponent<Gadget>().count, 3);
}

TEST_F(Loader, TemplatesAndScenesExtendEachOther) {
    // Three layers build on Kit/Cart: RedCart changes it, Yard places a RedCart with changes of
    // its own, and the loaded scene extends Yard. A later layer can reach into what an earlier one
    // made by a path such as RedCart/Gadget.
    AddFile("Kit/RedCart.template.yaml",
            "{use: Kit/Cart, remove: [Flag], set: {Gadget.count: 5, Wheel/active: false}}");
    AddFile("Yard.scene.yaml", R"(
objects:
  - {use: Kit/RedCart, position: [4, 1], set: {Gadget.stops.0.at.y: 7, Body/children: [{name: Seat}]}}
  - {name: Gate})");
    Load(R"(
extends: Yard
remove: [Gate]
objects: [{name: Depot, components: [Gadget: {link: !asset Kit/Cart, tuning: {speed: 2}}]}]
set: {RedCart/Gadget: {link: Depot}})");

    const Gadget& cart = Get<Gadget>("RedCart");
    EXPECT_EQ(cart.count, 5);
    // The path Gadget.stops.0.at.y replaces one number inside a list item, so x stays 1 from
    // Kit/Cart while y turns from 2 to 7.
    EXPECT_EQ(cart.stops[0].at, Vector2(1, 7));
    EXPECT_EQ(cart.GetTransform().Position(), Vector3(4, 1));
    // Depot's tuning is written in place as a map instead of naming a file, which gives it a
    // Tuning of its own with speed 2.
    EXPECT_EQ(cart.link->tuning->speed, 2);
    // An !asset link leads to the template itself, not to a copy of it.
    EXPECT_EQ(&cart.link->link->GetObject(), Resources::LoadTemplate("Kit/Cart"));
    EXPECT_FALSE(Find("Wheel").ActiveSelf());
    EXPECT_TRUE(FindObject("Body/Seat"));
    EXPECT_FALSE(FindObject("Flag") || FindObject("Gate"));
}

TEST_F(Loader, BrokenContentNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"children: [a: b: c", "2: "},
        {"name: again", "2: 'name' is given twice"},
        {"postion: [1, 2]", "2: unknown key 'postion'; the nearest is 'position'"},
        {"position: [1]", "2: expected 2 numbers"},
        {"layer: Platform", "2: unknown layer 'Platform'; the nearest is 'Platforms'"},
        {"tag: player", "2: unknown tag 'player'; the nearest is 'Player'"},
        {"components: [Gadgit]", "2: unknown Component 'Gadgit'; the nearest is 'Gadget'"},
        {"components:\n  - Gadget:\n      cont: 1", "4: unknown field of Gadget 'cont'; the nearest is 'count'"},
        {"components: [Gadget: {count: 1.5}]", "2: expected a whole number for 'count'"},
        {"components: [Gadget: {count: 99999999999}]", "2: expected a number from"},
        {"components: [Gadget: {mode: wild}]", "2: unknown Mode 'wild'; the nearest is 'Wild'"},
        {"components: [Gadget: {stops: 3}]", "2: expected a list"},
        {"components: [Gadget: {link: Rot}]", "2: unknown object 'Rot'; the nearest is 'Root'"},
        {"components: [Gadget: {link: a}]\nchildren: [{name: a}]", "2: /Root/a has no Gadget"},
        {"components: [Gadget: {link: a}]\nchildren: [{name: a}, {name: a}]", "2: 'a' could be"},
        {"components: [Gadget: {tuning: Data/Fist}]", "2: unknown Tuning 'Data/Fist'; the nearest is 'Data/Fast'"},
        {"components: [Gadget: {onPing: {call: Ad}}]", "2: /Root has no component with the operation 'Ad'"},
        {"use: Kit/Cart\nset: {Gadget.stops.2.rest: 1}", "3: expected a number from 0 to 1"},
        {"use: Kit/Car", "2: unknown template 'Kit/Car'; the nearest is 'Kit/Cart'"},
        {"children: [{use: Broken}]", "2: the template 'Broken' uses itself"},
    };
    // Nodes are read by recursion, so lists and maps may nest only so deep.
    const std::string deep = "children: " + std::string(100'000, '[') + std::string(100'000, ']');
    // With 100,000 levels the reader must give up with an error before its recursion uses up the
    // stack. This case asks just for file and line; the next one, 150 deep, also pins the limit of
    // 100.
    AddFile("Deep.template.yaml", "name: Root\n" + deep);
    EXPECT_THAT([] { Resources::LoadTemplate("Deep"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Deep.template.yaml:2: ")));
    const std::string nested = "children: " + std::string(150, '[') + std::string(150, ']');
    AddFile("Nested.template.yaml", "name: Root\n" + nested);
    EXPECT_THAT([] { Resources::LoadTemplate("Nested"); },
                testing::ThrowsMessage<ContentError>(
                    testing::HasSubstr("Nested.template.yaml:2: lists and maps nest more than 100 deep")));
    for (const auto& [text, message] : cases) {
        // The name is reused for each case, which relies on a failed load not being remembered:
        // otherwise later cases would get the first one's message.
        AddFile("Broken.template.yaml", "name: Root\n" + std::string(text));
        EXPECT_THAT(
            [] { Resources::LoadTemplate("Broken"); },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr(std::string("Broken.template.yaml:") + message)))
            << text;
        Frames();
    }
}

TEST_F(Loader, ATemplateMayReferToItselfAndNoPathLeavesTheContent) {
    AddFile("Seed.template.yaml", "components: [Gadget: {link: !asset Seed}]");
    const Gadget& seed = Resources::LoadTemplate("Seed")->RequireComponent<Gadget>();
    // A reference to the template being loaded is allowed and resolves to it, unlike 'use', which
    // would have to contain itself without end.
    EXPECT_EQ(seed.link, &seed);
    EXPECT_FALSE(Resources::ReadFile("../CMakeLists.txt"));
}

}  // namespace
}  // namespace engine
