#pragma once

#include <string>
#include <vector>

namespace kelbot {

/// Annotations tell an authoring tool how to show a field. They are inert records: the game never reads them.
struct PropertyAttribute {
    explicit PropertyAttribute(int order = 0) : order(order) {}
    virtual ~PropertyAttribute() = default;

    /// The position among the annotations of one field.
    int order;
};

/// An annotation that takes part in some of the steps in which a field is drawn.
struct CompositePropertyAttributeBase : PropertyAttribute {
    enum class Phase {
        Nothing = 0,
        BeginGroup = 1,
        Header = 2,
        VisualPreprocess = 4,
        SubControlPreprocess = 8,
        Control = 16,
        SubControlPostprocess = 32,
        VisualPostprocess = 64,
        Footer = 128,
        EndGroup = 256,
    };
    friend constexpr Phase operator|(Phase a, Phase b) {
        return static_cast<Phase>(static_cast<int>(a) | static_cast<int>(b));
    }

    CompositePropertyAttributeBase(int order, Phase phases) : PropertyAttribute(order), phases(phases) {}

    Phase phases;
};

/// An annotation with an identity, under which a tool can remember its state.
struct CompositePropertyAttributeBaseWithGUID : CompositePropertyAttributeBase {
    CompositePropertyAttributeBaseWithGUID(int order, Phase phases);

    /// Takes a fresh random identity.
    virtual void ResolveGUID();

    std::string guid;
};

using CompositePropertyAttributeBaseList2D = std::vector<std::vector<const CompositePropertyAttributeBase*>>;

/// Marks a field for the drawer that combines its other annotations.
struct CPControlAttribute : PropertyAttribute {
    CPControlAttribute() = default;
};

/// Puts an operation in its component's context menu.
struct CPContextMenuAttribute {
    std::string label;
};

}  // namespace kelbot
