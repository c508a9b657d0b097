/*
 * Builds the condition, description and column list for e-mail lists from the filter's parameters.
 * Druh publishes the four functions, and Deklaruj has to run before the others can find their
 * parameters. Small helpers (Obchod, Resitel, Velikost, Format, TypMailuCislem) decide whether a
 * choice counts, and Vyraz and Popis both go through them so that the text describes the
 * conditions really applied. Only Vyraz passes on an error list. Addresses are looked up in the
 * database through DejIdEladr, so building either text may read from the session.
 */
#include "nonvisual/filters/TDruhFiltruZpravy.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"

#include <array>

namespace {

const QString UpresnitOdes = QStringLiteral("UPRESNIT_ODES");
const QString VelikostOd = QStringLiteral("VELIKOST_ZAS_OD");
const QString VelikostDo = QStringLiteral("VELIKOST_ZAS_DO");
const QString PouzeVnitrni = QStringLiteral("POUZE_VNITRNI");
const QString KeSmazani = QStringLiteral("KE_SMAZANI");
const QString MaPrilohu = QStringLiteral("MA_PRILOHU");
const QString Odesilatel = QStringLiteral("ODESILATEL");
const QString Prijemce = QStringLiteral("PRIJEMCE");
const QString FormatTela = QStringLiteral("FORMAT_TELA");
const QString TypMailu = QStringLiteral("TYP_MAILU");

// True when no link in TVAZBY with the mail at either end stays valid for more than 10 days
// (10*86400 = 864000 seconds) from now. One link valid for 30 days makes it false; a mail with no
// links at all satisfies it.
const QString Smazani = QStringLiteral(
    "not Exists (SELECT * from TVAZBY where ID_A_VAZBY = ID_EMAIL and DT_VALID_VAZBY > Current_Timestamp+(10*86400) ) "
    "and not Exists (SELECT * from TVAZBY where ID_B_VAZBY = ID_EMAIL and DT_VALID_VAZBY > Current_Timestamp+(10*86400) )");

// The parameter's value is the position here plus one, so the order must not change: 1 is "T", 2
// is "R", 3 is "H". The letter goes into the condition, the name into the description.
const std::array<std::pair<const char*, const char*>, 3>& Formaty()
{
    static const std::array<std::pair<const char*, const char*>, 3> f{{{"T", "Prostý text"}, {"R", "Richtext"}, {"H", "HTML"}}};
    return f;
}

} // namespace

void TDruhFiltruZpravy::Deklaruj(TKFilterParams& params)
{
    DeklarujParam(params, ObchodTyp, QStringLiteral("RbNerozlis"));
    DeklarujParam(params, IdObchod, QStringLiteral("0"));
    DeklarujParam(params, QStringLiteral("ZPRAVY_PRIJATE"), true);
    DeklarujParam(params, QStringLiteral("ZPRAVY_ODESLANE"), true);
    for (const QString& jmeno : {UpresnitOdes, PouzeVnitrni, KeSmazani, MaPrilohu})
        DeklarujParam(params, jmeno, QVariant::fromValue<quint8>(2));
    // The bounds are kept as text so that an empty field differs from a typed zero: Velikost
    // cannot convert "" and adds nothing, while "0" converts to a number.
    DeklarujParam(params, VelikostOd, QString());
    DeklarujParam(params, VelikostDo, QString());
    DeklarujParam(params, Odesilatel, QString());
    DeklarujParam(params, Prijemce, QString());
    // The start values 0 here and "X" below are the ones Format and TypMailuCislem treat as no
    // choice.
    DeklarujParam(params, FormatTela, 0);
    DeklarujParam(params, TypMailu, QStringLiteral("X"));
}

namespace {

// "RbAktual" and "RbVse" ask for a business opportunity.
bool Obchod(const TKFilterParams& params)
{
    const QString typ = TextParametru(DejAktivniParam(params, ObchodTyp));
    return typ == QLatin1String("RbAktual") || typ == QLatin1String("RbVse");
}

// The handler's ID, or 0 when nobody in particular is chosen. A missing parameter, an empty text
// and "0" are sorted out before the conversion, so they give 0 without a message; only other text
// reaches CeleCisloParametru together with the error list.
qint64 Resitel(const TKFilterParams& params, QStringList* chyby)
{
    qint64 id = 0;
    const TKFilterParam* p = params.DejParam(IdObchod);
    if (!p || TextParametru(p) == QLatin1String("0") || TextParametru(p).isEmpty()
        || !CeleCisloParametru(*p, id, chyby))
        return 0;
    return id;
}

// A size bound typed as a whole number; other text adds nothing.
bool Velikost(const TKFilterParams& params, const QString& jmeno, qint64& kb)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    bool ok = false;
    // Surrounding spaces are allowed, so " 250 " gives 250, but "2,5" fails. With no active
    // parameter ok stays false and kb is 0, so callers have to go by the returned value and not by
    // kb, which may be a genuine 0.
    kb = p ? TextParametru(p).trimmed().toLongLong(&ok) : 0;
    return ok;
}

