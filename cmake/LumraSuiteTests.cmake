# Run by CTest (a test include file of lumra_add_test_program): adds one
# CTest test per GoogleTest suite of a test program, which runs the suite's
# cases in one process. A process per case spent about a third of a simple
# database test's CPU time starting and ending the sanitized program.
#
# Given: PROGRAM, SUITES_FILE (the generated tests, kept until the program
# changes), SETTINGS_FILE (the file giving these), WORKING_DIR, FIXTURE
# (may be empty), TEST_ENVIRONMENT, BUILD_DIR, MAX_CASES (a suite with more
# cases runs as several tests of at most that many, so a long suite does
# not hold up the end of the run), OWN_PROCESS (suites whose cases still
# run a process each).
#
# Suites named *Child run only as the second process of a test that starts
# the program again; DISABLED_ suites never run.

function(lumra_write_suite_test file name filter cases)
    # Heavier suites start first: CTest starts tests by falling cost.
    file(APPEND "${file}"
        "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
        " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]"
        " ENVIRONMENT_MODIFICATION [==[LUMRA_TEST_BUILD_DIR=set:${BUILD_DIR}]==]"
        " TIMEOUT 1500 COST ${cases}")
    if(FIXTURE)
        file(APPEND "${file}" " FIXTURES_REQUIRED [==[${FIXTURE}]==]")
    endif()
    file(APPEND "${file}" ")\n")
endfunction()

# The suite's tests: all of it in one, parts of at most MAX_CASES cases
# named one by one, or a test per case.
function(lumra_write_suite file suite cases)
    # CTest reads this script under old policies: no IN_LIST.
    list(FIND OWN_PROCESS "${suite}" own)
    if(own GREATER -1)
        foreach(name IN LISTS cases)
            lumra_write_suite_test("${file}" "${suite}.${name}" "${suite}.${name}" 1)
        endforeach()
        return()
    endif()
    list(LENGTH cases count)
    if(count LESS_EQUAL MAX_CASES)
        lumra_write_suite_test("${file}" "${suite}" "${suite}.*" ${count})
        return()
    endif()
    math(EXPR parts "(${count} + ${MAX_CASES} - 1) / ${MAX_CASES}")
    foreach(part RANGE 1 ${parts})
        set(filter "")
        math(EXPR index "${part} - 1")
        set(inPart 0)
        while(index LESS count)
            list(GET cases ${index} name)
            string(APPEND filter ":${suite}.${name}")
            math(EXPR inPart "${inPart} + 1")
            math(EXPR index "${index} + ${parts}")
        endwhile()
        string(SUBSTRING "${filter}" 1 -1 filter)
        lumra_write_suite_test("${file}" "${suite}.part${part}" "${filter}" ${inPart})
    endforeach()
endfunction()

function(lumra_discover_suites)
    # The widget programs choose the offscreen platform themselves.
    execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
        WORKING_DIRECTORY "${WORKING_DIR}" OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
    endif()
    # Comments name parameters and types, which may hold any character.
    string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
    string(REGEX REPLACE "[][;\\\\]" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(out "${SUITES_FILE}.new")
    file(WRITE "${out}" "")
    set(suite "")
    set(cases "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" name)
        if(name STREQUAL "")
            continue()
        endif()
        if(line MATCHES "^ ")
            if(suite AND NOT name MATCHES "^DISABLED_")
                list(APPEND cases "${name}")
            endif()
            continue()
        endif()
        if(suite AND cases)
            lumra_write_suite("${out}" "${suite}" "${cases}")
        endif()
        string(REGEX REPLACE "\\.$" "" suite "${name}")
        set(cases "")
        if(suite MATCHES "Child$" OR suite MATCHES "(^|/)DISABLED_")
            set(suite "")
        endif()
    endforeach()
    if(suite AND cases)
        lumra_write_suite("${out}" "${suite}" "${cases}")
    endif()
    file(RENAME "${out}" "${SUITES_FILE}")
endfunction()

if(NOT EXISTS "${PROGRAM}")
    # Not built: one failing test says so instead of a silent gap.
    add_test("${PROGRAM}_NOT_BUILT" "${PROGRAM}_NOT_BUILT")
    return()
endif()
# Listed again when the program, its settings or this script changed.
if(NOT EXISTS "${SUITES_FILE}" OR "${PROGRAM}" IS_NEWER_THAN "${SUITES_FILE}"
   OR "${SETTINGS_FILE}" IS_NEWER_THAN "${SUITES_FILE}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${SUITES_FILE}")
    lumra_discover_suites()
endif()
include("${SUITES_FILE}")
