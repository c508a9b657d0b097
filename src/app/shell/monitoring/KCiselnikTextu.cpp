/*
 * Reads the message texts of the catalogue, checks a single text before it is stored and writes a
 * batch of edits back. Texts lie in TMSGTX, one row per language, under an entry in TEXCPT that
 * the languages share, so storing has to keep both tables in step. The check works on the caller's
 * lists in memory alone; the row counts during the save show whether a text is still there to be
 * changed. The save is a single transaction.
 */
#include "app/shell/monitoring/KCiselnikTextu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

QString SqlCiselnikuTextu(int pocetSubsystemu)
{
    QString sql = QStringLiteral("SELECT SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX FROM TMSGTX");
    // Without subsystems the WHERE is left out altogether, as an empty IN list would not be valid
    // SQL. For two the condition ends in "IN (:<S0, :<S1 )".
    if (pocetSubsystemu > 0) {
        QStringList klice;
        for (int i = 0; i < pocetSubsystemu; ++i)
            klice << QStringLiteral(":<S%1").arg(i);
        sql += QStringLiteral(" WHERE SUBSYS_EXCPT_MSGTX IN (") + klice.join(QStringLiteral(", ")) + QStringLiteral(" )");
    }
    return sql + QStringLiteral(" ORDER BY SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX");
}

std::vector<TKTextZpravy> NactiTextyZprav(TKSQLConnection& session, const QStringList& subsystemy)
{
    TKSQLArgs args;
    // The names S0, S1 and so on must match the markers that SqlCiselnikuTextu makes for the same
    // count. The keys are bound in upper case, so "txa" finds the texts of "TXA".
    for (int i = 0; i < subsystemy.size(); ++i)
        args.push_back(SQLArgText(QStringLiteral("S%1").arg(i), subsystemy.at(i).toUpper()));
    std::vector<TKTextZpravy> texty;
    TKCteni cteni(*session.QuePomocny(), SqlCiselnikuTextu(int(subsystemy.size())), args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        // Read by position, in the column order of SqlCiselnikuTextu.
        const auto& pole = data.Fields();
        texty.push_back({pole[0]->AsString(), pole[1]->AsString(), pole[2]->AsString(), pole[3]->AsString()});
    }
    return texty;
}

namespace {

// The statements of UlozZmenyTextu share this set, though not each uses all of it: deleting a text
// needs S, K and J, deleting its entry S, K, S2 and K2. The text itself is added as T by the
// caller.
TKSQLArgs KlicTextu(const TKTextZpravy& text)
{
    // The entry's key also under second names: a statement names each host
    // variable once.
    return {SQLArgText(QStringLiteral("S"), text.Subsystem), SQLArgText(QStringLiteral("K"), text.Kod),
            SQLArgText(QStringLiteral("J"), text.Jazyk), SQLArgText(QStringLiteral("S2"), text.Subsystem),
            SQLArgText(QStringLiteral("K2"), text.Kod)};
}

QString PopisTextu(const TKTextZpravy& text)
{
    return text.Subsystem + u'/' + text.Kod + u'/' + text.Jazyk;
}

} // namespace

bool SmiMenitTexty(TKSQLConnection& session)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT Je_Top_Admin() OR Je_Vyvojar())"), false);
}

