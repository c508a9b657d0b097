#include "app/mail/model/KDotazyProhlizeceZasilky.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

#include <QDateTime>

QString SqlPrehleduAdresatu()
{
    return QStringLiteral("select ADRESA_VAOZX, ID_OSOBY_VAOZX, ID_ORGAN_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX, ODESLANO_VAOZX, "
                          "TS_PRECTENO_VAOZX, PORADI_VAOZX, ID_ELADR_VAOZX from TVAOZX where ID_EMAIL_VAOZX = :IdEmail order by "
                          "DRUH_KOPIE_VAOZX, PORADI_VAOZX");
}

int FlagsZasilky(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT FLAGS_EMAIL from TEMAIL where ID_EMAIL = :<Id)"), 0,
                             {SQLArgId(QStringLiteral("Id"), idMailu)});
}

bool MaUdajeSchranky(TKSQLConnection& session, const QString& idSchranky)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Ma_Udaje_DS(:<Schranka)"), false,
                              {SQLArgText(QStringLiteral("Schranka"), idSchranky)});
}

std::vector<std::pair<QString, QString>> ZnakoveSadyPosty(TKSQLConnection& session)
{
    std::vector<std::pair<QString, QString>> sady;
    TKCteni cteni(&session, QStringLiteral("SELECT KLIC_CISOB, NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = "
                                           "\"EML_CHARSETS\" ORDER BY PORADI_CISOB, KLIC_CISOB"));
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        sady.emplace_back(data.Fields()[0]->AsString(), data.Fields()[1]->AsString());
    return sady;
}

TStitkyZasilky NactiStitkyZasilky(TKSQLConnection& session, const QString& idMailu, const QString& idVazby)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Dej_Stitky_Zasilky"));
    TParams* params = proc->Params();
    for (int i = 0; i < params->Count(); ++i)
        (*params)[i]->Clear();
    proc->ParamByName(QStringLiteral("IdEmail"))->SetAsString(idMailu);
    proc->ParamByName(QStringLiteral("IdVazby"))->SetAsString(idVazby.isEmpty() ? QStringLiteral("0") : idVazby);
    proc->Execute();
    const auto pole = [proc](const char* jmeno) { return proc->ParamByName(QLatin1String(jmeno)); };
    TStitkyZasilky stitky;
    stitky.Ukoly = pole("Ukoly")->AsBoolean();
    stitky.Kalendar = pole("Kalendar")->AsBoolean();
    if (const qint64 vazba = pole("VazbaPlatnosti")->IsNull() ? 0 : pole("VazbaPlatnosti")->AsString().toLongLong();
        vazba > 0) {
        stitky.Platnost.Id = QString::number(vazba);
        if (!pole("Platnost")->IsNull())
            stitky.Platnost.Platnost = pole("Platnost")->AsDateTime().date();
        stitky.Platnost.NazevTypu = pole("TypVazby")->AsString();
        stitky.Platnost.Kontakt = pole("Kontakt")->AsString();
    }
    stitky.PrijemceNeurceny = pole("PrijemceNeurcen")->AsBoolean();
    stitky.PotvrzeniNaRade = pole("Potvrzeni")->AsBoolean();
    stitky.PocetOdpovedi = pole("Odpovedi")->AsInteger();
    TUchovaniZasilky& uchovani = stitky.Uchovani;
    uchovani.Fixovano = pole("Fixovano")->AsBoolean();
    if (uchovani.Fixovano)
        return stitky;
    const QDateTime ted = QDateTime::currentDateTime();
    // No sent or received relation to a contact: past since yesterday; one
    // without a date holds until now.
    if (!pole("MaExpiraci")->AsBoolean()) {
        uchovani.Expirace = ted.addDays(-1);
    } else {
        uchovani.Expirace = pole("Expirace")->IsNull() ? ted : pole("Expirace")->AsDateTime();
        uchovani.Drzitel = pole("Drzitel")->AsString();
    }
    uchovani.JenAviza = uchovani.Expirace < ted && pole("JenAviza")->AsBoolean();
    return stitky;
}

bool UlozPlatnostVazby(TKSQLConnection& session, const QString& idVazby, const QDate& platnost)
{
    return session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = :<Datum WHERE ID_VAZBY = :<Id"),
                             {SQLArgDate(QStringLiteral("Datum"), platnost), SQLArgId(QStringLiteral("Id"), idVazby)})
           > 0;
}

void SmazNeobtezovaneAdresaty(TKSQLConnection& session, const QString& idMailu)
{
    session.ProvedSQL(QStringLiteral("DELETE from TVAOZX where ID_EMAIL_VAOZX = :<Id and (ID_ELADR_VAOZX <> null) and "
                                     "(SELECT NO_SPAM_ELADR from TELADR index IDX_ID_ELADR where ID_ELADR = "
                                     "ID_ELADR_VAOZX)"),
                      {SQLArgId(QStringLiteral("Id"), idMailu)});
}

QString KodovaStrankaZasilky(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLStr(QStringLiteral("SET :RESULT = Dej_CP_for_OBJCT(:<Id)"), QStringLiteral("1250"),
                             {SQLArgId(QStringLiteral("Id"), idMailu)});
}

void VytvorVazbuOdpovedi(TKSQLConnection& session, const QString& idPuvodni, const QString& idOdpovedi)
{
    TKStorProcCreateVazba* vazba = session.StProcCreateVazba();
    TParams* params = vazba->Params();
    for (int i = 0; i < params->Count(); ++i)
        (*params)[i]->Clear();
    vazba->ParamByName(QStringLiteral("IdA"))->SetAsString(idPuvodni);
    vazba->ParamByName(QStringLiteral("IdB"))->SetAsString(idOdpovedi);
    vazba->ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(174);
    vazba->Execute();
}

TSlozkaUzivatele SlozkaZasilkyUzivatele(TKSQLConnection& session, const QString& idMailu, const QString& idUzivatele,
                                        int role)
{
    const TKSQLArgs args{SQLArgId(QStringLiteral("Mail"), idMailu), SQLArgId(QStringLiteral("Uziv"), idUzivatele),
                         SQLArgInt(QStringLiteral("Role"), role)};
    const QString vyber = QStringLiteral("SELECT Count(*) from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_A_VAZBY = "
                                         ":<Mail and ID_B_VAZBY = :<Uziv and ID_ROLES_VAZBY = :<Role");
    TSlozkaUzivatele slozka;
    slozka.Ma = session.DejSQLBool(QStringLiteral("SET :Result = ( (") + vyber + QStringLiteral(") = 1 )"), false, args);
    if (slozka.Ma)
        slozka.Plati = session.DejSQLBool(QStringLiteral("SET :Result = ( (") + vyber
                                              + QStringLiteral(" and DT_VALID_VAZBY > Current_timestamp) = 1 )"),
                                          false, args);
    return slozka;
}

bool OdeberZeSlozkyUzivatele(TKSQLConnection& session, const QString& idMailu, const QString& idUzivatele, int role)
{
    const QVariant idVazby = session.DejIdVazby(idMailu, idUzivatele, role, QVariant());
    if (idVazby.isNull())
        return false;
    const TKSQLArgs args{SQLArgId(QStringLiteral("Id"), idVazby.toString())};
    if (role == 171)
        session.ProvedSQL(QStringLiteral("Call Delete_Vazba(:<Id)"), args);
    else
        session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = Current_timestamp where ID_VAZBY=:<Id"), args);
    return true;
}
