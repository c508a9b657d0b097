#include "app/mail/model/KDotazyProhlizeceZasilky.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"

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

TUkolyZasilky UkolyZasilky(TKSQLConnection& session, const QString& idMailu)
{
    // The roles stay in the text: nearly every relation of a firm is a
    // mail's notice, so a plan made for any role reads them all.
    const int bity = session.DejSQLInt(
        QStringLiteral("SET :Result = CASE WHEN EXISTS(SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND "
                       "ID_B_VAZBY = :<Id) THEN 1 ELSE 0 END + CASE WHEN EXISTS(SELECT ID_VAZBY FROM TVAZBY WHERE "
                       "ID_ROLES_VAZBY = 182 AND ID_B_VAZBY = :<Id) THEN 2 ELSE 0 END"),
        0, {SQLArgId(QStringLiteral("Id"), idMailu)});
    return {(bity & 1) != 0, (bity & 2) != 0};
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

TPlatnostVazbyZasilky DejPlatnostVazbyZasilky(TKSQLConnection& session, const QString& idMailu, const QString& idVazby)
{
    TPlatnostVazbyZasilky platnost;
    const qint64 id = session.DejSQLInt64(QStringLiteral("SET :RESULT = Dej_IdVazby_Set_Platnost(:<Mail, :<Vazba)"), 0,
                                          {SQLArgId(QStringLiteral("Mail"), idMailu),
                                           SQLArgId(QStringLiteral("Vazba"), idVazby.isEmpty() ? QStringLiteral("0") : idVazby)});
    if (id <= 0)
        return platnost;
    platnost.Id = QString::number(id);
    TKCteni cteni(&session,
                  QStringLiteral("SELECT DT_VALID_VAZBY, CAST(coalesce((SELECT NAZEV_ROLES FROM TROLES WHERE ID_ROLES = "
                                 "ID_ROLES_VAZBY), \"\") AS VARCHAR(255)), CAST(Dej_Nazev_Objct(CASE WHEN ID_A_VAZBY = "
                                 ":<Mail THEN ID_B_VAZBY ELSE ID_A_VAZBY END) AS VARCHAR(255)) FROM TVAZBY WHERE "
                                 "ID_VAZBY = :<Vazba"),
                  {SQLArgId(QStringLiteral("Mail"), idMailu), SQLArgId(QStringLiteral("Vazba"), platnost.Id)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (!data.Eof()) {
        if (!data.Fields()[0]->IsNull())
            platnost.Platnost = data.Fields()[0]->AsDateTime().date();
        platnost.NazevTypu = data.Fields()[1]->AsString();
        platnost.Kontakt = data.Fields()[2]->AsString();
    }
    return platnost;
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
