/*
 * Builds the SQL text that reads, reorders and edits a tree kept as rows with a parent id and an
 * order among siblings. TKSqlStromu only returns statements; the caller executes them and binds
 * the inputs written as :<Name. Names go through N, ids written as literals through Hodnota,
 * parent comparisons through JeOtec and the owner's condition through FiltrFin. Sibling order
 * depends on the sequence of statements: ZavriMezeru has to run while the row still has its old
 * parent and order, and only then may the row be moved or deleted.
 */
#include "nonvisual/queries/KSqlStromu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"

// The definition is copied, so a later change to the caller's copy does not reach these
// statements.
TKSqlStromu::TKSqlStromu(const TKDefiniceStromu& definice, std::function<QString(const QString&)> literal)
    : FDef(definice), FLiteral(std::move(literal))
{
}

// The lambda keeps a reference to the session, which must therefore outlive this object and its
// copies.
TKSqlStromu::TKSqlStromu(const TKDefiniceStromu& definice, TKSQLConnection& session)
    : TKSqlStromu(definice, [&session](const QString& text) { return session.TextLiteral(nullptr, text); })
{
}

QString TKSqlStromu::N(const QString& name) const
{
    return QuotedSQLIdent(name);
}

QString TKSqlStromu::Slozka() const
{
    // The constant keeps the flag's place in the select list, so readers by position find the
    // order column after it either way.
    return FDef.Nastaveni.NazevJeSlozka.isEmpty() ? QStringLiteral("true") : N(FDef.Nastaveni.NazevJeSlozka);
}

QString TKSqlStromu::FiltrFin() const
{
    // The parentheses hold a filter such as "a = 1 or b = 2" together; without them its "or" would
    // split the whole WHERE condition.
    return FDef.Filtr.isEmpty() ? QString() : QStringLiteral(" and ( ") + FDef.Filtr + QStringLiteral(" )");
}

QString TKSqlStromu::Hodnota(const QString& id) const
{
    // Text ids become literals through FLiteral. Numeric ids are parsed and printed again, so
    // "007" goes in as 7, while "12a" or an empty id throws.
    if (FDef.Retezcovy)
        return FLiteral(id);
    bool cislo = false;
    const qint64 hodnota = id.toLongLong(&cislo);
    if (!cislo)
        throw ExceptLumravia(QStringLiteral("Chybne hodnoty"), {}, kve_Stredni, nullptr, QStringLiteral("Hodnota"),
                             QString());
    return QString::number(hodnota);
}

QString TKSqlStromu::JeOtec(const QString& idOtce) const
{
    // A comparison "= NULL" is never true in SQL, so an empty parent needs IS NULL; "5" gives " =
    // 5".
    return idOtce.isEmpty() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ") + Hodnota(idOtce);
}

QString TKSqlStromu::ZTabulkyTridy(const QString& alias) const
{
    if (FDef.TabulkaTridy.isEmpty())
        return QString();
    const QString c = N(FDef.TabulkaTridy);
    return QStringLiteral(", ") + c + (alias == c ? QString() : QStringLiteral(" AS ") + alias);
}

QString TKSqlStromu::PodminkaTridy(const QString& alias, const QString& aliasC) const
{
    // A class table needs a class code too: ZTabulkyTridy adds the table to FROM on its own, but
    // the condition that joins it is written only past this return.
    if (FDef.KodTridy.isEmpty())
        return QString();
    QString podminka;
    if (!FDef.TabulkaTridy.isEmpty())
        podminka = QStringLiteral(" AND %1.%2 = %3.%4").arg(alias, N(FDef.Nastaveni.NazevSyn), aliasC, N(FDef.NazevIdTridy));
    // The prefix match takes in subclasses: code "AB" gives the pattern "AB%", which also finds
    // "ABCD".
    return podminka + QStringLiteral(" AND %1.TRIDA_OBJCT LIKE %2").arg(alias, FLiteral(FDef.KodTridy + u'%'));
}

