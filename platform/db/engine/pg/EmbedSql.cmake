# Writes OUTPUT: a source holding the text of SQL as db::engine::NAME.
file(READ ${SQL} text)
string(FIND "${text}" ")orvexsql\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${SQL} holds the raw-string delimiter")
endif()
file(WRITE ${OUTPUT}.tmp
"// Generated from ${FILE}: edit that file instead.
namespace db::engine {
extern const char* const ${NAME};
const char* const ${NAME} = R\"orvexsql(${text})orvexsql\";
}  // namespace db::engine
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
