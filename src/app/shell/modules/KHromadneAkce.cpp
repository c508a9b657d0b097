/*
 * Carries out mass actions on a folder's contacts and products and prepares the parameters of a
 * new mail or letter. NaplnParametryKontaktum turns the list's filters into parameters, while
 * NastavPlatnostMailu and ResetProblemuDodavky change data on the server row by row and return
 * counts of what they did. The two treat errors differently: the validity update records a failed
 * row and goes on, whereas the reset catches nothing, so an exception ends its whole walk.
 */
#include "app/shell/modules/KHromadneAkce.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

const QString TridaKontaktu = QStringLiteral("OBSU");
const QString TridaProduktu = QStringLiteral("OBPD");

void PridejParametr(TParams& params, TFieldType typ, const QString& jmeno, const QVariant& hodnota)
{
    params.CreateParam(typ, jmeno, TParamType::ptInput)->SetValue(hodnota);
}

void PridejPodminku(QStringList& podminky, const TKFilter* filtr)
{
    if (!TKFilter::JePrazdny(filtr))
        podminky << filtr->Vyraz();
}

// A missing column reads as empty text, so a row without TRIDA_OBJCT is passed over as no contact.
QString TextPole(TDataSet& data, const char* jmeno)
{
    const TField* pole = data.FindField(QLatin1String(jmeno));
    return pole ? pole->AsString() : QString();
}

// The folder's products, then (with podslozky) its child folders one level deeper.
void ResetSlozky(TKSQLConnection& session, int typVazby, const QString& idSlozky, int uroven, bool podslozky,
                 const std::function<void()>& naLimit, int limit, TKVysledekResetu& vysledek)
{
    // Checked before any query, so a cycle of folders ends here instead of recursing without end.
    // With limit 99 the folder at level 100 is neither processed nor counted.
    if (uroven > limit) {
        vysledek.PrekrocenLimit = true;
        if (naLimit)
            naLimit();
        return;
    }
    // Collects all ids before returning, so the reader is gone before the caller runs the next
    // statement or descends; no query stays open per level.
    const auto ctiId = [&](const QString& sql, const TKSQLArgs& args) {
        QStringList ids;
        TKCteni cteni(&session, sql, args);
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            ids << data.Fields()[0]->AsString();
        return ids;
    };
    for (const QString& produkt : ctiId(SqlProduktuSlozky(), {SQLArgId(QStringLiteral("Slozka"), idSlozky),
                                                              SQLArgInt(QStringLiteral("Role"), typVazby)})) {
        session.ProvedSQL(QStringLiteral("CALL Reset_probl_dodav_produ( :<IdProdu )"),
                          {SQLArgId(QStringLiteral("IdProdu"), produkt)});
        // Counts resets, not distinct products: one linked into two visited folders is reset and
        // counted twice.
        ++vysledek.Produktu;
    }
    ++vysledek.Slozek;
    if (!podslozky)
        return;
    // A folder with two childless subfolders ends with Slozek 3, or 1 when podslozky is false.
    for (const QString& dite : ctiId(SqlPodslozek(IdNaCislo(idSlozky)), {}))
        ResetSlozky(session, typVazby, dite, uroven + 1, true, naLimit, limit, vysledek);
}

} // namespace

QString PodminkaSablonDopisu()
{
    return QStringLiteral("(SELECT DO_POSTA from TPOSTA where ID_SABLO = ID_POSTA)= Chr(79)");
}

QString SqlPoctuSablonDopisu()
{
    return QStringLiteral("SET :Result = Dej_Pocet_Sablon_Dopisu(Null)");
}

int PocetSablonKontaktum(TKSQLConnection& session, const QString& kodTridy)
{
    // Without a logged-in user the count is asked for with an empty user id. Letters take the
    // other way because their count has the additional condition on the template's kind.
    if (kodTridy != TridaDopisu)
        return session.DejPocetSablon(session.UserLumra() ? session.UserLumra()->IdUzivatele() : QString(), kodTridy);
    return session.DejSQLInt(SqlPoctuSablonDopisu());
}

quint8 RezimKontaktum(int pocetSablon)
{
    return pocetSablon < 2 ? kzp_Novy : kzp_ZeSablony;
}

