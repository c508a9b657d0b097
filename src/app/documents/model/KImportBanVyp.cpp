/*
 * Carries a bank statement's import from the file to the rows shown to the user, with the state of
 * each step kept in the database and none in the class. NahrajSoubor stores the bytes with the
 * statement, and Spust then hands the server procedure just the statement's id, so the file has to
 * be stored before the run. Souhrn counts the resulting TBANOX rows, and OznacZpracovany changes
 * the same mark that Souhrn, PoradiRadku and Filtr work with. SqlImportovanychRadku, PoradiRadku
 * and Filtr return pieces of SQL for the caller's own query.
 */
#include "app/documents/model/KImportBanVyp.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/CodePage.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QStringDecoder>


namespace {

TKSQLArgs Vypis(const QString& idVypisu) { return {SQLArgId(QStringLiteral("IdBanvy"), idVypisu)}; }
TKSQLArgs Ucet(const QString& idUctu) { return {SQLArgId(QStringLiteral("IdUctu"), idUctu)}; }

} // namespace

QString TKImportBanVyp::OverenaProcedura(TKSQLConnection& session, const QString& jmeno)
{
    // A blank name is answered here without a question to the server, and Spust treats the empty
    // result as a refusal.
    if (jmeno.trimmed().isEmpty())
        return QString();
    return session.DejSQLStr(QStringLiteral("SET :Result = Dej_Proceduru_IPDKL(:<Jmeno, \"BV\")"), QString(),
                             {SQLArgText(QStringLiteral("Jmeno"), jmeno)});
}

QString TKImportBanVyp::SqlVolani(const QString& procedura)
{
    // A procedure name cannot be a bound parameter, so it goes into the text as a quoted
    // identifier; the statement's id stays bound.
    return QStringLiteral("Call ") + QuotedSQLIdent(procedura) + QStringLiteral("(:<IdBanvy)");
}

void TKImportBanVyp::Spust(TKSQLConnection& session, const QString& procedura, const QString& idVypisu)
{
    const QString overena = OverenaProcedura(session, procedura);
    if (overena.isEmpty())
        throw ExceptLumravia(QStringLiteral("Procedura \"%1\" není mezi procedurami importu bankovních výpisů.")
                                 .arg(procedura));
    // The call is built from the name the server returned, not from the one the caller passed in.
    session.ProvedSQL(SqlVolani(overena), Vypis(idVypisu));
}

QString TKImportBanVyp::FiltrSouboru(TKSQLConnection& session, const QString& procedura)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT FILE_NAME_EXT_IPDKL from TIPDKL where "
                                            "PROC_NAME_IPDKL = :<Procedura)"),
                             QString(), {SQLArgText(QStringLiteral("Procedura"), procedura)});
}

// Example: "Soubory GPC (*.gpc)|*.gpc;*.txt" becomes "Soubory GPC (*.gpc *.txt)". The caption is
// cut at its first bracket, so the masks are not shown twice.
QStringList TKImportBanVyp::FiltrDialogu(const QString& filtr)
{
    // Pairs of a caption and its masks; the caption keeps the masks it shows.
    const QStringList casti = filtr.split(u'|');
    QStringList filtry;
    // The step of two keeps caption and masks together, and the bound leaves out a last caption
    // without masks: "A|*.a|B" gives one filter. An empty text splits into one part and gives
    // none.
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString masky = casti.at(i + 1);
        // Qt separates the masks inside the brackets by spaces, not by semicolons.
        masky.replace(u';', u' ');
        // As a plain wildcard "*.*" demands a dot in the name, so files without an extension would
        // be missing; "*" takes them too.
        masky.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        const QString nazev = casti.at(i).section(u'(', 0, 0).trimmed();
        filtry << nazev + QStringLiteral(" (") + masky.trimmed() + u')';
    }
    // The dialog gets at least one filter, even when the procedure has none stored or the text
    // holds no pair.
    if (filtry.isEmpty())
        filtry << QStringLiteral("Všechny soubory (*)");
    return filtry;
}

bool TKImportBanVyp::ExistujeObsah(TKSQLConnection& session, const QString& idVypisu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT 1 from TDOKOB where ID_DOKLA_DOKOB = :<IdBanvy)"),
                              false, Vypis(idVypisu));
}