QString Format(const TKFilterParams& params, bool popis)
{
    const TKFilterParam* p = DejAktivniParam(params, FormatTela);
    const int index = p ? p->Value().toInt() : 0;
    // Keeps the index inside the three-row table below; 0 and unexpected values give an empty
    // text, which the callers skip.
    if (index < 1 || index > 3)
        return QString();
    const auto& [pismeno, nazev] = Formaty()[size_t(index - 1)];
    return popis ? QStringLiteral("Formát textu je \"%1\"").arg(QString::fromUtf8(nazev))
                 : QStringLiteral("TEXT_FORM_OBJCT = \"%1\" ").arg(QLatin1String(pismeno));
}

// The mail's type, a whole number (the column's type); "X" is none, and
// another key that is no number is told and adds nothing.
const TKFilterParam* TypMailuCislem(const TKFilterParams& params, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, TypMailu);
    qint64 cislo = 0;
    if (!p || TextParametru(p) == QLatin1String("X") || !CeleCisloParametru(*p, cislo, chyby))
        return nullptr;
    return p;
}

} // namespace

QString TDruhFiltruZpravy::Vyraz(const TKFilterParams& params, const QString&, QStringList* chyby,
                                 TKSQLConnection* session)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    if (Obchod(params)) {
        const qint64 resitel = Resitel(params, chyby);
        // With handler 57 the mail has to belong to that ID; with 0 any mail that has an
        // opportunity passes.
        vyraz.Pridej(resitel ? QStringLiteral("ID_OBCHOD_KOMUN = %1").arg(resitel)
                             : QStringLiteral("ID_OBCHOD_KOMUN <> null"));
    }
    PridejStav(vyraz, params, UpresnitOdes, QStringLiteral("POC_ADR_ODES_EMAIL = \"1\""),
               QStringLiteral("POC_ADR_ODES_EMAIL <> \"1\""), chyby);
    qint64 kb = 0;
    if (Velikost(params, VelikostOd, kb))
        vyraz.Pridej(QStringLiteral("SIZE_OBJCT >= %1").arg(kb));
    if (Velikost(params, VelikostDo, kb))
        vyraz.Pridej(QStringLiteral("SIZE_OBJCT <= %1").arg(kb));
    // The condition for "no" contains an OR, so it carries its own brackets to stay in one piece
    // when joined with the others.
    PridejStav(vyraz, params, PouzeVnitrni, QStringLiteral("(SOURCE_EMAIL = \"I\" or not POUZE_INT_EMAIL)"),
               QStringLiteral("SOURCE_EMAIL = \"K\" and POUZE_INT_EMAIL"), chyby);
    // Smazani is two tests joined by "and". The brackets make the negation cover both; without
    // them only the first test would be negated.
    PridejStav(vyraz, params, KeSmazani, QStringLiteral("not(") + Smazani + QStringLiteral(" )"), Smazani, chyby);
    PridejStav(vyraz, params, MaPrilohu, QStringLiteral("STRUKT_EMAIL = NULL"), QStringLiteral("STRUKT_EMAIL <> NULL"),
               chyby);
    if (const TKFilterParam* p = DejAktivniParam(params, Odesilatel)) {
        // An address with a row of its own is matched by that row's ID. Otherwise the condition
        // compares the sender's address text, so an unknown sender still narrows the list.
        const qint64 id = TDruhFiltruZpravy::DejIdEladr(TextParametru(p), session);
        vyraz.Pridej(id > 0 ? QStringLiteral("ID_ELADR_ODES_EMAIL = %1").arg(id)
                            : QStringLiteral("ADR_ODES_EMAIL .=. ") + QuotedSQLStr(TextParametru(p)));
    }
    // A recipient can only be matched through the ID in TVAOZX, so an address without a row, or
    // one whose lookup fails, adds no condition. Popis repeats the lookup to leave the recipient
    // out in the same case.
    if (const TKFilterParam* p = DejAktivniParam(params, Prijemce))
        if (const qint64 id = TDruhFiltruZpravy::DejIdEladr(TextParametru(p), session); id > 0)
            vyraz.Pridej(QStringLiteral("EXISTS (SELECT * FROM TVAOZX WHERE ID_ELADR_VAOZX = %1 AND "
                                        "ID_EMAIL_VAOZX = ID_OBJCT)")
                             .arg(id));
    if (const QString format = Format(params, false); !format.isEmpty())
        vyraz.Pridej(format);
    if (const TKFilterParam* p = TypMailuCislem(params, chyby))
        vyraz.Pridej(QStringLiteral("TYP_EMAIL = ") + QuotedSQLStr(TextParametru(p)));
    return vyraz.Text();
}

