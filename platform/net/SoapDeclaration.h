#pragma once
// The declaration of one generated SOAP client unit as data: what its initialization registers
// (interfaces, operations with their parameter entries, types and member item names), read
// from the unit's text file. The format is described in platform/net/tools/SoapUnitGen.cpp.
// Only the standard library here: the build-time generator compiles this file alone.
#include <string>
#include <vector>

namespace net::soap::decl {

// A declaration error: the file, the line and what is wrong.
struct DeclarationError {
    std::string text;
};

struct Namespace {
    std::string label;
    std::string uri;
};

struct Member {
    std::string name;
    std::string type;
    std::vector<std::string> flags;  // optional nillable reference unbounded unqualified attribute text qualified
    std::string items;               // element name of array items ("" when none)
    int line = 0;
};

enum class TypeKind { Class, Pair, Array, Enum, Bytes, Text };

struct Type {
    TypeKind kind = TypeKind::Class;
    std::string name;      // Class, Array, Enum, Bytes, Text: the local name; Pair: the XML name
    std::string xmlName;   // "" when it equals the local name (Pair: unused)
    std::string ns;        // namespace label
    std::string parent;    // Class: the class it derives from ("" for TRemotable)
    std::string memberClass, elementClass;  // Pair
    std::string itemType;  // Array
    bool contractOrder = false;             // members keep the contract's order
    std::string asInUnit;                   // "as in" another unit, resolved by the generator
    std::vector<Member> members;            // Class, Pair
    std::vector<std::string> identifiers;   // Enum, ordinal order
    int line = 0;
};

struct Param {
    std::string name;
    std::string type;
    std::string mode;   // "", var, out, const
    std::string items;  // ArrayItemName of an array parameter
    bool nillable = false;
    bool noEntry = false;
    int line = 0;
};

struct Operation {
    std::string name;
    std::string result;  // "" for none
    std::string returnName;   // the result element's name when the interface registers no entries ("" for none)
    std::string resultItems;  // the item name of an array result ("" for none)
    std::vector<Param> params;
    int line = 0;
};

struct Interface {
    std::string name;
    std::string ns;        // label, "" for the runtime's default
    std::string encoding;
    bool hasAction = false;
    std::string action;    // pattern, {label} standing for that namespace
    bool document = false;
    bool entries = false;  // registers method and parameter entries
    std::vector<Operation> operations;
    int line = 0;
};

struct Unit {
    std::string name;
    std::string file;
    std::vector<Namespace> namespaces;
    std::vector<Interface> interfaces;
    std::vector<Type> types;  // registration order

    const Namespace* FindNamespace(const std::string& label) const;
    const Type* FindType(const std::string& localName) const;  // any kind; a pair by either class
};

// Reads one unit's text; throws DeclarationError with the file and line. Checks what one
// file can tell (syntax, duplicate names, known namespaces, member order).
Unit Parse(const std::string& text, const std::string& file);
// Copies what "as in" types take from the units named, then checks every type reference:
// the unit is complete afterwards. Throws DeclarationError.
void Resolve(Unit& unit, const std::vector<const Unit*>& others);
// The unit written back in the same format, "as in" expanded.
std::string Write(const Unit& unit);

// The simple types the format knows, as the runtime's value kinds name them.
bool IsSimpleType(const std::string& name);

}  // namespace net::soap::decl
