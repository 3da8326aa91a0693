# orvex_add_module(NAME SOURCES a.cpp ... EXPORTS DBSync LibExit ... LIBS x y)
#
# Builds one deliverable as a shared library that a host loads with dlopen. Everything is
# hidden (-fvisibility=hidden, -fvisibility-inlines-hidden) and a version script exports the
# named entries alone, so two modules that carry the same framework code never bind to each
# other's symbols in one process. The library lands in <build>/modules/<name>/lib<name>.so,
# where orvex-host looks for it.
function(orvex_add_module name)
  cmake_parse_arguments(M "" "" "SOURCES;EXPORTS;LIBS" ${ARGN})
  if(NOT M_EXPORTS)
    message(FATAL_ERROR "orvex_add_module(${name}): name the exported entries with EXPORTS")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports.map)
  list(JOIN M_EXPORTS ";\n    " globals)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n    ${globals};\n  local:\n    *;\n};\n" @ONLY)
  add_library(${name} SHARED ${M_SOURCES})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules/${name}
    LINK_DEPENDS ${script})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_options(${name} PRIVATE "LINKER:--version-script=${script}" "LINKER:--no-undefined")
  target_link_libraries(${name} PRIVATE ${M_LIBS})
  set_property(GLOBAL APPEND PROPERTY ORVEX_MODULES ${name})
endfunction()

# Static code linked into modules (the framework and the business subsystems) is built
# hidden as well, so nothing of it leaks even before the version script applies.
function(orvex_module_code target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
endfunction()