QString ChybaTextu(const TKTextZpravy& text, const QStringList& subsystemy, const std::vector<TKTextZpravy>& ostatni)
{
    // Trimming serves only this test; a key with spaces around it is kept as it is.
    if (text.Subsystem.trimmed().isEmpty() || text.Kod.trimmed().isEmpty() || text.Jazyk.trimmed().isEmpty())
        return QStringLiteral("Text musí mít vyplněnu skupinu, kód i jazyk.");
    if (!subsystemy.isEmpty() && !subsystemy.contains(text.Subsystem, Qt::CaseInsensitive))
        return QStringLiteral("Skupina textu musí být jedna z: ") + subsystemy.join(QStringLiteral(", ")) + u'.';
    // The text itself is recognised by its address, so it must be passed as a reference to the
    // element in the list; a copy would be reported as its own duplicate. Group and language are
    // compared without regard to case, the code exactly: "TXA/a1/CZ" clashes with "txa/a1/cz" but
    // not with "TXA/A1/CZ".
    for (const TKTextZpravy& jiny : ostatni)
        if (&jiny != &text && jiny.Subsystem.compare(text.Subsystem, Qt::CaseInsensitive) == 0 &&
            jiny.Kod == text.Kod && jiny.Jazyk.compare(text.Jazyk, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Text ") + PopisTextu(text) + QStringLiteral(" už v číselníku je.");
    return {};
}

void UlozZmenyTextu(TKSQLConnection& session, const TKZmenyTextu& zmeny)
{
    // Called inside the try block below, so its exception also rolls back the edits already made.
    const auto zadny = [](const TKTextZpravy& text) {
        throw ExceptLumravia(QStringLiteral("Text ") + PopisTextu(text) +
                             QStringLiteral(" nelze uložit: mezitím byl odebrán, nebo nemáte právo číselník textů měnit."));
    };
    session.StartTransaction();
    try {
        // Removals come before insertions, so a key removed and entered anew in one batch ends up
        // with the new text; in the reverse order the delete would hit the new row as well.
        for (const TKTextZpravy& t : zmeny.Odebrane) {
            if (session.ProvedSQL(QStringLiteral("DELETE FROM TMSGTX WHERE SUBSYS_EXCPT_MSGTX = :<S AND "
                                                 "EXCODE_EXCPT_MSGTX = :<K AND LANG_LANGS_MSGTX = :<J"),
                                  KlicTextu(t)) != 1)
                zadny(t);
            // Must follow the delete above, because it looks for texts that remain. With a code in
            // two languages, removing the first keeps the entry and removing the second deletes
            // it. No deleted row is a normal result here, so the count is not tested.
            session.ProvedSQL(QStringLiteral("DELETE FROM TEXCPT WHERE SUBSYS_EXCPT = :<S AND EXCODE_EXCPT = :<K AND "
                                             "NOT EXISTS (SELECT 1 FROM TMSGTX WHERE SUBSYS_EXCPT_MSGTX = :<S2 AND "
                                             "EXCODE_EXCPT_MSGTX = :<K2)"),
                              KlicTextu(t));
        }
        for (const TKTextZpravy& t : zmeny.Zmenene) {
            TKSQLArgs args = KlicTextu(t);
            args.push_back(SQLArgText(QStringLiteral("T"), t.Text));
            // Only the text changes. The key is the condition, so a changed key has to come as a
            // removed text and a new one.
            if (session.ProvedSQL(QStringLiteral("UPDATE TMSGTX SET TEXT_MSGTX = :<T WHERE SUBSYS_EXCPT_MSGTX = :<S AND "
                                                 "EXCODE_EXCPT_MSGTX = :<K AND LANG_LANGS_MSGTX = :<J"),
                                  args) != 1)
                zadny(t);
        }
        for (const TKTextZpravy& t : zmeny.Nove) {
            TKSQLArgs args = KlicTextu(t);
            args.push_back(SQLArgText(QStringLiteral("T"), t.Text));
            // A further language of an existing code inserts nothing here, which is no error.
            session.ProvedSQL(QStringLiteral("INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT) SELECT :<S, :<K WHERE NOT "
                                             "EXISTS (SELECT 1 FROM TEXCPT WHERE SUBSYS_EXCPT = :<S2 AND EXCODE_EXCPT = :<K2)"),
                              args);
            session.ProvedSQL(QStringLiteral("INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, "
                                             "TEXT_MSGTX) VALUES (:<S, :<K, :<J, :<T)"),
                              args);
        }
        session.Commit();
    } catch (...) {
        // The exception goes on to the caller after the rollback. The edits are const here, so the
        // caller still has them all for another attempt.
        session.Rollback();
        throw;
    }
}
