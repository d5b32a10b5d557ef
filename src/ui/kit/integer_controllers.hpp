#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class CharImageController;
class CharSpriteController;

/// Writes a number on a row of character slots from right to left, with digit grouping, a sign and a suffix.
/// Each character is a text of one code point.
class IntegerController : public Component {
public:
    enum class Alignment { Left, Center, Right };

    static constexpr int kPlaces = 30;
    /// The least magnitude of each count of digits: 1, 10, 100 and so on.
    static constexpr std::array<std::uint64_t, 19> rankBorders = [] {
        std::array<std::uint64_t, 19> borders{1};
        for (std::size_t i = 1; i < borders.size(); ++i) borders[i] = borders[i - 1] * 10;
        return borders;
    }();

    static void Describe(Type<IntegerController>& type);

    /// What each place shows, the rightmost first.
    std::array<std::string, kPlaces> chars;
    std::int64_t value = 0;
    Alignment alignment = Alignment::Left;
    bool useSpriteWidthToSpace = true;
    float pixelSpaceCharToChar = 0;
    float pixelSpaceFooterToNumber = 0;
    float pixelSpaceNumberToNumber = 0;
    float pixelSpaceNumberToComma = 0;
    bool usePlusChar = true;
    bool useMinusChar = true;
    bool useFooter = true;
    std::string footer = "コ";
    std::array<std::string, 10> digitToChar{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::string comma = ",";
    std::string minus = "-";
    std::string plus = "+";
    std::string empty = " ";

    void Reflesh(std::int64_t newValue);
    /// The count of the value's digits; 0 for 0.
    int CalcRank() const;

private:
    virtual int SlotCount() const = 0;
    virtual Transform& SlotTransform(int slot) const = 0;
    virtual void ShowCharacter(int slot, const std::string& character) = 0;
    /// In the slots' units; nothing when the slot shows no sprite.
    virtual std::optional<float> ShownWidth(int slot) const = 0;
    virtual float PixelsPerUnit() const = 0;

    std::uint64_t Magnitude() const;
    /// Gives the count of the places that are not blank.
    int FillChars();
    void PlaceSlots(int length);
    float PixelSpaceAfter(int slot, int length) const;
};

/// A number on widget images.
class IntegerImagesController : public IntegerController {
public:
    static void Describe(Type<IntegerImagesController>& type);

    std::vector<Ref<CharImageController>> charImageControllers;

private:
    int SlotCount() const override { return static_cast<int>(charImageControllers.size()); }
    Transform& SlotTransform(int slot) const override;
    void ShowCharacter(int slot, const std::string& character) override;
    std::optional<float> ShownWidth(int slot) const override;
    float PixelsPerUnit() const override { return 1; }
};

/// A number on sprite renderers in the world.
class IntegerSpritesController : public IntegerController {
public:
    static void Describe(Type<IntegerSpritesController>& type);

    std::vector<Ref<CharSpriteController>> charSpriteControllers;
    /// What the spaces are divided by.
    int targetPixelPerUnit = 100;

private:
    int SlotCount() const override { return static_cast<int>(charSpriteControllers.size()); }
    Transform& SlotTransform(int slot) const override;
    void ShowCharacter(int slot, const std::string& character) override;
    std::optional<float> ShownWidth(int slot) const override;
    float PixelsPerUnit() const override { return static_cast<float>(targetPixelPerUnit); }
};

}  // namespace kelbot
