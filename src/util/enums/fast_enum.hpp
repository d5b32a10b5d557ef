#pragma once

#include "util/enums/enum_util.hpp"

namespace kelbot {

/// An enumeration's lists, made on first use. Descriptions never change, so these outlast a run; they must not be
/// asked for before `main`.
template <class T = void>
class FastEnum {
public:
    using Type = T;
    using UnderlyingType = std::underlying_type_t<T>;

    static const std::vector<T>& GetValues() { return Get().Values; }
    static const std::vector<std::string>& GetNames() { return Get().Names; }
    static const std::vector<int>& GetIntValues() { return Get().IntValues; }
    static const std::type_info& GetUnderlyingType() { return typeid(UnderlyingType); }

private:
    static const FastEnum& Get() {
        static const FastEnum cache;
        return cache;
    }

    std::vector<T> Values = EnumUtil::GetValues<T>();
    std::vector<std::string> Names = EnumUtil::GetNames<T>();
    std::vector<int> IntValues = EnumUtil::GetIntValues<T>();
};

/// The same for a type that is known only at run time. Each gives null for what is not a described enumeration.
template <>
class FastEnum<> {
public:
    static const std::vector<std::string>* GetNames(const EnumInfo* type);
    static const std::vector<int>* GetIntValues(const EnumInfo* type);

    template <class TAttr>
    static const std::vector<EnumText>* GetStringsFromAttribute(const EnumInfo* type) {
        return GetStringsFromAttribute(type, TAttr::kind);
    }

private:
    static const std::vector<EnumText>* GetStringsFromAttribute(const EnumInfo* type, const char* kind);
};

}  // namespace kelbot
