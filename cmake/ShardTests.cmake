# Run after a test executable is built: lists its tests and writes the CTest file that runs them
# in shards of about PER_SHARD tests, each shard one process (GoogleTest's own sharding).
# Inputs: EXE, NAME, OUT, PER_SHARD, SOURCE_DIR, PROPS (a file holding the shards' set_tests_properties tail);
# PG_FILTER, when not empty, the GoogleTest filter of the tests that run once more on PostgreSQL,
# in the cluster PG_CLUSTER (a host run on a copy of PG_TEMPLATE), in shards of their own with the
# tail of PG_PROPS.

# Appends to `text` the shards named PREFIX<n>/<shards> of the tests FILTER picks.
function(orvex_shards prefix filter env props_file)
  execute_process(COMMAND "${EXE}" --gtest_list_tests "--gtest_filter=${filter}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}): ${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(count 0)
  foreach(line IN LISTS lines)
    # test names are the indented lines; disabled ones are not run
    if(line MATCHES "^  [^ ]" AND NOT line MATCHES "^  DISABLED_")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(count EQUAL 0 AND NOT filter STREQUAL "*")
    message(FATAL_ERROR "${EXE}: the filter ${filter} picks no test")
  endif()
  math(EXPR shards "(${count} + ${PER_SHARD} - 1) / ${PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  file(READ "${props_file}" props)
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    math(EXPR n "${i} + 1")
    set(test "${prefix}${n}/${shards}")
    string(APPEND text "add_test([=[${test}]=] [=[${EXE}]=])\n")
    string(APPEND text "set_tests_properties([=[${test}]=] PROPERTIES ENVIRONMENT [=[GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i};ORVEX_SOURCE_DIR=${SOURCE_DIR}${env}]=] ${props})\n")
  endforeach()
  set(text "${text}" PARENT_SCOPE)
endfunction()

set(text "")
orvex_shards("${NAME}:" "*" "" "${PROPS}")
if(PG_FILTER)
  orvex_shards("${NAME}:pg:" "${PG_FILTER}" ";GTEST_FILTER=${PG_FILTER};ORVEX_PG_DEMO_TEMPLATE=${PG_TEMPLATE};ORVEX_TEST_PG_CLUSTER=${PG_CLUSTER}" "${PG_PROPS}")
endif()
file(WRITE "${OUT}" "${text}")
