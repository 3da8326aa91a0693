#pragma once
#include <string>
#include <vector>

namespace core {

// Lines of text with name=value access, as the toolkit's string list.
class StringList {
public:
    StringList() = default;
    StringList(std::initializer_list<std::string> lines) : lines_(lines) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
    std::string& operator[](int i) { return lines_.at(static_cast<size_t>(i)); }
    const std::string& Strings(int i) const { return (*this)[i]; }
    void SetStrings(int i, const std::string& s) { (*this)[i] = s; }

    int Add(const std::string& line);
    void Insert(int index, const std::string& line);
    void Delete(int index);
    void Clear() { lines_.clear(); }
    int IndexOf(const std::string& line) const;  // case-insensitive, -1 when absent
    void AddStrings(const StringList& other);
    void Assign(const StringList& other) { lines_ = other.lines_; }

    // Lines joined with CR LF after each line; SetText splits on CR LF, LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);

    // name=value lines; names compare case-insensitively.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(const std::string& name) const;
    void SetValues(const std::string& name, const std::string& value);  // empty value deletes
    int IndexOfName(const std::string& name) const;

    // Comma-separated, items with blanks or commas in double quotes.
    std::string CommaText() const;
    void SetCommaText(const std::string& text);

    const std::vector<std::string>& Lines() const { return lines_; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }
    bool operator==(const StringList&) const = default;

private:
    std::vector<std::string> lines_;
};

}  // namespace core
