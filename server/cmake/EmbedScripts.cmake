# Writes OUTPUT: a C++ source holding each of SCRIPTS as a raw string literal,
# named after the file without its extension (ORVEX, ORVEX_FIS, demo ...).
set(body "")
foreach(script IN LISTS SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  get_filename_component(dir ${script} DIRECTORY)
  get_filename_component(kind ${dir} NAME)
  file(READ ${script} text)
  string(FIND "${text}" ")orvexsql\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${script} holds the raw-string delimiter")
  endif()
  string(APPEND body "    {\"${kind}\", \"${name}\", R\"orvexsql(${text})orvexsql\"},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from server/schema and server/data: edit the .sql files instead.
#include \"server/Scripts.h\"

namespace server {

const std::vector<EmbeddedScript>& EmbeddedScripts() {
    static const std::vector<EmbeddedScript> scripts = {
${body}    };
    return scripts;
}

}  // namespace server
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
