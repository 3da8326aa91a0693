include(GoogleTest)

# The demo data folder that `orvex-host init` makes, made once per CTest run by the fixture
# OrvexDemoData (host/CMakeLists.txt) and removed after it; tests copy it.
set(ORVEX_DEMO_TEMPLATE "${CMAKE_BINARY_DIR}/demo-template/data")
# The same made by `init --postgresql` on the private cluster (fixture OrvexPgDemoData): the
# folder whose database each copy is made from.
set(ORVEX_PG_DEMO_TEMPLATE "${CMAKE_BINARY_DIR}/demo-template/pg")

# orvex_add_tests(NAME [DEMO_DATA] [ISOLATED] [POSTGRESQL FILTER] SOURCES a.cpp b.cpp LIBS x y)
# One test executable per folder's tests/, registered with CTest. DEMO_DATA: its tests copy
# the demo data folder (ORVEX_DEMO_TEMPLATE, host/testing/DadosDemo.h). POSTGRESQL: the tests
# that FILTER (a GoogleTest filter) picks run once more, labelled postgresql, on copies of the
# demo database on the private PostgreSQL cluster, when there is one (server::testing::FreshServer
# and host/testing/DadosDemo.h read where from the environment). The tests run in shards
# of about ORVEX_TESTS_PER_SHARD tests a process, since starting a sanitized executable costs
# more than most tests do; ISOLATED runs each test in a process of its own, for executables
# whose tests are few and long (the shards would serialise them).
set(ORVEX_TESTS_PER_SHARD 25 CACHE STRING "Tests per CTest shard of a test executable")
function(orvex_add_tests name)
  cmake_parse_arguments(T "DEMO_DATA;ISOLATED" "POSTGRESQL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  orvex_sanitizer_defaults(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(fixture "")
  if(T_DEMO_DATA)
    target_compile_definitions(${name} PRIVATE ORVEX_DEMO_TEMPLATE="${ORVEX_DEMO_TEMPLATE}")
    # copies on PostgreSQL are databases made through the engine's storage
    target_link_libraries(${name} PRIVATE orvex_dbengine)
    set(fixture FIXTURES_REQUIRED OrvexDemoData)
  endif()
  set(pg_filter "")
  if(T_POSTGRESQL AND ORVEX_PG_CONNINFO)
    set(pg_filter "${T_POSTGRESQL}")
  endif()
  if(T_ISOLATED)
    # A failed SetUpTestSuite prints SKIPPED for every test of the suite: judge by the exit
    # code instead, so such a failure is never counted as a skip.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ORVEX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                 SKIP_REGULAR_EXPRESSION "ORVEX-NO-SKIP-MATCH" ${fixture})
    if(pg_filter)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "pg:" TEST_FILTER "${pg_filter}"
        PROPERTIES ENVIRONMENT "ORVEX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                   ENVIRONMENT_MODIFICATION "ORVEX_PG_DEMO_TEMPLATE=set:${ORVEX_PG_DEMO_TEMPLATE}"
                   LABELS postgresql SKIP_REGULAR_EXPRESSION "ORVEX-NO-SKIP-MATCH" FIXTURES_REQUIRED OrvexPgDemoData)
    endif()
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(props "")
  if(T_DEMO_DATA)
    set(props "FIXTURES_REQUIRED OrvexDemoData")
  endif()
  file(WRITE ${dir}/${name}_shard_props.txt "${props}")
  file(WRITE ${dir}/${name}_pg_shard_props.txt "LABELS postgresql FIXTURES_REQUIRED OrvexPgDemoData")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}> -DNAME=${name} -DOUT=${dir}/${name}_shards.cmake
            -DPER_SHARD=${ORVEX_TESTS_PER_SHARD} -DPROPS=${dir}/${name}_shard_props.txt -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            "-DPG_FILTER=${pg_filter}" -DPG_TEMPLATE=${ORVEX_PG_DEMO_TEMPLATE} "-DPG_CLUSTER=${ORVEX_PG_CONNINFO}"
            -DPG_PROPS=${dir}/${name}_pg_shard_props.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/ShardTests.cmake
    VERBATIM)
  # Until the executable is built there is nothing to list: CTest then reports it as missing.
  file(WRITE ${dir}/${name}_include.cmake
    "if(EXISTS [=[${dir}/${name}_shards.cmake]=])\n"
    "  include([=[${dir}/${name}_shards.cmake]=])\n"
    "else()\n"
    "  add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${dir}/${name}_include.cmake)
endfunction()

# orvex_add_platform_lib(NAME [UNOPTIMISED] SOURCES ... LIBS ...): one shared library of the
# platform layer. UNOPTIMISED: stays at -O0 in the sanitizer build too (code the tests spend
# little time in, where -O1 would only cost compiling).
function(orvex_add_platform_lib name)
  cmake_parse_arguments(L "UNOPTIMISED" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  # a library's calls of its own functions go straight to them (nothing overrides them), which
  # lets the compiler inline them: a query's or a data set's path crosses dozens of them
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
  if(NOT L_UNOPTIMISED)
    orvex_test_optimise(${name})
  endif()
endfunction()

# The sanitizer build compiles the platform libraries at -O1: the tests spend most of their time
# in them (form loading, statement translation, data sets), and at -O0 under the sanitizers every
# std::string or iterator call is an out-of-line call; -O1 halves the tests' CPU time for about
# two CPU-minutes more of compiling. Line tables stay; the code above the platform stays at -O0.
function(orvex_test_optimise target)
  if(ORVEX_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# Executables of the sanitizer build carry the defaults and leak suppressions of SanitizerDefaults.cpp.
function(orvex_sanitizer_defaults target)
  if(ORVEX_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  endif()
endfunction()

# orvex_embed_forms(TARGET [SUBFOLDER]): runs orvex-formgen on each Name.form of the folder (or
# of its SUBFOLDER), writing under the build tree <folder>/Name.members.h (the struct
# forms::NameMembers of the components the form declares, for the window's header) and
# <folder>/Name.form.h (the text as forms::Name, the binding of those members and the
# handler table, for the window's .cpp only).
function(orvex_embed_forms target)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 1)
    set(dir ${dir}/${ARGV1})
  endif()
  file(GLOB forms CONFIGURE_DEPENDS ${dir}/*.form)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(out ${PROJECT_BINARY_DIR}/forms/${rel})
  file(MAKE_DIRECTORY ${out})
  set(headers "")
  foreach(form IN LISTS forms)
    get_filename_component(name ${form} NAME_WE)
    add_custom_command(
      OUTPUT ${out}/${name}.form.h ${out}/${name}.members.h
      COMMAND orvex-formgen ${form} ${rel}/${name}.form ${name} ${out}
      DEPENDS ${form} orvex-formgen
      COMMENT "Generating from ${rel}/${name}.form"
      VERBATIM)
    list(APPEND headers ${out}/${name}.form.h ${out}/${name}.members.h)
  endforeach()
  target_sources(${target} PRIVATE ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/forms)
endfunction()

# Unity builds: each target compiles its sources in batches of ORVEX_UNITY_BATCH files, one
# compiler run a batch, which spares parsing the same headers and emitting the same inline code
# again for every file. Sources whose file-local names or macros clash with a neighbour's are
# listed in cmake/UnityAlone.cmake and compile alone.
option(ORVEX_UNITY "Compile each target's sources in batches (unity build)" ON)
set(ORVEX_UNITY_BATCH 8 CACHE STRING "Sources per batch of a unity build")
macro(orvex_unity_defaults)
  if(ORVEX_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVEX_UNITY_BATCH})
  endif()
endmacro()

# orvex_build_dirs(OUT): every folder of the build, the top one first.
function(orvex_build_dirs out)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(pending ${PROJECT_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    list(APPEND pending ${subdirs})
  endwhile()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# Marks the sources of cmake/UnityAlone.cmake in every folder of the build, once all targets exist.
function(orvex_unity_alone)
  if(NOT ORVEX_UNITY)
    return()
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/UnityAlone.cmake)
  orvex_build_dirs(dirs)
  list(TRANSFORM ORVEX_UNITY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)
  set_source_files_properties(${ORVEX_UNITY_ALONE} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# In the sanitizer build, the test executables' own code (every executable named *_tests) goes
# without the undefined-behaviour checks made at each member access and reference (alignment,
# null): they cost a third of its compile time, and the code under test, in the libraries, keeps
# them (a null dereference still stops under AddressSanitizer). The other checks stay on.
function(orvex_test_sanitizers)
  if(NOT ORVEX_SANITIZE)
    return()
  endif()
  orvex_build_dirs(dirs)
  foreach(dir IN LISTS dirs)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$")
        target_compile_options(${target} PRIVATE -fno-sanitize=alignment,null)
      endif()
    endforeach()
  endforeach()
endfunction()
