// The statement translator and the PL/SQL parser over arbitrary text: whatever a clerk's
// criterion or a program sends must end in an Oracle error, never a crash or another exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/PlsqlParser.h"
#include "platform/db/engine/Translator.h"

namespace {

using namespace db::engine;

// Every name is a table of three columns, so statements get past the look-ups into the
// clauses that follow them.
class AnyTable : public SchemaSource {
public:
    const TableDef* FindTable(const std::string& schema, const std::string& name) override {
        def_.schema = schema.empty() ? "ORVEX" : schema;
        def_.name = name;
        def_.sqlRef = PhysName(def_.schema, name);
        def_.columns = {{"A", "NUMBER(15,2)", TypeFromDecl("NUMBER(15,2)")},
                        {"B", "VARCHAR2(40)", TypeFromDecl("VARCHAR2(40)")},
                        {"C", "DATE", TypeFromDecl("DATE")}};
        return &def_;
    }
    bool IsSchema(const std::string& name) override { return name == "ORVEX" || name == "ORVEX_PEC"; }
    const std::vector<std::string>& Schemas() override { return schemas_; }
    std::string IndexSchema(const std::string&, const std::string&) override { return {}; }

private:
    TableDef def_;
    std::vector<std::string> schemas_{"ORVEX", "ORVEX_PEC"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const Catalog catalog;
    AnyTable schema;
    try {
        Translate(text, {{"P", VT::Unknown, 0}}, schema, catalog);
    } catch (const core::Exception&) {
    }
    try {
        plsql::Parse(text);
    } catch (const core::Exception&) {
    }
    return 0;
}
