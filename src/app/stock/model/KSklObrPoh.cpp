/*
 * Supplies the turnover frame and the stock lists with SQL text, filter conditions, captions and
 * display settings. A holder's class code first becomes a TDruhZasobniku, which then selects a
 * filled TNastaveniZasobniku; the same code also decides which columns NahradZnacku puts into the
 * text from SqlPohyby. All methods are static and keep no state, so callers combine them freely,
 * but the movements statement has to pass through NahradZnacku before it is run. Only PrvniSklad
 * touches the database itself. The Dotaz methods return a statement paired with its arguments,
 * while the Sql methods return bare text whose parameters the caller binds.
 */
#include "app/stock/model/KSklObrPoh.h"

#include "nonvisual/framework/TKSQLConnection.h"

// The comparison is exact and case-sensitive, so a code with stray spaces or lower-case letters
// ends as Zadny. A new holder kind needs a branch here, a case in Nastaveni and a decision about
// its columns in NahradZnacku, which compares the class codes on its own.
TDruhZasobniku TKSklObrPoh::DruhZasobniku(const QString& kodTridy)
{
    if (kodTridy == u"OBSLDKSK")
        return TDruhZasobniku::Sklad;
    if (kodTridy == u"OBSLDKPO")
        return TDruhZasobniku::Pokladna;
    if (kodTridy == u"OBSLDKBU")
        return TDruhZasobniku::BanUcet;
    return TDruhZasobniku::Zadny;
}

QString TKSklObrPoh::ChybaTridy(const QString& kodTridy)
{
    return QStringLiteral("Kód třídy \"") + kodTridy + QStringLiteral("\" není pro TFrameSklObrPoh.SetVazbaProduZas použitelný");
}

// Each case fills the structure by position, so the values must follow the field order of
// TNastaveniZasobniku. Neighbouring fields share a type, and swapping two flags or two captions
// would still compile. The three flags after the balance hint are unit prices, quantities and
// values, in that order.
TNastaveniZasobniku TKSklObrPoh::Nastaveni(TDruhZasobniku druh, bool infoZisky, bool ciziMena)
{
    TNastaveniZasobniku n;
    switch (druh) {
    case TDruhZasobniku::Sklad:
        // A warehouse shows quantities to everyone, but unit prices and values only with
        // infoZisky; ciziMena plays no part here.
        n = {QStringLiteral("Sklad"), QStringLiteral("Zůstatek je vyčíslen pouze pro tento sklad"), infoZisky, true,
             infoZisky, QStringLiteral("Tisk skladové karty v účetním období"),
             QStringLiteral("Tisk skladové karty v dílčím účetním období"),
             QStringLiteral("Tisk skladové karty v období OD - DO"), QStringLiteral("X_SKL_KARTA"),
             QStringLiteral("Pk_skl_karta"), QStringLiteral("Dk_skl_karta"), true};
        break;
    case TDruhZasobniku::Pokladna:
        // For money the values are always shown and infoZisky is ignored. Unit prices and
        // quantities appear only for a foreign currency, so a home-currency desk shows just the
        // value columns. The bank account below uses the same three flags.
        n = {QStringLiteral("Pokladna"), QStringLiteral("Zůstatek je vyčíslen pouze pro tutopokladnu"), ciziMena, ciziMena,
             true, QStringLiteral("Tisk pokladní knihy za účetní období"),
             QStringLiteral("Tisk pokladní knihy za dílčí účetní období"),
             QStringLiteral("Tisk pokladní knihy za období OD - DO"), QStringLiteral("X_POKL_KNIHA"),
             QStringLiteral("Pk_Pokl_Kniha"), QStringLiteral("Dk_Pokl_Kniha"), true};
        break;
    case TDruhZasobniku::BanUcet:
        // No report is named for a bank account: its prints are not offered,
        // so none of a previous card's can be started for it.
        n = {QStringLiteral("Ban. účet"), QStringLiteral("Zůstatek je vyčíslen pouze pro tento bankovní účet"), ciziMena,
             ciziMena, true, QStringLiteral("Tisk karty obratů a pohybů v účetním období"),
             QStringLiteral("Tisk karty obratů a pohybů v dílčím účetním období"),
             QStringLiteral("Tisk karty obratů a pohybů v období OD - DO"), {}, {}, {}, false};
        break;
    case TDruhZasobniku::Zadny:
        // The structure keeps its defaults: empty texts and every flag false, so no print is
        // offered either.
        break;
    }
    return n;
}

