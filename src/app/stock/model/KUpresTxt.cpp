/*
 * Manages the ordered message texts assigned to an object in TOBMSG, and the catalogue of texts it
 * does not have yet. The statement builders only compose SQL with arguments; the loaders run it
 * through NactiTexty, and the changes run inside VTransakci. A text is identified by its group and
 * code, and its place by PORADI_OBMSG, which Prirad continues, Vyrad renumbers and Prohod swaps.
 * Prohod checks nothing, so a move has to be judged by Posud first.
 */
#include "app/stock/model/KUpresTxt.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace {

// "(<column> IN (:<S0, :<S1 ...))" with the groups bound; nothing without groups.
QString PodminkaSkupin(const QString& sloupec, const QStringList& skupiny, TKSQLArgs& args)
{
    // No groups means no restriction, not an empty result. An IN with empty brackets would not be
    // valid SQL either.
    if (skupiny.isEmpty())
        return {};
    QStringList klice;
    // Each group gets its own parameter instead of being pasted into the text. Two groups give "
    // and <column> IN (:<S0, :<S1)", which fits only behind an existing where condition. The
    // caller's own arguments must not be named S0, S1 and so on.
    for (int i = 0; i < skupiny.size(); ++i) {
        klice << QStringLiteral(":<S%1").arg(i);
        args.push_back(SQLArgText(QStringLiteral("S%1").arg(i), skupiny.at(i)));
    }
    return QStringLiteral(" and ") + sloupec + QStringLiteral(" IN (") + klice.join(QStringLiteral(", ")) +
           QStringLiteral(")");
}

TKSQLArgs KlicTextu(const QString& idObjektu, const TKUpresText& text)
{
    return {SQLArgId(QStringLiteral("IdObjektu"), idObjektu), SQLArgText(QStringLiteral("Skupina"), text.Skupina),
            SQLArgText(QStringLiteral("Kod"), text.Kod)};
}

// The three parameters are the ones KlicTextu binds, so the two have to change together.
const QString KlicPodminka = QStringLiteral(" WHERE ID_OBJCT_OBMSG = :<IdObjektu and SUBSYS_EXCPT_OBMSG = :<Skupina "
                                            "and EXCODE_EXCPT_OBMSG = :<Kod");

// The texts of a statement whose first columns are the group, code, text
// and language; dalsi reads the statement's further columns.
template <typename F>
std::vector<TKUpresText> NactiTexty(TKSQLConnection& session, const TKDotaz& dotaz, F&& dalsi)
{
    // The rows are collected before returning and the reader ends with this function, so Vyrad can
    // run updates while it walks the result.
    std::vector<TKUpresText> texty;
    TKCteni cteni(*session.QuePomocny(), dotaz.Sql, dotaz.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const auto& pole = data.Fields();
        TKUpresText t;
        t.Skupina = pole[0]->AsString();
        t.Kod = pole[1]->AsString();
        t.Text = pole[2]->AsString();
        t.Jazyk = pole[3]->AsString();
        // Columns 0 to 3 are taken above, so dalsi starts at index 4. A column added to a
        // statement belongs at its end.
        dalsi(t, pole);
        texty.push_back(t);
    }
    return texty;
}

template <typename F>
void VTransakci(TKSQLConnection& session, F&& prace)
{
    // Started outside the try block, so a failed start is not rolled back. Commit is inside, so a
    // failed commit is, and the exception still reaches the caller.
    session.StartTransaction();
    try {
        prace();
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}

} // namespace

