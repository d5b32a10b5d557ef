#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "util/prelude.hpp"

namespace kelbot {

/// A one-way link to the node with this id.
struct NodeConnection {
    static void Describe(Type<NodeConnection>& type) { type.FIELD(id); }

    int id = 0;
};

template <std::derived_from<NodeConnection> TNodeConnection>
struct MultiConnctedPath2DNodeBase {
    static void Describe(Type<MultiConnctedPath2DNodeBase>& type) { type.FIELD(position).FIELD(id).FIELD(connectTo); }

    bool HasConnection(int toId) const { return std::ranges::any_of(connectTo, LeadsTo(toId)); }

    /// Says whether anything changed.
    bool SetConnection(int toId, bool isConnect) {
        if (!isConnect) return std::erase_if(connectTo, LeadsTo(toId)) > 0;
        if (HasConnection(toId)) return false;
        connectTo.emplace_back(std::make_shared<TNodeConnection>())->id = toId;
        return true;
    }

    /// Local to the path's object.
    Vector2 position;
    int id = 0;
    std::vector<std::shared_ptr<TNodeConnection>> connectTo;

private:
    static auto LeadsTo(int toId) {
        return [toId](const auto& connection) { return connection && connection->id == toId; };
    }
};

/// A graph of points with one-way connections. Whatever changes it says whether anything changed; an id that names
/// no node makes every question and every change answer false.
template <class TNode, class TNodeConnection>
struct MultiConnectedPath2D {
    static_assert(std::derived_from<TNode, MultiConnctedPath2DNodeBase<TNodeConnection>>);

    static void Describe(Type<MultiConnectedPath2D>& type) { type.FIELD(nodes); }

    bool IsExists(int nodeId) const { return FindNodeByID(nodeId) != nullptr; }

    TNode* FindNodeByID(int nodeId) const {
        const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return node && node->id == nodeId; });
        return found == nodes.end() ? nullptr : found->get();
    }

    int GetNewNodeID() const {
        int id = 0;
        while (IsExists(id)) ++id;
        return id;
    }

    bool IsConnectTo(int a, int b) const { return BothExist(a, b) && FindNodeByID(a)->HasConnection(b); }
    bool IsConnectedOneWay(int from, int to) const { return IsConnectTo(from, to) && !IsConnectTo(to, from); }
    bool IsConnectBoth(int a, int b) const { return IsConnectTo(a, b) && IsConnectTo(b, a); }

    bool SetConnection(int from, int to, bool isConnected) {
        return BothExist(from, to) && FindNodeByID(from)->SetConnection(to, isConnected);
    }
    bool SetConnectionOneWay(int from, int to) { return Connect(from, to, false); }
    bool SetConnectionBoth(int a, int b) { return Connect(a, b, true); }

    bool RefleshConnections() {
        const bool removed = RemoveMissingConnections();
        return DistinctConnections() || removed;
    }

    /// Removes repeats of one connection object. Two connections with the same id both stay.
    bool DistinctConnections() {
        bool removed = false;
        for (const auto& node : nodes) {
            if (!node) continue;
            std::vector<std::shared_ptr<TNodeConnection>> distinct;
            for (const auto& connection : node->connectTo) {
                if (std::ranges::find(distinct, connection) == distinct.end()) distinct.push_back(connection);
            }
            removed |= distinct.size() < node->connectTo.size();
            node->connectTo = std::move(distinct);
        }
        return removed;
    }

    /// Removes null nodes too.
    bool RemoveMissingConnections() {
        std::size_t removed = std::erase(nodes, nullptr);
        const auto isMissing = [this](const auto& connection) { return !connection || !IsExists(connection->id); };
        for (const auto& node : nodes) removed += std::erase_if(node->connectTo, isMissing);
        return removed > 0;
    }

    /// Each node keeps its address while the list grows.
    std::vector<std::shared_ptr<TNode>> nodes;

private:
    bool BothExist(int a, int b) const { return IsExists(a) && IsExists(b); }

    bool Connect(int from, int to, bool backToo) {
        const bool changed = SetConnection(from, to, true);
        return SetConnection(to, from, backToo) || changed;
    }
};

/// A plain list of points, such as `PathPoint2DBase`.
template <class T>
struct Path2DBase {
    static void Describe(Type<Path2DBase>& type) { type.FIELD(points); }

    std::vector<T> points;
};

template <class T>
struct Path2D : Path2DBase<T> {};

}  // namespace kelbot