QString TKSklObrPoh::SqlObratyObdobi()
{
    // The closing figures are computed in the statement as opening plus OMD minus ODAL, once for
    // the OPER columns and once for the NM ones: 100 + 40 - 25 gives 115. Both period bounds are
    // inclusive, so passing the same period twice yields that one period.
    return QStringLiteral("SELECT USER\r\n  IDI_DUCOB_SKOBR,\r\n  POC_OPER_SKOBR,\r\n  OMD_OPER_SKOBR,\r\n  ODAL_OPER_SKOBR,\r\n"
                          "  (POC_OPER_SKOBR + OMD_OPER_SKOBR - ODAL_OPER_SKOBR) as KON_OPER_SKOBR,\r\n  POC_NM_SKOBR,\r\n"
                          "  OMD_NM_SKOBR,\r\n  ODAL_NM_SKOBR,\r\n"
                          "  (POC_NM_SKOBR + OMD_NM_SKOBR - ODAL_NM_SKOBR) as KON_NM_SKOBR,\r\n  CENA_JEDN_SKOBR,\r\n"
                          "  ID_VASKL_SKOBR\r\nfrom\r\n  TSKOBR\r\nwhere\r\n  IDI_DUCOB_SKOBR >= :PRVNI_DUCOB and\r\n"
                          "  IDI_DUCOB_SKOBR <= :POSLEDNI_DUCOB and\r\n  ID_VASKL_SKOBR = :ID_VASKL\r\n"
                          "order by IDI_DUCOB_SKOBR");
}

QString TKSklObrPoh::SqlObratyDny()
{
    // Grouping by date gives one row per day that has movements; days without any are absent. The
    // two balance functions get the grouped date, so each row carries the balance for its own day,
    // not for the end of the range.
    return QStringLiteral("SELECT USER\r\n  DT_VYSTAVENO_SKPOH,\r\n  Sum(MNOZ_PRIJ_SKPOH) as MNOZ_PRIJ_SKPOH,\r\n"
                          "  Sum(MNOZ_VYD_SKPOH) as MNOZ_VYD_SKPOH,\r\n  Sum(CENA_PRIJ_SKPOH) as CENA_PRIJ_SKPOH,\r\n"
                          "  Sum(CENA_VYD_SKPOH ) as CENA_VYD_SKPOH,\r\n"
                          "  Dej_Stav_Zasob_D_NM( , :ID_VASKL, DT_VYSTAVENO_SKPOH) as ZUST_SKPOH,\r\n"
                          "  Dej_stav_zasob_d_oper( , :ID_VASKL, DT_VYSTAVENO_SKPOH) as ZUST_OPER_SKPOH\r\n"
                          "from\r\n  TSKPOH index IDX_VASKL_DATUM_SKPOH\r\nwhere\r\n  ID_VASKL_SKPOH = :ID_VASKL and\r\n"
                          "  DT_VYSTAVENO_SKPOH >= :DT_START_DUCOB and DT_VYSTAVENO_SKPOH <= :DT_END_DUCOB\r\n"
                          "GROUP BY DT_VYSTAVENO_SKPOH\r\norder by DT_VYSTAVENO_SKPOH");
}