QString TKImportBanVyp::ZpravaExistujiciObsah()
{
    return QStringLiteral("Do bankovního výpisu nelze importovat, neboť již má nějaké řádky v obsahu.\r\n\r\n"
                          "Pokud chcete provést import (případně re-import jiných dat), pak\r\n"
                          "- vymažte všechny řádky obsahu a potom\r\n"
                          "- v menu Soubor/Import spusťte import znovu.");
}

QString TKImportBanVyp::ProceduraUctu(TKSQLConnection& session, const QString& idUctu)
{
    // Trimming makes a stored name of mere blanks come back as empty, the same as no name set.
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT IMP_PROC_NAME_SLDKL from TSLDKL where ID_SLDKL = :<IdUctu)"),
                             QString(), Ucet(idUctu)).trimmed();
}

QString TKImportBanVyp::CestaUctu(TKSQLConnection& session, const QString& idUctu)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT IMP_PATH_SLDKL from TSLDKL where ID_SLDKL = :<IdUctu)"),
                             QString(), Ucet(idUctu));
}

void TKImportBanVyp::UlozProceduruUctu(TKSQLConnection& session, const QString& idUctu, const QString& procedura)
{
    // Ucet supplies the key of the row and the new value is appended; the names must agree with
    // the markers in the statement.
    TKSQLArgs args = Ucet(idUctu);
    args.push_back(SQLArgText(QStringLiteral("Procedura"), procedura));
    session.ProvedSQL(QStringLiteral("UPDATE TSLDKL SET IMP_PROC_NAME_SLDKL = :<Procedura where ID_SLDKL = :<IdUctu"), args);
}

void TKImportBanVyp::UlozCestuUctu(TKSQLConnection& session, const QString& idUctu, const QString& cesta)
{
    TKSQLArgs args = Ucet(idUctu);
    args.push_back(SQLArgText(QStringLiteral("Cesta"), cesta));
    session.ProvedSQL(QStringLiteral("UPDATE TSLDKL SET IMP_PATH_SLDKL = :<Cesta where ID_SLDKL = :<IdUctu"), args);
}

QString TKImportBanVyp::DotazNoveCesty(const QString& vychozi, const QString& nova)
{
    // Both paths go into one arg call, which replaces the markers in a single pass. With chained
    // calls a "%2" inside the first path would be taken for a marker.
    return QStringLiteral("Při importu byla použita jiná cesta než je výchozí.\r\n\r\nVýchozí cesta: %1\r\n"
                          "Nová cesta: %2\r\n\r\nChcete novou cestu uložit a použít příště?")
        .arg(vychozi, nova);
}

void TKImportBanVyp::NahrajSoubor(TKSQLConnection& session, const QString& idVypisu, const QByteArray& obsah)
{
    // The file goes as a blob parameter, byte for byte, because its encoding is not known at this
    // point; TextSouboru settles that when the text is needed. The markers here are plain
    // ":Soubor" and ":IdBanvy", and the parameters are created by hand under the same names.
    TKSQLQuovaStatement prikaz;
    prikaz.SetConnection(&session);
    prikaz.SetStatement(QStringLiteral("UPDATE TDOKLA SET IMP_SRC_FILE_DOKLA = :Soubor where ID_DOKLA = :IdBanvy"));
    prikaz.CreateParam(QStringLiteral("Soubor"), TParamType::ptInput, TFieldType::ftBlob)->SetAsBytes(obsah);
    prikaz.CreateParam(QStringLiteral("IdBanvy"), TParamType::ptInput, TFieldType::ftLargeint)
        ->SetAsLargeInt(IdNaCislo(idVypisu));
    prikaz.Execute();
}

std::optional<QByteArray> TKImportBanVyp::ZdrojImportu(TKSQLConnection& session, const QString& idVypisu)
{
    TKWQuery q;
    q.SetConnection(&session);
    q.SetCommandText(QStringLiteral("SELECT IMP_SRC_FILE_DOKLA FROM TDOKLA WHERE ID_DOKLA = :IdBanvy"));
    q.ParamByName(QStringLiteral("IdBanvy"))->SetAsLargeInt(IdNaCislo(idVypisu));
    q.Open();
    // The empty result is tested before the field is touched. A missing statement, a missing field
    // and a NULL column all end as no file, while a value that is not NULL is returned as it is.
    TField* soubor = q.IsEmpty() ? nullptr : q.FindField(QStringLiteral("IMP_SRC_FILE_DOKLA"));
    if (!soubor || soubor->IsNull())
        return std::nullopt;
    return soubor->AsBytes();
}

