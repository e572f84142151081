#include "update/KTReleaseFeed.h"

#include "update/KTVersionManager.h"

#include <pugixml.hpp>

namespace {

constexpr const char* kBundleVersionPath = "//AppInfo/Releases/Release/BundleVersion";

bool declaresDocumentType(const pugi::xml_document& document) {
    for (const pugi::xml_node& node : document.children())
        if (node.type() == pugi::node_doctype)
            return true;
    return false;
}

// All text inside `element`, as an XML path query's string value reads it.
std::string stringValue(const pugi::xml_node& element) {
    std::string text;
    for (const pugi::xpath_node& match : element.select_nodes(".//text()"))
        text += match.node().value();
    return text;
}

} // namespace

KTReleaseFeed KTReleaseFeed::fromBytes(std::string_view bytes) {
    KTReleaseFeed feed;
    pugi::xml_document document;
    // parse_doctype keeps a DOCTYPE as a node so that it can be refused;
    // pugixml never expands entities a document declares.
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_doctype);
    if (!result || !document.document_element() || declaresDocumentType(document))
        return feed;
    feed.parsed = true;
    try {
        for (const pugi::xpath_node& match :
             document.document_element().select_nodes(kBundleVersionPath)) {
            std::string text = stringValue(match.node());
            if (KTVersionManager::integerValue(text) >
                KTVersionManager::integerValue(feed.newestVersion))
                feed.newestVersion = std::move(text);
        }
    } catch (const pugi::xpath_exception&) {
        feed.newestVersion.reset();
    }
    return feed;
}
