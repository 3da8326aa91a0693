#pragma once
#include <string>
#include <utility>
#include <vector>

namespace net {

// A small XML tree for documents the system writes and reads (pugixml underneath).
struct XmlNode {
    std::string name;  // qualified as written ("ns:tag" or "tag")
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  // character data directly inside the element
    std::vector<XmlNode> children;

    // Name without prefix.
    std::string LocalName() const;
    // First child whose local name matches, nullptr when none.
    const XmlNode* Child(const std::string& localName) const;
    std::string ChildText(const std::string& localName) const;  // "" when absent
    std::string Attribute(const std::string& name) const;       // "" when absent
    XmlNode& AddChild(const std::string& name, const std::string& text = "");
    XmlNode& SetAttribute(const std::string& name, const std::string& value);
};

// Raises core::Exception("XML inválido: ...") for text that is not well-formed.
XmlNode ParseXml(const std::string& text);
// With the declaration <?xml version="1.0" encoding="..."?> when encoding is not empty.
std::string WriteXml(const XmlNode& root, const std::string& encoding = "utf-8", bool indent = false);
std::string XmlEscape(const std::string& text);

}  // namespace net
