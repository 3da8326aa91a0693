#pragma once
// What a laid-out document printed, by the report element that printed it.
#include <string>
#include <variant>
#include <vector>

#include "platform/print/Document.h"

// Texts of the named element on every page, in order.
inline std::vector<std::string> Textos(const print::Document& d, const std::string& nome) {
    std::vector<std::string> r;
    for (const print::Page& p : d.Pages)
        for (const print::Item& i : p.items)
            if (const auto* t = std::get_if<print::TextItem>(&i); t && t->name == nome) r.push_back(t->text);
    return r;
}

// The last text of the named element; "<nenhum>" when it printed nothing.
inline std::string Texto(const print::Document& d, const std::string& nome) {
    const std::vector<std::string> t = Textos(d, nome);
    return t.empty() ? "<nenhum>" : t.back();
}
