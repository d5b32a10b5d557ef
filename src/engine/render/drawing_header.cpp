/*
 * Finds the `data-` attributes of an SVG's opening tag by plain text search, without an XML
 * parser. `Read` loads the file only as far as it must and passes the text to `Parse`, which wraps
 * each attribute in a node carrying its file, line and key. `Apply` then checks the value and
 * stores it, and an attribute that is absent leaves the header's default in place.
 */
#include "engine/render/drawing_header.hpp"

#include <algorithm>
#include <fstream>

#include "engine/base/text.hpp"

namespace engine {
namespace {

std::vector<float> Numbers(const Node& attribute, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : Split(attribute.Text(), ' ')) {
        // Doubled spaces give empty words; skipping them lets "1  2" count as two numbers.
        if (!word.empty()) numbers.push_back(Node::Plain(word).PlaceAt(attribute).AsFloat());
    }
    if (numbers.size() != count) attribute.Fail(Format("{0} takes {1} number(s)", attribute.key, count));
    return numbers;
}

void Apply(const Node& attribute, DrawingHeader& header) {
    if (attribute.key == "data-ppu") {
        header.pixelsPerUnit = Numbers(attribute, 1)[0];
        // Written as a negation so that NaN is refused too.
        if (!(header.pixelsPerUnit > 0)) attribute.Fail("data-ppu must be above 0");
    } else if (attribute.key == "data-pivot") {
        const std::vector<float> point = Numbers(attribute, 2);
        header.pivot = Vector2(point[0], point[1]);
    } else if (attribute.key == "data-border") {
        const std::vector<float> sides = Numbers(attribute, 4);
        header.border = {.left = sides[0], .top = sides[1], .right = sides[2], .bottom = sides[3]};
    } else if (attribute.key == "data-wrap") {
        header.repeats = attribute.Text() == "repeat";
        if (!header.repeats && attribute.Text() != "clamp") {
            attribute.FailUnknown("wrap", attribute.Text(), {"repeat", "clamp"});
        }
    } else {
        attribute.FailUnknown("attribute", attribute.key, {"data-ppu", "data-pivot", "data-border", "data-wrap"});
    }
}

}  // namespace

DrawingHeader DrawingHeader::Read(const std::string& file) {
    std::ifstream stream(file);
    std::string text;
    // `getline` drops the '>', so it is put back for `Parse` to find the tag's end. Reading stops
    // with the chunk that holds "<svg"; an unreadable file leaves the text empty, which `Parse`
    // reports as a missing element.
    for (std::string tag; text.find("<svg") == text.npos && std::getline(stream, tag, '>');) text += tag + '>';
    return Parse(text, file);
}

DrawingHeader DrawingHeader::Parse(const std::string& text, const std::string& file) {
    Node place;
    place.file = std::make_shared<const std::string>(file);
    place.line = 1;
    const std::size_t start = text.find("<svg");
    if (start == text.npos) place.Fail("there is no svg element");

    DrawingHeader header;
    const std::size_t end = text.find('>', start);
    for (std::size_t at = text.find("data-", start); at < end; at = text.find("data-", at + 1)) {
        place.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        const std::size_t open = text.find_first_of("\"'", at);
        // The closing quote must match the opening one. No quote before the tag's end gives
        // `npos`, which the next test catches as well.
        const std::size_t close = open < end ? text.find(text[open], open + 1) : text.npos;
        if (close >= end) place.Fail("an attribute has no value");
        Node attribute = Node::Plain(text.substr(open + 1, close - open - 1));
        attribute.PlaceAt(place).key = text.substr(at, text.find_first_of(" =", at) - at);
        Apply(attribute, header);
    }
    return header;
}

}  // namespace engine
