/*
 * Checks how a number is turned into characters, spread over slots and aligned, both on images and
 * on sprites in the world. MakeSlots builds slots with known widths, Reflesh fills them from the
 * last character to the first, and the tests read back the text, the places or the applied design.
 */
#include "engine/render/sprite_renderer.hpp"
#include "support/widget_test.hpp"
#include "ui/kit/image_controllers.hpp"
#include "ui/kit/integer_controllers.hpp"
#include "ui/kit/sprite_controllers.hpp"

using namespace kelbot;

namespace {

class NumberDisplay : public WidgetTest {
protected:
    /// Slots that have a 40 pixel sprite for each digit and one of 10 for the comma, and none for anything else.
    template <class Slot, class Design>
    std::vector<Ref<Slot>> MakeSlots(int count) {
        std::vector<Ref<Slot>> slots;
        for (int i = 0; i < count; ++i) {
            Slot& slot = SceneObject::Create().AddComponent<Slot>();
            for (const char character : std::string("0123456789,")) {
                Design design;
                design.sprite = MakeAsset<Sprite>(MakeAsset<Texture>("", Bitmap(character == ',' ? 10 : 40, 1)));
                slot.designs.Add({character}, design);
            }
            slots.push_back(&slot);
        }
        // Lets the new slots start before a number is written into them.
        Frames();
        return slots;
    }

    template <class Slot>
    static std::vector<float> Places(const std::vector<Ref<Slot>>& slots) {
        std::vector<float> places;
        for (const auto& slot : slots) places.push_back(slot->GetTransform().LocalPosition().x);
        return places;
    }

    static std::string Written(IntegerController& number, std::int64_t value) {
        number.Reflesh(value);
        std::string text;
        // The last character is stored first, so each next one goes in front. Trim drops the
        // blanks of unused slots.
        for (const std::string& character : number.chars) text.insert(0, character);
        return std::string(Trim(text));
    }
};

TEST_F(NumberDisplay, GroupsDigitsAndAddsSignAndSuffix) {
    auto& number = SceneObject::Create().AddComponent<IntegerImagesController>();
    number.charImageControllers = MakeSlots<CharImageController, CharImageController::CharImageDesign>(32);
    EXPECT_EQ(Written(number, 1234567), "+1,234,567コ");
    // The positive counterpart of INT64_MIN does not fit in a signed 64-bit integer, so the digits
    // cannot come from a plain negation.
    EXPECT_EQ(Written(number, INT64_MIN), "-9,223,372,036,854,775,808コ");
    EXPECT_EQ(Written(number, 100), "+100コ");
    EXPECT_EQ(Written(number, 0), "+0コ");
    number.useMinusChar = number.useFooter = false;
    EXPECT_EQ(Written(number, -42), "42");
    // The two digits take slots 0 and 1; slot 2 must be switched off, or a character of an earlier
    // number could stay visible.
    EXPECT_TRUE(number.charImageControllers[1]->GetImage()->Enabled());
    EXPECT_FALSE(number.charImageControllers[2]->GetImage()->Enabled());
}

TEST_F(NumberDisplay, SpacesSlotsByWidthAndPairAndThenAligns) {
    auto& number = SceneObject::Create().AddComponent<IntegerImagesController>();
    number.charImageControllers = MakeSlots<CharImageController, CharImageController::CharImageDesign>(6);
    number.useFooter = number.usePlusChar = false;
    number.pixelSpaceCharToChar = 1;
    number.pixelSpaceNumberToNumber = 2;
    number.pixelSpaceNumberToComma = 4;
    number.alignment = IntegerController::Alignment::Right;
    number.Reflesh(1234);
    // Counted from the right edge at 0, the 4 sits at -20, the 3 at -20 - 40 - (1 + 2) = -63 and
    // the comma at -106 - 20 - 5 - (1 + 4) = -136. The sixth slot is blank and rests at the far
    // edge, -186.
    EXPECT_THAT(Places(number.charImageControllers), testing::ElementsAre(-20, -63, -106, -136, -166, -186));
    number.alignment = IntegerController::Alignment::Left;
    number.Reflesh(1234);
    // Left adds the same 206 to every place, so the gaps stay as they were.
    EXPECT_THAT(Places(number.charImageControllers), testing::ElementsAre(186, 143, 100, 70, 40, 20));
}

TEST_F(NumberDisplay, InTheWorldPixelsBecomeUnits) {
    auto& number = SceneObject::Create().AddComponent<IntegerSpritesController>();
    number.charSpriteControllers = MakeSlots<CharSpriteController, CharSpriteController::CharSpriteDesign>(3);
    number.alignment = IntegerController::Alignment::Right;
    number.targetPixelPerUnit = 50;
    number.pixelSpaceFooterToNumber = 5;
    number.Reflesh(12);
    // The suffix has no sprite and sits at 0. Its gap of 5 pixels at 50 per unit is 0.1 and a
    // digit is 0.4 wide, so the 2 lands at -0.1 - 0.2 = -0.3 and the 1 at -0.7.
    EXPECT_THAT(Places(number.charSpriteControllers),
                testing::Pointwise(testing::FloatNear(1e-5f), {0.f, -0.3f, -0.7f}));
}

TEST_F(NumberDisplay, AControllerAdoptsADeepRendererAndChecksItsIndex) {
    Load(R"(
- name: Digit
  components: [SpriteRenderer, DigitSpriteController: {designs: [{}, {flipX: true, localPosition: [1, 2]}]}]
  children: [{children: [{name: Deep, components: [SpriteRenderer]}]}])");
    Frames();
    auto& digit = Get<DigitSpriteController>("Digit");
    digit.Reflesh(1);
    // The renderer two levels down is preferred to the one on Digit itself and is moved directly
    // under Digit.
    EXPECT_EQ(Find("Deep").Parent(), &Find("Digit"));
    EXPECT_THROW(digit.Reflesh(2), RangeError);

    // Reads the design back from the renderer, which shows that the refused index 2 left design 1
    // in place.
    SpriteController::SpriteDesign shown;
    SpriteController::SaveTo(shown, Get<SpriteRenderer>("Deep"));
    EXPECT_TRUE(shown.flipX);
    EXPECT_EQ(shown.localPosition, Vector3(1, 2));
}

}  // namespace
