#pragma once

#include <QString>
#include <vector>

class TKSQLConnection;

// A bank's row of an organisation as its closer determination edits it.
struct TKBankaOrganizace {
    QString Swift;
    QString Zeme;
    QString SmerKod;
    QString ImpProc;  // statement import (TIPDKL of kind BV)
    QString ExpProc;  // payment order export (TEPDKL of kind BP)
    QString KurzUrl;  // where the exchange-rate list is published
    QString KurzPath; // where it is saved
    QString ImpKurz;  // its import (TIPDKL of kind KL)
    bool operator==(const TKBankaOrganizace&) const = default;
};

// A health insurer's row of an organisation.
struct TKZdravPojOrganizace {
    QString Kod;
    QString IdOsoby; // empty: no contact person
    QString VarS;
    QString KonS;
    bool operator==(const TKZdravPojOrganizace&) const = default;
};

// A procedure of a list (TIPDKL, TEPDKL): its name and its title.
struct TKProcedura {
    QString Jmeno;
    QString Nazev;
};

// The roles of an organisation as a bank and as a health insurer: their
// rows, made, changed and deleted by the server for whoever may change the
// organisation, and the bank's exchange-rate list read into the rates.
class TKBlizUrcOrg {
public:
    static QString SqlBanky();
    static QString SqlZdrPoj();
    // The procedures of a kind of TIPDKL (BV, KL) or TEPDKL (BP).
    static QString SqlProcedurImportu(const QString& druh);
    static QString SqlProcedurExportu(const QString& druh);
    // The subjects with an account at the bank of the SWIFT code (bound
    // :<Swift).
    static QString SqlKontaktuSBankou();
    // The states of the register, by name: the code and the name (the
    // bank's country is chosen from them).
    static QString SqlStatu();
    static std::vector<TKProcedura> Staty(TKSQLConnection& session);
    static std::vector<TKProcedura> ProceduryImportu(TKSQLConnection& session, const QString& druh);
    static std::vector<TKProcedura> ProceduryExportu(TKSQLConnection& session, const QString& druh);

    // False when the organisation has no bank row (the values empty).
    static bool NactiBanku(TKSQLConnection& session, const QString& idOrg, TKBankaOrganizace& banka);
    static bool NactiZdrPoj(TKSQLConnection& session, const QString& idOrg, TKZdravPojOrganizace& pojistovna);
    static void UlozBanku(TKSQLConnection& session, const QString& idOrg, const TKBankaOrganizace& banka);
    static void UlozZdrPoj(TKSQLConnection& session, const QString& idOrg, const TKZdravPojOrganizace& pojistovna);
    // Role 'B' (bank) or 'Z' (health insurer).
    static void ZrusRoli(TKSQLConnection& session, const QString& idOrg, QChar role);

    // Whether the own organisation holds an account at the bank; false for
    // an empty code.
    static QString SqlMaFirmaUcet();
    static bool MaFirmaUcetUBanky(TKSQLConnection& session, const QString& swift);

    // The stored path when it lies inside the user's folder, else empty
    // (the save dialog then asks): a path from the database is not trusted
    // to write anywhere else.
    static QString BezpecnaCesta(const QString& ulozena, const QString& slozkaUzivatele);
    // The downloaded list (its file's text) read by the bank's import
    // procedure, which must be one of kind KL.
    static void ImportujKurzovniListek(TKSQLConnection& session, const QString& idBanky, const QString& procedura,
                                       const QString& obsah);

    // Why the bank's values cannot be stored (the server's own check, asked
    // before the contact's save starts), else empty.
    static QString KontrolaBanky(const TKBankaOrganizace& banka);
    static QString InfoNovaBanka(const QString& nazev);
    static QString InfoNovaZdrPoj(const QString& nazev);
    static QString DotazZrusitRoli(QChar role, const QString& nazev);
};
