// soapunitgen OUT.cpp OUT.h FILE.soapunit...
//
// Makes the client units of one group (a library's units) from their declaration files: it
// reads every file, takes what "as in" types copy from the other files of the group, refuses
// what is wrong (with file and line) and writes OUT.h/OUT.cpp, where each unit is the function
// `net::soap::ClientUnit& SoapUnit_<unit>()` holding the unit's checked declaration as text.
// The runtime reads that text at the unit's first initialization (net::soap::ClientUnit).
//
// The format: one file per unit, one declaration per line, `#` to the end of the line is a
// comment, texts with blanks in double quotes. A line that begins with blanks belongs to the
// declaration above it (the members of a class, the values of an enumeration, the parameters
// of an operation).
//
//   unit WSCargas                       first line: the unit's name
//
//   namespace LABEL ROLE                namespaces by role, named by a label in the file:
//       placeholder                       the service toolkit's default placeholder namespace
//       contract CLR.Name                 the data-contract namespace of a CLR namespace name
//       arrays                            the serialization-arrays namespace (arrays of simple values)
//       message                           the message namespace of the service platform
//       literal "urn:ActionWebService"    any other namespace, written out
//
//   interface NAME [namespace LABEL] encoding ENC [action "PATTERN"] [document] [entries]
//       RegisterInterface (no namespace: the runtime's "urn:" + unit + "-" + interface);
//       action: RegisterDefaultSOAPAction, {LABEL} in the pattern standing for that namespace
//       (action "" is the empty pattern; no action, no registration); document: ioDocument;
//       entries: each operation registers its method entry (ReturnName = operation + "Result",
//       flags optional and nillable) and parameter entries by the rule below.
//   operation NAME [returns TYPE] [return RESULTNAME] [items ITEMNAME]
//                                       an operation of the interface above, in interface order;
//                                       return and items only where the interface has no entries:
//                                       RegisterMethodInfo with ReturnName = RESULTNAME, and a
//                                       parameter entry of the result (RESULTNAME, else "return")
//                                       with ArrayItemName = ITEMNAME, no flags
//       PARAM TYPE [var|out|const] [nillable] [noentry] [items ITEMNAME]
//                                       its parameters in order
//
//   Parameter entries of an `entries` interface, per parameter in order, then the result's:
//       string                 no options, nillable
//       message type           Namespace of the type, nillable
//       array                  Namespace of the array, ArrayItemName of `items` when given, nillable
//       enumeration, bytes     Namespace of the type, no flags
//       any other simple type  no entry; marked `nillable`: no options, nillable
//       result                 Namespace of the result's type, nillable
//   `noentry` leaves a parameter out; `nillable` on any parameter adds the flag.
//
//   class NAME [xml XMLNAME] namespace LABEL [parent CLASS] [contract-order]
//       one class, registered under NAME with XMLNAME as external name
//   pair XMLNAME namespace LABEL [classes MEMBERCLASS ELEMENTCLASS] [contract-order] [as UNIT]
//       a message type: the member class (default XMLNAME2, registered with XMLNAME as external
//       name) then the element class deriving from it (default XMLNAME, external name XMLNAME
//       where the class name differs); members are declared once, on the pair
//     MEMBER TYPE [optional] [nillable] [reference] [unbounded] [unqualified] [attribute] [text]
//                 [qualified] [items ITEMNAME]
//       members in declaration order, which must be the ordinal (case-sensitive) order of their
//       names unless the type is marked contract-order; items: the element name of the items of
//       an array member (RegisterExternalPropName with ArrayItemName, right after the class)
//   array NAME [xml XMLNAME] namespace LABEL of ITEMTYPE
//   enum NAME [xml XMLNAME] namespace LABEL [as UNIT]
//     IDENT IDENT ...                    values in ordinal order, over as many lines as wanted
//   bytes NAME [xml XMLNAME] namespace LABEL     a byte array (base64Binary)
//   text NAME [xml XMLNAME] namespace LABEL      a text type registered under an XML name
//
//   `as UNIT`: the pair or enumeration takes its members or values from the type of the same
//   XML name and namespace in UNIT (another file of the group); a member's type is found again
//   in this unit by its XML name and namespace.
//
//   TYPE is a simple type (string int long double boolean decimal dateTime variant anyType xml;
//   xml is an XML document held as text) or a class, array, enumeration, bytes or text type of
//   the same unit (a pair by either of its classes).
//
// Types register in file order. Refused: an undeclared type or namespace, a name used twice in
// a unit (class and type names, interfaces, members, values; operations and parameters
// ignoring case),
// members out of ordinal order in a type not marked contract-order, item names on what is no
// array, an "as in" that finds nothing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/net/SoapDeclaration.h"

namespace decl = net::soap::decl;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: soapunitgen OUT.cpp OUT.h FILE.soapunit...\n";
        return 2;
    }
    try {
        std::vector<std::unique_ptr<decl::Unit>> units;
        for (int i = 3; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            if (!in) throw decl::DeclarationError{std::string(argv[i]) + ": cannot be read"};
            std::stringstream text;
            text << in.rdbuf();
            units.push_back(std::make_unique<decl::Unit>(decl::Parse(text.str(), argv[i])));
            for (size_t j = 0; j + 1 < units.size(); ++j)
                if (units[j]->name == units.back()->name)
                    throw decl::DeclarationError{std::string(argv[i]) + ": unit " + units.back()->name +
                                                 " declared twice in the group"};
        }
        std::vector<const decl::Unit*> all;
        for (const auto& u : units) all.push_back(u.get());
        // "as in" copies from the parsed files as written; resolve on copies so one unit's
        // expansion does not feed another's.
        std::vector<std::string> texts;
        for (const auto& u : units) {
            decl::Unit copy = *u;
            decl::Resolve(copy, all);
            texts.push_back(decl::Write(copy));
        }

        std::ostringstream h, c;
        h << "#pragma once\n// Generated by soapunitgen from the .soapunit files: edit those instead.\n"
          << "#include \"platform/net/SoapUnit.h\"\n\n";
        c << "// Generated by soapunitgen from the .soapunit files: edit those instead.\n"
          << "#include \"" << std::filesystem::path(argv[2]).filename().string() << "\"\n\n";
        for (size_t i = 0; i < units.size(); ++i) {
            const std::string& name = units[i]->name;
            if (texts[i].find(")soapunit\"") != std::string::npos)
                throw decl::DeclarationError{units[i]->file + ": holds the text delimiter"};
            h << "net::soap::ClientUnit& SoapUnit_" << name << "();\n";
            c << "net::soap::ClientUnit& SoapUnit_" << name << "() {\n"
              << "    static net::soap::ClientUnit unit(\"" << name << "\", R\"soapunit(" << texts[i]
              << ")soapunit\");\n    return unit;\n}\n\n";
        }
        for (auto [path, body] : {std::pair{argv[1], c.str()}, std::pair{argv[2], h.str()}}) {
            std::ifstream old(path, std::ios::binary);
            std::stringstream was;
            if (old) was << old.rdbuf();
            if (old && was.str() == body) continue;
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << body;
            if (!out) throw decl::DeclarationError{std::string(path) + ": cannot be written"};
        }
    } catch (const decl::DeclarationError& e) {
        std::cerr << e.text << "\n";
        return 1;
    }
    return 0;
}
