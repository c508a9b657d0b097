#include "app/documents/model/KImportBanVyp.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"


namespace {

TKSQLArgs Vypis(const QString& idVypisu) { return {SQLArgId(QStringLiteral("IdBanvy"), idVypisu)}; }
TKSQLArgs Ucet(const QString& idUctu) { return {SQLArgId(QStringLiteral("IdUctu"), idUctu)}; }

} // namespace

QString TKImportBanVyp::OverenaProcedura(TKSQLConnection& session, const QString& jmeno)
{
    if (jmeno.trimmed().isEmpty())
        return QString();
    return session.DejSQLStr(QStringLiteral("SET :Result = Dej_Proceduru_IPDKL(:<Jmeno, \"BV\")"), QString(),
                             {SQLArgText(QStringLiteral("Jmeno"), jmeno)});
}

QString TKImportBanVyp::SqlVolani(const QString& procedura)
{
    return QStringLiteral("Call ") + QuotedSQLIdent(procedura) + QStringLiteral("(:<IdBanvy)");
}

void TKImportBanVyp::Spust(TKSQLConnection& session, const QString& procedura, const QString& idVypisu)
{
    const QString overena = OverenaProcedura(session, procedura);
    if (overena.isEmpty())
        throw ExceptLumravia(QStringLiteral("Procedura \"%1\" není mezi procedurami importu bankovních výpisů.")
                                 .arg(procedura));
    session.ProvedSQL(SqlVolani(overena), Vypis(idVypisu));
}

QString TKImportBanVyp::FiltrSouboru(TKSQLConnection& session, const QString& procedura)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT FILE_NAME_EXT_IPDKL from TIPDKL where "
                                            "PROC_NAME_IPDKL = :<Procedura)"),
                             QString(), {SQLArgText(QStringLiteral("Procedura"), procedura)});
}

QStringList TKImportBanVyp::FiltrDialogu(const QString& filtr)
{
    // Pairs of a caption and its masks; the caption keeps the masks it shows.
    const QStringList casti = filtr.split(u'|');
    QStringList filtry;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString masky = casti.at(i + 1);
        masky.replace(u';', u' ');
        masky.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        const QString nazev = casti.at(i).section(u'(', 0, 0).trimmed();
        filtry << nazev + QStringLiteral(" (") + masky.trimmed() + u')';
    }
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
    return QStringLiteral("Při importu byla použita jiná cesta než je výchozí.\r\n\r\nVýchozí cesta: %1\r\n"
                          "Nová cesta: %2\r\n\r\nChcete novou cestu uložit a použít příště?")
        .arg(vychozi, nova);
}

void TKImportBanVyp::NahrajSoubor(TKSQLConnection& session, const QString& idVypisu, const QByteArray& obsah)
{
    TKSQLQuovaStatement prikaz;
    prikaz.SetConnection(&session);
    prikaz.SetStatement(QStringLiteral("UPDATE TDOKLA SET IMP_SRC_FILE_DOKLA = :Soubor where ID_DOKLA = :IdBanvy"));
    prikaz.CreateParam(QStringLiteral("Soubor"), TParamType::ptInput, TFieldType::ftBlob)->SetAsBytes(obsah);
    prikaz.CreateParam(QStringLiteral("IdBanvy"), TParamType::ptInput, TFieldType::ftLargeint)
        ->SetAsLargeInt(IdNaCislo(idVypisu));
    prikaz.Execute();
}

TKImportBanVyp::TSouhrn TKImportBanVyp::Souhrn(TKSQLConnection& session, const QString& idVypisu)
{
    TSouhrn souhrn;
    const auto pocet = [&](const char* podminka) {
        return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TBANOX where ID_BANVY_BANOX = "
                                                ":<IdBanvy%1)")
                                     .arg(QLatin1String(podminka)),
                                 0, Vypis(idVypisu));
    };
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
