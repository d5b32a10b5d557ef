/*
 * Describes how a field is decorated: texts around it, tints, a changed label, read-only display
 * and extra buttons. The constructors store their arguments and hand the base a fixed set of
 * phases, by which a tool can pick the steps an annotation joins; nothing is drawn here. Settings
 * that no constructor takes start at defaults and are changed on the finished object.
 */
#pragma once

#include <string>
#include <utility>

#include "util/annotations/composite_property_attribute.hpp"

namespace kelbot {

/// The space above a header or below a footer.
enum class CPHeaderSpace { Manual, None, Default, HalfSingleLine, SingleLine };

namespace CPHeaderHelpBoxStrings {
// Tells the reader that variables whose names begin with * show an explanation on mouse-over.
inline constexpr const char* RuleOfVariableName = "*で始まる変数は、マウスオーバーで説明が出ます。";
}

/// A text above the field.
struct CPHeaderAttribute : CompositePropertyAttributeBase {
    // Inside the initializers the moved name is the parameter, not the member it fills.
    explicit CPHeaderAttribute(std::string header, CPHeaderSpace headerSpace = CPHeaderSpace::Default, float headerSpaceHeight = 0, int order = 0) : CompositePropertyAttributeBase(order, Phase::Header), header(std::move(header)), headerSpace(headerSpace), headerSpaceHeight(headerSpaceHeight) {}

    std::string header;
    CPHeaderSpace headerSpace;
    float headerSpaceHeight;
};

/// A header drawn as a message box.
struct CPHeaderHelpBox : CPHeaderAttribute {
    enum class MessageType { None, Info, Warning, Error };
    static constexpr float iconWidth = 65;

    using CPHeaderAttribute::CPHeaderAttribute;

    // The inherited constructors do not take it, so a box stays at None until this is assigned.
    MessageType messageType = MessageType::None;
};

/// A text below the field.
struct CPFooterAttribute : CompositePropertyAttributeBase {
    // Shares the header's spacing choices but not its type, so code that looks for
    // CPHeaderAttribute finds help boxes and not footers.
    explicit CPFooterAttribute(std::string footer, CPHeaderSpace footerSpace = CPHeaderSpace::Default, float footerSpaceHeight = 0, int order = 0) : CompositePropertyAttributeBase(order, Phase::Footer), footer(std::move(footer)), footerSpace(footerSpace), footerSpaceHeight(footerSpaceHeight) {}

    std::string footer;
    CPHeaderSpace footerSpace;
    float footerSpaceHeight;
};

/// Replaces the field's label and tooltip.
struct CPRenameAttribute : CompositePropertyAttributeBase {
    // Joins the steps on both sides of the control, 8 | 32 = 40, so a tool can change the label
    // before it and restore it after.
    explicit CPRenameAttribute(std::string name, std::string tooltip = {}, std::string imageName = {}, bool nicefyName = false, int order = 0) : CompositePropertyAttributeBase(order, Phase::SubControlPreprocess | Phase::SubControlPostprocess), name(std::move(name)), tooltip(std::move(tooltip)), imageName(std::move(imageName)), nicefyName(nicefyName) {}

    std::string name;
    std::string tooltip;
    std::string imageName;
    bool nicefyName;
    bool richText = false;

    std::string ToString() const { return "CPRenameAttribute[" + name + "]"; }
};

/// Shows the field read-only.
struct CPDisableAttribute : CompositePropertyAttributeBase {
    explicit CPDisableAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::SubControlPreprocess | Phase::SubControlPostprocess) {}
};

/// Warns of an empty reference.
struct CPNullAttribute : CompositePropertyAttributeBase {
    // The order comes last, after three flags: CPNullAttribute(2) would set acceptNull to true and
    // leave order at 0, so giving an order takes all four arguments.
    explicit CPNullAttribute(bool acceptNull = false, bool log = false, bool helpBox = true, int order = 0) : CompositePropertyAttributeBase(order, Phase::SubControlPostprocess), acceptNull(acceptNull), log(log), helpBox(helpBox) {}

    bool acceptNull;
    bool log;
    bool helpBox;
};

/// Tints the field's background.
struct CPBackgroundColorAttribute : CompositePropertyAttributeBase {
    // Both visual phases, 4 | 64 = 68, are joined, which lets a tool put the previous colour back
    // afterwards.
    CPBackgroundColorAttribute(float r, float g, float b, float a, int order = 0) : CompositePropertyAttributeBase(order, Phase::VisualPreprocess | Phase::VisualPostprocess), r(r), g(g), b(b), a(a) {}

    float r;
    float g;
    float b;
    float a;
};

/// Tints the field with HTML colour codes; a code that does not parse is left out.
struct CPColorAttribute : CompositePropertyAttributeBase {
    explicit CPColorAttribute(std::string colorCode, std::string backgroundColorCode = {}, std::string contextColorCode = {}, int order = 0) : CompositePropertyAttributeBase(order, Phase::VisualPreprocess | Phase::VisualPostprocess), colorCode(std::move(colorCode)), backgroundColorCode(std::move(backgroundColorCode)), contextColorCode(std::move(contextColorCode)) {}

    // The codes are kept as text and not parsed here, so a malformed one does not fail
    // construction.
    std::string colorCode;
    std::string backgroundColorCode;
    std::string contextColorCode;
};

/// A preview of the sprite below the field.
struct CPSpritePreviewFooterAttribute : CompositePropertyAttributeBase {
    // Joins VisualPostprocess, 64, and not Footer, 128, so a filter on Footer skips it.
    explicit CPSpritePreviewFooterAttribute(float height, int order = 0) : CompositePropertyAttributeBase(order, Phase::VisualPostprocess), height(height) {}

    float height;
};

/// A button that calls an operation of the component.
struct CPCallbackButtonAttribute : CompositePropertyAttributeBase {
    CPCallbackButtonAttribute(std::string buttonMethodName, std::string buttonText, int order = 0) : CompositePropertyAttributeBase(order, Phase::SubControlPostprocess), buttonMethodName(std::move(buttonMethodName)), buttonText(std::move(buttonText)) {}

    std::string buttonMethodName;
    std::string buttonText;
    // The constructor does not take these two conditions. They are plain names, so the compiler
    // does not notice when a method is renamed.
    std::string disableConditionMethodName;
    std::string hideConditionMethodName;
};

/// Shows the component's context menu as buttons.
struct CPContextMenuButtonsAttribute : CompositePropertyAttributeBase {
    explicit CPContextMenuButtonsAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::SubControlPreprocess) {}
};

}  // namespace kelbot
