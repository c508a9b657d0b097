#include "nonvisual/queries/KSlozkyStromu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The last column tells whether the folder has folders of its own, so that a
// level of thousands of folders is one statement, not one more per folder.
const QString SloupceSlozek = QStringLiteral(
    "SELECT O.ID_OBJCT, O.TRIDA_OBJCT, O.NAZEV_OBJCT, O.ID_OWNUSR_OBJCT, O.ID_OWNGRP_OBJCT, "
    "V.ID_TRIDY_OBSAHU_SLVYH, S.ORD_TYP_NODE_SLOZK, S.ZARAZENI_SLOZK, O.MATR_OBJCT, "
    "(Exists(SELECT 1 FROM TOBJCT AS P WHERE P.OTEC_OBJCT = O.ID_OBJCT AND P.TRIDA_OBJCT = O.TRIDA_OBJCT) OR "
    "Exists(SELECT 1 FROM TVAZBY AS PV WHERE PV.ID_A_VAZBY = O.ID_OBJCT AND PV.ID_ROLES_VAZBY = 195)) AS MA_PODSLOZKY");

QString Razeni(const TKPodslozky& co)
{
    return co.PodlePoradi ? QStringLiteral("O.PORADI_OBJCT, O.NAZEV_OBJCT") : QStringLiteral("O.NAZEV_OBJCT");
}

// The objects of the list joined to their folder rows.
QString ZeSeznamu(const QString& seznam)
{
    return QStringLiteral(" FROM (") + seznam +
           QStringLiteral(") AS L JOIN TOBJCT AS O ON O.ID_OBJCT = L.ID"
                          " LEFT JOIN TSLOZK AS S ON S.ID_SLOZK = O.ID_OBJCT"
                          " LEFT JOIN TSLVYH AS V ON V.ID_SLVYH = O.ID_OBJCT WHERE NOT O.DELETED_OBJCT");
}

TKDotazSlozek Slozky(const TKPodslozky& co)
{
    TKDotazSlozek d;
    d.Sql = SloupceSlozek +
            ZeSeznamu(QStringLiteral("SELECT ID_OBJCT AS ID FROM TOBJCT WHERE OTEC_OBJCT = :<IdUzlu AND TRIDA_OBJCT = :<KodTridy"
                                     " UNION SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = :<IdUzlu"
                                     " AND ID_ROLES_VAZBY = 195 AND TRIDA_B_VAZBY = :<KodTridy"));
    if (co.JenPlatne)
        d.Sql += QStringLiteral(" AND (O.DAT_ZANIK_OBJCT IS NULL OR O.DAT_ZANIK_OBJCT > Current_Date)");
    d.Sql += QStringLiteral(" ORDER BY ") + Razeni(co);
    d.Args = {SQLArgId(QStringLiteral("IdUzlu"), co.IdUzlu), SQLArgText(QStringLiteral("KodTridy"), co.KodTridy)};
    return d;
}

TKDotazSlozek Skupiny(const TKPodslozky& co)
{
    QString seznam = QStringLiteral("SELECT ID_OBJCT AS ID FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSUGR\"");
    if (co.SDistSeznamy)
        seznam += QStringLiteral(" UNION SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSUDL\"");
    return {SloupceSlozek + ZeSeznamu(seznam) + QStringLiteral(" ORDER BY O.TRIDA_OBJCT DESC, O.NAZEV_OBJCT"), {}};
}

// The mailbox nodes list their rows as mail folders.
const QString SloupceSchranek = QStringLiteral(
    "SELECT O.ID_OBJCT, \"OBKOEM\" AS TRIDA_OBJCT, O.NAZEV_OBJCT, O.ID_OWNUSR_OBJCT, O.ID_OWNGRP_OBJCT, "
    "null AS ID_TRIDY_OBSAHU_SLVYH, 0 AS ORD_TYP_NODE_SLOZK, \"S\" AS ZARAZENI_SLOZK, O.MATR_OBJCT, false AS MA_PODSLOZKY");

TKDotazSlozek Uzivatele(const TKPodslozky& co)
{
    return {SloupceSchranek +
                QStringLiteral(" FROM TUZIVA AS U JOIN TOBJCT AS O ON O.ID_OBJCT = U.ID_UZIVA"
                               " WHERE U.INTERNI_UZIVA AND NOT O.SABLONA_OBJCT AND NOT O.DELETED_OBJCT"
                               " AND O.ID_OBJCT NOT IN (:<IdUzivatele, 1, 111) ORDER BY O.NAZEV_OBJCT"),
            {SQLArgId(QStringLiteral("IdUzivatele"), co.IdUzivatele)}};
}

