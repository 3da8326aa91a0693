#include "platform/print/Document.h"

namespace print {

std::vector<std::string> Page::Texts() const {
    std::vector<std::string> out;
    for (const Item& item : items)
        if (const auto* t = std::get_if<TextItem>(&item)) out.push_back(t->text);
    return out;
}

const TextItem* Page::FindText(const std::string& name) const {
    for (const Item& item : items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->name == name) return t;
    return nullptr;
}

bool Page::HasText(const std::string& text) const {
    for (const Item& item : items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text) return true;
    return false;
}

Page& Document::AddPage(double width, double height) {
    Pages.emplace_back();
    Pages.back().width = width;
    Pages.back().height = height;
    return Pages.back();
}

}  // namespace print
