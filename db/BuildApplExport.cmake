# Writes an application export: the kernel's header naming the application,
# then the given SQL files in order, then the rows of the upgrade table and
# the end mark.
# The upgrade table itself is written beside it as the saved table file
# (CSV with a header, as the kernel saves and restores tables) when
# UPGRADES_OUTPUT names it.
#   -DAPPLICATION=name -DOUTPUT=file -DSOURCES=a.sql|b.sql
#   -DUPGRADES=TUPGRA.csv -DUPGRADES_OUTPUT=TUPGRA.TDT

string(REPLACE "|" ";" sources "${SOURCES}")
set(script "-- Lumravia application export\n-- Application: ${APPLICATION}\n")
foreach(source IN LISTS sources)
    file(READ ${source} text)
    get_filename_component(name ${source} NAME)
    string(APPEND script "\n-- ${name}\n${text}\n")
endforeach()

# Rows: a whole number, then a text in double quotes ("" inside).
file(STRINGS ${UPGRADES} lines ENCODING UTF-8)
list(POP_FRONT lines)
string(APPEND script "\n-- upgrade steps\n")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+),\"(.*)\"$")
        message(FATAL_ERROR "${UPGRADES}: bad line: ${line}")
    endif()
    set(id ${CMAKE_MATCH_1})
    string(REPLACE "\"\"" "\"" text "${CMAKE_MATCH_2}")
    string(REPLACE "'" "''" text "${text}")
    string(APPEND script "INSERT INTO TUPGRA (ID_UPGRA, POPIS_UPGRA) VALUES (${id}, '${text}');\n")
endforeach()

# The end mark with the hash of everything before it, which the import
# checks before it runs anything, as the kernel's export writes it.
string(SHA256 hash "${script}")
string(APPEND script "-- End of export, SHA-256: ${hash}\n")
file(WRITE ${OUTPUT}.tmp "${script}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
if(UPGRADES_OUTPUT)
    configure_file(${UPGRADES} ${UPGRADES_OUTPUT} COPYONLY)
endif()
