#pragma once

// What the mail viewer shows beside the mail's row, as a plain client asks
// it by libpq, one statement a fact, each with the mail's id as its only
// parameter: the flags (which viewer the mail opens in), whether tasks
// (relation 172) and calendar entries (182) lead to the mail, the relation
// whose validity the options page edits and the replies' count. The twins
// of the mail viewer's benchmarks share them.

namespace bench {

inline constexpr const char* DotazyStitkuZasilky[] = {
    "SELECT FLAGS_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1",
    "SELECT EXISTS(SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND ID_B_VAZBY = $1)",
    "SELECT EXISTS(SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 182 AND ID_B_VAZBY = $1)",
    "SELECT Dej_IdVazby_Set_Platnost($1, 0)",
    "SELECT Dej_pocet_odpovedi_email($1)"};

} // namespace bench
