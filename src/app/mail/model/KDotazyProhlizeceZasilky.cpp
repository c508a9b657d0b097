#include "app/mail/model/KDotazyProhlizeceZasilky.h"

#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/DateUtils.h"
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

int FlagsZasilky(TKSQLConnection& session, const TKBaseZadostOprohlizec& zadost)
{
    if (const std::optional<qint32> flags = zadost.FlagyMailu())
        return *flags;
    return FlagsZasilky(session, zadost.Objekt()->Id());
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

namespace {

// The call's text, written once for each routine: its variables are the
// same at every call, and the kernel finds the translation by the text.
const QString& TextVolaniStitku(bool sVlastnostmi, const TKHostVars& vars)
{
    if (sVlastnostmi) {
        static const QString text = QStringLiteral("CALL Dej_Stitky_Vlastnosti_Zasilky(%1)").arg(vars.Argumenty());
        return text;
    }
    static const QString text = QStringLiteral("CALL Dej_Stitky_Zasilky(%1)").arg(vars.Argumenty());
    return text;
}

} // namespace

// By its host variables rather than the stored procedure's component: the
// component's parameters cost the client several times the call.
TStitkyZasilky NactiStitkyZasilky(TKSQLConnection& session, const QString& idMailu, const QString& idVazby,
                                  TKWQueryMail* vlastnosti)
{
    TKSQLArgs vstupy{SQLArgId(QStringLiteral("IdEmail"), idMailu),
                     SQLArgId(QStringLiteral("IdVazby"), idVazby.isEmpty() ? QStringLiteral("0") : idVazby)};
    if (vlastnosti)
        vstupy.push_back(vlastnosti->RoleVlastnosti());
    TKHostVars vars(vstupy);
    vars.AddOutputs({{"Ukoly", KT_BOOLEAN}, {"Kalendar", KT_BOOLEAN}, {"VazbaPlatnosti", KT_INT64},
                     {"Platnost", KT_TIMESTAMP}, {"TypVazby", KT_TEXT}, {"Kontakt", KT_TEXT},
                     {"PrijemceNeurcen", KT_BOOLEAN}, {"Potvrzeni", KT_BOOLEAN}, {"Odpovedi", KT_INT32},
                     {"Fixovano", KT_BOOLEAN}, {"MaExpiraci", KT_BOOLEAN}, {"Expirace", KT_TIMESTAMP},
                     {"Drzitel", KT_TEXT}, {"JenAviza", KT_BOOLEAN}, {"NutitUpresneni", KT_BOOLEAN}});
    if (vlastnosti) {
        TKWQueryMail::PridejVystupyVlastnosti(vars);
        vars.AddOutputs({{"Adresati", KT_TEXT}});
    }
    if (!ProvedHostSQL(&session, TextVolaniStitku(vlastnosti != nullptr, vars), vars))
        session.RaiseLastError(nullptr);
    if (vlastnosti)
        vlastnosti->PrevezmiVlastnosti(vars);
    const auto cas = [&vars](const char* jmeno) {
        const QVariant hodnota = vars.Value(jmeno);
        return hodnota.isNull() ? QDateTime() : ToQDateTime(hodnota.toDouble());
    };
    TStitkyZasilky stitky;
    stitky.Ukoly = vars.Value("Ukoly").toBool();
    stitky.Kalendar = vars.Value("Kalendar").toBool();
    if (const qint64 vazba = vars.Value("VazbaPlatnosti").toLongLong(); vazba > 0) {
        stitky.Platnost.Id = QString::number(vazba);
        stitky.Platnost.Platnost = cas("Platnost").date();
        stitky.Platnost.NazevTypu = vars.Value("TypVazby").toString();
        stitky.Platnost.Kontakt = vars.Value("Kontakt").toString();
    }
    stitky.PrijemceNeurceny = vars.Value("PrijemceNeurcen").toBool();
    stitky.PotvrzeniNaRade = vars.Value("Potvrzeni").toBool();
    stitky.PocetOdpovedi = vars.Value("Odpovedi").toInt();
    stitky.NutitUpresneni = vars.Value("NutitUpresneni").toBool();
    TUchovaniZasilky& uchovani = stitky.Uchovani;
    uchovani.Fixovano = vars.Value("Fixovano").toBool();
    if (uchovani.Fixovano)
        return stitky;
    const QDateTime ted = QDateTime::currentDateTime();
    // No sent or received relation to a contact: past since yesterday; one
    // without a date holds until now.
    if (!vars.Value("MaExpiraci").toBool()) {
        uchovani.Expirace = ted.addDays(-1);
    } else {
        const QDateTime expirace = cas("Expirace");
        uchovani.Expirace = expirace.isValid() ? expirace : ted;
        uchovani.Drzitel = vars.Value("Drzitel").toString();
    }
    uchovani.JenAviza = uchovani.Expirace < ted && vars.Value("JenAviza").toBool();
    return stitky;
}

bool UlozPlatnostVazby(TKSQLConnection& session, const QString& idVazby, const QDate& platnost)
{
    return session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = :<Datum WHERE ID_VAZBY = :<Id"),
                             {platnost.isValid() ? SQLArgDate(QStringLiteral("Datum"), platnost)
                                                  : TKSQLArg{QStringLiteral("Datum"), QVariant(), KT_DATE},
                              SQLArgId(QStringLiteral("Id"), idVazby)})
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