void NaplnParametryKontaktum(TParams& params, TKWQuerySezDO& seznam, const QString& kodTridyObsahu)
{
    PridejParametr(params, TFieldType::ftBoolean, QStringLiteral("SouvisejicimKontaktum"), true);
    PridejParametr(params, TFieldType::ftString, QStringLiteral("AktKodTridyObsah"), kodTridyObsahu);
    PridejParametr(params, TFieldType::ftString, QStringLiteral("MasterNalehavost"),
                   QString(seznam.MasterNalehavost()));
    const TKFilterFullText* fullText = seznam.FilterFullTxt.get();
    // The words and the place searched are passed on separately, in addition to the full-text
    // condition that goes into Filtr below.
    if (fullText && !fullText->Slova().isEmpty()) {
        PridejParametr(params, TFieldType::ftString, QStringLiteral("FilterVzorekTxt"), fullText->Slova());
        PridejParametr(params, TFieldType::ftSmallint, QStringLiteral("FilterVzorekTyp"), int(fullText->Kde()));
    }
    QStringList podminky;
    PridejPodminku(podminky, fullText);
    for (const TKFilter* filtr : {seznam.FilterKontext.get(), seznam.FilterPanel.get(), seznam.FilterDalsi.get(),
                                  seznam.FilterUziv.get()})
        PridejPodminku(podminky, filtr);
    if (!seznam.FilterVybPole.isEmpty())
        podminky << seznam.FilterVybPole;
    // Filtr is left out altogether when no filter applies, so its reader must cope with the
    // parameter not being there.
    if (!podminky.isEmpty())
        PridejParametr(params, TFieldType::ftMemo, QStringLiteral("Filtr"), podminky.join(QStringLiteral(" and ")));
}

QString SqlPlatnostiMailu(int dni, qint64 idSubjektu)
{
    return QStringLiteral("UPDATE TSUBJC SET PLATNOST_MAILU_SUBJC = %1 WHERE ID_SUBJC = %2").arg(dni).arg(idSubjektu);
}

TKVysledekPlatnosti NastavPlatnostMailu(TKSQLConnection& session, TDataSet& seznam, int dni, bool jenZvysovat,
                                        const std::function<void(std::exception& e)>& naChybu)
{
    TKVysledekPlatnosti vysledek;
    // Moves the caller's own dataset and leaves it at the end; a caller that needs the current row
    // must restore it.
    for (seznam.First(); !seznam.Eof(); seznam.Next()) {
        if (!TextPole(seznam, "TRIDA_OBJCT").startsWith(TridaKontaktu))
            continue;
        // Counted before the attempt, so Kontaktu also includes rows that fail or already have a
        // fitting value.
        ++vysledek.Kontaktu;
        const QString id = TextPole(seznam, "ID_OBJCT");
        try {
            const qint64 cislo = IdNaCislo(id);
            const int dosavadni = session.DejSQLInt(
                QStringLiteral("SET :Result = (SELECT PLATNOST_MAILU_SUBJC FROM TSUBJC WHERE ID_SUBJC = :<Id)"), 0,
                {SQLArgId(QStringLiteral("Id"), id)});
            // With dni 30 and jenZvysovat, a stored 45 stays and 10 becomes 30; without it 45 is
            // lowered to 30 too, and only 30 itself is skipped.
            if (jenZvysovat ? dosavadni >= dni : dosavadni == dni)
                continue;
            session.ProvedSQL(SqlPlatnostiMailu(dni, cislo));
            ++vysledek.Nastaveno;
        } catch (std::exception& e) {
            // All three texts go into one arg() call, so a percent sign in a name or message is
            // not taken for a placeholder.
            vysledek.Chyby << QStringLiteral("%1 (%2): %3").arg(TextPole(seznam, "NAZEV_OBJCT"), id,
                                                                QString::fromUtf8(e.what()));
            if (naChybu)
                naChybu(e);
        }
    }
    return vysledek;
}

QString SqlProduktuSlozky()
{
    // The link runs from the product on side A to the folder on side B; the Exists part drops
    // linked objects of other classes.
    return QStringLiteral("SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = :<Slozka AND ID_ROLES_VAZBY = :<Role "
                          "AND Exists(SELECT * FROM TOBJCT WHERE ID_OBJCT = ID_A_VAZBY AND TRIDA_OBJCT .= \"")
        + TridaProduktu + QStringLiteral("\")");
}

QString SqlPodslozek(qint64 idSlozky)
{
    return QStringLiteral("SELECT ID_OBJCT FROM TOBJCT WHERE OTEC_OBJCT = %1").arg(idSlozky);
}

TKVysledekResetu ResetProblemuDodavky(TKSQLConnection& session, const QString& idSlozky, bool podslozky,
                                      const std::function<void()>& naLimit, int limit)
{
    TKVysledekResetu vysledek;
    // The relation type is found once, from the class of the starting folder, and then used for
    // its subfolders at every level.
    const int typVazby = session.DejSQLInt(QStringLiteral("SET :Result = Dej_typ_vazby_obsahu( :<Kod )"), 0,
                                           {SQLArgText(QStringLiteral("Kod"), session.DejTriduObjektu(idSlozky))});
    ResetSlozky(session, typVazby, idSlozky, 1, podslozky, naLimit, limit, vysledek);
    return vysledek;
}
