/*
 * Loads and edits the spam rules in TFSPAM and the refused mails in TXSPAM with SQL over the
 * caller's session, and keeps nothing between calls. A rule is addressed by its position, so after
 * an insert or a move the caller must go on with the returned position or load the list again.
 * Changes of existing rows check the row count that ProvedSQL answers, and the single-row ones
 * raise ExceptLumravia when it is not 1. Inserting and moving are left to functions of the
 * database, which renumber the rules. The type helpers work on text alone and need no session.
 */
#include "nonvisual/mail/KAntiSpam.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

namespace {

// The argument's name must match the :<Pozice placeholder in the statements that use it.
TKSQLArg PoziceFiltru(int pozice)
{
    return SQLArgInt(QStringLiteral("Pozice"), pozice);
}

// For statements keyed by one position. A count of 0 does not tell a missing rule from a refused
// right, so the message names both.
void ZmenJedenFiltr(TKSQLConnection& session, const QString& sql, const TKSQLArgs& args)
{
    if (session.ProvedSQL(sql, args) != 1)
        throw ExceptLumravia(QStringLiteral("Antispamový filtr se nepodařilo uložit: filtr neexistuje nebo "
                                            "jej smí měnit jen správce pošty."));
}

} // namespace

std::vector<TKAntiSpamFiltr> NactiAntiSpamFiltry(TKSQLConnection& session, bool jenNeschvalene)
{
    std::vector<TKAntiSpamFiltr> filtry;
    // The columns stand in the order of TKAntiSpamFiltr's members, because the loop fills the
    // struct by position. A new column needs its member, its place here and its index below. The
    // optional WHERE must come before ORDER BY, and both pieces start with a blank that keeps them
    // apart from the text before.
    TKCteni cteni(&session,
        QStringLiteral("SELECT ORDER_FSPAM, TYPE_FSPAM, VALUE_FSPAM, RECEIVE_FSPAM, AKTIVNI_FSPAM, "
                       "ADMIN_SCHVALIL_FSPAM, USE_COUNT_FSPAM, DAT_CREATE_FSPAM, DAT_LAST_USE_FSPAM FROM TFSPAM")
            + (jenNeschvalene ? QStringLiteral(" WHERE NOT ADMIN_SCHVALIL_FSPAM") : QString())
            + QStringLiteral(" ORDER BY ORDER_FSPAM"));
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const auto pole = [&](int i) { return data.Fields()[i]; };
        filtry.push_back({pole(0)->AsInteger(), pole(1)->AsString(), pole(2)->AsString(), pole(3)->AsString(),
            pole(4)->AsBoolean(), pole(5)->AsBoolean(), pole(6)->AsInteger(), pole(7)->AsDateTime(),
            pole(8)->AsDateTime()});
    }
    return filtry;
}

// Only the type, value, action and activity go to the database function; Poradi, Schvaleno and the
// usage data in filtr are ignored. The type is stored trimmed and in capitals, the form in which
// VolbaTypuSpamu and JeTypSpamuBezHodnoty compare it.
int VlozAntiSpamFiltr(TKSQLConnection& session, int pozice, const TKAntiSpamFiltr& filtr)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Vloz_Filtr_FSPAM(:<Pozice, :<Typ, :<Hodnota, :<Prijem, "
                                            ":<Aktivni)"),
        pozice,
        {PoziceFiltru(pozice), SQLArgText(QStringLiteral("Typ"), filtr.Typ.trimmed().toUpper()),
            SQLArgTextNebNull(QStringLiteral("Hodnota"), filtr.Hodnota),
            SQLArgText(QStringLiteral("Prijem"), filtr.Prijem), SQLArgBool(QStringLiteral("Aktivni"), filtr.Aktivni)});
}

// Poradi only selects the row, so changing it in the struct addresses another rule instead of
// moving this one; PosunAntiSpamFiltr moves. The statement leaves the approval and the use count
// as they are.
void UlozAntiSpamFiltr(TKSQLConnection& session, const TKAntiSpamFiltr& filtr)
{
    ZmenJedenFiltr(session,
        QStringLiteral("UPDATE TFSPAM SET TYPE_FSPAM = :<Typ, VALUE_FSPAM = :<Hodnota, RECEIVE_FSPAM = :<Prijem, "
                       "AKTIVNI_FSPAM = :<Aktivni WHERE ORDER_FSPAM = :<Pozice"),
        {SQLArgText(QStringLiteral("Typ"), filtr.Typ.trimmed().toUpper()),
            SQLArgTextNebNull(QStringLiteral("Hodnota"), filtr.Hodnota),
            SQLArgText(QStringLiteral("Prijem"), filtr.Prijem), SQLArgBool(QStringLiteral("Aktivni"), filtr.Aktivni),
            PoziceFiltru(filtr.Poradi)});
}

void SmazAntiSpamFiltr(TKSQLConnection& session, int pozice)
{
    if (session.ProvedSQL(QStringLiteral("DELETE FROM TFSPAM WHERE ORDER_FSPAM = :<Pozice"), {PoziceFiltru(pozice)})
        != 1)
        throw ExceptLumravia(QStringLiteral("Antispamový filtr se nepodařilo smazat: filtr neexistuje nebo "
                                            "jej smí mazat jen správce pošty."));
}

