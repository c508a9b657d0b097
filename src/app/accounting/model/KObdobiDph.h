#pragma once

#include <QDate>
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

    // A period as the panel edits it; Idi 0 for a new one, Vykaz 0 for none.
    struct TObdobi {
        int Idi = 0;
        QString Nazev;
        QDate Start;
        QDate Konec;
        int Vykaz = 0;
        double ZaklSazba = 0;
        double SnizSazba = 0;
        double ZalKoef = 1;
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

    // A new period takes the number of its start month (202604) while that
    // is free, else the next after the highest; the number saved.
    static int Uloz(TKSQLConnection& session, const TObdobi& obdobi);
    // What is wrong with the period, empty when it may be saved.
    static QString Chyba(const TObdobi& obdobi);

    // Whether a closed period may be opened again: no earlier one open and
    // no later one closed.
    static bool LzeOtevrit(TKSQLConnection& session, int idiDphob);
    static QString TextNelzeOtevrit(const QString& nazev);
    static void Otevri(TKSQLConnection& session, int idiDphob);
    static void Uzavri(TKSQLConnection& session, int idiDphob);
};
