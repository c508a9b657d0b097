/*
 * Builds and runs the statements behind the choice of a data branch, over the connection the
 * caller passes in. The branch list is made in steps: the master's functions are probed, the
 * statement is put together to fit them, and its rows are read into TKVetev. Functions working
 * inside one branch address its tables through Tabulka, so they need no switch of the session to
 * that branch. No state is kept here between calls.
 */
#include "app/shell/start/KVyberVetve.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/TKRevizeIndexu.h"
#include "kernel/Kernel.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TParams.h"

namespace {

// SqlSeznamuVetvi spells this name out in its own text, so a change has to be made in both places.
const QString DemoVetev = QStringLiteral("LUMRA_DEMO");

QString SqlFunkceMastera(const char* funkce)
{
    // The names are padded to one width, so the four texts differ only there.
    return QStringLiteral("SET :Result = EXISTS (SELECT * FROM OBJTAB WHERE OBJ_NAME = %1 AND CATEGORY = "
                          "CHR(CATEG_PROC) AND APL_UUID = (SELECT APL_UUID FROM OBJTAB WHERE OBJ_NAME = "
                          "'_LUMRA_MASTER' AND CATEGORY = CHR(CATEG_APPL) ) )")
        .arg(QLatin1Char('\'') + QLatin1String(funkce) + QLatin1Char('\''), -21);
}

QString Vyraz(bool funkce, const char* volani, const char* konstanta)
{
    return QLatin1String(funkce ? volani : konstanta);
}

QString Tabulka(const QString& vetev, const char* tabulka)
{
    // Only the branch name is quoted. The table name goes in as it is and must be a constant of
    // the program.
    return QuotedSQLIdent(vetev) + QLatin1Char('.') + QLatin1String(tabulka);
}

} // namespace

TKFunkceMastera DejFunkceMastera(TKSQLConnection& spojeni)
{
    // Each flag costs one query. They have to be known before the list is read, because its
    // statement may call only functions that exist.
    TKFunkceMastera f;
    f.UpgraNeeded = spojeni.DejSQLBool(SqlFunkceMastera("GET_UPGRA_NEEDED"));
    f.StartKoment = spojeni.DejSQLBool(SqlFunkceMastera("DEJ_START_KOMENT"));
    f.ApplAccessible = spojeni.DejSQLBool(SqlFunkceMastera("GET_APPL_ACCESSIBLE"));
    f.ApplType = spojeni.DejSQLBool(SqlFunkceMastera("GET_APPL_TYPE"));
    return f;
}

QString SqlSeznamuVetvi(const TKFunkceMastera& f, bool skrytServisni, bool masterServer)
{
    QString podminky;
    // The master server flag matters only when service branches are hidden; alone it removes
    // nothing. Each condition ends with a space, which keeps it apart from the "order by" that
    // follows.
    if (skrytServisni) {
        podminky = QStringLiteral("and OBJ_NAME <> \"_LUMRA_MASTER\" ");
        if (masterServer)
            podminky += QStringLiteral("and OBJ_NAME <> \"LUMRA_DEMO\" ");
    }
    // PORADI is sorted in descending order, so ordinary branches (2) come first, then the
    // demonstration ones (1), then OSTRA_VETEV (0). The constants standing in for functions make
    // each column exist on any server: comment "-", no upgrade needed, accessible, type "?".
    return QStringLiteral("SELECT OBJ_NAME, ")
        + Vyraz(f.StartKoment, "( _LUMRA_MASTER.Dej_Start_Koment(OBJ_NAME) )", "'-'") + QStringLiteral(" as KOMENT, ")
        + Vyraz(f.UpgraNeeded, "( _LUMRA_MASTER.Get_Upgra_Needed( :<ParLumraUpgraRec , OBJ_NAME ) )", "false")
        + QStringLiteral(" as UPGRA_NEEDED, ")
        + Vyraz(f.ApplAccessible, "( _LUMRA_MASTER.Get_Appl_Accessible(OBJ_NAME) )", "true")
        + QStringLiteral(" as DOSTUPNA, ") + Vyraz(f.ApplType, "( _LUMRA_MASTER.Get_Appl_Type(OBJ_NAME) )", "'?'")
        + QStringLiteral(" as APPL_TYPE, "
                         "( case when OBJ_NAME = \"OSTRA_VETEV\" then 0 when OBJ_NAME .= \"LUMRA_DEMO\" then 1 else 2 end ) "
                         "as PORADI from OBJTAB where CATEGORY = Chr(CATEG_APPL) and Exists(SELECT * from TABTAB "
                         "where TAB_NAME = \"TGLINF\" and TABTAB.APL_UUID = OBJTAB.APL_UUID) ")
        + podminky + QStringLiteral("order by PORADI desc, APPL_TYPE, KOMENT");
}