TKDotazSlozek DistSeznamy(const TKPodslozky& co)
{
    TKDotazSlozek d;
    d.Sql = SloupceSchranek + QStringLiteral(" FROM TDLIST AS D JOIN TOBJCT AS O ON O.ID_OBJCT = D.ID_DLIST"
                                             " WHERE NOT O.DELETED_OBJCT");
    if (!co.VsechnySeznamy) {
        d.Sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM TVAZBY WHERE ID_A_VAZBY = O.ID_OBJCT"
                                " AND ID_B_VAZBY = :<IdUzivatele AND ID_ROLES_VAZBY = 181)"
                                " AND (O.DAT_ZANIK_OBJCT IS NULL OR O.DAT_ZANIK_OBJCT > Current_Date)");
        d.Args = {SQLArgId(QStringLiteral("IdUzivatele"), co.IdUzivatele)};
        if (co.JenOdesilatelne)
            d.Sql += QStringLiteral(" AND D.ODESILAT_SMI_DLIST <> \"N\"");
    }
    d.Sql += QStringLiteral(" ORDER BY O.NAZEV_OBJCT");
    return d;
}

QString Text(TDataSet& data, int i)
{
    return data.Fields()[i]->AsString();
}

const QString SloupceIntrastatu = QStringLiteral(
    "SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT FROM TSLDOK, TOBJCT"
    " WHERE IST_SLDOK AND ID_OBJCT = ID_SLDOK AND NOT SABLONA_OBJCT AND NOT DELETED_OBJCT");

} // namespace

TKDotazSlozek DotazPodslozek(const TKPodslozky& co)
{
    switch (co.Druh) {
    case TKPodslozky::SkupinyUzivatelu:
        return Skupiny(co);
    case TKPodslozky::Uzivatele:
        return Uzivatele(co);
    case TKPodslozky::DistSeznamy:
        return DistSeznamy(co);
    case TKPodslozky::Slozky:
        break;
    }
    return Slozky(co);
}

TKDotazSlozek DotazExistence(const TKDotazSlozek& dotaz)
{
    return {QStringLiteral("SET :Result = Exists(") + dotaz.Sql + QStringLiteral(")"), dotaz.Args};
}

std::vector<TKRadekSlozky> NactiSlozky(TKSQLConnection& session, const TKDotazSlozek& dotaz)
{
    std::vector<TKRadekSlozky> radky;
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TKRadekSlozky r;
        r.Id = Text(data, 0);
        r.Trida = Text(data, 1);
        r.Nazev = Text(data, 2);
        r.IdOwnUsr = Text(data, 3).toLongLong();
        r.IdOwnGrp = Text(data, 4).toLongLong();
        if (data.Fields().Count() > 5) {
            r.Vyhledavaci = !data.Fields()[5]->IsNull();
            r.RazeniUzlu = Text(data, 6).toInt();
            r.Zarazeni = Text(data, 7) == QLatin1String("S");
            r.Matrice = data.Fields()[8]->AsBoolean();
            r.MaPodslozky = data.Fields()[9]->AsBoolean();
        }
        radky.push_back(r);
    }
    return radky;
}

bool Existuje(TKSQLConnection& session, const TKDotazSlozek& dotaz)
{
    const TKDotazSlozek test = DotazExistence(dotaz);
    return session.DejSQLBool(test.Sql, false, test.Args);
}

TKDotazSlozek DotazSablonDodavek()
{
    return {QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT"
                           " FROM TSABLO, TSLDOK, TOBJCT WHERE ID_SLDOK = ID_SABLO AND DODAVKA_SLDOK"
                           " AND ID_OBJCT = ID_SABLO ORDER BY NAZEV_OBJCT"),
            {}};
}

TKDotazSlozek DotazMesicuIntrastatu(bool uzavrene, std::optional<int> rok)
{
    TKDotazSlozek d{SloupceIntrastatu + (uzavrene ? QStringLiteral(" AND IST_UZAVREN_SLDOK")
                                                 : QStringLiteral(" AND NOT IST_UZAVREN_SLDOK")),
                    {}};
    if (rok) {
        d.Sql += QStringLiteral(" AND IST_ROK_SLDOK = :<Rok");
        d.Args = {SQLArgInt(QStringLiteral("Rok"), *rok)};
    }
    d.Sql += QStringLiteral(" ORDER BY IST_ROK_SLDOK, IST_MESIC_SLDOK");
    return d;
}

