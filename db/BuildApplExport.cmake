# Writes an application export: the kernel's header naming the application,
# then the given SQL files in order, then the rows of the upgrade table
# (from the step files, in order) with their fingerprints, and the end mark.
# The upgrade table itself is written beside it as the saved table file
# (CSV with a header, as the kernel saves and restores tables) when
# UPGRADES_OUTPUT names it.
#   -DAPPLICATION=name -DOUTPUT=file -DSOURCES=a.sql|b.sql
#   -DUPGRADES=17235_a.sql|17236_b.sql -DUPGRADES_OUTPUT=TUPGRA.TDT
# Without UPGRADES (the first release's branches) the sources carry the
# rows of their upgrade table themselves.

string(REPLACE "|" ";" sources "${SOURCES}")
set(script "-- Lumravia application export\n-- Application: ${APPLICATION}\n")
foreach(source IN LISTS sources)
    file(READ ${source} text)
    get_filename_component(name ${source} NAME)
    string(APPEND script "\n-- ${name}\n${text}\n")
endforeach()

# Rows: each step file NNNNN_<what>.sql gives the step NNNNN, its leading
# "--" lines the note, the rest the command. The branch made from the
# export has gone through every step, here and in its source.
string(REPLACE "|" ";" upgrades "${UPGRADES}")
if(upgrades)
    string(APPEND script "\n-- upgrade steps\n")
endif()
set(table "ID_UPGRA,POZN_UPGRA\n")
set(last 0)
foreach(step IN LISTS upgrades)
    get_filename_component(name ${step} NAME)
    if(NOT name MATCHES "^([0-9]+)_[a-z0-9_]+\\.sql$")
        message(FATAL_ERROR "${step}: an upgrade step is named NNNNN_<what>.sql")
    endif()
    set(id ${CMAKE_MATCH_1})
    file(READ ${step} text)
    set(note "")
    while(text MATCHES "^--[ ]?([^\n]*)\n(.*)$")
        string(APPEND note "${CMAKE_MATCH_1}\n")
        set(text "${CMAKE_MATCH_2}")
    endwhile()
    string(STRIP "${note}" note)
    string(STRIP "${text}" text)
    if(text MATCHES "\\$upgra\\$" OR note MATCHES "\\$upgra\\$")
        message(FATAL_ERROR "${step}: the text $upgra$ is reserved")
    endif()
    string(APPEND script "INSERT INTO TUPGRA (ID_UPGRA, COMMAND_UPGRA, POZN_UPGRA, EXEC_SOURCE_UPGRA, "
        "EXEC_TARGET_UPGRA) VALUES (${id}, $upgra$${text}$upgra$, $upgra$${note}$upgra$, 0, 0);\n")
    string(REPLACE "\"" "\"\"" csv_note "${note}")
    string(APPEND table "${id},\"${csv_note}\"\n")
    set(last ${id})
endforeach()
if(upgrades)
    string(APPEND script "UPDATE TGLINF SET HODNOTA_GLINF = '${last}' WHERE SEKCE_GLINF = 'LUMRAVIA' "
        "AND PROMENNA_GLINF = 'LAST_UPGRA';\n")
    # They are the steps this master ships: their fingerprints go where only
    # the branch's owner, running this import, writes.
    string(APPEND script "INSERT INTO TUPGRD (ID_UPGRD, OTISK_UPGRD) SELECT ID_UPGRA, Otisk_Kroku(COMMAND_UPGRA) "
        "FROM TUPGRA;\n")
endif()

# The end mark with the hash of everything before it, which the import
# checks before it runs anything, as the kernel's export writes it.
string(SHA256 hash "${script}")
string(APPEND script "-- End of export, SHA-256: ${hash}\n")
file(WRITE ${OUTPUT}.tmp "${script}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
if(UPGRADES_OUTPUT)
    file(WRITE ${UPGRADES_OUTPUT} "${table}")
endif()