QString TKImportBanVyp::TextSouboru(const QByteArray& obsah)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The declared type QString matters: the decoder converts only when its result is turned into
    // a string, and hasError on the next line is meaningful only after that.
    const QString text = utf8(obsah);
    // One invalid sequence switches the whole file to the code page, never a part of it. A byte E8
    // followed by a plain letter is not valid UTF-8, so it is read as "č"; a pure ASCII file reads
    // the same both ways.
    return utf8.hasError() ? Cp1250ToUnicode(obsah) : text;
}

TKImportBanVyp::TSouhrn TKImportBanVyp::Souhrn(TKSQLConnection& session, const QString& idVypisu)
{
    TSouhrn souhrn;
    // The condition is pasted into the statement's text, so it may only be a constant such as
    // those below; the id stays bound.
    const auto pocet = [&](const char* podminka) {
        return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TBANOX where ID_BANVY_BANOX = "
                                                ":<IdBanvy%1)")
                                     .arg(QLatin1String(podminka)),
                                 0, Vypis(idVypisu));
    };
    // Rows marked "R" fall into the total alone: 10 rows with 6 "A", 3 "N" and 1 "R" give 10, 6
    // and 3. The total must therefore not be computed from the other two.
    souhrn.Celkem = pocet("");
    souhrn.Sparovano = pocet(" and EXP_TO_DOKOB_BANOX = \"A\"");
    souhrn.Nezpracovano = pocet(" and EXP_TO_DOKOB_BANOX = \"N\"");
    return souhrn;
}

QString TKImportBanVyp::ZpravaSouhrnu(const TSouhrn& souhrn, bool presunut)
{
    QString text = QStringLiteral("Import dat byl dokončen.\r\n\r\nPočet importovaných záznamů : %1\r\n"
                                  "Z toho počet spárovaných    : %2")
                       .arg(souhrn.Celkem)
                       .arg(souhrn.Sparovano);
    if (presunut)
        text += QStringLiteral("\r\n\r\nImportovaný soubor byl přesunut do archivní podsložky.");
    return text;
}

std::vector<TKKodNazev> TKImportBanVyp::Procedury(TKSQLConnection& session)
{
    return NactiKodyANazvy(session, TKDotaz(QStringLiteral("SELECT PROC_NAME_IPDKL, NAZEV_IPDKL from TIPDKL where "
                                                           "DRUH_IPDKL = \"BV\" order by NAZEV_IPDKL")));
}

QString TKImportBanVyp::JedinyBankovniUcet(TKSQLConnection& session)
{
    // The having clause drops the aggregate's one row unless exactly one account matches; min only
    // serves to pick that single id. Without the clause several accounts would yield the lowest
    // id.
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) from TOBJCT where TRIDA_OBJCT = "
                                            "\"OBSLDKBU\" and not SABLONA_OBJCT having count(*) = 1)"));
}

TKImportBanVyp::TUcet TKImportBanVyp::BankovniUcet(TKSQLConnection& session, const QString& idUctu)
{
    // The left join keeps an account that has no TSLBUC record; its name and UCET_ZASOB_SLDKL are
    // still read.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT Dej_Nazev_Objct(ID_SLDKL) as NAZEV, SWIFT_BANUC_SLBUC, CISLO_BANUC_SLBUC, "
                                 "UCET_ZASOB_SLDKL from TSLDKL left join TSLBUC on ID_SLBUC = ID_SLDKL where ID_SLDKL = :<IdUctu"),
                  Ucet(idUctu));
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.IsEmpty())
        return {};
    const auto text = [&](const char* pole) { return data.FieldByName(QLatin1String(pole))->AsString(); };
    // The values fill TUcet by position, number before SWIFT, which differs from the order of the
    // columns in the query. A change to the order of the struct's fields must be made here as
    // well.
    return {text("NAZEV"), text("CISLO_BANUC_SLBUC"), text("SWIFT_BANUC_SLBUC"), text("UCET_ZASOB_SLDKL")};
}

