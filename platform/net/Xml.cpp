#include "platform/net/Xml.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/core/Errors.h"

namespace net {

std::string XmlNode::LocalName() const {
    size_t c = name.find(':');
    return c == std::string::npos ? name : name.substr(c + 1);
}

const XmlNode* XmlNode::Child(const std::string& localName) const {
    for (const XmlNode& c : children)
        if (c.LocalName() == localName) return &c;
    return nullptr;
}

std::string XmlNode::ChildText(const std::string& localName) const {
    const XmlNode* c = Child(localName);
    return c ? c->text : "";
}

std::string XmlNode::Attribute(const std::string& n) const {
    for (const auto& [k, v] : attributes)
        if (k == n) return v;
    return "";
}

XmlNode& XmlNode::AddChild(const std::string& n, const std::string& t) {
    children.push_back(XmlNode{n, {}, t, {}});
    return children.back();
}

XmlNode& XmlNode::SetAttribute(const std::string& n, const std::string& v) {
    for (auto& [k, val] : attributes)
        if (k == n) {
            val = v;
            return *this;
        }
    attributes.emplace_back(n, v);
    return *this;
}

namespace {

XmlNode FromPugi(const pugi::xml_node& n) {
    XmlNode out;
    out.name = n.name();
    for (const auto& a : n.attributes()) out.attributes.emplace_back(a.name(), a.value());
    for (const auto& c : n.children()) {
        if (c.type() == pugi::node_element)
            out.children.push_back(FromPugi(c));
        else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out.text += c.value();
    }
    return out;
}

void ToPugi(const XmlNode& n, pugi::xml_node parent) {
    pugi::xml_node e = parent.append_child(n.name.c_str());
    for (const auto& [k, v] : n.attributes) e.append_attribute(k.c_str()) = v.c_str();
    if (!n.text.empty()) e.append_child(pugi::node_pcdata).set_value(n.text.c_str());
    for (const XmlNode& c : n.children) ToPugi(c, e);
}

}  // namespace

XmlNode ParseXml(const std::string& text) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) throw core::Exception(std::string("XML inválido: ") + r.description());
    pugi::xml_node root = doc.document_element();
    if (!root) throw core::Exception("XML inválido: sem elemento raiz");
    return FromPugi(root);
}

std::string WriteXml(const XmlNode& root, const std::string& encoding, bool indent) {
    pugi::xml_document doc;
    if (!encoding.empty()) {
        pugi::xml_node decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = encoding.c_str();
    }
    ToPugi(root, doc);
    std::ostringstream os;
    unsigned flags = indent ? pugi::format_indent : pugi::format_raw;
    if (encoding.empty()) flags |= pugi::format_no_declaration;
    doc.save(os, "  ", flags, pugi::encoding_utf8);
    return os.str();
}

std::string XmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace net
