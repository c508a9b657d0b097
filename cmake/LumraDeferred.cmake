# Shared libraries the programs open on the first call of one of their
# functions, not at their start (platform/DeferredLibrary.h says how).
#
#   lumra_deferred_library(<name> LIBRARY <library> [HINTS <dirs>] INCLUDES <dirs>
#                          FUNCTIONS <function>...)
#
# makes the static library lumra_deferred_<name>: one entry point for each
# function our code calls, in the program itself, and the library's
# headers. Link it instead of the library (<library> as -l would name it;
# the programs open it by its soname). A call of a function left out of
# the list fails the link (the library itself is not linked); a listed
# function the library does not export fails the configuration. x86-64
# only: the entry points are assembly.
function(lumra_deferred_library name)
    cmake_parse_arguments(ARG "" "LIBRARY" "HINTS;INCLUDES;FUNCTIONS" ${ARGN})
    if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
        message(FATAL_ERROR "lumra_deferred_library: the entry points are written for x86-64")
    endif()
    find_library(path NAMES ${ARG_LIBRARY} HINTS ${ARG_HINTS} NO_CACHE REQUIRED)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p -T ${path} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    if(NOT dump MATCHES "SONAME +([^\n]+)\n")
        message(FATAL_ERROR "lumra_deferred_library: ${path} has no soname")
    endif()
    set(ARG_FILE ${CMAKE_MATCH_1})
    foreach(function IN LISTS ARG_FUNCTIONS)
        if(NOT dump MATCHES "DF [^\n]* ${function}\n")
            message(FATAL_ERROR "lumra_deferred_library: ${ARG_FILE} exports no function ${function}")
        endif()
    endforeach()
    list(LENGTH ARG_FUNCTIONS count)
    set(library lumra_deferred_${name})
    set(slots lumra_deferred_slots_${name})
    set(names "")
    set(entries "")
    set(first "")
    set(initial "")
    set(index 0)
    foreach(function IN LISTS ARG_FUNCTIONS)
        string(APPEND names "    \"${function}\",\n")
        string(APPEND entries "    .globl ${function}\n    .hidden ${function}\n    .type ${function}, %function\n"
            "${function}:\n    jmpq *${slots}+${index}*8(%rip)\n    .size ${function}, .-${function}\n")
        string(APPEND first ".Lfirst_${index}:\n    movl $${index}, %r11d\n    jmp .Lload\n")
        string(APPEND initial "    .quad .Lfirst_${index}\n")
        math(EXPR index "${index} + 1")
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${library}.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT
"// Made by lumra_deferred_library (cmake/LumraDeferred.cmake) for ${ARG_FILE}.
#include \"platform/DeferredLibrary.h\"

namespace {
const char* const Functions[] = {
${names}};
} // namespace

extern \"C\" {
__attribute__((visibility(\"hidden\"))) extern void* ${slots}[${count}];
__attribute__((visibility(\"hidden\"))) constinit TDeferredLibrary ${library}(
    \"${name}\", \"${ARG_FILE}\", Functions, ${slots}, ${count});
}

[[maybe_unused]] static const bool Registered = TDeferredLibrary::Register(${library});

asm(R\"(
    .text
${entries}${first}.Lload:
    leaq ${library}(%rip), %r10
    jmp lumra_deferred_resolve
    .data
    .balign 8
    .globl ${slots}
    .hidden ${slots}
${slots}:
${initial}    .text
)\");
")
    add_library(${library} STATIC ${source})
    set_target_properties(${library} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${library} PUBLIC lumra_platform ${CMAKE_DL_LIBS})
    target_link_libraries(${library} PRIVATE lumra_options)
    target_include_directories(${library} SYSTEM INTERFACE ${ARG_INCLUDES})
endfunction()