std::vector<int> NactiRokyIntrastatu(TKSQLConnection& session)
{
    std::vector<int> roky;
    TKCteni cteni(&session, QStringLiteral("SELECT DISTINCT IST_ROK_SLDOK FROM TSLDOK, TOBJCT WHERE IST_SLDOK"
                                           " AND IST_UZAVREN_SLDOK AND ID_OBJCT = ID_SLDOK AND NOT SABLONA_OBJCT"
                                           " AND NOT DELETED_OBJCT AND IST_ROK_SLDOK IS NOT NULL"
                                           " ORDER BY IST_ROK_SLDOK"));
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        roky.push_back(data.Fields()[0]->AsInteger());
    return roky;
}

int DejRazeniSlozky(TKSQLConnection& session, const QString& id)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT ORD_TYP_NODE_SLOZK FROM TSLOZK WHERE ID_SLOZK = :<Id)"),
                             0, {SQLArgId(QStringLiteral("Id"), id)});
}

TKDotaz DotazCestyVeStromu(const QString& idSlozky)
{
    return {QStringLiteral("SET :Result = Dej_Celou_Cestu_Pro_TreeFolders(:<IdSlozky)"),
            {SQLArgId(QStringLiteral("IdSlozky"), idSlozky)}};
}

QString DejCestuVeStromu(TKSQLConnection& session, const QString& idSlozky)
{
    const TKDotaz d = DotazCestyVeStromu(idSlozky);
    return session.DejSQLStr(d.Sql, QString(), d.Args);
}

void TKSlozkyStromu::Prejmenuj(const QString& id, const QString& stary, const QString& novy, const QString& rutina)
{
    FSession.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = :<Nazev WHERE ID_OBJCT = :<Id"),
                       {SQLArgText(QStringLiteral("Nazev"), novy), SQLArgId(QStringLiteral("Id"), id)});
    FSession.ZalogujHodnotu(id, QStringLiteral("NAZEV_OBJCT"), stary, novy, rutina);
}

QString TKSlozkyStromu::SqlVytvorSlozku()
{
    return QStringLiteral("SET :Result = CREATE_OBJCT( :<KodTridy, :<Nazev, :<IdOwnUsr, :<IdOwnGrp, null, :<IdOtce )");
}

QString TKSlozkyStromu::SqlPrevezmiActora()
{
    return QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = (SELECT ID_ACTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdOtce)"
                          " WHERE ID_OBJCT = :<IdNovy AND (SELECT ID_ACTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdOtce) IS NOT NULL;"
                          " UPDATE TSLOZK SET ID_ACTOR_SLOZK = (SELECT ID_ACTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdOtce)"
                          " WHERE ID_SLOZK = :<IdNovy AND (SELECT ID_ACTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdOtce) IS NOT NULL");
}

QString TKSlozkyStromu::SqlPrevezmiSpecializaci()
{
    return QStringLiteral("UPDATE TSLPRO SET SPECIALIZACE_SLPRO = (SELECT SPECIALIZACE_SLPRO FROM TSLPRO"
                          " WHERE ID_SLPRO = :<IdOtce) WHERE ID_SLPRO = :<IdNovy");
}

qint64 TKSlozkyStromu::VytvorSlozku(const QString& kodTridy, const QString& nazev, qint64 idOwnUsr, qint64 idOwnGrp,
                                    const QString& idOtce)
{
    const qint64 id = FSession.DejSQLInt64(
        SqlVytvorSlozku(), 0,
        {SQLArgText(QStringLiteral("KodTridy"), kodTridy), SQLArgText(QStringLiteral("Nazev"), nazev),
         idOwnUsr > 0 ? SQLArgInt(QStringLiteral("IdOwnUsr"), idOwnUsr) : SQLArgIdNebNull(QStringLiteral("IdOwnUsr"), {}),
         idOwnGrp > 0 ? SQLArgInt(QStringLiteral("IdOwnGrp"), idOwnGrp) : SQLArgIdNebNull(QStringLiteral("IdOwnGrp"), {}),
         SQLArgId(QStringLiteral("IdOtce"), idOtce)});
    if (id == 0)
        return 0;
    const TKSQLArgs otecANovy{SQLArgId(QStringLiteral("IdOtce"), idOtce), SQLArgInt(QStringLiteral("IdNovy"), id)};
    FSession.ProvedSQL(SqlPrevezmiActora(), otecANovy);
    if (kodTridy == QLatin1String("OBSLPS"))
        FSession.ProvedSQL(SqlPrevezmiSpecializaci(), otecANovy);
    return id;
}

