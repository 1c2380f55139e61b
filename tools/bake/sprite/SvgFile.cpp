/*
 * Parses an SVG file with libxml2 and yields its sprites as separate documents with their
 * attributes. A plain file passes through with its text unchanged. A sheet is one tree that is
 * rearranged and written out once for each sprite, so definitions shared on the sheet stay
 * available to all of them.
 */
#include "bake/sprite/SvgFile.h"

#include <filesystem>
#include <memory>
#include <mutex>

#include <libxml/parser.h>

namespace Bake {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Copies a string that libxml2 allocated and frees the original, which must not be used
// afterwards. Null gives an empty text.
std::string TakeText(xmlChar* owned) {
    std::string text = owned != nullptr ? reinterpret_cast<const char*>(owned) : "";
    xmlFree(owned);
    return text;
}

bool IsSvg(const xmlNode* node) {
    return xmlStrEqual(node->name, Xml("svg")) != 0;
}

Document Parse(const std::string& text, const std::string& path) {
    static std::once_flag s_initialized;
    std::call_once(s_initialized, xmlInitParser);
    // Nothing is fetched from the network, and nothing is printed, since the error is thrown
    // below.
    constexpr int OPTIONS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, OPTIONS), xmlFreeDoc);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    if (error == nullptr) throw Error({path}, "is empty");
    const std::string message = error->message;
    // The message of libxml2 ends in a line break, so only its first line is kept.
    throw Error({path, error->line}, message.substr(0, message.find('\n')));
}

Node AttributesOf(xmlNode* element, const std::string& path, const Node& inherited = {}) {
    const Location where{path, element->line};
    // The inherited attributes go in first, so that the element's own replace them.
    Node attributes(inherited.Members(), where);
    for (const xmlAttr* attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
        attributes.Set(reinterpret_cast<const char*>(attribute->name),
                       {TakeText(xmlGetProp(element, attribute->name)), where});
    }
    return attributes;
}

std::string Serialize(const Document& document) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.get(), &text, &size);
    return TakeText(text);
}

void Move(xmlNode* node, xmlNode* parent) {
    xmlUnlinkNode(node);
    xmlAddChild(parent, node);
}

/// Everything is hidden in a `<defs>`, where it can still be used, and each sprite in turn is brought out.
std::vector<Drawing> SplitSheet(const Document& document, const std::string& path) {
    xmlNode* root = xmlDocGetRootElement(document.get());
    Node shared = AttributesOf(root, path);
    // These describe the sheet as a whole. A sprite must not inherit them, nor may they stay on
    // the root, where they would size and crop the lone sprite.
    for (const char* own : {"id", "width", "height", "viewBox"}) {
        shared.Remove(own);
        xmlUnsetProp(root, Xml(own));
    }
    std::vector<xmlNode*> sprites;
    xmlNode* hidden = xmlNewChild(root, nullptr, Xml("defs"), nullptr);
    // The first element is moved to the end of the `<defs>` until only that is left, which keeps
    // the order. Gradients and the like move too, but only an `<svg>` becomes a sprite.
    for (xmlNode* node = xmlFirstElementChild(root); node != hidden; node = xmlFirstElementChild(root)) {
        if (IsSvg(node)) sprites.push_back(node);
        Move(node, hidden);
    }

    std::vector<Drawing> drawings;
    for (xmlNode* sprite : sprites) {
        const Node attributes = AttributesOf(sprite, path, shared);
        // The position on the sheet would shift the sprite out of its own picture.
        xmlUnsetProp(sprite, Xml("x"));
        xmlUnsetProp(sprite, Xml("y"));
        Move(sprite, root);
        drawings.push_back({attributes.At("id").As<std::string>(), Serialize(document), attributes});
        // The sprite has to go back before the next one comes out, or both would be drawn.
        Move(sprite, hidden);
    }
    return drawings;
}

}  // namespace

std::vector<Drawing> SplitSvg(const std::string& text, const std::string& path) {
    const Document document = Parse(text, path);
    xmlNode* root = xmlDocGetRootElement(document.get());
    const Node attributes = AttributesOf(root, path);
    if (!IsSvg(root)) attributes.Fail("the root must be an <svg>");
    // The presence of the attribute makes a sheet, whatever its value.
    if (attributes.Find("data-sheet") != nullptr) return SplitSheet(document, path);
    // Without a name of its own the drawing takes that of the file: "icons/star.svg" gives "star".
    return {{attributes.Get("data-name", std::filesystem::path(path).stem().string()), text, attributes}};
}

}  // namespace Bake
