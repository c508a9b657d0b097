/*
 * Narrows a mixed object list to chosen classes through one yes/no parameter for each row of
 * DruhyObjektu. Deklaruj creates the parameters switched on; Vyraz and Popis then both ask
 * Zobrazene which rows are still on, so the condition and its description rest on the same choice.
 * A new row in the table is enough to give a kind its parameter, condition and wording.
 */
#include "nonvisual/filters/TDruhFiltruObjekt.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

const std::vector<TDruhFiltruObjekt::TDruhObjektu>& TDruhFiltruObjekt::DruhyObjektu()
{
    static const std::vector<TDruhObjektu> druhy{
        {QStringLiteral("OBSU"), QStringLiteral("Kontakt"), QStringLiteral("Kontakty")},
        {QStringLiteral("OBKO"), QStringLiteral("Komunikace"), QStringLiteral("Komunikace")},
        {QStringLiteral("OBDO"), QStringLiteral("Doklad"), QStringLiteral("Doklady")},
        {QStringLiteral("OBDM"), QStringLiteral("Dokument"), QStringLiteral("Dokumenty")},
        {QStringLiteral("OBPC"), QStringLiteral("Proces"), QStringLiteral("Procesy")},
        {QStringLiteral("OBPR"), QStringLiteral("Předmět"), QStringLiteral("Předměty")},
        {QStringLiteral("OBPD"), QStringLiteral("Produkt"), QStringLiteral("Produkty")},
        {QStringLiteral("OBSL"), QStringLiteral("Složka"), QStringLiteral("Složky")},
        {QStringLiteral("OBSM"), QStringLiteral("SM-Komponenta"), QStringLiteral("SM-komponenty")},
    };
    return druhy;
}

bool TDruhFiltruObjekt::JeParametrDruhu(const QString& jmeno)
{
    // Five characters of prefix and four of class code make nine. "UKAZ_OBSU" and "ukaz_obsu" both
    // pass; the code itself is not looked up in the table.
    return jmeno.startsWith(QStringLiteral("UKAZ_"), Qt::CaseInsensitive) && jmeno.size() == 9;
}

namespace {

using TDruhObjektu = TDruhFiltruObjekt::TDruhObjektu;

} // namespace

void TDruhFiltruObjekt::Deklaruj(TKFilterParams& params)
{
    for (const TDruhObjektu& druh : TDruhFiltruObjekt::DruhyObjektu())
        DeklarujParam(params, druh.Parametr(), true);
}

namespace {

// The shown kinds in table order; false when every kind is shown.
bool Zobrazene(const TKFilterParams& params, std::vector<const TDruhObjektu*>& zobrazene)
{
    // One switched-off parameter is enough to call for a filter. A parameter without a value
    // counts as off, because toBool of an empty QVariant is false.
    bool nejakySkryty = false;
    for (int i = 0; i < params.Count(); ++i) {
        const TKFilterParam* param = params.Param(i);
        if (param->Name().startsWith(QStringLiteral("UKAZ_"), Qt::CaseInsensitive) && !param->Value().toBool())
            nejakySkryty = true;
    }
    for (const TDruhObjektu& druh : TDruhFiltruObjekt::DruhyObjektu()) {
        const TKFilterParam* param = params.DejParam(druh.Parametr());
        if (param && param->Value().toBool())
            zobrazene.push_back(&druh);
    }
    return nejakySkryty;
}

} // namespace

QString TDruhFiltruObjekt::Vyraz(const TKFilterParams& params, const QString&, QStringList*, TKSQLConnection*)
{
    std::vector<const TDruhObjektu*> zobrazene;
    if (!Zobrazene(params, zobrazene))
        return QString();
    TKSpojeniFiltru casti(QStringLiteral(" or "));
    for (const TDruhObjektu* druh : zobrazene)
        casti.Pridej(QStringLiteral("TRIDA_OBJCT .= ") + QuotedSQLStr(druh->KodTridy));
    // The parentheses keep the "or" parts together when other conditions are joined to them. With
    // no kind shown the text is "(false)", which selects nothing, whereas an empty text would
    // leave the list unfiltered.
    return QStringLiteral("(%1)").arg(zobrazene.empty() ? QStringLiteral("false") : casti.Text());
}

QString TDruhFiltruObjekt::Popis(const TKFilterParams& params, const QString&, TKSQLConnection*)
{
    std::vector<const TDruhObjektu*> zobrazene;
    if (!Zobrazene(params, zobrazene))
        return QString();
    if (zobrazene.empty())
        return QStringLiteral("nic nezobrazovat");
    TKSpojeniFiltru slova(QStringLiteral(" nebo "));
    for (const TDruhObjektu* druh : zobrazene)
        slova.Pridej(druh->Slovo);
    // With only OBSU and OBDO on, this reads "zobrazit jen Kontakty nebo Doklady".
    return QStringLiteral("zobrazit jen ") + slova.Text();
}

const TDruhFiltru& TDruhFiltruObjekt::Druh()
{
    static const TDruhFiltru druh({QStringLiteral("OB"), Deklaruj, Vyraz, Popis, {}});
    return druh;
}