QString TKSlozkyStromu::VytvorPodslozkuDokumentu(const QString& nazev, const QString& idOtce)
{
    const qint64 id = FSession.DejSQLInt64(
        QStringLiteral("SET :Result = CREATE_OBJCT(\"OBSLDS\", :<Nazev, (SELECT ID_OWNUSR_OBJCT FROM TOBJCT"
                       " WHERE ID_OBJCT = :<IdOtce), null, null, :<IdOtce)"),
        0, {SQLArgText(QStringLiteral("Nazev"), nazev), SQLArgId(QStringLiteral("IdOtce"), idOtce)});
    return id > 0 ? QString::number(id) : QString();
}

bool TKSlozkyStromu::DejRodice(const QString& id, QString& idOtce, QString& trida, QString& tridaOtce)
{
    TKCteni cteni(&FSession,
                  QStringLiteral("SELECT OB.OTEC_OBJCT, OB.TRIDA_OBJCT, (SELECT TT.TRIDA_OBJCT FROM TOBJCT AS TT"
                                 " WHERE TT.ID_OBJCT = OB.OTEC_OBJCT) AS TRIDA_OTCE FROM TOBJCT AS OB WHERE OB.ID_OBJCT = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), id)});
    TDataSet& data = cteni.Data();
    if (data.Eof())
        return false;
    idOtce = data.Fields()[0]->IsNull() ? QString() : Text(data, 0);
    trida = Text(data, 1);
    tridaOtce = Text(data, 2);
    return true;
}

QStringList TKSlozkyStromu::CestaShora(const QString& id, const QString& koren)
{
    QStringList retez;
    QString dalsi = id;
    while (!dalsi.isEmpty() && dalsi != koren) {
        if (retez.contains(dalsi))
            throw ExceptLumravia(QStringLiteral("Zacyklení stromu, uzel ID=") + dalsi, {}, kve_Stredni, nullptr,
                                 QStringLiteral("JdiNaUzel"), QStringLiteral("*DLG*"));
        retez.prepend(dalsi);
        QString otec, trida, tridaOtce;
        if (!DejRodice(dalsi, otec, trida, tridaOtce))
            throw ExceptLumravia(QStringLiteral("Nepovedlo se zjistit rodiče pro uzel  ID=") + dalsi, {}, kve_Stredni,
                                 nullptr, QStringLiteral("JdiNaUzel"), QStringLiteral("*DLG*"));
        if (trida == QLatin1String("OBSMTR") || tridaOtce == QLatin1String("OBSMTR"))
            break;
        dalsi = otec;
    }
    return retez;
}

int TKSlozkyStromu::Posun(const QString& idOtce, const QString& id, int krok)
{
    if (krok == 0)
        return 0;
    // The folder and the siblings on its side, nearest first.
    const bool nahoru = krok < 0;
    std::vector<std::pair<QString, int>> radky;
    {
        TKCteni cteni(&FSession,
                      QStringLiteral("SELECT ID_OBJCT, PORADI_OBJCT FROM TOBJCT WHERE OTEC_OBJCT = :<IdOtce AND PORADI_OBJCT ") +
                          (nahoru ? QStringLiteral("<=") : QStringLiteral(">=")) +
                          QStringLiteral(" (SELECT min(PORADI_OBJCT) FROM TOBJCT WHERE ID_OBJCT = :<Id)"
                                         " AND NOT DELETED_OBJCT ORDER BY PORADI_OBJCT ") +
                          (nahoru ? QStringLiteral("DESC") : QStringLiteral("ASC")) + QStringLiteral(", ID_OBJCT ") +
                          (nahoru ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                      {SQLArgId(QStringLiteral("IdOtce"), idOtce), SQLArgId(QStringLiteral("Id"), id)});
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            radky.emplace_back(Text(data, 0), data.Fields()[1]->AsInteger());
    }
    // Equal order values put the folder anywhere among its equals: it goes
    // first, so that it moves past them.
    for (size_t i = 0; i < radky.size(); ++i)
        if (radky[i].first == id && i > 0)
            std::rotate(radky.begin(), radky.begin() + static_cast<long>(i), radky.begin() + static_cast<long>(i) + 1);
    const int k = std::min<int>(std::abs(krok), static_cast<int>(radky.size()) - 1);
    if (k <= 0)
        return 0;
    std::vector<int> nove(static_cast<size_t>(k) + 1);
    nove[0] = radky[static_cast<size_t>(k)].second;
    for (int i = 1; i <= k; ++i)
        nove[static_cast<size_t>(i)] = radky[static_cast<size_t>(i) - 1].second;
    // Equal values would not move: the moved row steps one past its target.
    if (nove[0] == radky[0].second)
        nove[0] += nahoru ? -1 : 1;
    FSession.StartTransaction();
    try {
        for (int i = 0; i <= k; ++i)
            FSession.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET PORADI_OBJCT = :<Poradi WHERE ID_OBJCT = :<Id"),
                               {SQLArgInt(QStringLiteral("Poradi"), nove[static_cast<size_t>(i)]),
                                SQLArgId(QStringLiteral("Id"), radky[static_cast<size_t>(i)].first)});
        FSession.Commit();
    } catch (...) {
        FSession.Rollback();
        throw;
    }
    return k;
}

void TKSlozkyStromu::Presun(const QString& id, const QString& stareOtec, const QString& noveOtec)
{
    const TKSQLArg slozka = SQLArgId(QStringLiteral("Id"), id);
    const TKSQLArg stary = SQLArgId(QStringLiteral("StareOtec"), stareOtec);
    const TKSQLArg novy = SQLArgId(QStringLiteral("NoveOtec"), noveOtec);
    FSession.StartTransaction();
    try {
        FSession.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET PORADI_OBJCT = PORADI_OBJCT - 1 WHERE OTEC_OBJCT = :<StareOtec"
                                          " AND PORADI_OBJCT >= (SELECT min(PORADI_OBJCT) FROM TOBJCT WHERE ID_OBJCT = :<Id)"
                                          " AND ID_OBJCT <> :<Id"),
                           {stary, slozka});
        const int posledni = FSession.DejSQLInt(
            QStringLiteral("SET :Result = (SELECT max(PORADI_OBJCT) FROM TOBJCT WHERE OTEC_OBJCT = :<NoveOtec)"), 0, {novy});
        FSession.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = :<NoveOtec, PORADI_OBJCT = :<Poradi"
                                          " WHERE OTEC_OBJCT = :<StareOtec AND ID_OBJCT = :<Id"),
                           {novy, SQLArgInt(QStringLiteral("Poradi"), posledni + 1), stary, slozka});
        // A folder the user may not change is not moved, and the tree must not
        // show it moved.
        if (FSession.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = :<Id"
                                              " AND OTEC_OBJCT = :<NoveOtec)"),
                               0, {slozka, novy}) != 1)
            throw ExceptLumravia(QStringLiteral("Složku nelze přesunout: nemáte právo ji změnit."), {}, kve_Stredni,
                                 nullptr, QStringLiteral("Presun"), QStringLiteral("*DLG*"));
        FSession.Commit();
    } catch (...) {
        FSession.Rollback();
        throw;
    }
}

