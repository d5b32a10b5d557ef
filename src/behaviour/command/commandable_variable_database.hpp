#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The lists of a character class's numbered variables. An unknown id or type throws a `KeyNotFoundError`.
class ICommandableVariableDatabase {
public:
    virtual ~ICommandableVariableDatabase() = default;

    virtual const std::vector<std::string>& GetVariableNamesByType(const TypeInfo& type) const = 0;
    virtual const std::vector<int>& GetVariableIdsByType(const TypeInfo& type) const = 0;
    /// One for each variable, in the order registered: not parallel to the names and the ids.
    virtual const std::vector<const TypeInfo*>& GetVariableTypes() const = 0;
    virtual const std::vector<std::string>& GetVariableTypeNames() const = 0;
    /// Grouped by type, as are the ids.
    virtual const std::vector<std::string>& GetVariableNames() const = 0;
    virtual const std::vector<int>& GetVariableIds() const = 0;
    virtual const TypeInfo& GetVariableTypeFromId(int id) const = 0;
    /// Whether the variable has a list of allowed values with names. False for an unknown id.
    virtual bool IsEnumOverride(int variableId) const = 0;
    virtual const std::vector<int>& GetEnumValueOverrides(int variableId) const = 0;
    virtual const std::vector<std::string>& GetEnumNameOverrides(int variableId) const = 0;
};

/// The part of `CommandableVariableDatabase` that does not depend on the owner's class.
class CommandableVariableTables : public ICommandableVariableDatabase {
public:
    struct AccesorBase {
        virtual ~AccesorBase() = default;
        /// `value` points to a `type`.
        virtual void Read(void* owner, void* value) const = 0;
        virtual void Write(void* owner, const void* value) const = 0;

        int id = 0;
        std::string name;
        const TypeInfo* type = nullptr;
    };

    void EnumOverride(int variableId, std::vector<int> valueOptions, std::vector<std::string> nameOptions);
    template <Enumeration TVariableID>
    void EnumOverride(TVariableID variableId, std::vector<int> valueOptions, std::vector<std::string> nameOptions) {
        EnumOverride(static_cast<int>(variableId), std::move(valueOptions), std::move(nameOptions));
    }
    /// Builds the lists, after the last registration. It may be called again after more.
    void Startup();

    const std::vector<std::string>& GetVariableNamesByType(const TypeInfo& type) const override;
    const std::vector<int>& GetVariableIdsByType(const TypeInfo& type) const override;
    const std::vector<const TypeInfo*>& GetVariableTypes() const override { return types; }
    const std::vector<std::string>& GetVariableTypeNames() const override { return typeNames; }
    const std::vector<std::string>& GetVariableNames() const override { return names; }
    const std::vector<int>& GetVariableIds() const override { return ids; }
    const TypeInfo& GetVariableTypeFromId(int id) const override { return *Entry(id).type; }
    bool IsEnumOverride(int variableId) const override { return enumValueOverrides.contains(variableId); }
    const std::vector<int>& GetEnumValueOverrides(int variableId) const override;
    const std::vector<std::string>& GetEnumNameOverrides(int variableId) const override;

protected:
    void Add(std::unique_ptr<AccesorBase> entry);
    /// Throws for a null owner, an unknown id, and a variable of another type.
    const AccesorBase& Require(int variableId, const void* owner, const TypeInfo& type) const;

private:
    const AccesorBase* FindEntry(int id) const;
    const AccesorBase& Entry(int id) const;

    std::map<const TypeInfo*, std::vector<std::string>> typeToNames;
    std::map<const TypeInfo*, std::vector<int>> typeToIds;
    std::vector<std::string> names;
    std::vector<int> ids;
    std::vector<std::string> typeNames;
    std::vector<const TypeInfo*> types;
    /// In the order registered.
    std::vector<std::unique_ptr<AccesorBase>> idToAccesor;
    std::map<std::string, int> nameToId;
    std::map<int, std::vector<int>> enumValueOverrides;
    std::map<int, std::vector<std::string>> enumNameOverrides;
};

/// The values of a character class that graphs may read and write by number. One serves the whole class: it holds
/// getters and setters, and no values.
template <class TOwner>
class CommandableVariableDatabase : public CommandableVariableTables {
public:
    template <class TVariable>
    struct Accesor : AccesorBase {
        using Getter = std::function<TVariable(TOwner&)>;
        using Setter = std::function<void(TOwner&, TVariable)>;

        void Read(void* owner, void* value) const override {
            *static_cast<TVariable*>(value) = getValue(*static_cast<TOwner*>(owner));
        }
        void Write(void* owner, const void* value) const override {
            setValue(*static_cast<TOwner*>(owner), *static_cast<const TVariable*>(value));
        }

        Setter setValue;
        Getter getValue;
    };

    /// The id is an int or an enumeration's member. Registering an id or a name twice throws.
    template <class TVariable, class TVariableID>
    void Register(TVariableID variableId, std::string variableName, typename Accesor<TVariable>::Getter getter,
                  typename Accesor<TVariable>::Setter setter) {
        auto entry = std::make_unique<Accesor<TVariable>>();
        entry->id = static_cast<int>(variableId);
        entry->name = std::move(variableName);
        entry->type = &TypeOf<TVariable>();
        entry->getValue = std::move(getter);
        entry->setValue = std::move(setter);
        Add(std::move(entry));
    }

    template <class TVariable, class TVariableID>
    void RegisterEnumOverride(TVariableID variableId, std::string variableName, typename Accesor<TVariable>::Getter getter,
                              typename Accesor<TVariable>::Setter setter, std::vector<int> valueOptions,
                              std::vector<std::string> nameOptions) {
        Register<TVariable>(variableId, std::move(variableName), std::move(getter), std::move(setter));
        EnumOverride(variableId, std::move(valueOptions), std::move(nameOptions));
    }

    template <class T>
    T GetValue(int variableId, TOwner* owner) const {
        T value{};
        ReadValue(variableId, owner, TypeOf<T>(), &value);
        return value;
    }
    template <class T>
    void SetValue(int variableId, TOwner* owner, const T& value) const {
        WriteValue(variableId, owner, TypeOf<T>(), &value);
    }

    /// The untyped forms, for an `ICommandableVariable` to forward to.
    void ReadValue(int variableId, TOwner* owner, const TypeInfo& type, void* value) const {
        Require(variableId, owner, type).Read(owner, value);
    }
    void WriteValue(int variableId, TOwner* owner, const TypeInfo& type, const void* value) const {
        Require(variableId, owner, type).Write(owner, value);
    }
};

}  // namespace kelbot
