#pragma once

#include "nonvisual/framework/KCteni.h"
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TKSQLConnection;

// The client's side of a bank statement import: the statement's file goes
// to the server whole and a server procedure of TIPDKL reads it into the
// imported rows (TBANOX), pairing what it can. The procedure's name comes
// from the bank account's settings, so it is called only when TIPDKL
// lists it for bank statements, as a quoted name with the statement bound.
class TKImportBanVyp {
public:
    // The name as TIPDKL lists it among the statement imports ("BV");
    // empty when it is not listed there.
    static QString OverenaProcedura(TKSQLConnection& session, const QString& jmeno);
    // The call of a listed procedure (its name quoted, the id bound).
    static QString SqlVolani(const QString& procedura);
    // Runs the listed procedure over the statement; a name TIPDKL does not
    // list is refused before anything is sent.
    static void Spust(TKSQLConnection& session, const QString& procedura, const QString& idVypisu);

    // The open dialog's filter stored with the procedure (the
    // "Název|*.x;*.y|..." form) as the Qt dialog's name filters.
    static QString FiltrSouboru(TKSQLConnection& session, const QString& procedura);
    static QStringList FiltrDialogu(const QString& filtr);

    // Whether the statement has content rows (no import then).
    static bool ExistujeObsah(TKSQLConnection& session, const QString& idVypisu);
    static QString ZpravaExistujiciObsah();

    // The statement's bank account's import settings (TSLDKL).
    static QString ProceduraUctu(TKSQLConnection& session, const QString& idUctu);
    static QString CestaUctu(TKSQLConnection& session, const QString& idUctu);
    static void UlozProceduruUctu(TKSQLConnection& session, const QString& idUctu, const QString& procedura);
    static void UlozCestuUctu(TKSQLConnection& session, const QString& idUctu, const QString& cesta);
    static QString DotazNoveCesty(const QString& vychozi, const QString& nova);

    // Stores the file's bytes as the statement's import source.
    static void NahrajSoubor(TKSQLConnection& session, const QString& idVypisu, const QByteArray& obsah);
    // The statement's stored import file; none when nothing was imported.
    static std::optional<QByteArray> ZdrojImportu(TKSQLConnection& session, const QString& idVypisu);
    // A stored file's text: UTF-8 when it is valid UTF-8 (camt.053), else
    // the Czech Windows code page of the bank formats (GPC).
    static QString TextSouboru(const QByteArray& obsah);

    // The rows the import wrote and of them those paired.
    struct TSouhrn {
        int Celkem = 0;
        int Sparovano = 0;
        int Nezpracovano = 0;
    };
    static TSouhrn Souhrn(TKSQLConnection& session, const QString& idVypisu);
    static QString ZpravaSouhrnu(const TSouhrn& souhrn, bool presunut);

    // The import procedures of statements (name, caption), by caption.
    static std::vector<TKKodNazev> Procedury(TKSQLConnection& session);
    // The only bank account of the data; empty when there are none or several.
    static QString JedinyBankovniUcet(TKSQLConnection& session);

    // The statement's own bank account as its header shows it.
    struct TUcet {
        QString Nazev;
        QString Cislo;
        QString Swift;
        QString UcetZasob;
    };
    static TUcet BankovniUcet(TKSQLConnection& session, const QString& idUctu);
    // The actual opening balance: the stored one once issued, else that
    // the previous statement of the account leaves.
    static Currency PocatecniStav(TKSQLConnection& session, const QString& idVypisu, bool vystaven);
    // The total of the statement's income ("P") or expense ("V") rows.
    static Currency Obrat(TKSQLConnection& session, const QString& idVypisu, const QString& prijemVydej);

    // The imported rows of a statement (":IdBanvy"), their order (paired,
    // by hand, unprocessed; each in import order) and the filter of the
    // unprocessed rows and of one direction (none ticked: no row).
    static QString SqlImportovanychRadku(const QStringList& sloupce);
    static QString PoradiRadku();
    static QString Filtr(bool jenNezpracovane, bool prijmy, bool vydeje);
    // The row processed by hand ("R").
    static void OznacZpracovany(TKSQLConnection& session, const QString& idVypisu, int poradi);
};
