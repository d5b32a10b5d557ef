/*
 * Reads the first document of a YAML text into a tree of nodes that know their file and line. The
 * parser calls the writer for scalars, aliases and the starts and ends of collections. A start
 * pushes onto a stack and an end pops it, and finished nodes go through Add, which puts them into
 * the innermost open collection or, when none is open, makes them the document.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/base/data_limits.hpp"

namespace engine {
namespace {

/// Turns the parser's events straight into nodes.
class NodeWriter final : public YAML::EventHandler {
public:
    explicit NodeWriter(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {
        document.file = file;
        document.line = 1;
    }

    Node document;

private:
    /// A list or map that is still being read.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // Set between a map's key and its value; while it is empty, the next node is a key.
        std::optional<Node> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Placed(Node(), mark), anchor); }

    // An anchor is stored only once its node is complete, so an alias within it finds nothing. An
    // alias adds a copy of the stored node.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchors.contains(anchor)) Placed(Node(), mark).Fail("an alias cannot stand inside its own anchor");
        Add(anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The parser gives quoted text the tag "!", which keeps a quoted "12" a string.
        Add(Placed(tag == "!" ? Node::String(text) : Node::Plain(text), mark, tag), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Nest(Placed(Node::List(), mark, tag), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Nest(Placed(Node::Map(), mark, tag), anchor);
    }

    /// Nodes are read, checked, copied and freed by recursion, which a deep enough file would take past the stack.
    void Nest(Node node, YAML::anchor_t anchor) {
        if (open.size() >= static_cast<std::size_t>(DataLimits::kNesting)) {
            node.Fail(fmt::format("lists and maps nest more than {} deep", DataLimits::kNesting));
        }
        open.push_back({std::move(node), anchor, {}});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node Placed(Node node, const YAML::Mark& mark, const std::string& tag = "") const {
        node.file = file;
        node.line = mark.line + 1;
        // "!Foo" leaves "Foo"; a tag without the mark, such as the "?" of a plain scalar, is
        // dropped.
        if (tag.starts_with('!')) node.tag = tag.substr(1);
        return node;
    }

    void Close() {
        // The collection must leave the stack first, or Add would put it into itself.
        Open closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    // In a map, nodes arrive by turns as key and value. For `a: [1, 2]`, "a" becomes the key, 1
    // and 2 go to the list, and closing the list sets it under "a" and clears the key.
    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            document = std::move(node);
            return;
        }
        Open& holder = open.back();
        if (holder.node.IsList()) {
            holder.node.Append(std::move(node));
        } else if (!holder.key) {
            if (holder.node.Find(node.Text())) node.Fail("'" + node.Text() + "' is given twice");
            holder.key = std::move(node);
        } else {
            holder.node.Set(holder.key->Text(), std::move(node.PlaceAt(*holder.key)));
            holder.key.reset();
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string fileName) {
    std::istringstream stream{std::string(text)};
    NodeWriter writer(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(writer);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return std::move(writer.document);
}

}  // namespace engine
