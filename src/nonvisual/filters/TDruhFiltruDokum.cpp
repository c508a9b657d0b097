/*
 * Turns the parameters of a document list into a query condition, its Czech description and the
 * list of columns needed. Druh hands these functions out together under the code "OBDM". Deklaruj
 * registers the parameters under the same names by which the other functions look them up. Vyraz
 * and Popis both ask JeZacatekPripony, which keeps the description in step with the comparison.
 */
#include "nonvisual/filters/TDruhFiltruDokum.h"

#include "nonvisual/filters/KParametryFiltru.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

namespace {

const QString DruhDokum = QStringLiteral("DRUH_DOKUM");
const QString FileExt = QStringLiteral("FILE_EXT");

} // namespace

bool TDruhFiltruDokum::JeZacatekPripony(const QString& pripona)
{
    // Only this test ignores case; the callers use the extension as entered. "htm" counts as a
    // beginning, while "html" and "pdf" are compared whole.
    return pripona.toUpper() == QStringLiteral("HTM");
}

void TDruhFiltruDokum::Deklaruj(TKFilterParams& params)
{
    DeklarujParam(params, DruhDokum, QStringLiteral("2"));
    DeklarujParam(params, FileExt, QString());
    DeklarujParam(params, VaseCislo, QString());
}

QString TDruhFiltruDokum::Vyraz(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    qint64 druh = 0;
    // The number is used only after a successful conversion, so a bad value adds no term and the
    // initial 0 does not reach the query.
    if (const TKFilterParam* p = DejAktivniParam(params, DruhDokum); p && CeleCisloParametru(*p, druh, chyby))
        vyraz.Pridej(QStringLiteral("DRUH_DOKUM = %1").arg(druh));
    if (const TKFilterParam* p = DejAktivniParam(params, FileExt)) {
        const QString pripona = p->Value().toString();
        // The parentheses around the choice are needed because + binds tighter than ?:. "htm" gets
        // the operator ".=", "pdf" gets "=".
        vyraz.Pridej(QStringLiteral("FILE_EXT_DOKUM ") + (TDruhFiltruDokum::JeZacatekPripony(pripona) ? QStringLiteral(".= ") : QStringLiteral("= "))
                     + QuotedSQLStr(pripona));
    }
    if (const TKFilterParam* p = DejAktivniParam(params, VaseCislo))
        vyraz.Pridej(QStringLiteral("VASE_CISLO_DOKUM = ") + QuotedSQLStr(p->Value().toString()));
    return vyraz.Text();
}

QString TDruhFiltruDokum::Popis(const TKFilterParams& params, const QString&, TKSQLConnection*)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    if (const TKFilterParam* p = DejAktivniParam(params, DruhDokum)) {
        // Compared as trimmed text; a value other than 0 and 1, such as the default 2, adds no
        // sentence.
        const QString druh = p->Value().toString().trimmed();
        if (druh == QStringLiteral("0"))
            popis.Pridej(QStringLiteral("Druhem dokumentu je \"Interní dokument\""));
        else if (druh == QStringLiteral("1"))
            popis.Pridej(QStringLiteral("Druhem dokumentu je \"Externí dokument\""));
    }
    if (const TKFilterParam* p = DejAktivniParam(params, FileExt)) {
        const QString pripona = p->Value().toString();
        popis.Pridej(QStringLiteral("Přípona dokumentu ")
                     + (TDruhFiltruDokum::JeZacatekPripony(pripona) ? QStringLiteral("začíná ") : QStringLiteral("je "))
                     + QStringLiteral("  \"%1\"").arg(pripona));
    }
    if (const TKFilterParam* p = DejAktivniParam(params, VaseCislo))
        popis.Pridej(QStringLiteral("Vaše číslo dokumentu je  \"%1\"").arg(p->Value().toString()));
    return popis.Text();
}

QString TDruhFiltruDokum::Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    QString sloupce = pole;
    if (DejAktivniParam(params, FileExt))
        PridejDoSeznamu(sloupce, QStringLiteral("FILE_EXT_DOKUM"), false);
    if (DejAktivniParam(params, VaseCislo))
        PridejDoSeznamu(sloupce, QStringLiteral("VASE_CISLO_DOKUM"), false);
    return sloupce;
}

const TDruhFiltru& TDruhFiltruDokum::Druh()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const TDruhFiltru druh({QStringLiteral("OBDM"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}