QString TKSqlStromu::Uroven(const QString& idOtce) const
{
    const TNastaveni& n = FDef.Nastaveni;
    if (FDef.TableName2.isEmpty()) {
        const QString t = T();
        const bool trida = !FDef.KodTridy.isEmpty();
        const QString c = FDef.TabulkaTridy.isEmpty() ? QString() : N(FDef.TabulkaTridy);
        // The parent value and the filter are appended after arg has run, so a percent sign in
        // them is not taken for a place marker. TRIDA_OBJCT comes last, leaving the first five
        // columns in the same places as in the two-table form.
        return QStringLiteral("SELECT %1, %2, %3, %4, %5%6 FROM %7%8 WHERE %9")
                   .arg(N(n.NazevSyn), N(n.NazevNadpis), N(n.NazevTyp), Slozka(), N(n.NazevPoradi),
                        trida ? QStringLiteral(", TRIDA_OBJCT") : QString(), t, ZTabulkyTridy(c), N(n.NazevOtec)) +
               JeOtec(idOtce) + FiltrFin() + PodminkaTridy(t, c) + QStringLiteral(" ORDER BY ") + N(n.NazevPoradi);
    }
    const QString t = T();
    const QString t2 = N(FDef.TableName2);
    // The first arg call fills %1 to %9; the second fills %10 and %11 with the parent condition
    // and the filter, whose text is then not scanned again.
    return QStringLiteral("SELECT %1.%2, %3.%4, %3.%5, %6, %1.%7 FROM %1, %3 WHERE %1.%2 = %3.%8 AND %1.%9%10%11"
                          " ORDER BY %1.%7")
        .arg(t, N(n.NazevSyn), t2, N(n.NazevNadpis), N(n.NazevTyp),
             n.NazevJeSlozka.isEmpty() ? QStringLiteral("true") : t2 + u'.' + N(n.NazevJeSlozka), N(n.NazevPoradi),
             N(n.NazevID), N(n.NazevOtec))
        .arg(JeOtec(idOtce), FiltrFin());
}

QString TKSqlStromu::Rozbalitelne(const QString& idOtce) const
{
    const TNastaveni& n = FDef.Nastaveni;
    // TABA is the child being listed and TABB a child of its own. The filter and the class
    // conditions are repeated inside EXISTS, so a node whose children are all filtered out is not
    // reported as expandable. Unqualified columns of the filter refer there to the inner tables.
    return QStringLiteral("SELECT TABA.%1 FROM %2 AS TABA%3 WHERE TABA.%4") .arg(N(n.NazevSyn), T(), ZTabulkyTridy(QStringLiteral("TABC")), N(n.NazevOtec)) +
           JeOtec(idOtce) + FiltrFin() + PodminkaTridy(QStringLiteral("TABA"), QStringLiteral("TABC")) +
           QStringLiteral(" AND EXISTS (SELECT * FROM %1 AS TABB%2 WHERE TABB.%3 = TABA.%4")
               .arg(T(), ZTabulkyTridy(QStringLiteral("TABD")), N(n.NazevOtec), N(n.NazevSyn)) +
           FiltrFin() + PodminkaTridy(QStringLiteral("TABB"), QStringLiteral("TABD")) + u')';
}

QString TKSqlStromu::MaxPoradi(const QString& idOtce, const QString& krome) const
{
    const TNastaveni& n = FDef.Nastaveni;
    // With no children left MAX gives NULL, not 0. For orders 1, 2 and 5, leaving out the row at 5
    // gives 2.
    QString sql = QStringLiteral("SET :Result = (SELECT MAX(%1) FROM %2 WHERE %3%4%5")
                      .arg(N(n.NazevPoradi), T(), N(n.NazevOtec), JeOtec(idOtce), FiltrFin());
    if (!krome.isEmpty())
        sql += QStringLiteral(" AND %1 <> %2").arg(N(n.NazevSyn), Hodnota(krome));
    return sql + u')';
}

namespace {

QString Otec(const QString& idOtce, const std::function<QString(const QString&)>& hodnota)
{
    // A value to store, unlike JeOtec, which writes a comparison: here the empty parent becomes a
    // plain NULL.
    return idOtce.isEmpty() ? QStringLiteral("NULL") : hodnota(idOtce);
}

} // namespace