QString TDruhFiltruZpravy::Popis(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    if (Obchod(params)) {
        // Obchod has let through just two values, so anything other than "RbAktual" is "RbVse"
        // here.
        const bool aktualni = TextParametru(params.DejParam(ObchodTyp)) == QLatin1String("RbAktual");
        const QString text = aktualni ? QStringLiteral("Aktuální obchodní příležitost") : QStringLiteral("Obchodní příležitost");
        const qint64 resitel = Resitel(params, nullptr);
        popis.Pridej(resitel ? text + QStringLiteral(", kterou řeší ") + NazevObjektuFiltru(QString::number(resitel), session)
                             : text);
    }
    PridejStav(popis, params, UpresnitOdes, QStringLiteral("Odesílatel je jednoznačný"),
               QStringLiteral("Je potřeba upřesnit odesílatele"));
    qint64 kb = 0;
    // The conversion only decides whether the bound counts; the description shows the text as the
    // user typed it.
    if (Velikost(params, VelikostOd, kb))
        popis.Pridej(
            QStringLiteral("velikost zásilky je od %1 kBytes").arg(TextParametru(params.DejParam(VelikostOd))));
    if (Velikost(params, VelikostDo, kb))
        popis.Pridej(
            QStringLiteral("velikost zásilky je do %1 kBytes").arg(TextParametru(params.DejParam(VelikostDo))));
    PridejStav(popis, params, PouzeVnitrni, QStringLiteral("Zásilka má i vnější adresáty"),
               QStringLiteral("Zásilka má pouze vnitřní adresáty"));
    PridejStav(popis, params, KeSmazani, QStringLiteral("Zásilka není určena na smazání do 10 dní"),
               QStringLiteral("Zásilka určena na smazání do 10 dní"));
    PridejStav(popis, params, MaPrilohu, QStringLiteral("Zásilka nemá přílohy"), QStringLiteral("Zásilka má přílohy"));
    if (const TKFilterParam* p = DejAktivniParam(params, Odesilatel))
        popis.Pridej(QStringLiteral("Odesílatel je ") + TextParametru(p));
    // An address no row holds gave no condition, so it is not described.
    if (const TKFilterParam* p = DejAktivniParam(params, Prijemce);
        p && TDruhFiltruZpravy::DejIdEladr(TextParametru(p), session) > 0)
        popis.Pridej(QStringLiteral("Příjemce je ") + TextParametru(p));
    if (const QString format = Format(params, true); !format.isEmpty())
        popis.Pridej(format);
    if (const TKFilterParam* p = TypMailuCislem(params, nullptr))
        popis.Pridej(QStringLiteral("Typ zásilky je ") + TextParametru(p));
    return popis.Text();
}

QString TDruhFiltruZpravy::Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    // The opportunity, attachment and sender choices add a column to the caller's list; the other
    // choices leave it as it is.
    QString sloupce = pole;
    if (Obchod(params))
        PridejDoSeznamu(sloupce, QStringLiteral("ID_OBCHOD_KOMUN"), false);
    if (DejAktivniParam(params, MaPrilohu))
        PridejDoSeznamu(sloupce, QStringLiteral("STRUKT_EMAIL"), false);
    if (DejAktivniParam(params, Odesilatel))
        PridejDoSeznamu(sloupce, QStringLiteral("ADR_ODES_EMAIL"), false);
    return sloupce;
}

const TDruhFiltru& TDruhFiltruZpravy::Druh()
{
    static const TDruhFiltru druh({QStringLiteral("OBKOEM"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}

// Ordering by ID makes the single row the one with the lowest ID, so repeated lookups of an
// address agree as long as the table does not change. The address is user text and therefore goes
// through QuotedSQLStr.
QString TDruhFiltruZpravy::DotazIdEladr(const QString& adresa)
{
    // One row when several contacts share the address.
    return QStringLiteral("SET :Result=(SELECT ID_ELADR from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR where ADR_ELADR=")
           + QuotedSQLStr(adresa) + QStringLiteral(" and TYP_ELADR=\"E\" ORDER BY ID_ELADR LIMIT 1)");
}

qint64 TDruhFiltruZpravy::DejIdEladr(const QString& adresa, TKSQLConnection* session)
{
    if (adresa.isEmpty() || !session)
        return 0;
    try {
        return session->DejSQLInt64(DotazIdEladr(adresa), 0);
    } catch (std::exception& e) {
        // The exception ends here and the caller gets the same 0 as for an unknown address, so a
        // failed read does not stop the filter from being built.
        ZpracujVyjimku(e, nullptr, QStringLiteral("DejIdEladr"), QStringLiteral("fce unity FramFiltPanelZpravy"));
        return 0;
    }
}