QStringList TKUpresTxt::Skupiny(const QString& seznam)
{
    QStringList skupiny;
    // SkipEmptyParts drops only parts with nothing in them; a part of mere spaces needs the test
    // below. " abc;; Def ; " gives ABC and DEF. Repeated groups are kept.
    for (const QString& s : seznam.split(u';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            skupiny << s.trimmed().toUpper();
    return skupiny;
}

TKDotaz TKUpresTxt::DotazPrirazene(const QString& idObjektu, const QStringList& skupiny)
{
    TKSQLArgs args{SQLArgId(QStringLiteral("IdObjektu"), idObjektu)};
    // The join takes wordings in ClientLang only, so an assigned text without one in that language
    // is not returned.
    QString sql = QStringLiteral("SELECT SUBSYS_EXCPT_OBMSG, EXCODE_EXCPT_OBMSG, TEXT_MSGTX, LANG_LANGS_MSGTX, "
                                 "PORADI_OBMSG FROM TOBMSG, TMSGTX WHERE ID_OBJCT_OBMSG = :<IdObjektu "
                                 "and SUBSYS_EXCPT_OBMSG = SUBSYS_EXCPT_MSGTX and EXCODE_EXCPT_OBMSG = EXCODE_EXCPT_MSGTX "
                                 "and LANG_LANGS_MSGTX = ClientLang");
    sql += PodminkaSkupin(QStringLiteral("SUBSYS_EXCPT_OBMSG"), skupiny, args);
    // The code comes last to give texts of equal order a steady sequence. The group condition has
    // to be added before this part.
    return {sql + QStringLiteral(" ORDER BY SUBSYS_EXCPT_OBMSG, PORADI_OBMSG, EXCODE_EXCPT_OBMSG"), args};
}

TKDotaz TKUpresTxt::DotazKatalog(const QString& idObjektu, const QStringList& skupiny)
{
    // Without an object every text is available.
    TKSQLArgs args{SQLArgId(QStringLiteral("IdObjektu"), idObjektu.isEmpty() ? QStringLiteral("0") : idObjektu)};
    QString sql = QStringLiteral("SELECT SUBSYS_EXCPT, EXCODE_EXCPT, TEXT_MSGTX, LANG_LANGS_MSGTX, RESP_EXCPT, "
                                 "ID_HLPDOC_EXCPT FROM TEXCPT, TMSGTX WHERE SUBSYS_EXCPT = SUBSYS_EXCPT_MSGTX "
                                 "and EXCODE_EXCPT = EXCODE_EXCPT_MSGTX and LANG_LANGS_MSGTX = ClientLang "
                                 "and not Exists(SELECT * from TOBMSG where ID_OBJCT_OBMSG = :<IdObjektu "
                                 "and SUBSYS_EXCPT_OBMSG = SUBSYS_EXCPT and EXCODE_EXCPT_OBMSG = EXCODE_EXCPT)");
    sql += PodminkaSkupin(QStringLiteral("SUBSYS_EXCPT"), skupiny, args);
    return {sql + QStringLiteral(" ORDER BY SUBSYS_EXCPT, EXCODE_EXCPT"), args};
}

TKDotaz TKUpresTxt::DotazMaxPoradi(const QString& idObjektu)
{
    // The maximum is taken over all groups of the object, so numbering does not restart in each
    // group: after 1 and 2 in one group, the first text of another gets 3.
    return {QStringLiteral("SET :Result = (Select max(PORADI_OBMSG) from TOBMSG where ID_OBJCT_OBMSG = :<IdObjektu)"),
            {SQLArgId(QStringLiteral("IdObjektu"), idObjektu)}};
}

TKDotaz TKUpresTxt::PrikazPriradit(const QString& idObjektu, const TKUpresText& text, int poradi)
{
    TKSQLArgs args = KlicTextu(idObjektu, text);
    args.push_back(SQLArgInt(QStringLiteral("Poradi"), poradi));
    return {QStringLiteral("INSERT INTO TOBMSG (ID_OBJCT_OBMSG, SUBSYS_EXCPT_OBMSG, EXCODE_EXCPT_OBMSG, PORADI_OBMSG) "
                           "VALUES (:<IdObjektu, :<Skupina, :<Kod, :<Poradi)"),
            args};
}

TKDotaz TKUpresTxt::PrikazVyradit(const QString& idObjektu, const TKUpresText& text)
{
    return {QStringLiteral("DELETE FROM TOBMSG") + KlicPodminka, KlicTextu(idObjektu, text)};
}

TKDotaz TKUpresTxt::PrikazPoradi(const QString& idObjektu, const TKUpresText& text, int poradi)
{
    TKSQLArgs args = KlicTextu(idObjektu, text);
    args.push_back(SQLArgInt(QStringLiteral("Poradi"), poradi));
    return {QStringLiteral("UPDATE TOBMSG SET PORADI_OBMSG = :<Poradi") + KlicPodminka, args};
}

TPosunTextu TKUpresTxt::Posud(const TKUpresText& text, const TKUpresText* soused)
{
    // A text that is its own neighbour counts as being on the edge, like a missing neighbour.
    if (!soused || (soused->Skupina == text.Skupina && soused->Kod == text.Kod))
        return TPosunTextu::NaOkraji;
    // Tested before the order, because numbers of different groups are not to be exchanged
    // whatever they are.
    if (soused->Skupina != text.Skupina)
        return TPosunTextu::JinaSkupina;
    // Swapping equal numbers would change nothing. Zero counts as no order: 0 and 0 give
    // NemajiPoradi, 3 and 3 give ShodnePoradi, while 0 and 3 can be swapped.
    if (soused->Poradi == text.Poradi)
        return text.Poradi == 0 ? TPosunTextu::NemajiPoradi : TPosunTextu::ShodnePoradi;
    return TPosunTextu::Prohodit;
}

QString TKUpresTxt::ZpravaPosunu(TPosunTextu posun)
{
    switch (posun) {
    case TPosunTextu::JinaSkupina:
        return QStringLiteral("Řádek nelze dále posunout, řádky lze\r\nposouvat pouze v rámci jedné skupiny.");
    case TPosunTextu::NemajiPoradi:
        return QStringLiteral("Řádky nelze zaměnit, nemají nadefinováno pořadí.");
    case TPosunTextu::ShodnePoradi:
        return QStringLiteral("Řádky nelze zaměnit, mají nadefinováno shodné pořadí.");
    case TPosunTextu::Prohodit:
    case TPosunTextu::NaOkraji:
        break;
    }
    // Empty means there is nothing to tell the user: the swap may go ahead, or the text is already
    // on the edge.
    return {};
}

std::vector<TKUpresText> TKUpresTxt::NactiPrirazene(TKSQLConnection& session, const QString& idObjektu,
                                                    const QStringList& skupiny)
{
    // An object without an id has no assigned texts, so no query is run. The catalogue differs
    // here: it is read even without an object.
    if (idObjektu.isEmpty())
        return {};
    return NactiTexty(session, DotazPrirazene(idObjektu, skupiny),
                      [](TKUpresText& t, const auto& pole) { t.Poradi = pole[4]->AsInteger(); });
}

std::vector<TKUpresText> TKUpresTxt::NactiKatalog(TKSQLConnection& session, const QString& idObjektu,
                                                  const QStringList& skupiny)
{
    // Indexes 4 and 5 are RESP_EXCPT and ID_HLPDOC_EXCPT in the select of DotazKatalog.
    return NactiTexty(session, DotazKatalog(idObjektu, skupiny), [](TKUpresText& t, const auto& pole) {
        t.Vaznost = pole[4]->AsInteger();
        t.IdHelpu = pole[5]->AsString();
    });
}

void TKUpresTxt::Prirad(TKSQLConnection& session, const QString& idObjektu, const TKUpresText& text)
{
    VTransakci(session, [&] {
        const TKDotaz max = DotazMaxPoradi(idObjektu);
        // The new text goes behind the last one: a maximum of 4 gives it 5.
        const int poradi = session.DejSQLInt(max.Sql, 0, max.Args) + 1;
        const TKDotaz prikaz = PrikazPriradit(idObjektu, text, poradi);
        session.ProvedSQL(prikaz.Sql, prikaz.Args);
    });
}

void TKUpresTxt::Vyrad(TKSQLConnection& session, const QString& idObjektu, const TKUpresText& text,
                       const QStringList& skupiny)
{
    VTransakci(session, [&] {
        const TKDotaz prikaz = PrikazVyradit(idObjektu, text);
        session.ProvedSQL(prikaz.Sql, prikaz.Args);
        int poradi = 0;
        // Read after the delete and in the same transaction, so that the removed text is no longer
        // counted. The list is sorted by group first, and the numbers run on from one group to the
        // next.
        for (const TKUpresText& zbyly : NactiPrirazene(session, idObjektu, skupiny)) {
            // The counter advances for every text, but only changed numbers are written. Removing
            // 2 from 1, 2, 3, 4 leaves 1, 3, 4: the first stays, 3 becomes 2 and 4 becomes 3.
            if (zbyly.Poradi == ++poradi)
                continue;
            const TKDotaz cislo = PrikazPoradi(idObjektu, zbyly, poradi);
            session.ProvedSQL(cislo.Sql, cislo.Args);
        }
    });
}

void TKUpresTxt::Prohod(TKSQLConnection& session, const QString& idObjektu, const TKUpresText& a,
                        const TKUpresText& b)
{
    // One transaction, since a failure between the two updates would leave both texts with the
    // same number. The numbers come from a and b as the caller loaded them and are not read again,
    // so both must be up to date. With a at 2 and b at 5, a is written as 5 and b as 2.
    VTransakci(session, [&] {
        const TKDotaz prvni = PrikazPoradi(idObjektu, a, b.Poradi);
        const TKDotaz druhy = PrikazPoradi(idObjektu, b, a.Poradi);
        session.ProvedSQL(prvni.Sql, prvni.Args);
        session.ProvedSQL(druhy.Sql, druhy.Args);
    });
}
