#include "engine/platform/PropertyList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <pugixml.hpp>
#include <string_view>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Numbers parse the way Value parses strings; an integer too large for an int stays a double.
Value integerValue(const char* text) {
    const double v = Value(text).asDouble();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return Value(v);
    }
    return Value(static_cast<int>(v));
}

Value elementValue(const pugi::xml_node& node);

Value dictValue(const pugi::xml_node& node) {
    ValueMap map;
    std::string key;
    bool haveKey = false;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(child.name(), "key") == 0) {
            key = child.text().get();
            haveKey = true;
        } else if (haveKey) {
            map.insert_or_assign(key, elementValue(child));
            haveKey = false;
        }
    }
    return Value(std::move(map));
}

Value arrayValue(const pugi::xml_node& node) {
    ValueVector vector;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            vector.push_back(elementValue(child));
        }
    }
    return Value(std::move(vector));
}

// Deepest nesting first, without recursion: the reader below recurses, and a file nested far
// deeper than any real list would overflow the stack.
int nestingDepth(const pugi::xml_node& top) {
    struct Walker : pugi::xml_tree_walker {
        int deepest = 1;  // the top element itself
        bool for_each(pugi::xml_node& node) override {
            // depth() is 0 for the top element's children.
            deepest = std::max(deepest, depth() + 2);
            return deepest <= PropertyList::kMaxDepth;
        }
    } walker;
    pugi::xml_node start = top;
    start.traverse(walker);
    return walker.deepest;
}

Value elementValue(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const char* text = node.text().get();
    if (name == "dict") {
        return dictValue(node);
    }
    if (name == "array") {
        return arrayValue(node);
    }
    if (name == "string" || name == "date") {
        return Value(text);
    }
    if (name == "integer") {
        return integerValue(text);
    }
    if (name == "real") {
        return Value(Value(text).asDouble());
    }
    if (name == "true") {
        return Value(true);
    }
    if (name == "false") {
        return Value(false);
    }
    if (name == "data") {
        return Value(Base64::decode(text));
    }
    Log::write("PropertyList: unknown element <%s>", node.name());
    return Value();
}

}  // namespace

Value PropertyList::parse(const char* data, size_t size) {
    pugi::xml_document doc;
    // Keep a string made only of blanks: it is a value, not indentation.
    const pugi::xml_parse_result result =
        doc.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        return Value();
    }
    pugi::xml_node top = doc.document_element();
    if (std::strcmp(top.name(), "plist") == 0) {
        top =
            top.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!top) {
        return Value();
    }
    if (nestingDepth(top) > kMaxDepth) {
        Log::write("PropertyList: nested deeper than %d; refused", kMaxDepth);
        return Value();
    }
    return elementValue(top);
}

}  // namespace engine