int PosunAntiSpamFiltr(TKSQLConnection& session, int pozice, bool nahoru)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Posun_Filtr_FSPAM(:<Pozice, :<Nahoru)"), pozice,
        {PoziceFiltru(pozice), SQLArgBool(QStringLiteral("Nahoru"), nahoru)});
}

// Sets the flag that NactiAntiSpamFiltry filters by, so the rule drops out of a list loaded with
// jenNeschvalene.
void SchvalAntiSpamFiltr(TKSQLConnection& session, int pozice)
{
    ZmenJedenFiltr(session, QStringLiteral("UPDATE TFSPAM SET ADMIN_SCHVALIL_FSPAM = True WHERE ORDER_FSPAM = :<Pozice"),
        {PoziceFiltru(pozice)});
}

std::vector<std::pair<QString, QString>> NactiCiselnikSpamu(TKSQLConnection& session, const QString& kod)
{
    std::vector<std::pair<QString, QString>> polozky;
    TKCteni cteni(&session,
        QStringLiteral("SELECT KLIC_CISOB, NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = :<Kod ORDER BY PORADI_CISOB"),
        {SQLArgText(QStringLiteral("Kod"), kod)});
    // Keys are trimmed so that they compare equal to rule types; names stay as stored.
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        polozky.emplace_back(data.Fields()[0]->AsString().trimmed(), data.Fields()[1]->AsString());
    return polozky;
}

TKVolbaTypuSpamu VolbaTypuSpamu(const QString& typ, const QString& domena)
{
    const QString t = typ.trimmed().toUpper();
    if (t == QLatin1String("EA") || t == QLatin1String("ED"))
        return {true, QStringLiteral("P"), QString()};
    if (t == QLatin1String("OL"))
        return {true, QStringLiteral("O"), QStringLiteral("?????@") + domena.trimmed()};
    if (t == QLatin1String("VP") || t == QLatin1String("FD"))
        return {true, QStringLiteral("O"), QString()};
    return {};
}

bool JeTypSpamuBezHodnoty(const QString& typ)
{
    const QString t = typ.trimmed().toUpper();
    return t == QLatin1String("EA") || t == QLatin1String("ED");
}

std::vector<TKOdmitnutaZasilka> NactiOdmitnuteZasilky(TKSQLConnection& session)
{
    std::vector<TKOdmitnutaZasilka> zasilky;
    // The ID as second sort key keeps mails recorded at the same moment in a steady order. As with
    // the rules, the columns follow the member order of TKOdmitnutaZasilka.
    TKCteni cteni(&session,
        QStringLiteral("SELECT ID_XSPAM, TS_XSPAM, EADR_SENDER_XSPAM, SUBJECT_XSPAM, TYPE_XSPAM, VALUE_XSPAM, "
                       "RFCID_XSPAM, ADDR_TO_XSPAM, TEXT_XSPAM, STAV_PRIJMU_XSPAM FROM TXSPAM ORDER BY TS_XSPAM, ID_XSPAM"));
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const auto pole = [&](int i) { return data.Fields()[i]; };
        zasilky.push_back({pole(0)->AsLargeInt(), pole(1)->AsDateTime(), pole(2)->AsString(), pole(3)->AsString(),
            pole(4)->AsString(), pole(5)->AsString(), pole(6)->AsString(), pole(7)->AsString(), pole(8)->AsString(),
            pole(9)->AsInteger()});
    }
    return zasilky;
}

// One DELETE runs for each ID, in the set's unspecified order. An ID whose row is already gone
// raises nothing and adds nothing, so three IDs with one missing answer 2; an empty set answers 0
// without touching the database.
int SmazOdmitnuteZasilky(TKSQLConnection& session, const QSet<qint64>& ids)
{
    int smazano = 0;
    for (const qint64 id : ids)
        smazano += session.ProvedSQL(QStringLiteral("DELETE FROM TXSPAM WHERE ID_XSPAM = :<Id"),
            {SQLArgInt(QStringLiteral("Id"), id)});
    return smazano;
}

// The row stays in TXSPAM with its state set to 1. The condition looks at the ID alone, not at the
// present state.
void PrijmiOdmitnutouZasilku(TKSQLConnection& session, qint64 id)
{
    if (session.ProvedSQL(QStringLiteral("UPDATE TXSPAM SET STAV_PRIJMU_XSPAM = 1 WHERE ID_XSPAM = :<Id"),
            {SQLArgInt(QStringLiteral("Id"), id)})
        != 1)
        throw ExceptLumravia(QStringLiteral("Odmítnutou zásilku se nepodařilo přijmout: zásilka neexistuje nebo "
                                            "ji smí přijmout jen správce pošty."));
}

qint64 DrzitelAdresyOdesilatele(TKSQLConnection& session, const QString& adresa)
{
    TKCteni cteni(&session,
        QStringLiteral("SELECT Pocet_Drzitelu_Adresy(:<Adresa, 'E'), Dej_IdEladr_from_Adr(:<Adresa, 'E')"),
        {SQLArgText(QStringLiteral("Adresa"), adresa)});
    // A SELECT without FROM gives one row, so the fields are read without an Eof test.
    const TDataSet& data = cteni.Data();
    const QString pocet = data.Fields()[0]->AsString();
    if (pocet == QLatin1String("0"))
        return 0;
    // The count is compared as text, and whatever is neither "0" nor "1" ends as -1. The address
    // ID is read only when there is a single holder.
    if (pocet != QLatin1String("1"))
        return -1;
    return data.Fields()[1]->AsLargeInt();
}
