# Writes the users of the demonstration branch: one file LOGIN.USR per user
# in the form the kernel exports and imports users (names and identifier,
# never a password), and USERS.LST with the logins in order, the first
# being the branch's author.
#   -DUSERS=users.csv (a header, then LogName,FirstName,Initials,Surname,
#    Identification,Uuid; no commas or quotes inside values)
#   -DOUTPUT_DIR=folder

function(json_text value out)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${OUTPUT_DIR})
file(STRINGS ${USERS} lines ENCODING UTF-8)
list(POP_FRONT lines header)
string(REPLACE "," ";" keys "${header}")
set(logins "")
foreach(line IN LISTS lines)
    string(REPLACE "," ";" values "${line}")
    list(LENGTH values count)
    if(NOT count EQUAL 6 OR NOT line MATCHES "^[A-Z][A-Z0-9_]*,")
        message(FATAL_ERROR "${USERS}: bad line: ${line}")
    endif()
    set(json "{}")
    foreach(i RANGE 5)
        list(GET keys ${i} key)
        list(GET values ${i} value)
        json_text("${value}" text)
        string(JSON json SET "${json}" ${key} "${text}")
    endforeach()
    list(GET values 0 login)
    file(WRITE ${OUTPUT_DIR}/${login}.USR "${json}\n")
    string(APPEND logins "${login}\n")
endforeach()
file(WRITE ${OUTPUT_DIR}/USERS.LST "${logins}")
