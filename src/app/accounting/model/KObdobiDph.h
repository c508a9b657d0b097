#pragma once

#include <QString>

class TKSQLConnection;

// The VAT periods and the two settings of the VAT-number check kept beside
// them. Closing and opening go through the server's routines, which check
// the administrator of accounting and the neighbouring periods themselves.
class TKObdobiDph {
public:
    // The address of the check page and the months a check counts for, as
    // read; only what changed is written back.
    struct TNastaveni {
        QString Adresa;
        int Mesice = 0;
    };

    static QString SqlObdobi();
    static QString SqlVykazy();
    // The public address the form starts with: the VIES page choosing the
    // language.
    static QString VychoziAdresa();
    static constexpr int VychoziMesice = 3;

    static TNastaveni CtiNastaveni(TKSQLConnection& session);
    // Writes the values that differ from the read ones.
    static void ZapisNastaveni(TKSQLConnection& session, const TNastaveni& nactene, const TNastaveni& nove);

    // Whether a closed period may be opened again: no earlier one open and
    // no later one closed.
    static bool LzeOtevrit(TKSQLConnection& session, int idiDphob);
    static QString TextNelzeOtevrit(const QString& nazev);
    static void Otevri(TKSQLConnection& session, int idiDphob);
    static void Uzavri(TKSQLConnection& session, int idiDphob);
};
