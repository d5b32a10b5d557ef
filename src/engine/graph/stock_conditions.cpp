// The engine's own conditions. Content names them; no code does.

#include <algorithm>

#include "engine/graph/operand.hpp"

namespace engine::stock {

/// "$Flag", or "$A < value" with any of the six signs.
class Compare : public ConditionTask {
public:
    // Builds conditions from content and answers them in `OnCheck`. `Compare` splits its text once
    // into a variable, an operand and three flags, so that a check only compares values. `Not` and
    // the lists pass their own agent and blackboard on to the conditions they hold, which lets
    // them nest. `Consume` changes the blackboard when it holds, so the order of checks matters
    // around it.
    void Read(const Node& node, GraphLoader& loader) override {
        text = node.Text();
        // Cuts out one side and trims it. `PlaceAt` ties the new node to the original, so that
        // errors point to the content.
        const auto piece = [&](std::size_t from, std::size_t count) {
            const std::string word(Trim(std::string_view(text).substr(from, count)));
            return Node(word == "null" ? Node() : Node::Plain(word)).PlaceAt(node);
        };
        const std::size_t at = text.find_first_of("=!<>");
        left = &loader.RequireVariable(piece(0, at));
        if (at == text.npos) {
            // A lone name must have a truth of its own: a bool's value, or whether a reference is
            // set.
            if (!left->Fits<bool>() && !left->GetType().target)
                node.Fail("expected a bool, a reference or a comparison");
            return;
        }

        // Takes the whole run of sign characters: in "$A <= 3" it starts at 3 and stops at 5,
        // giving "<=". A run such as "=<" is cut out whole and then refused.
        const std::string sign = text.substr(at, text.find_first_not_of("=!<>", at) - at);
        static const std::vector<std::string> signs{"==", "!=", "<", "<=", ">", ">="};
        if (std::ranges::find(signs, sign) == signs.end()) node.FailUnknown("comparison", sign, signs);
        // The flags hold the answer for each way the two sides can relate. "<=" sets less and
        // equal, "!=" sets less and greater, "==" sets equal alone.
        whenLess = sign[0] == '<' || sign == "!=";
        whenGreater = sign[0] == '>' || sign == "!=";
        whenEqual = sign.size() == 2 && sign != "!=";
        // The two flags differ just for the four signs that order, so "==" and "!=" remain open to
        // other types.
        if (whenLess != whenGreater && !left->Fits<int>() && !left->Fits<float>())
            node.Fail("only numbers have an order");
        right = Operand(piece(at + sign.size(), text.npos), *left, loader);
    }

private:
    bool OnCheck() override {
        if (!right) return left->Fits<bool>() ? left->Get<bool>() : left->Get<Ref<Object>>() != nullptr;
        // With equality settled first, only less or greater is left. "==" and "!=" answer without
        // ordering. For "$A >= 3" with A at 5, `whenLess` is false, so the sides are swapped and 3
        // < 5 gives true.
        if (left->Equals(*right)) return whenEqual;
        if (whenLess == whenGreater) return whenLess;
        return whenLess ? IsLess(*left, *right) : IsLess(*right, *left);
    }
    std::string InfoText() override { return text; }

    static bool IsLess(const Variable& a, const Variable& b) {
        // `Read` lets only ints and floats get this far, so what is not an int is a float.
        return a.Fits<int>() ? a.Get<int>() < b.Get<int>() : a.Get<float>() < b.Get<float>();
    }

    std::string text;
    Ref<Variable> left;
    Operand right;
    bool whenLess = false, whenEqual = false, whenGreater = false;
};

ENGINE_STOCK_SUBTYPE(Compare);

class Not : public ConditionTask {
public:
    void Read(const Node& node, GraphLoader& loader) override { condition = loader.ReadCondition(node); }

private:
    // `Check` also answers false when the inner condition finds no agent or is switched off, and
    // this then answers true.
    bool OnCheck() override { return !condition->Check(OwnerObject(), GetBlackboard()); }
    std::string InfoText() override { return "not " + condition->Info(); }

    ConditionPtr condition;
};

ENGINE_STOCK_SUBTYPE(Not);

/// Checks its conditions in turn until one answers `Decisive`.
template <bool Decisive>
class ConditionList : public ConditionTask {
public:
    void Read(const Node& node, GraphLoader& loader) override {
        for (const Node& item : node.Items()) conditions.push_back(loader.ReadCondition(item));
    }

private:
    bool OnCheck() override {
        for (const ConditionPtr& condition : conditions) {
            // Later conditions are not checked, so a `Consume` further down the list keeps its
            // flag raised.
            if (condition->Check(OwnerObject(), GetBlackboard()) == Decisive) return Decisive;
        }
        // Also the answer of an empty list: true for `All`, false for `Any`.
        return !Decisive;
    }

    std::vector<ConditionPtr> conditions;
};

using All = ConditionList<false>;
using Any = ConditionList<true>;
ENGINE_STOCK_SUBTYPE(All);
ENGINE_STOCK_SUBTYPE(Any);

/// True once for each time that code raises the flag.
class Consume : public ConditionTask {
public:
    static void Describe(Type<Consume>& type);

private:
    bool OnCheck() override {
        if (!flag.Value()) return false;
        // Lowered by the check itself, so of two conditions on one flag the first checked takes
        // it. Raising it twice between checks still gives a single true.
        flag.SetValue(false);
        return true;
    }
    const char* MainField() const override { return "flag"; }

    BlackboardOnly<bool> flag;
};

ENGINE_STOCK_NODE(Consume, ConditionTask) { type.FIELD(flag); }

}  // namespace engine::stock
