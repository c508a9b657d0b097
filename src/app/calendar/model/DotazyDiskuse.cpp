/*
 * Reads discussions and their posts, decides whether the user may post, and sends new posts and
 * state changes to the server. NactiStavDiskuse gathers the dates, type and membership that
 * UrciPravoPrispivat judges without touching the database, and TextBanneru turns a refusal into a
 * sentence. The other functions each run one statement or procedure on the session passed in.
 */
#include "app/calendar/model/DotazyDiskuse.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

const QString FormatCasu = QStringLiteral("d.M.yyyy H:mm:ss");

// Called only after a refusal, so type V, which needs no membership, never gets here; the default
// branch therefore means an unknown letter.
QString DuvodClenstvi(const TStavDiskuse& stav)
{
    switch (stav.Typ.unicode()) {
    case u'D':
        return QStringLiteral("přispívat mohou pouze členové distribučního seznamu ") + stav.NazevClenu;
    case u'J':
        return QStringLiteral("přispívat mohou pouze uživatelé uvedení na kartě Členové");
    case u'S':
        return QStringLiteral("přispívat mohou pouze členové skupiny uživatelů ") + stav.NazevClenu;
    default:
        return QStringLiteral("diskuze je neznámého typu (TYP_DISKU=\"%1\")").arg(stav.Typ);
    }
}

bool ZnamyTyp(QChar typ)
{
    return typ == u'D' || typ == u'J' || typ == u'S' || typ == u'V';
}

// Null becomes an empty string, which callers use as "not set", for example for a post without a
// parent link.
QString Text(TSQLQuovaDataSet& data, const char* pole)
{
    const TField* f = data.FieldByName(QLatin1String(pole));
    return f->IsNull() ? QString() : f->AsString();
}

} // namespace

TPravoPrispivat UrciPravoPrispivat(const TStavDiskuse& stav, const QDate& dnes)
{
    // The dates are checked before membership, so a non-member of a closed discussion is told that
    // it is closed. A missing start day counts as not open.
    if (!stav.Zacatek.isValid() || dnes < stav.Zacatek)
        return {false, QStringLiteral("diskuse není otevřena")};
    // The end day itself still allows posting: with the end on the 12th, the 12th passes and the
    // 13th is refused. An invalid end day means no limit.
    if (stav.Konec.isValid() && dnes > stav.Konec)
        return {false, QStringLiteral("diskuse je ukončena")};
    // An unknown type is refused even when the server reports membership.
    if (!ZnamyTyp(stav.Typ) || (stav.Typ != u'V' && !stav.Clen))
        return {false, DuvodClenstvi(stav)};
    return {true, QString()};
}

QString TextBanneru(const TPravoPrispivat& pravo)
{
    // The reasons are worded to follow "protože", so they start in lower case and have no full
    // stop.
    return pravo.Pravo ? QString() : QStringLiteral("Do diskuse nelze přispívat, protože ") + pravo.Duvod;
}

QString HlavickaReakce(const QString& autor, const QDateTime& vytvoreno)
{
    // Both values go in with a single arg call, so a "%2" inside an author's name is not taken for
    // a placeholder.
    return QStringLiteral("====={%1, %2}=====").arg(autor, vytvoreno.toString(FormatCasu));
}

std::optional<TStavDiskuse> NactiStavDiskuse(TKSQLConnection& session, const QString& idDiskuse)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT o.DAT_VZNIK_OBJCT, o.DAT_ZANIK_OBJCT, d.TYP_DISKU, "
                                 "Dej_Nazev_Objct(d.ID_SESUB_DISKU) AS NAZEV_CLENU, Je_Clen_Diskuse(d.ID_DISKU) AS CLEN "
                                 "FROM TOBJCT o, TDISKU d WHERE o.ID_OBJCT = :<Id AND d.ID_DISKU = o.ID_OBJCT"),
                  {SQLArgId(QStringLiteral("Id"), idDiskuse)});
    TSQLQuovaDataSet& data = cteni.Data();
    // The query joins the object with its discussion row, so an id that lacks either one gives no
    // state.
    if (data.Eof())
        return std::nullopt;
    // The time of day is dropped because the right is judged by whole days; null turns into an
    // invalid date.
    const auto den = [&](const char* pole) {
        const TField* f = data.FieldByName(QLatin1String(pole));
        return f->IsNull() ? QDate() : f->AsDateTime().date();
    };
    TStavDiskuse stav;
    stav.Zacatek = den("DAT_VZNIK_OBJCT");
    stav.Konec = den("DAT_ZANIK_OBJCT");
    const QString typ = Text(data, "TYP_DISKU").trimmed();
    // Only the first letter is kept, and a blank type becomes a space, which ZnamyTyp rejects.
    stav.Typ = typ.isEmpty() ? QChar(u' ') : typ.at(0);
    stav.NazevClenu = Text(data, "NAZEV_CLENU");
    stav.Clen = data.FieldByName(QStringLiteral("CLEN"))->AsBoolean();
    return stav;
}