QString TKSklObrPoh::SqlPohyby()
{
    // The unit price comes from the receipt side when the receipt value is not zero, otherwise
    // from the issue side: a receipt of 8 pieces for 200 gives 25. A zero quantity gives 0 instead
    // of a division by zero. ID_SKPOH as the second sort key keeps the order within one day
    // stable. ID_OBJCT stands after the marker, so whatever replaces the marker must end with a
    // comma.
    return QStringLiteral("SELECT USER\r\n  DT_VYSTAVENO_SKPOH,\r\n  CISLO_OBJCT,\r\n  MNOZ_PRIJ_SKPOH,\r\n  MNOZ_VYD_SKPOH,\r\n"
                          "  CENA_PRIJ_SKPOH,\r\n  CENA_VYD_SKPOH,\r\n"
                          "  CASE (CENA_PRIJ_SKPOH<>0)\r\n"
                          "    WHEN True THEN CASE WHEN MNOZ_PRIJ_SKPOH <> 0 THEN CENA_PRIJ_SKPOH / MNOZ_PRIJ_SKPOH ELSE 0 END\r\n"
                          "    ELSE CASE WHEN MNOZ_VYD_SKPOH <> 0 THEN CENA_VYD_SKPOH / MNOZ_VYD_SKPOH ELSE 0 END\r\n"
                          "  END as CENA_JEDN_SKPOH,\r\n"
                          "//$$\r\n"
                          "  ID_OBJCT\r\nfrom\r\n  TSKPOH index IDX_VASKL_DATUM_SKPOH, TDOKOB, TOBJCT\r\nwhere\r\n"
                          "  ID_VASKL_SKPOH = :ID_VASKL and\r\n"
                          "  DT_VYSTAVENO_SKPOH >= :DT_START and  DT_VYSTAVENO_SKPOH <= :DT_END and\r\n"
                          "  ID_DOKOB = ID_DOKOB_SKPOH and\r\n  ID_OBJCT = ID_DOKLA_DOKOB\r\n"
                          "order by DT_VYSTAVENO_SKPOH, ID_SKPOH");
}

QString TKSklObrPoh::NahradZnacku(const QString& sql, const QString& kodTridyZasobniku)
{
    const QString znacka = QStringLiteral("//$$");
    const qsizetype kde = sql.indexOf(znacka);
    if (kde < 0)
        return sql;
    // The paired document is looked up by subqueries in the select list, from the movement's
    // document row through ID_PARDO_DOKOB to its object. A movement without a paired document
    // therefore stays in the list; a further inner join would drop it.
    const QString parovany = QStringLiteral(
        "(SELECT USER CISLO_OBJCT    from TDOKOB as X1, TOBJCT as X2 where X1.ID_DOKOB = ID_DOKOB_SKPOH and "
        "X2.ID_OBJCT = X1.ID_PARDO_DOKOB ) as CISLO_DOKL_PAROV_SKPOH,\r\n"
        "(SELECT USER ID_ACTOR_OBJCT from TDOKOB as X1, TOBJCT as X2 where X1.ID_DOKOB = ID_DOKOB_SKPOH and "
        "X2.ID_OBJCT = X1.ID_PARDO_DOKOB ) as AKTER_DOKL_PAROV_SKPOH,");
    QString sloupce;
    // A bank account gets the two paired columns only, a cash desk gets those plus the document's
    // own actor, and any other class, an unknown one included, gets the actor alone.
    if (kodTridyZasobniku == u"OBSLDKBU")
        sloupce = parovany;
    else if (kodTridyZasobniku == u"OBSLDKPO")
        sloupce = parovany + QStringLiteral("\r\nID_ACTOR_OBJCT,");
    else
        sloupce = QStringLiteral("ID_ACTOR_OBJCT,");
    QString vysledek = sql;
    // Replacing by position and length touches just the marker found above; a second one would
    // stay in the text.
    vysledek.replace(kde, znacka.size(), sloupce);
    return vysledek;
}

