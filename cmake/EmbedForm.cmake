# Writes OUTPUT: a header holding the form description FORM as forms::NAME.
file(READ ${FORM} text)
string(FIND "${text}" ")orvexform\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${FORM} holds the raw-string delimiter")
endif()
file(WRITE ${OUTPUT}.tmp
"// Generated from ${FILE}: edit that file instead.
#pragma once
#include \"platform/ui/FormFile.h\"

namespace forms {
inline constexpr ui::FormSource ${NAME}{\"${FILE}\", R\"orvexform(${text})orvexform\"};
}  // namespace forms
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
