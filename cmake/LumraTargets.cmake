# Shared compile settings and helpers for the project's own targets.

add_library(lumra_options INTERFACE)
target_compile_options(lumra_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(lumra_options INTERFACE
    QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# Four checks of the undefined-behaviour sanitizer are left out: they cost
# a quarter of the sanitized build's compile time, AddressSanitizer already
# reports null and out-of-object accesses, and x86 does not fault on
# misaligned reads. What is lost is the check of static downcasts to a
# wrong dynamic type (vptr). The tests' own code (a target marked
# LUMRA_TEST_CODE) is not instrumented: the memory checks were a quarter of
# its compile time and the undefined-behaviour checks a sixth, and they
# checked the tests, not the system. The code under test keeps every check,
# every allocation still goes through the sanitizer's allocator (a bad or
# double free is reported wherever it happens), and every program links
# both runtimes.
if(LUMRA_SANITIZE)
    set(checked $<NOT:$<BOOL:$<TARGET_PROPERTY:LUMRA_TEST_CODE>>>)
    target_compile_options(lumra_options INTERFACE
        $<${checked}:-fsanitize=address,undefined -fno-sanitize=vptr,alignment,null,object-size
        -fno-sanitize-recover=undefined> -fno-omit-frame-pointer)
    target_link_options(lumra_options INTERFACE -fsanitize=address,undefined)
    # The sanitizer's defaults, once in every program.
    target_sources(lumra_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp>)
endif()

# lld links the large sanitized test programs in a third of the time the
# default linker takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LUMRA_HAVE_LLD)
if(LUMRA_HAVE_LLD)
    target_link_options(lumra_options INTERFACE -fuse-ld=lld)
endif()

# At a program's start the dynamic loader looks up every symbol its
# libraries import, trying the program's libraries in the order they are
# named, the program's own first. The libraries that define most of them
# are named first: the XML parser (its lookups of its own symbols are a
# quarter of the client's), the C and crypto libraries, Qt's core, gui and
# widgets, the C++ runtime and GLib; the client's loader then does a fifth
# less work. Equal copies defined twice (the maths functions in the C
# library and libm, inline template data in several Qt libraries) resolve
# to the earlier one, the same copy for every library. lld keeps a library
# named here only where the program uses it (its --as-needed decides over
# the whole link, not by position). A program marked LUMRA_PLAIN_LINK
# keeps the plain order.
if(LUMRA_HAVE_LLD)
    set(ordered $<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<BOOL:$<TARGET_PROPERTY:LUMRA_PLAIN_LINK>>>>)
    target_link_options(lumra_options INTERFACE
        "$<${ordered}:SHELL:-Wl,--push-state -Wl,--as-needed -lxerces-c -l:libc.so.6 -lcrypto $<TARGET_LINKER_FILE:Qt6::Core> -lstdc++ $<TARGET_LINKER_FILE:Qt6::Gui> $<TARGET_LINKER_FILE:Qt6::Widgets> -lglib-2.0 -Wl,--pop-state>")
endif()

# Most units include the same Qt and standard headers (and the tests
# GoogleTest): they are parsed once for the whole build, not once per unit.
# The layer libraries share one precompiled header, the widget layers a
# second with the widget headers most of their units include (parsing them
# was a third of a widget unit's time), and the test programs a third with
# GoogleTest. Each is made by a target of its own with the same options as
# its users (a header precompiled with other options, such as another -O,
# is not used).
option(LUMRA_PCH "Precompile the headers the units share" OFF)
set(LUMRA_PCH_HEADERS <QByteArray> <QDateTime> <QList> <QObject> <QString> <QStringList> <QVariant>
    <algorithm> <functional> <map> <memory> <optional> <vector>)
set(LUMRA_PCH_WIDGET_HEADERS <QAction> <QApplication> <QCheckBox> <QComboBox> <QFormLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPointer> <QPushButton>
    <QToolBar> <QVBoxLayout> <QWidget>)
function(lumra_precompile_headers target kind)
    if(NOT LUMRA_PCH)
        return()
    endif()
    set(holder lumra_pch_${kind})
    if(NOT TARGET ${holder})
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${holder}.cpp CONTENT "")
        add_library(${holder} OBJECT ${CMAKE_BINARY_DIR}/${holder}.cpp)
        set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${holder} PRIVATE lumra_options Qt6::Core)
        if(kind STREQUAL "test")
            set_target_properties(${holder} PROPERTIES LUMRA_TEST_CODE ON)
            target_link_libraries(${holder} PRIVATE GTest::gtest)
            target_compile_options(${holder} PRIVATE -O0 -g0)
            target_precompile_headers(${holder} PRIVATE ${LUMRA_PCH_HEADERS} <gtest/gtest.h>)
        elseif(kind STREQUAL "widgets")
            target_link_libraries(${holder} PRIVATE Qt6::Widgets)
            target_precompile_headers(${holder} PRIVATE ${LUMRA_PCH_HEADERS} ${LUMRA_PCH_WIDGET_HEADERS})
        else()
            target_precompile_headers(${holder} PRIVATE ${LUMRA_PCH_HEADERS})
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# The units of a library, a program or a test program compile in groups of
# sixteen (unity build): the inline Qt (and GoogleTest) code every unit emits
# again is most of a unit's time. Eight library units at -Og took 60% of
# their time apart, a group of four test units 45%; two groups of eight
# took 15-30% more than one of sixteen. Names at file scope of a unit (an
# anonymous namespace, a static function) must therefore differ from those
# of the other units of its target.
option(LUMRA_UNITY "Compile a target's units in groups" OFF)
set(LUMRA_UNITY_BATCH 16 CACHE STRING "Units of a target compiled as one")
function(lumra_unity_build target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${LUMRA_UNITY} UNITY_BUILD_BATCH_SIZE ${LUMRA_UNITY_BATCH})
    if(LUMRA_UNITY)
        # A grouped unit includes the units, so the compiler takes a type of
        # a unit's anonymous namespace for one from a header.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# One library per layer: every .cpp in the folder (not in subfolders that