QString TKSklObrPoh::TitulekObratu(const QString& nazevObdobi)
{
    // Trimming removes the separating space when the period has no name, leaving just "Obraty".
    return (QStringLiteral("Obraty") + QStringLiteral(" ") + nazevObdobi).trimmed();
}

// The modes are tested in order of precedence: a part period wins over the daily view, and
// denniPrazdny and den count only when the daily view is open. For 5 March 2024 the daily caption
// is "Pohyby 5.3.2024". An invalid date formats as empty text, and trimming then leaves "Pohyby".
QString TKSklObrPoh::TitulekPohybu(bool dilci, const QString& nazevObdobi, bool denniOtevreny, bool denniPrazdny,
                                   const QDate& den)
{
    if (dilci)
        return (QStringLiteral("Pohyby") + QStringLiteral(" ") + nazevObdobi).trimmed();
    if (denniOtevreny) {
        if (denniPrazdny)
            return QStringLiteral("Pohyby") + QStringLiteral(" <neurčeno>");
        return (QStringLiteral("Pohyby") + QStringLiteral(" ") + den.toString(QStringLiteral("d.M.yyyy"))).trimmed();
    }
    return QStringLiteral("Pohyby");
}

TKDotaz TKSklObrPoh::DotazZustatek(const QString& idVazby)
{
    // The name given to the argument must match the name after ":<" in the text; the other
    // statements here pair them in the same way.
    return {QStringLiteral("SET :Result = Dej_Zust_Produ_Oper_SlDkl(:<IdKarty)"), {SQLArgId(QStringLiteral("IdKarty"), idVazby)}};
}

TKDotaz TKSklObrPoh::DotazSkladCena(const QString& idVazby)
{
    return {QStringLiteral("SET :Result = Dej_Skl_Cenu(:<IdKarty)"), {SQLArgId(QStringLiteral("IdKarty"), idVazby)}};
}

TKDotaz TKSklObrPoh::DotazJednotka(const QString& idProduktu)
{
    return {QStringLiteral("select MER_JED_PRODU into :Result from TPRODU where ID_PRODU = :<IdProdu"),
            {SQLArgId(QStringLiteral("IdProdu"), idProduktu)}};
}

TKDotaz TKSklObrPoh::DotazSymbolMeny(const QString& idMeny)
{
    return {QStringLiteral("select SYMBOL_PRPEN into :Result from TPRPEN where ID_PRPEN = :<IdPrpen"),
            {SQLArgId(QStringLiteral("IdPrpen"), idMeny)}};
}

TKDotaz TKSklObrPoh::DotazCiziMena(const QString& idMeny)
{
    // The currency of the row is compared, not its id, so several TPRPEN rows in the home currency
    // all give 0.
    return {QStringLiteral("set :Result = (select CASE WHEN MENA_PRPEN <> Vlastni_Mena() THEN 1 ELSE 0 END "
                           "from TPRPEN where ID_PRPEN = :<IdPrpen)"),
            {SQLArgId(QStringLiteral("IdPrpen"), idMeny)}};
}

TKDotaz TKSklObrPoh::DotazNazevObdobi(int idiDucob)
{
    return {QStringLiteral("set :Result = (select NAZEV_DUCOB from TDUCOB where IDI_DUCOB = :<Idi)"),
            {SQLArgInt(QStringLiteral("Idi"), idiDucob)}};
}

TKDotaz TKSklObrPoh::DotazZacatekDucob(int idiDucob)
{
    return {QStringLiteral("set :Result = (select Cast(DT_START_DUCOB as Char(10)) from TDUCOB where IDI_DUCOB = :<Idi)"),
            {SQLArgInt(QStringLiteral("Idi"), idiDucob)}};
}

TKDotaz TKSklObrPoh::DotazKonecDucob(int idiDucob)
{
    return {QStringLiteral("set :Result = (select Cast(DT_END_DUCOB as Char(10)) from TDUCOB where IDI_DUCOB = :<Idi)"),
            {SQLArgInt(QStringLiteral("Idi"), idiDucob)}};
}

