/*
 * Builds display lists for an enumeration once, in a function-local static, and hands them out by
 * const reference. The constructor joins the member names of `FastEnum<T>` with the attribute
 * texts, so that entry i of each list belongs to the same value.
 */
#pragma once

#include "util/enums/fast_enum.hpp"
#include "util/text/string_util.hpp"

namespace kelbot {

/// What a development panel shows for one value.
struct EnumLabel {
    std::string text;
    std::string tooltip;
};

/// An enumeration's display texts, in the order of `FastEnum<T>`'s values. A missing text is empty.
template <class T>
class FastEnumEngine {
public:
    using Texts = std::vector<std::string>;
    using Labels = std::vector<EnumLabel>;

    static const Labels& GetNameGUIContents() { return Get().NameGuiContents; }
    static const Texts& GetNicifiedNames() { return Get().NicifiedNames; }
    static const Labels& GetNicefiedNameGUIContents() { return Get().NicefiedNameGuiContents; }
    static const Texts& GetEnumNameAttributes() { return Get().NameAttributes; }
    static const Texts& GetEnumTooltipAttributes() { return Get().TooltipAttributes; }
    static const Labels& GetEnumNameTooltipGUIContents() { return Get().EnumNameTooltipGUIContents; }

    static std::string NicifyEnumName(std::string_view text) { return StringUtil::NicifyVariableName(text); }

private:
    // The default member initialisers run before this body, so `NameAttributes` and
    // `TooltipAttributes` are already filled when the loop indexes them. They hold one text per
    // member, as `names` does, which keeps i in range for them.
    FastEnumEngine() {
        const Texts& names = FastEnum<T>::GetNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            NameGuiContents.push_back({names[i], ""});
            NicifiedNames.push_back(NicifyEnumName(names[i]));
            // Reads the entry pushed by the line before, so these two must keep their order.
            NicefiedNameGuiContents.push_back({NicifiedNames[i], ""});
            EnumNameTooltipGUIContents.push_back({NameAttributes[i], TooltipAttributes[i]});
        }
    }

    static const FastEnumEngine& Get() {
        // Built on the first call to any of the list getters; later calls share it.
        static const FastEnumEngine cache;
        return cache;
    }

    Labels NameGuiContents;
    Texts NicifiedNames;
    Labels NicefiedNameGuiContents;
    Texts NameAttributes = EnumUtil::GetStringsFromAttribute<T, EnumNameAttribute>();
    Texts TooltipAttributes = EnumUtil::GetStringsFromAttribute<T, EnumTooltipAttribute>();
    Labels EnumNameTooltipGUIContents;
};

}  // namespace kelbot