QString TKSqlStromu::Vloz(const QString& idOtce, const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    const QString otec = Otec(idOtce, [this](const QString& x) { return Hodnota(x); });
    // Without a folder column the flag is not stored.
    const bool sSlozkou = !n.NazevJeSlozka.isEmpty();
    const QString slozka = sSlozkou ? QStringLiteral(", ") + N(n.NazevJeSlozka) : QString();
    const QString jeSlozka = sSlozkou ? QStringLiteral(", :<JeSlozka") : QString();
    if (FDef.TableName2.isEmpty())
        return QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5%6, %7) VALUES (%8, %9, :<Nadpis, :<Typ%10, :<Poradi)")
            .arg(T(), N(n.NazevOtec), N(n.NazevSyn), N(n.NazevNadpis), N(n.NazevTyp), slozka, N(n.NazevPoradi), otec,
                 Hodnota(id))
            .arg(jeSlozka);
    // Both rows get the same id through %6, which is what Uroven joins them by. Markers %10 to %12
    // are left for the second arg call.
    return QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (%5, %6, :<Poradi); INSERT INTO %7 (%8, %9, %10%11)"
                          " VALUES (%6, :<Nadpis, :<Typ%12)")
        .arg(T(), N(n.NazevOtec), N(n.NazevSyn), N(n.NazevPoradi), otec, Hodnota(id), N(FDef.TableName2), N(n.NazevID),
             N(n.NazevNadpis))
        .arg(N(n.NazevTyp), slozka, jeSlozka);
}

QString TKSqlStromu::Prepoj(const QString& idOtce, const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    const QString slozka =
        n.NazevJeSlozka.isEmpty() ? QString() : QStringLiteral(", ") + N(n.NazevJeSlozka) + QStringLiteral(" = :<JeSlozka");
    // The caption stays as it is. A row outside the filter is not updated.
    return QStringLiteral("UPDATE %1 SET %2 = :<Poradi, %3 = %4, %5 = :<Typ%6 WHERE %7 = %8%9")
        .arg(T(), N(n.NazevPoradi), N(n.NazevOtec), Otec(idOtce, [this](const QString& x) { return Hodnota(x); }),
             N(n.NazevTyp), slozka, N(n.NazevSyn), Hodnota(id), FiltrFin());
}

QString TKSqlStromu::Prejmenuj(const QString& idOtce, const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    // The caption lives in the second table here, so the row is found by id alone and idOtce plays
    // no part. In the one-table form a row no longer under idOtce is left alone.
    if (!FDef.TableName2.isEmpty())
        return QStringLiteral("UPDATE %1 SET %2 = :<Nadpis WHERE %3 = %4")
            .arg(N(FDef.TableName2), N(n.NazevNadpis), N(n.NazevID), Hodnota(id));
    return QStringLiteral("UPDATE %1 SET %2 = :<Nadpis WHERE %3%4%5 AND %6 = %7")
        .arg(T(), N(n.NazevNadpis), N(n.NazevOtec), JeOtec(idOtce), FiltrFin(), N(n.NazevSyn), Hodnota(id));
}

QString TKSqlStromu::ZavriMezeru(const QString& idOtce, const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    // With A, B, C, D at 1 to 4, closing B moves C to 2 and D to 3, while B itself keeps 2. idOtce
    // must be the row's present parent: the order is looked up by id only, but the children of
    // idOtce are shifted. If the row is not found, MIN gives NULL and nothing changes.
    return QStringLiteral("UPDATE %1 SET %2 = %2 - 1 WHERE %3%4%5 AND %2 >= (SELECT MIN(%2) FROM %1 WHERE %6 = %7%5)"
                          " AND %6 <> %7")
        .arg(T(), N(n.NazevPoradi), N(n.NazevOtec), JeOtec(idOtce), FiltrFin(), N(n.NazevSyn), Hodnota(id));
}

QString TKSqlStromu::Smaz(const QString& idOtce, const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    // The gap is closed first because that update reads the order from the row about to be
    // deleted; afterwards it would find none and shift nothing.
    return ZavriMezeru(idOtce, id) + QStringLiteral("; DELETE FROM %1 WHERE %2%3%4 AND %5 = %6")
                                         .arg(T(), N(n.NazevOtec), JeOtec(idOtce), FiltrFin(), N(n.NazevSyn), Hodnota(id));
}