TKDotaz TKSklObrPoh::DotazJeMena(const QString& idObjektu)
{
    // Counting yields 0 for an object that is no means of payment, where selecting a column would
    // yield no value.
    return {QStringLiteral("set :Result = (select count(*) from TPRPEN where ID_PRPEN = :<IdPrpen)"),
            {SQLArgId(QStringLiteral("IdPrpen"), idObjektu)}};
}

QString TKSeznamyKaret::FiltrSkladem()
{
    // The condition is evaluated for each row of a list that supplies ID_VAZBY. A remainder of
    // 0.00005 with zero value counts as empty, while a quantity of -2 counts as stock because of
    // Abs. The value has no tolerance: any amount other than zero keeps the card.
    return QStringLiteral("(SELECT Abs(ZUST_MNOZ_VASKL) >= 0.0001 or ZUST_NM_VASKL <> 0 from TVASKL "
                          "where ID_VASKL = ID_VAZBY) = True");
}

QString TKSeznamyKaret::PopisFiltruSkladem()
{
    return QStringLiteral("Nenulové množství na skladě");
}

TKDotaz TKSeznamyKaret::DotazVychoziMena(const QString& idPokladny)
{
    // Only a currency the desk keeps: other desks have items of the same code.
    return {QStringLiteral("set :Result = (select user min(ID_PRPEN) from TSLPOK, TPRPEN, TVAZBY "
                           "where ID_SLPOK = :<IdPokl and MENA_PRPEN = DFLT_MENA_PRPEN_SLPOK and "
                           "ID_A_VAZBY = ID_PRPEN and ID_B_VAZBY = ID_SLPOK and ID_ROLES_VAZBY = TypVaz_ProduktSkladem)"),
            {SQLArgId(QStringLiteral("IdPokl"), idPokladny)}};
}

QString TKSeznamyKaret::FiltrVlastni(int stav)
{
    if (stav == 1)
        return QStringLiteral("ID_VLASTNIK_PREDM = IdUserOrgan");
    if (stav == 0)
        return QStringLiteral("ID_VLASTNIK_PREDM <> IdUserOrgan");
    // Any state other than 0 and 1 adds no condition, so the list stays unrestricted.
    return {};
}

QString TKSklObrPoh::PrvniSklad(TKSQLConnection* spojeni)
{
    // Templates are left out, and the lowest id makes the choice repeatable. The connection is
    // used without a check, so it must not be null.
    const qint64 id = spojeni->DejSQLInt64(
        QStringLiteral("set :Result = (select min(ID_OBJCT) from TOBJCT where TRIDA_OBJCT = \"OBSLDKSK\" and not SABLONA_OBJCT)"));
    // Ids are positive here; zero or less is turned into empty text, which callers can test as "no
    // warehouse".
    return id > 0 ? QString::number(id) : QString();
}

QString TKSeznamyKaret::FiltrVyhledavaceSkladu(const QString& idSkladu)
{
    // The search's condition takes no parameters: the id goes in as digits only.
    return QStringLiteral("(TRIDA_OBJCT<>\"OBPDSKPE\") and (not Exists(SELECT ID_A_VAZBY from TVAZBY index "
                          "IDX_ROLE_IDA_IDB_VAZBY where ID_A_VAZBY=ID_OBJCT and ID_B_VAZBY=")
        + QString::number(IdNaCislo(idSkladu)) + QStringLiteral(" and ID_ROLES_VAZBY=TypVaz_ProduktSkladem))");
}

QString TKSeznamyKaret::PopisFiltruVyhledavaceSkladu(const QString& nazevSkladu, const QString& nazevDruhuMeny)
{
    return QStringLiteral("Pouze produkty, které nemají skladovou kartu na skladě ") + nazevSkladu
        + QStringLiteral(" a současně nejsou druhu ") + nazevDruhuMeny;
}
