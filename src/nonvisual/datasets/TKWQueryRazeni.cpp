// The order helpers of the base dataset (grid header clicks, the order's
// description) and the field hints.

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKUserLumra.h"

namespace {

const QString SubselectNazvu = QStringLiteral("(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT=");
const QString SubselectCisla = QStringLiteral("(SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT=");
const QString Sestupne = QStringLiteral("~DESC");

QString NaTildy(const QString& text)
{
    return QString(text).replace(QLatin1Char(' '), QLatin1Char('~'));
}

// An order item without its direction, to compare with a field's expression.
QString BezSmeru(const QString& polozka)
{
    for (const QString& smer : {Sestupne, QStringLiteral("~ASC")})
        if (polozka.endsWith(smer, Qt::CaseInsensitive))
            return polozka.left(polozka.size() - smer.size());
    return polozka;
}

QString PoradiPolozky(const QString& vyraz, int rezim, const QString& polozka)
{
    switch (rezim) {
    case 1: return vyraz;
    case 2: return vyraz + Sestupne;
    default: return polozka.contains(QLatin1String("DESC")) ? vyraz : vyraz + Sestupne;
    }
}

QString NoveNahrazeni(const QString& vyraz, int rezim, const QString& order)
{
    switch (rezim) {
    case 0: return {};
    case 1: return vyraz;
    case 2: return vyraz + QStringLiteral(" DESC");
    default: return order.compare(vyraz, Qt::CaseInsensitive) == 0 ? vyraz + QStringLiteral(" DESC") : vyraz;
    }
}

QString NovePridani(const QString& vyraz, int rezim, const QString& order)
{
    const QString tildy = NaTildy(vyraz).toUpper();
    // The content lists set orders such as "A, B DESC": an item is compared
    // without the blanks around it.
    QStringList polozky;
    if (!order.isEmpty())
        for (const QString& polozka : order.toUpper().split(QLatin1Char(',')))
            polozky << NaTildy(polozka.simplified());
    bool nalezeno = false;
    for (int i = polozky.size() - 1; i >= 0; --i) {
        if (BezSmeru(polozky[i]) != tildy)
            continue;
        nalezeno = true;
        if (rezim == 0)
            polozky.removeAt(i);
        else
            polozky[i] = PoradiPolozky(tildy, rezim, polozky[i]);
    }
    if (!nalezeno && rezim != 0)
        polozky << (rezim == 2 ? tildy + Sestupne : tildy);
    return polozky.join(QLatin1Char(',')).replace(QLatin1Char('~'), QLatin1Char(' '));
}

// The field an order item sorts by: the column inside a name or number
// subselect, else the text before the first blank.
QString FieldPolozky(const QString& polozka)
{
    for (const QString& prefix : {SubselectNazvu, SubselectCisla}) {
        const QString tildy = NaTildy(prefix).toUpper();
        if (polozka.startsWith(tildy)) {
            const int konec = polozka.indexOf(QLatin1Char(')'), tildy.size());
            return polozka.mid(tildy.size(), konec < 0 ? -1 : konec - tildy.size());
        }
    }
    return polozka.section(QLatin1Char('~'), 0, 0);
}

bool JeVyvojar(const TDataSet* dataSet)
{
    const auto* query = qobject_cast<const TKWQuery*>(dataSet);
    const TKUserLumra* uzivatel = query ? query->Uzivatel : qobject_cast<TKUserLumra*>(DejUzivatele());
    return uzivatel && uzivatel->GetVyvojar();
}

} // namespace

QString DejRazeniFieldu(const TField* field, bool tilda)
{
    if (!field)
        return {};
    const QString jmeno = field->FieldName();
    if (jmeno.compare(QStringLiteral("ID_ACTOR_OBJCT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Dej_Nazev_Objct(ID_ACTOR_OBJCT)");
    const TWbField* wb = DejWbField(field);
    if (!wb || (wb->Zobrazeni != 1 && wb->Zobrazeni != 2))
        return jmeno;
    const QString prefix = wb->Zobrazeni == 1 ? SubselectNazvu : SubselectCisla;
    return (tilda ? NaTildy(prefix) : prefix) + jmeno + QLatin1Char(')');
}

bool RazeniPlatiPro(const TDataSet* dataSet, const QString& order)
{
    if (!dataSet || order.trimmed().isEmpty())
        return false;
    for (const QString& cela : order.toUpper().split(QLatin1Char(','))) {
        QString pole = FieldPolozky(BezSmeru(NaTildy(cela.simplified())));
        // A function of the field, such as the partner's name.
        if (pole.endsWith(QLatin1Char(')')) && pole.contains(QLatin1Char('(')))
            pole = pole.section(QLatin1Char('('), -1).chopped(1);
        if (!dataSet->FindField(pole))
            return false;
    }
    return true;
}

void SetridPodleFieldu(TDataSet* dataSet, const QString& fieldName, int rezim, bool nahradit)
{
    auto* query = qobject_cast<TSQLQuovaDataSet*>(dataSet);
    TField* field = query ? query->FindField(fieldName) : nullptr;
    if (!field || qobject_cast<TBlobField*>(field))
        return;
    if (field->Lookup())
        if (TField* klic = query->FindField(field->KeyFields()))
            field = klic;
    const QString vyraz = DejRazeniFieldu(field, false);
    query->SetOrder(nahradit ? NoveNahrazeni(vyraz, rezim, query->Order()) : NovePridani(vyraz, rezim, query->Order()));
}

QString DejPopisSetrideni(TDataSet* dataSet)
{
    auto* query = qobject_cast<TSQLQuovaDataSet*>(dataSet);
    if (!query || query->Order().isEmpty())
        return QStringLiteral("Není nastaveno setřídění");
    QString text = QStringLiteral("Aktuální nastavení setřídění: \r\n\r\n");
    const bool vyvojar = JeVyvojar(dataSet);
    for (const QString& cela : query->Order().toUpper().split(QLatin1Char(','))) {
        const QString polozka = NaTildy(cela.trimmed());
        const TField* field = query->FindField(FieldPolozky(polozka));
        if (!field)
            continue;
        text += field->DisplayName();
        if (vyvojar)
            text += QStringLiteral(" (") + field->FieldName() + QLatin1Char(')');
        if (polozka.contains(QLatin1String("DESC")))
            text += QStringLiteral(" - sestupně");
        text += QStringLiteral("\r\n");
    }
    return text;
}

void HintFieldu(TDataSet* query, TField* field, bool sTextemCiselniku, QString& hint, int cisloObdobi,
                const QString& kodTridy)
{
    hint = QStringLiteral("TKWQuery.HintFieldu - NELZE POSKYTNOUT HINT, něco je nil, 0, ....");
    const TWbField* wb = DejWbField(field);
    if (!query || !wb)
        return;
    if ((wb->Priznaky & fwDatVzniku) && field->DataSet() != query) {
        hint = QStringLiteral("TKWQuery.HintFieldu - NELZE POSKYTNOUT HINT, field je cizí");
        return;
    }
    hint = wb->Hint;
    if (sTextemCiselniku && wb->CiselnikObj)
        hint += QStringLiteral("\r\n") + wb->CiselnikObj->DejText(field->AsString(), kodTridy, QString(), cisloObdobi);
}