QVector<TKVetev> NactiSeznamVetvi(TKSQLConnection& spojeni, bool skrytServisni)
{
    const TKFunkceMastera funkce = DejFunkceMastera(spojeni);
    TKSQLArgs argumenty;
    // The parameter occurs in the statement only together with the Get_Upgra_Needed call, so it is
    // bound under the same condition.
    if (funkce.UpgraNeeded)
        argumenty.push_back(SQLArgInt(QStringLiteral("ParLumraUpgraRec"), PozadovanaVerzeDat));
    TKCteni cteni(&spojeni, SqlSeznamuVetvi(funkce, skrytServisni, spojeni.JeMasterServer()), argumenty);
    QVector<TKVetev> vetve;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TKVetev v;
        v.Nazev = data.FieldByName(QStringLiteral("OBJ_NAME"))->AsString();
        v.Koment = data.FieldByName(QStringLiteral("KOMENT"))->AsString();
        v.UpgraNeeded = data.FieldByName(QStringLiteral("UPGRA_NEEDED"))->AsBoolean();
        v.Dostupna = data.FieldByName(QStringLiteral("DOSTUPNA"))->AsBoolean();
        // JeDemo compares the type with exactly "X", so padding around it has to go.
        v.ApplType = data.FieldByName(QStringLiteral("APPL_TYPE"))->AsString().trimmed();
        vetve.push_back(v);
    }
    return vetve;
}

QVector<TKObdobi> NactiObdobi(TKSQLConnection& spojeni, const QString& vetev)
{
    TKCteni cteni(&spojeni, QStringLiteral("SELECT * from %1 order by IDI_UCOBD").arg(Tabulka(vetev, "TUCOBD")));
    QVector<TKObdobi> obdobi;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        obdobi.push_back({data.FieldByName(QStringLiteral("IDI_UCOBD"))->AsString(),
            data.FieldByName(QStringLiteral("NAZEV_UCOBD"))->AsString()});
    return obdobi;
}

void DejRozsahObdobi(TKSQLConnection& spojeni, const QString& vetev, const QString& idi, TDateTime& od,
    TDateTime& doDne)
{
    // Text that is no number becomes 0 here and is looked up as period 0.
    const TKSQLArgs argumenty{SQLArgInt(QStringLiteral("Obdobi"), idi.toLongLong())};
    const auto den = [&](const char* sloupec) {
        const TDateTime d = spojeni.DejSQLDateTime(
            QStringLiteral("SET :Result = (SELECT %1 FROM %2 WHERE IDI_UCOBD = :<Obdobi)")
                .arg(QLatin1String(sloupec), Tabulka(vetev, "TUCOBD")),
            0, argumenty);
        // Each end is replaced by today on its own, so a period with only a start date runs from
        // that date to today.
        return d == 0 ? Date() : DateOf(d);
    };
    doDne = den("DT_END_UCOBD");
    od = den("DT_START_UCOBD");
}

void NastavProvozniDatum(TKSQLConnection& spojeni, TDateTime datum)
{
    // The date 0 is written as null, not as a date value; ToQDate passes on only the day of any
    // other value.
    if (datum == 0)
        spojeni.ProvedSQL(QStringLiteral("SET xCurrLumraDate = null"));
    else
        spojeni.ProvedSQL(QStringLiteral("SET xCurrLumraDate = :<Datum"),
            {SQLArgDate(QStringLiteral("Datum"), ToQDate(datum))});
}

QString NormalizujNazevVetve(const QString& text)
{
    // The two strings are matched by index and must stay equally long and in the same order: "Č"
    // at index 1 gives "C" at index 1.
    static const QString sDiakritikou = QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    static const QString bezDiakritiky = QStringLiteral("ACDEEINORSTUUYZ");
    const QString velka = text.toUpper();
    // Only a truly empty text gives the default name; a single space becomes "_".
    if (velka.isEmpty())
        return DemoVetev;
    QString nazev;
    // Each character gives exactly one, so the result is never empty and at(0) below is valid.
    // "Účetní 1" becomes "UCETNI_1", and "2024 test" becomes "_2024_TEST" after the last step.
    for (const QChar c : velka) {
        const int i = sDiakritikou.indexOf(c);
        if (i >= 0)
            nazev += bezDiakritiky.at(i);
        else if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                 || c == QLatin1Char('-') || c == QLatin1Char('_'))
            nazev += c;
        else
            nazev += QLatin1Char('_');
    }
    // A name that began with a digit is no identifier; it stays filtered.
    return nazev.at(0).isDigit() ? QLatin1Char('_') + nazev : nazev;
}