std::vector<TPrispevekDiskuse> NactiPrispevky(TKSQLConnection& session, const QString& idDiskuse)
{
    std::vector<TPrispevekDiskuse> prispevky;
    // Each row is a link with the post on side A and the discussion on side B. Posts created at
    // the same moment are ordered by id, so their order stays stable.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT o.ID_OBJCT, o.NAZEV_OBJCT, Dej_autora_objct(o.ID_OBJCT) AS AUTOR_OBJCT, "
                                 "o.DAT_CREATE_OBJCT, v.ID_VAZBY, v.ID_OTEC_VAZBY FROM TVAZBY v, TOBJCT o "
                                 "WHERE v.ID_ROLES_VAZBY = 197 AND v.ID_B_VAZBY = :<Id AND o.ID_OBJCT = v.ID_A_VAZBY "
                                 "AND o.TRIDA_OBJCT = 'OBKOHV' ORDER BY o.DAT_CREATE_OBJCT, o.ID_OBJCT"),
                  {SQLArgId(QStringLiteral("Id"), idDiskuse)});
    // The values fill TPrispevekDiskuse by position, so their order must follow its fields.
    // IdVazbyOtce refers to another post's IdVazby, not to its Id.
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        prispevky.push_back({Text(data, "ID_OBJCT"), Text(data, "NAZEV_OBJCT"), Text(data, "AUTOR_OBJCT"),
                             data.FieldByName(QStringLiteral("DAT_CREATE_OBJCT"))->AsDateTime(), Text(data, "ID_VAZBY"),
                             Text(data, "ID_OTEC_VAZBY")});
    return prispevky;
}

std::optional<TObsahPrispevku> NactiPrispevek(TKSQLConnection& session, const QString& idPrispevku)
{
    TKCteni cteni(&session,
                  QStringLiteral("select NAZEV_OBJCT, (Dej_autora_objct(Id_objct)) as AUTOR_OBJCT, DAT_CREATE_OBJCT, "
                                 "TEXT_OBJCT from TOBJCT where ID_OBJCT = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), idPrispevku)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return std::nullopt;
    // Also filled by position; the text is passed on as UTF-8 bytes.
    return TObsahPrispevku{Text(data, "NAZEV_OBJCT"), Text(data, "AUTOR_OBJCT"),
                           data.FieldByName(QStringLiteral("DAT_CREATE_OBJCT"))->AsDateTime(),
                           Text(data, "TEXT_OBJCT").toUtf8()};
}

QString AutorPrispevku(TKSQLConnection& session, const QString& idPrispevku)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT Dej_nazev_objct(ID_AUTOR_OBJCT) FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
        QString(), {SQLArgId(QStringLiteral("Id"), idPrispevku)});
}

QString VytvorPrispevek(TKSQLConnection& session, const QString& nazev, const QByteArray& text,
                        const QString& idDiskuse, const QString& otec)
{
    // The procedure object comes from the session and is not deleted here. Its name is set first,
    // then the parameters are looked up.
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Vytvor_prispevek"));
    proc->ParamByName(QStringLiteral("Nazev"))->SetAsString(nazev);
    proc->ParamByName(QStringLiteral("Text"))->SetValue(text);
    proc->ParamByName(QStringLiteral("IdDiskuze"))->SetValue(IdNaCislo(idDiskuse));
    // Otec is set on both paths: null for a post to the topic, a number for a reply.
    if (otec.isEmpty())
        proc->ParamByName(QStringLiteral("Otec"))->Clear();
    else
        proc->ParamByName(QStringLiteral("Otec"))->SetValue(IdNaCislo(otec));
    proc->ParamByName(QStringLiteral("Vysledek"))->Clear();
    proc->Execute();
    // The output parameter is cleared before the call and holds the new id only once Execute has
    // returned.
    return proc->ParamByName(QStringLiteral("Vysledek"))->AsString();
}

QString PrispevekAviza(TKSQLConnection& session, const QString& idAviza)
{
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(v.ID_A_VAZBY) from TVAAVI a, TVAZBY v "
                       "where a.ID_VAAVI = :<Avizo and v.ID_VAZBY = a.ID_VAZBY_VAAVI)"),
        QString(), {SQLArgId(QStringLiteral("Avizo"), idAviza)});
    // Whatever JePlatneId rejects is turned into an empty string, so callers need a single test
    // for "no post".
    return JePlatneId(id) ? id : QString();
}

void ZmenStavDiskuse(TKSQLConnection& session, const QString& idDiskuse, const QString& akce)
{
    // The new dates are not returned, so a TStavDiskuse already held keeps its old values until
    // NactiStavDiskuse reads it again.
    session.ProvedSQL(QStringLiteral("CALL Zmen_Stav_Diskuse(:<Id, :<Akce)"),
                      {SQLArgId(QStringLiteral("Id"), idDiskuse), SQLArgText(QStringLiteral("Akce"), akce)});
}
