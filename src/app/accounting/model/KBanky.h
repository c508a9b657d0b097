#pragma once

#include <QString>

class TKSQLConnection;

// One bank of the code list as its editor shows it.
struct TKBanka {
    QString IdBanky; // its organisation; empty for a bank of the master data without one
    QString Nazev;
    QString Swift;
    QString SmerKod;
    QString Maska;
    QString Zeme;
};

// The banks' code list (TBANKY): the list, a new bank made with its
// organisation in one server call, and a change of one; the server checks
// that the user may change the code list.
class TKBanky {
public:
    // Every bank by name; a bank without an organisation by its own name.
    static QString SqlSeznamu();
    // The new bank's id (its organisation's).
    static QString Zaloz(TKSQLConnection& session, const TKBanka& banka);
    // Everything but the SWIFT code, which a saved bank keeps.
    static void Uloz(TKSQLConnection& session, const TKBanka& banka);

    static QString InfoNovaBanka();
    static QString DotazRozpracovano();
};