Currency TKImportBanVyp::PocatecniStav(TKSQLConnection& session, const QString& idVypisu, bool vystaven)
{
    // The caller says whether the statement is issued and the flag is not checked here; it decides
    // between the stored balance and the one the server works out now.
    return Currency::FromDouble(session.DejSQLFloat(
        vystaven ? QStringLiteral("SET :Result = (SELECT CAST_POCSK_OPER_BANVY from TBANVY where ID_BANVY = :<IdBanvy)")
                 : QStringLiteral("SET :Result = Dej_Pocatecni_Stav_BV(:<IdBanvy)"),
        0, Vypis(idVypisu)));
}

Currency TKImportBanVyp::Obrat(TKSQLConnection& session, const QString& idVypisu, const QString& prijemVydej)
{
    TKSQLArgs args = Vypis(idVypisu);
    args.push_back(SQLArgText(QStringLiteral("Pv"), prijemVydej));
    // The direction is kept in TBANOB, hence the join by the row's id. A sum over no rows is NULL,
    // which coalesce turns into zero.
    return Currency::FromDouble(session.DejSQLFloat(
        QStringLiteral("SET :Result = (SELECT coalesce(sum(MNOZ_DOKOB), 0) from TDOKOB, TBANOB where ID_DOKLA_DOKOB = "
                       ":<IdBanvy and ID_BANOB = ID_DOKOB and PV_BANOB = :<Pv)"),
        0, args));
}

QString TKImportBanVyp::SqlImportovanychRadku(const QStringList& sloupce)
{
    // The columns become part of the SQL text, so they must be column names and the list must not
    // be empty, or a stray comma is left after USER. The bank is matched by SWIFT or by
    // SMER_KOD_BANKY, and the left join keeps rows whose bank is unknown. UCET_EXISTS tells
    // whether the counterparty already has that very account on record.
    return QStringLiteral("SELECT USER %1, ID_BANVY_BANOX, DATUM_BANOX, KSYM_BANOX, SWIFT_BANKY,\r\n"
                          "  EXISTS (SELECT 1 from TSUBUC where ID_SUBJC_SUBUC = ID_PROTISTRANY_BANOX and "
                          "SWIFT_BANUC_SUBUC = SWIFT_BANUC_BANOX and CISLO_BANUC_SUBUC = CISLO_BANUC_BANOX) as UCET_EXISTS\r\n"
                          "from TBANOX left join TBANKY on (SWIFT_BANKY = SWIFT_BANUC_BANOX or "
                          "SMER_KOD_BANKY = SWIFT_BANUC_BANOX)\r\n"
                          "where ID_BANVY_BANOX = :IdBanvy")
        .arg(sloupce.join(QStringLiteral(", ")));
}

QString TKImportBanVyp::PoradiRadku()
{
    // Replacing "N" by "Z" gives the order "A", "R", "Z"; sorted as stored, the unprocessed rows
    // would come between the paired ones and those done by hand.
    return QStringLiteral("(CASE EXP_TO_DOKOB_BANOX when \"N\" then \"Z\" else EXP_TO_DOKOB_BANOX end),  PORADI_IMP_BANOX");
}

QString TKImportBanVyp::Filtr(bool jenNezpracovane, bool prijmy, bool vydeje)
{
    QStringList casti;
    if (jenNezpracovane)
        casti << QStringLiteral("EXP_TO_DOKOB_BANOX = \"N\"");
    // Both directions ticked add no condition, so with jenNezpracovane off the filter is empty and
    // lets every row through. Neither ticked adds the constant false. Unprocessed income alone
    // gives the "N" condition and "P" joined by and.
    if (!(prijmy && vydeje))
        casti << (prijmy ? QStringLiteral("PV_BANOX = \"P\"") : vydeje ? QStringLiteral("PV_BANOX = \"V\"") : QStringLiteral("false"));
    return casti.join(QStringLiteral(" and ")).trimmed();
}

void TKImportBanVyp::OznacZpracovany(TKSQLConnection& session, const QString& idVypisu, int poradi)
{
    TKSQLArgs args = Vypis(idVypisu);
    args.push_back(SQLArgInt(QStringLiteral("Poradi"), poradi));
    // PORADI_IMP_BANOX is looked up within one statement, so both conditions are needed. The row
    // then no longer passes the filter of unprocessed rows.
    session.ProvedSQL(QStringLiteral("UPDATE TBANOX SET EXP_TO_DOKOB_BANOX = \"R\" where ID_BANVY_BANOX = :<IdBanvy and "
                                     "PORADI_IMP_BANOX = :<Poradi"),
                      args);
}