# are layers of their own) belongs to it. A layer that links Qt Widgets, or
# a layer that does, is a widget layer (LUMRA_WIDGETS) and gets the widget
# headers precompiled. UNITS_APART keeps the units of a library whose names
# at file scope still clash out of the groups.
function(lumra_add_layer_library target)
    cmake_parse_arguments(ARG "UNITS_APART" "" "SOURCES_GLOB;LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES_GLOB})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC lumra_options ${ARG_LINK})
    set(kind library)
    foreach(link IN LISTS ARG_LINK)
        if(link STREQUAL "Qt6::Widgets")
            set(kind widgets)
        elseif(TARGET ${link})
            get_target_property(widgets ${link} LUMRA_WIDGETS)
            if(widgets)
                set(kind widgets)
            endif()
        endif()
    endforeach()
    if(kind STREQUAL "widgets")
        set_target_properties(${target} PROPERTIES LUMRA_WIDGETS ON)
    endif()
    lumra_precompile_headers(${target} ${kind})
    if(NOT ARG_UNITS_APART)
        lumra_unity_build(${target})
    endif()
endfunction()


set(LUMRA_SUITE_MAX_CASES 20 CACHE STRING "Cases a test process runs at most; a longer suite is split")

# One test program per library: every test_*.cpp in tests/<folder>/.
# FIXTURES names CTest fixtures the tests need (such as the database server);
# MAIN the library giving main() (lumra_testmain unless told); OWN_PROCESS
# suites whose cases still need a process each.
function(lumra_add_test_program target folder)
    cmake_parse_arguments(ARG "" "MAIN" "LINK;FIXTURES;OWN_PROCESS" ${ARGN})
    if(NOT ARG_MAIN)
        set(ARG_MAIN lumra_testmain)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/test_*.cpp ${CMAKE_SOURCE_DIR}/tests/${folder}/support/*.cpp)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_LINK} ${ARG_MAIN} GTest::gtest GTest::gmock lumra_options)
    lumra_precompile_headers(${target} test)
    # The tests' own code needs no optimising: unoptimised it compiles in a
    # third to a half of the time, and the sanitizers see it as written. Nor
    # line tables (a sixth of its compile time): a failed expectation names
    # its line itself, and a sanitizer's report still names the test's
    # functions and the library's lines. The libraries under test keep the
    # build type's optimisation and line tables.
    target_compile_options(${target} PRIVATE -O0 -g0)
    set_target_properties(${target} PROPERTIES LUMRA_TEST_CODE ON)
    lumra_unity_build(${target})
    # CTest starts a test program once per suite, and a position-independent
    # one spends a third of its start relocating the sanitizers' data. The units
    # stay -fPIC, as Qt requires, so Qt's functions keep one address.
    target_link_options(${target} PRIVATE -no-pie)
    # CTest runs each GoogleTest suite as one process (LumraSuiteTests.cmake),
    # listing the program's cases when it is newer than the last listing.
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
"set(PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(SUITES_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(SETTINGS_FILE [==[${include_file}]==])
set(WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(FIXTURE [==[${ARG_FIXTURES}]==])
set(TEST_ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen]==])
set(BUILD_DIR [==[${CMAKE_BINARY_DIR}]==])
set(MAX_CASES ${LUMRA_SUITE_MAX_CASES})
set(OWN_PROCESS [==[${ARG_OWN_PROCESS}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/LumraSuiteTests.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
