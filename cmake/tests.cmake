# One test program a folder, the driver with its scripts, and the benchmarks.

find_package(GTest REQUIRED)
pkg_check_modules(BENCHMARK REQUIRED benchmark)
include(GoogleTest)

# Content that only tests use.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/fixtures ${CMAKE_BINARY_DIR}/fixtures SYMBOLIC)

add_precompiled_headers(test-headers <engine/engine.hpp> <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test-headers PRIVATE GTest::gmock)
file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(support OBJECT ${support_sources})
target_precompile_headers(support REUSE_FROM test-headers)
target_link_libraries(support PRIVATE GTest::gmock)

# The driver's commands are a library, so that a test can play a script too.
add_folder_library(driver tests/play/driver)
add_program(pebblix-drive SOURCES tests/play/main.cpp LIBRARIES ${game} driver)

# tests/engine/physics becomes test-physics, which holds the engine alone; tests/core becomes test-core.
file(GLOB test_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true tests/* tests/engine/*)
list(FILTER test_folders EXCLUDE REGEX "/tests/(engine|support|fixtures|play)$")
foreach(folder IN LISTS test_folders)
    cmake_path(GET folder FILENAME label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        continue()
    endif()
    if(folder MATCHES "/tests/engine/[^/]*$")
        set(subject engine)
    else()
        set(subject ${game} driver)
    endif()
    add_program(test-${label} SOURCES ${sources} HEADERS test-headers
                LIBRARIES ${subject} support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(test-${label} TEST_PREFIX ${label}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
endforeach()

# Every script under tests/play is a test: *.drive for the driver, *.sh for what needs the real programs.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/play tests/play/*.drive tests/play/*.sh)
foreach(script IN LISTS scripts)
    if(script MATCHES "\\.drive$")
        add_test(NAME play.${script} COMMAND pebblix-drive ${CMAKE_SOURCE_DIR}/tests/play/${script})
    else()
        add_test(NAME play.${script} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/play/${script} ${CMAKE_BINARY_DIR})
        # A script that cannot run here says why and exits with this.
        set_tests_properties(play.${script} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
    set_tests_properties(play.${script} PROPERTIES LABELS play)
endforeach()
# It plays every stage in one run, which on a busy machine takes longer than any other script.
set_tests_properties(play.campaign.drive PROPERTIES TIMEOUT 1800)

# Each stage's route is played at the three difficulties and at its best, at the driver's own seed and at two more, so
# that a stage or a route that wins by luck fails. CI runs them side by side.
set(route_seeds 1 2 3)
file(GLOB routes CONFIGURE_DEPENDS tests/play/routes/Stage_*.route)
foreach(route IN LISTS routes)
    cmake_path(GET route STEM name)
    string(REGEX REPLACE "^Stage_([0-9])_([0-9])$" "\\1;\\2" place ${name})
    list(GET place 0 world)
    list(GET place 1 stage)
    math(EXPR world "${world} - 1")
    math(EXPR stage "${stage} - 1")
    foreach(play IN ITEMS 0 1 2 best)
        if(play STREQUAL best)
            set(script "stage ${world} ${stage} 0\\nroute best\\nrated Amazing lost\\n")
        else()
            set(script "stage ${world} ${stage} ${play}\\nroute\\nrated Great\\n")
        endif()
        foreach(seed IN LISTS route_seeds)
            # Seed 1 keeps the names that the tests had before there were more.
            set(test worlds.${name}.${play})
            if(NOT seed EQUAL 1)
                set(test ${test}.seed${seed})
            endif()
            add_test(NAME ${test} COMMAND sh -c "printf '${script}' | \"$0\" --seed ${seed} -" $<TARGET_FILE:pebblix-drive>)
            set_tests_properties(${test} PROPERTIES LABELS worlds)
        endforeach()
    endforeach()
endforeach()

# They count allocations by replacing operator new, which the sanitizers do too.
if(NOT PEBBLIX_SANITIZE)
    file(GLOB_RECURSE benchmarks CONFIGURE_DEPENDS bench/*.cpp)
    add_program(pebblix-bench SOURCES ${benchmarks} LIBRARIES ${game} driver ${BENCHMARK_LINK_LIBRARIES})
endif()
