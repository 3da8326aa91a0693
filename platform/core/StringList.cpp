#include "platform/core/StringList.h"

#include "platform/core/Text.h"

namespace core {

int StringList::Add(const std::string& line) {
    lines_.push_back(line);
    return Count() - 1;
}

void StringList::Insert(int index, const std::string& line) {
    if (index < 0 || index > Count()) index = Count();
    lines_.insert(lines_.begin() + index, line);
}

void StringList::Delete(int index) {
    if (index >= 0 && index < Count()) lines_.erase(lines_.begin() + index);
}

int StringList::IndexOf(const std::string& line) const {
    for (int i = 0; i < Count(); ++i)
        if (text::SameText(lines_[static_cast<size_t>(i)], line)) return i;
    return -1;
}

void StringList::AddStrings(const StringList& other) { lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end()); }

std::string StringList::Text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

void StringList::SetText(const std::string& text) {
    lines_.clear();
    std::string cur;
    size_t i = 0;
    bool pending = false;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines_.push_back(cur);
            cur.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
            pending = true;
        }
        ++i;
    }
    if (pending) lines_.push_back(cur);
}

std::string StringList::Names(int index) const {
    const std::string& l = (*this)[index];
    size_t eq = l.find('=');
    return eq == std::string::npos ? std::string() : l.substr(0, eq);
}

std::string StringList::ValueFromIndex(int index) const {
    const std::string& l = (*this)[index];
    size_t eq = l.find('=');
    return eq == std::string::npos ? std::string() : l.substr(eq + 1);
}

int StringList::IndexOfName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& l = lines_[static_cast<size_t>(i)];
        size_t eq = l.find('=');
        if (eq != std::string::npos && text::SameText(std::string_view(l).substr(0, eq), name)) return i;
    }
    return -1;
}

std::string StringList::Values(const std::string& name) const {
    int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void StringList::SetValues(const std::string& name, const std::string& value) {
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    if (i < 0)
        Add(name + "=" + value);
    else
        lines_[static_cast<size_t>(i)] = name + "=" + value;
}

std::string StringList::CommaText() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += ',';
        const std::string& s = lines_[i];
        bool quote = s.empty() || s.find_first_of(" ,\"") != std::string::npos;
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

void StringList::SetCommaText(const std::string& t) {
    lines_.clear();
    size_t i = 0;
    const size_t n = t.size();
    while (i < n) {
        while (i < n && t[i] == ' ') ++i;
        std::string item;
        if (i < n && t[i] == '"') {
            ++i;
            while (i < n) {
                if (t[i] == '"') {
                    if (i + 1 < n && t[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += t[i++];
            }
            while (i < n && t[i] != ',') ++i;
        } else {
            while (i < n && t[i] != ',' && t[i] != ' ') item += t[i++];
            while (i < n && t[i] != ',') ++i;
        }
        lines_.push_back(item);
        if (i < n && t[i] == ',') {
            ++i;
            if (i == n) lines_.push_back("");
        }
    }
}

}  // namespace core
