include(GoogleTest)

# orvex_add_tests(NAME SOURCES a.cpp b.cpp LIBS x y)
# One test executable per folder's tests/, registered with CTest.
function(orvex_add_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  orvex_sanitizer_defaults(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # A failed SetUpTestSuite prints SKIPPED for every test of the suite: judge by the exit
  # code instead, so such a failure is never counted as a skip.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ORVEX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               SKIP_REGULAR_EXPRESSION "ORVEX-NO-SKIP-MATCH")
endfunction()

# orvex_add_platform_lib(NAME SOURCES ... LIBS ...): one shared library of the platform layer.
function(orvex_add_platform_lib name)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
endfunction()

# Executables of the sanitizer build carry the leak suppressions of LsanDefaults.cpp.
function(orvex_sanitizer_defaults target)
  if(ORVEX_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LsanDefaults.cpp)
  endif()
endfunction()