QString NazevCislovaneDemoVetve(int cislo)
{
    // Two digits are the least width, not a limit: 7 gives LUMRA_DEMO_07, 123 gives
    // LUMRA_DEMO_123.
    return DemoVetev + QStringLiteral("_%1").arg(cislo, 2, 10, QLatin1Char('0'));
}

bool ExistujeVetev(TKSQLConnection& spojeni, const QString& vetev)
{
    return spojeni.DejSQLBool(
        QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM OBJTAB WHERE OBJ_NAME=:<Vetev AND CATEGORY = CHR(CATEG_APPL))"),
        false, {SQLArgText(QStringLiteral("Vetev"), vetev)});
}

bool JeDemoVetev(TKSQLConnection& spojeni, const QString& vetev)
{
    // The type is read from the branch's own TGLINF, not from the master's function, so the branch
    // must exist when this is called.
    return spojeni.DejSQLStr(QStringLiteral("SET :Result = (SELECT HODNOTA_GLINF FROM %1 WHERE SEKCE_GLINF = "
                                            "\"LUMRAVIA\" AND PROMENNA_GLINF = \"APPL_TYPE\")")
                                 .arg(Tabulka(vetev, "TGLINF")))
               .trimmed()
               .toUpper()
           == QLatin1String("X");
}

void OdstranVetev(TKSQLConnection& spojeni, const QString& vetev)
{
    // The maintenance window lasts as long as this local object, so it must be declared before the
    // DROP and stay in the same scope.
    TKUdrzbaServeru udrzba(spojeni);
    spojeni.ProvedSQL(QStringLiteral("DROP SCHEMA ") + QuotedSQLIdent(vetev));
}

void SmazStavOken(TKSQLConnection& spojeni, const QString& vetev, const QString& login)
{
    // The login is turned into a user id through the branch's own TUZIVA, so the same login in
    // other branches keeps its layouts.
    spojeni.ProvedSQL(QStringLiteral("DELETE from %1  where ID_UZIVA_GLIFK=(SELECT ID_UZIVA FROM %2 WHERE "
                                     "WBLOGNM_UZIVA=:<Login)")
                          .arg(Tabulka(vetev, "TGLIFK"), Tabulka(vetev, "TUZIVA")),
        {SQLArgText(QStringLiteral("Login"), login)});
}

bool PripojenJinyUzivatel(TKSQLConnection& spojeni, const QString& login)
{
    // Further sessions of the same login do not count, nor do the server's worker threads.
    return spojeni.DejSQLBool(QStringLiteral("SET :RESULT = EXISTS(SELECT * FROM _IV_LOGGED_USERS WHERE NOT "
                                             "WORKER_THREAD AND LOGIN_NAME<>:<Login)"),
        false, {SQLArgText(QStringLiteral("Login"), login)});
}

bool JeTrebaRevizeIndexu(TKSQLConnection& spojeni)
{
    // The marker is the index revision's: it sets and clears it.
    return spojeni.AmIDbAdmin() && TKRevizeIndexu(spojeni).JeZnackaNastavena();
}

QString DejVyhradniStanici(TKSQLConnection& spojeni)
{
    return spojeni.DejSQLStr(QStringLiteral("SET :Result = _lumra_sys.exclusive_station()"));
}

QString NastavVyhradniRezim(TKSQLConnection& spojeni, bool zapnout, const QString& stanice)
{
    return spojeni.DejSQLStr(QStringLiteral("SET :Result = _lumra_sys.set_exclusive_mode(:<Zapnout, :<Stanice)"),
        QString(), {SQLArgBool(QStringLiteral("Zapnout"), zapnout), SQLArgText(QStringLiteral("Stanice"), stanice)});
}

void ZalogujOdpovedAktualizace(TKSQLConnection& spojeni, const QString& kod)
{
    TKSQLQuovaStoredProc* proc = spojeni.StProcLogEvent();
    // The procedure object belongs to the connection, so values from an earlier call are cleared
    // before new ones are set.
    proc->ClearParams();
    proc->ParamByName(QStringLiteral("IdObjct"))->Clear();
    proc->ParamByName(QStringLiteral("Type"))->SetValue(QStringLiteral("D"));
    proc->ParamByName(QStringLiteral("SubSys"))->SetValue(QStringLiteral("DLG"));
    proc->ParamByName(QStringLiteral("Routine"))->SetValue(QStringLiteral("FrmLoginAppl.OdlozeneLogovani"));
    proc->ParamByName(QStringLiteral("Message"))->SetValue(QStringLiteral("Datová větev není aktuální"));
    proc->ParamByName(QStringLiteral("Resp"))->SetValue(1);
    // The user's answer travels in Value; the other parameters are the same for each call.
    proc->ParamByName(QStringLiteral("Value"))->SetValue(kod);
    proc->Execute();
}
