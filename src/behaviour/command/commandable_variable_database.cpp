/*
 * Keeps the register of a character class's numbered variables and builds the lists that editors
 * and labels read from it. Add and EnumOverride collect the entries, and Startup then derives the
 * lists by type and the flat lists from them. Reading and writing values goes through Require,
 * which searches the entries themselves and so does not depend on Startup.
 */
#include "behaviour/command/commandable_variable_database.hpp"

#include "util/errors/exeption_helper.hpp"
#include "util/text/string_util.hpp"

namespace kelbot {
namespace {

// Both overloads must stand before Lookup, because a call with an int is resolved only among the
// functions declared above the template.
const std::string& KeyText(const TypeInfo* type) { return type->name; }
std::string KeyText(int id) { return ToText(id); }

// type_identity_t keeps the second argument out of deduction, so Key comes from the table alone
// and the argument converts to it.
template <class Key, class Value>
const Value& Lookup(const std::map<Key, Value>& table, std::type_identity_t<Key> key) {
    const auto found = table.find(key);
    if (found == table.end()) throw KeyNotFoundError("Nothing is registered for " + KeyText(key));
    return found->second;
}

}  // namespace

void CommandableVariableTables::Add(std::unique_ptr<AccesorBase> entry) {
    // A taken id is refused before anything is stored. A taken name is noticed only after the
    // entry has been stored, so that entry can still be found by its id.
    if (FindEntry(entry->id)) ExeptionHelper::DuplicateKey();
    const AccesorBase& added = *idToAccesor.emplace_back(std::move(entry));
    if (!nameToId.emplace(added.name, added.id).second) ExeptionHelper::DuplicateKey();
}

void CommandableVariableTables::EnumOverride(int variableId, std::vector<int> valueOptions,
                                             std::vector<std::string> nameOptions) {
    // The two maps are filled together, and so IsEnumOverride needs to look at only one of them.
    if (!enumValueOverrides.emplace(variableId, std::move(valueOptions)).second) ExeptionHelper::DuplicateKey();
    enumNameOverrides.emplace(variableId, std::move(nameOptions));
}

// Rebuilds everything from the entries, so repeated calls do not add duplicates. It destroys the
// vectors by type, so references from GetVariableNamesByType and GetVariableIdsByType must not be
// kept across a call.
void CommandableVariableTables::Startup() {
    typeToNames.clear();
    typeToIds.clear();
    types.clear();
    typeNames.clear();
    std::vector<const TypeInfo*> groups;
    for (const auto& entry : idToAccesor) {
        // Must run before `typeToIds[entry->type]` below creates the key. `groups` records the
        // order in which types first appear, since the maps are sorted by pointer.
        if (!typeToIds.contains(entry->type)) groups.push_back(entry->type);
        types.push_back(entry->type);
        typeNames.push_back(StringUtil::NicifyVariableName(entry->type->name));
        // An entry whose name was refused as a duplicate stays out, so that names and ids remain parallel.
        const bool nameTaken = nameToId.at(entry->name) != entry->id;
        std::vector<int>& groupIds = typeToIds[entry->type];
        std::vector<std::string>& groupNames = typeToNames[entry->type];
        if (nameTaken) continue;
        groupIds.push_back(entry->id);
        groupNames.push_back(entry->name);
    }

    names.clear();
    ids.clear();
    // If 1 is an int, 2 a float and 3 an int, `ids` becomes {1, 3, 2}, while `types` stays int,
    // float, int.
    for (const TypeInfo* group : groups) {
        std::ranges::copy(typeToNames[group], std::back_inserter(names));
        std::ranges::copy(typeToIds[group], std::back_inserter(ids));
    }
}

const std::vector<std::string>& CommandableVariableTables::GetVariableNamesByType(const TypeInfo& type) const {
    return Lookup(typeToNames, &type);
}

const std::vector<int>& CommandableVariableTables::GetVariableIdsByType(const TypeInfo& type) const {
    return Lookup(typeToIds, &type);
}

const std::vector<int>& CommandableVariableTables::GetEnumValueOverrides(int variableId) const {
    return Lookup(enumValueOverrides, variableId);
}

const std::vector<std::string>& CommandableVariableTables::GetEnumNameOverrides(int variableId) const {
    return Lookup(enumNameOverrides, variableId);
}

const CommandableVariableTables::AccesorBase* CommandableVariableTables::FindEntry(int id) const {
    for (const auto& entry : idToAccesor) {
        if (entry->id == id) return entry.get();
    }
    return nullptr;
}

const CommandableVariableTables::AccesorBase& CommandableVariableTables::Entry(int id) const {
    const AccesorBase* entry = FindEntry(id);
    if (!entry) throw KeyNotFoundError("Nothing is registered for " + KeyText(id));
    return *entry;
}

const CommandableVariableTables::AccesorBase& CommandableVariableTables::Require(int variableId, const void* owner,
                                                                                 const TypeInfo& type) const {
    if (!owner) throw ArgumentNullError("owner");
    const AccesorBase& entry = Entry(variableId);
    // Types are compared by identity, with no conversion: an int variable cannot be read as a
    // float. The accessors cast untyped pointers on the strength of this test.
    if (entry.type != &type) {
        throw CastError(Format("Variable {0} is a {1}, not a {2}", variableId, entry.type->name, type.name));
    }
    return entry;
}

}  // namespace kelbot
