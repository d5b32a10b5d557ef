/*
 * Turns a number into characters and lays them out on slots that a derived class supplies.
 * `Reflesh` fills `chars`, hands each slot its character and only then places the slots, because
 * the placing reads both `chars` and the widths of the sprites now shown. Place 0 is the
 * rightmost, so x falls as the slot index grows.
 */
#include "ui/kit/integer_controllers.hpp"

#include "ui/kit/image_controllers.hpp"
#include "ui/kit/sprite_controllers.hpp"

namespace kelbot {
namespace {

constexpr int kDigitsPerGroup = 3;

// Only a single ASCII digit counts. If `digitToChar` holds other characters, the digit spaces no
// longer apply to them.
bool IsDigit(std::string_view character) { return character.size() == 1 && character[0] >= '0' && character[0] <= '9'; }

}  // namespace

ENGINE_ENUM(IntegerController::Alignment, Left, Center, Right);

ENGINE_TYPE(IntegerController, Component) {
    type.FIELD(chars).FIELD(value).FIELD(alignment).FIELD(useSpriteWidthToSpace);
    type.FIELD(pixelSpaceCharToChar).FIELD(pixelSpaceFooterToNumber);
    type.FIELD(pixelSpaceNumberToNumber).FIELD(pixelSpaceNumberToComma);
    type.FIELD(usePlusChar).FIELD(useMinusChar).FIELD(useFooter);
    type.FIELD(footer).FIELD(digitToChar).FIELD(comma).FIELD(minus).FIELD(plus).FIELD(empty);
    type.OPERATION(Reflesh);
}

ENGINE_TYPE(IntegerImagesController, IntegerController) { type.FIELD(charImageControllers); }

ENGINE_TYPE(IntegerSpritesController, IntegerController) {
    type.FIELD(charSpriteControllers).FIELD(targetPixelPerUnit);
}

void IntegerController::Reflesh(std::int64_t newValue) {
    value = newValue;
    const int length = FillChars();
    // With fewer slots than characters, the leftmost characters are not shown; slots past
    // `kPlaces` are never given one.
    for (int slot = 0; slot < std::min(SlotCount(), kPlaces); ++slot) ShowCharacter(slot, chars[slot]);
    PlaceSlots(length);
}

int IntegerController::CalcRank() const {
    // Counts the borders not above the magnitude: 1000 passes 1, 10, 100 and 1000, which gives 4.
    return static_cast<int>(std::ranges::upper_bound(rankBorders, Magnitude()) - rankBorders.begin());
}

// Unsigned, because the least value has no positive counterpart.
std::uint64_t IntegerController::Magnitude() const {
    const auto bits = static_cast<std::uint64_t>(value);
    // Unsigned subtraction wraps, so -5 gives 5 and the least value gives 2 to the power 63.
    return value < 0 ? 0 - bits : bits;
}

// With all signs and the footer on, -1234 becomes footer, 4, 3, 2, comma, 1, minus: length 7. The
// longest case is a footer, 19 digits, 6 commas and a sign, 27 in all, which fits `kPlaces`.
int IntegerController::FillChars() {
    int length = 0;
    if (useFooter) chars[length++] = footer;
    std::uint64_t rest = Magnitude();
    // Zero has rank 0 but still needs its one digit.
    for (int i = 0; i < std::max(CalcRank(), 1); ++i, rest /= 10) {
        if (i > 0 && i % kDigitsPerGroup == 0) chars[length++] = comma;
        chars[length++] = digitToChar[rest % 10];
    }
    if (value >= 0 ? usePlusChar : useMinusChar) chars[length++] = value >= 0 ? plus : minus;
    // Blanks what a longer number left behind.
    std::fill(chars.begin() + length, chars.end(), empty);
    return length;
}

void IntegerController::PlaceSlots(int length) {
    float x = 0, first = 0, last = 0;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        SlotTransform(slot).SetLocalPosition({x, 0, 0});
        // Slots are placed by their centres, so a step is half of this width plus half of the
        // next. A slot without a sprite adds no width.
        if (const auto width = useSpriteWidthToSpace ? ShownWidth(slot) : std::nullopt) {
            x -= *width / 2;
            if (slot == 0) first = x;
        }
        if (const auto width = useSpriteWidthToSpace && slot + 1 < SlotCount() ? ShownWidth(slot + 1) : std::nullopt) {
            last = *width / 2;
            x -= last;
        }
        x -= PixelSpaceAfter(slot, length) / PixelsPerUnit();
    }

    // Right shifts by `first` alone, which brings the right edge of slot 0 to the origin: a width
    // of 10 there gives -5. Center takes the mean of the Right and Left shifts.
    const float towardsRight = alignment == Alignment::Right ? 1 : alignment == Alignment::Center ? 0.5f : 0;
    const float shift = first * towardsRight + (last - x) * (1 - towardsRight);
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Transform& transform = SlotTransform(slot);
        transform.SetLocalPosition(transform.LocalPosition() + Vector3(shift, 0, 0));
    }
}

float IntegerController::PixelSpaceAfter(int slot, int length) const {
    if (slot >= kPlaces) return 0;
    const std::string& own = chars[slot];
    // Empty after the last slot in use, so no digit space is added there.
    const std::string_view next = slot + 1 < std::min(SlotCount(), kPlaces) ? chars[slot + 1] : std::string_view();
    float space = 0;
    if (own == footer && IsDigit(next)) space += pixelSpaceFooterToNumber;
    if (IsDigit(own) && IsDigit(next)) space += pixelSpaceNumberToNumber;
    if ((IsDigit(own) && next == comma) || (own == comma && IsDigit(next))) space += pixelSpaceNumberToComma;
    // Added on top of the spaces above. The leftmost character, at `length - 1`, has nothing after
    // it.
    if (slot != length - 1 && own != empty) space += pixelSpaceCharToChar;
    return space;
}

Transform& IntegerImagesController::SlotTransform(int slot) const { return charImageControllers[slot]->GetTransform(); }

void IntegerImagesController::ShowCharacter(int slot, const std::string& character) {
    charImageControllers[slot]->Reflesh(character);
}

std::optional<float> IntegerImagesController::ShownWidth(int slot) const {
    const Sprite* sprite = charImageControllers[slot]->GetCurrentSprite();
    return sprite ? std::optional(sprite->Region().width) : std::nullopt;
}

Transform& IntegerSpritesController::SlotTransform(int slot) const {
    return charSpriteControllers[slot]->GetTransform();
}

void IntegerSpritesController::ShowCharacter(int slot, const std::string& character) {
    charSpriteControllers[slot]->Reflesh(character);
}

std::optional<float> IntegerSpritesController::ShownWidth(int slot) const {
    const Sprite* sprite = charSpriteControllers[slot]->GetCurrentSprite();
    return sprite ? std::optional(sprite->Size().x) : std::nullopt;
}

}  // namespace kelbot