void TKSlozkyStromu::PrecislujPoradi(const QString& id, const QString& kodTridy, bool podlePoradi, int hloubka)
{
    FSession.ProvedSQL(QStringLiteral("CALL REFRESH_PORADI_STROMU( :<Id, :<KodTridy, :<PodlePoradi, :<Hloubka )"),
                       {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("KodTridy"), kodTridy),
                        SQLArgBool(QStringLiteral("PodlePoradi"), podlePoradi), SQLArgInt(QStringLiteral("Hloubka"), hloubka)});
}

void TKSlozkyStromu::Propoj(const QString& idA, const QString& idB, int role)
{
    FSession.ProvedSQL(QStringLiteral("CALL Create_Vazba( :<IdA, :<IdB, :<Role )"),
                       {SQLArgId(QStringLiteral("IdA"), idA), SQLArgId(QStringLiteral("IdB"), idB),
                        SQLArgInt(QStringLiteral("Role"), role)});
}

void TKSlozkyStromu::PresunVazbu(const QString& idZdroje, const QString& idObjektu, const QString& idCile)
{
    const QString idVazby = FSession.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT min(ID_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = :<IdZdroje AND ID_B_VAZBY = :<IdObjektu)"),
        QString(), {SQLArgId(QStringLiteral("IdZdroje"), idZdroje), SQLArgId(QStringLiteral("IdObjektu"), idObjektu)});
    FSession.ProvedSQL(QStringLiteral("CALL Move_Vazba( :<IdVazby, :<IdObjektu, :<IdCile )"),
                       {SQLArgId(QStringLiteral("IdVazby"), idVazby), SQLArgId(QStringLiteral("IdObjektu"), idObjektu),
                        SQLArgId(QStringLiteral("IdCile"), idCile)});
}
