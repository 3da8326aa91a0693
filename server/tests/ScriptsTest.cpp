#include <gtest/gtest.h>

#include "server/Database.h"
#include "server/Scripts.h"

namespace {

TEST(Scripts, SplitAtSemicolonsOutsideQuotesAndComments) {
    auto statements = server::SplitStatements(
        "-- heading; not a statement\n"
        "CREATE TABLE A (X VARCHAR2(10));\n"
        "/* a; b */ INSERT INTO A VALUES ('x;y');\n"
        "  ;  \n"
        "INSERT INTO A VALUES ('it''s; fine')  -- trailing; comment\n");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0], "CREATE TABLE A (X VARCHAR2(10))");
    EXPECT_EQ(statements[1], "INSERT INTO A VALUES ('x;y')");
    EXPECT_EQ(statements[2], "INSERT INTO A VALUES ('it''s; fine')");
    EXPECT_TRUE(server::SplitStatements("  -- nothing\n").empty());
}

TEST(Scripts, EverySchemaScriptNamesAKnownSchema) {
    const auto& schemas = server::Schemas();
    int schemaScripts = 0;
    for (const auto& script : server::EmbeddedScripts()) {
        if (script.kind != "schema") continue;
        ++schemaScripts;
        // ORVEX_VEN or ORVEX_VEN-<part>: a part runs after its schema's main script.
        const std::string schema(script.name.substr(0, script.name.find('-')));
        EXPECT_NE(std::find(schemas.begin(), schemas.end(), schema), schemas.end()) << script.name;
        const auto ofSchema = server::ScriptsOf("schema", schema);
        ASSERT_FALSE(ofSchema.empty());
        EXPECT_EQ(ofSchema.front()->name, schema) << "a part without its schema's main script";
        EXPECT_NE(std::find(ofSchema.begin(), ofSchema.end(), &script), ofSchema.end());
        // Every object a schema script creates lives in that schema.
        for (const auto& statement : server::SplitStatements(script.text)) {
            SCOPED_TRACE(statement.substr(0, 60));
            auto pos = statement.find(schema + ".");
            EXPECT_NE(pos, std::string::npos);
        }
    }
    EXPECT_NE(server::FindScript("schema", "ORVEX"), nullptr);
    EXPECT_NE(server::FindScript("data", "demo"), nullptr);
    for (const auto* script : server::ScriptsOf("schema", "ORVEX")) EXPECT_TRUE(script->name == "ORVEX" || script->name.substr(0, 6) == "ORVEX-");
    EXPECT_GT(schemaScripts, 0);
}

}  // namespace
