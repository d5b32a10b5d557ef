/*
 * Keeps the variables of one object in a store that fills itself when a lookup or the list of
 * values first needs it. Prepare takes in what the graphs of the object's owners declare, then
 * lets the blackboard's own entries replace those first values or add further variables. Both
 * steps turn a declaration into a variable through ReadDeclaration, and lookups by name go through
 * Find.
 */
#include "engine/graph/blackboard.hpp"

#include "engine/graph/graph_loader.hpp"
#include "engine/graph/graph_owner.hpp"

namespace engine {
namespace {

bool HasTypeAndValue(const Node& entry) { return entry.IsMap() && entry.Entries().size() == 1; }

/// From "type", "value" or "{type: value}".
std::unique_ptr<Variable> ReadDeclaration(const Node& entry, LoadContext& context) {
    std::unique_ptr<Variable> variable;
    if (HasTypeAndValue(entry)) {
        const Node& value = entry.Entries().front();
        variable = Variable::Create(entry.key, value.key);
        if (!variable) value.FailUnknown("type", value.key, Variable::TypeNames());
        variable->Read(value, context);
        return variable;
    }
    // An unquoted word is tried as a type name first: `speed: float` makes a float without reading
    // a value, while `speed: 3` names no type and goes on to the literal check, which makes an
    // int.
    if (entry.IsScalar() && !entry.IsString()) variable = Variable::Create(entry.key, entry.Text());
    if (variable) return variable;

    const char* typeName = LiteralTypeName(entry);
    if (!typeName) entry.FailUnknown("type", entry.ToText(), Variable::TypeNames());
    variable = Variable::Create(entry.key, typeName);
    variable->Read(entry, context);
    return variable;
}

}  // namespace

ENGINE_TYPE(Blackboard, Component) { type.FIELD(variables).Readable("values", &Blackboard::Values); }

Variable* Blackboard::Find(std::string_view name) {
    if (!prepared) Prepare();
    for (const auto& variable : store) {
        if (variable->Name() == name) return variable.get();
    }
    return nullptr;
}

Variable& Blackboard::Require(std::string_view name, const Node& where) {
    if (Variable* variable = Find(name)) return *variable;
    std::vector<std::string> known;
    for (const auto& variable : store) known.push_back(variable->Name());
    where.FailUnknown("variable", name, known);
}

Variable& Blackboard::Add(std::unique_ptr<Variable> variable) {
    if (HasVariable(variable->Name()))
        throw ArgumentError("name", "There is a variable '" + variable->Name() + "' already");
    return *store.emplace_back(std::move(variable));
}

void Blackboard::Declare(const Node& declarations) {
    PathContext context(GetObject(), &GetObject());
    for (const Node& entry : declarations.Entries()) {
        std::unique_ptr<Variable> variable = ReadDeclaration(entry, context);
        const Variable* existing = Find(entry.key);
        if (!existing) {
            Add(std::move(variable));
        } else if (existing->GetType() != variable->GetType()) {
            entry.Fail("'" + entry.key + "' is declared as a " + existing->GetType().Name() + " elsewhere");
        }
    }
}

void Blackboard::Prepare() {
    // Set before the work starts, because Declare calls Find, which would otherwise call Prepare
    // again without end.
    prepared = true;
    for (const GraphOwner* owner : GetComponents<GraphOwner>()) {
        if (owner->graph) Declare(owner->graph->variables);
    }
    PathContext context(GetObject(), &GetObject());
    // Has to follow the graphs' declarations to override them: with `speed: 3` in a graph and
    // `speed: 5` here, Find meets the graph's int and 5 is read into it. The variable keeps the
    // type that the graph gave it.
    for (const Node& entry : variables.Entries()) {
        if (Variable* existing = Find(entry.key)) {
            existing->Read(HasTypeAndValue(entry) ? entry.Entries().front() : entry, context);
        } else {
            Add(ReadDeclaration(entry, context));
        }
    }
}

// Runs even when the store is filled: Declare leaves existing variables alone, but the entries of
// `variables` are read into theirs again.
void Blackboard::OnValidate() { Prepare(); }

std::map<std::string, std::string> Blackboard::Values() {
    if (!prepared) Prepare();
    std::map<std::string, std::string> values;
    for (const auto& variable : store) values[variable->Name()] = variable->Text();
    return values;
}

}  // namespace engine