QString TKSqlStromu::Presun(const QString& idStareho, const QString& idNoveho, const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    // Only the moved row changes. The gap under the old parent is left to ZavriMezeru, run
    // beforehand, since this overwrites the order it reads.
    return QStringLiteral("UPDATE %1 SET %2 = %3, %4 = :<Poradi WHERE %2%5%6 AND %7 = %8")
        .arg(T(), N(n.NazevOtec), Otec(idNoveho, [this](const QString& x) { return Hodnota(x); }), N(n.NazevPoradi),
             JeOtec(idStareho), FiltrFin(), N(n.NazevSyn), Hodnota(id));
}

QString TKSqlStromu::JePod(const QString& idOtce, const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    // Tests the direct parent only, not higher ancestors, and does not apply the filter.
    return QStringLiteral("SET :Result = (SELECT count(*) FROM %1 WHERE %2 = %3 AND %4%5)")
        .arg(T(), N(n.NazevSyn), Hodnota(id), N(n.NazevOtec), JeOtec(idOtce));
}

QString TKSqlStromu::Sourozenci(const QString& idOtce, const QString& id, bool nahoru) const
{
    const TNastaveni& n = FDef.Nastaveni;
    const QString smer = nahoru ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // The row itself is included: for B among A, B, C, going up gives B, A and going down B, C.
    // Siblings sharing its order appear on both sides with the id deciding between them, so the
    // row need not come first.
    return QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4%5%6 AND %2 %7 (SELECT MIN(%2) FROM %3 WHERE %1 = %8%6)"
                          " ORDER BY %2%9, %1%9")
        .arg(N(n.NazevSyn), N(n.NazevPoradi), T(), N(n.NazevOtec), JeOtec(idOtce), FiltrFin(),
             nahoru ? QStringLiteral("<=") : QStringLiteral(">="), Hodnota(id), smer);
}

QString TKSqlStromu::NastavPoradi(const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    return QStringLiteral("UPDATE %1 SET %2 = :<Poradi WHERE %3 = %4").arg(T(), N(n.NazevPoradi), N(n.NazevSyn), Hodnota(id));
}

QString TKSqlStromu::Rodic(const QString& id) const
{
    const TNastaveni& n = FDef.Nastaveni;
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4%5").arg(N(n.NazevOtec), T(), N(n.NazevSyn), Hodnota(id), FiltrFin());
}

TKDotaz TKSqlStromu::SlozkaObjektu(const QString& id) const
{
    // Needs a definition with a folder flag column, as its name is written into the statement
    // without a check.
    return {QStringLiteral("SET :Result = (SELECT %1 FROM TOBJCT WHERE ID_OBJCT = :<Id)").arg(N(FDef.Nastaveni.NazevJeSlozka)),
            {SQLArgId(QStringLiteral("Id"), id)}};
}

TKDotaz TKSqlStromu::TypObjektu(const QString& id) const
{
    return {QStringLiteral("SET :Result = (SELECT TYP_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
            {SQLArgId(QStringLiteral("Id"), id)}};
}

QString TKSqlStromu::VsechnaPoradi() const
{
    const TNastaveni& n = FDef.Nastaveni;
    // Takes the whole table, without filter or class conditions. Rows of one parent come together,
    // and the id settles equal orders.
    return QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1, %4, %2").arg(N(n.NazevOtec), N(n.NazevSyn), T(), N(n.NazevPoradi));
}

bool ExistujeSloupec(TKSQLConnection& session, const QString& tabulka, const QString& sloupec)
{
    // The names are bound as texts because the server function takes them as values, not as
    // identifiers.
    return session.DejSQLBool(QStringLiteral("SET :Result = Existuje_Sloupec( :<Tabulka, :<Sloupec )"), false,
                              {SQLArgText(QStringLiteral("Tabulka"), tabulka), SQLArgText(QStringLiteral("Sloupec"), sloupec)});
}
