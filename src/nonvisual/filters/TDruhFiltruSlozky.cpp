/*
 * Filters lists of folders by three flags, the file number, the specialisation, the order of
 * sub-folders and content, and the parent folder. Deklaruj sets up the parameters; Vyraz, Popis
 * and Pole then read the active ones and produce the condition, its Czech description and the
 * extended column list. The flags are driven by one shared table, and the sub-folder order is
 * checked by one helper, so the condition and the description interpret them alike. A separate
 * function tells which folder kinds may be offered as a parent.
 */
#include "nonvisual/filters/TDruhFiltruSlozky.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

#include <array>

namespace {

const QString CisloSpisu = QStringLiteral("CISLO_SPISU");
const QString SpecSlpro = QStringLiteral("SPEC_SLPRO");
const QString OrdTypNode = QStringLiteral("ORD_TYP_NODE");
const QString OrdTypCont = QStringLiteral("ORD_TYP_CONT");
const QString IdOtec = QStringLiteral("ID_OTEC");

// Ne and Ano are the descriptions of states 0 and 1. No condition is stored, because Vyraz derives
// it from the column: the column itself for state 1, and the column after "NOT " for state 0.
struct TPriznak {
    QString Parametr;
    QString Sloupec;
    QString Ne;
    QString Ano;
};

// The table is built on the first call and shared by the four functions of the kind. A new flag
// needs a row here and a larger array size, and no other change.
const std::array<TPriznak, 3>& Priznaky()
{
    static const std::array<TPriznak, 3> p{{
        {QStringLiteral("MA_BYT_PRAZDNA"), QStringLiteral("MA_BYT_PRAZDNA_SLVYH"), QStringLiteral("Má být prázdná = NE"),
         QStringLiteral("Má být prázdná = ANO")},
        {QStringLiteral("VYHLEDAVACI"), QStringLiteral("VYHLEDAVACI_SLOZK"), QStringLiteral("Není vyhledávací"),
         QStringLiteral("Je vyhledávací")},
        {QStringLiteral("UCTOVAT"), QStringLiteral("UCTOVAT_SLOZK"), QStringLiteral("Není cílem účtování"),
         QStringLiteral("Je cílem účtování")},
    }};
    return p;
}

} // namespace

void TDruhFiltruSlozky::Deklaruj(TKFilterParams& params)
{
    // The neutral start state 2 is stored as a quint8, unlike the plain int used for the
    // sub-folder order.
    for (const TPriznak& p : Priznaky())
        DeklarujParam(params, p.Parametr, QVariant::fromValue<quint8>(2));
    DeklarujParam(params, OrdTypNode, 0);
    DeklarujParam(params, OrdTypCont, QStringLiteral("X"));
    DeklarujParam(params, CisloSpisu, QString());
    // Starts as an invalid QVariant, not as empty text. Vyraz and Popis also test the text for
    // emptiness, so a cleared choice does not filter for an empty specialisation.
    DeklarujParam(params, SpecSlpro, QVariant());
    DeklarujParam(params, IdOtec, QString());
}

namespace {

// The sub-folder order's combo index: 1 alphabetical, 2 own; 0 none. A
// stored value that is no whole number is told and counts as none.
qint64 PoradiPoduzlu(const TKFilterParams& params, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, OrdTypNode);
    qint64 index = 0;
    // The checks run in this order because index is valid only after a successful conversion. A
    // whole number outside 1 and 2, such as 3, counts as no choice and gets no message from the
    // range test.
    if (!p || !CeleCisloParametru(*p, index, chyby) || index < 1 || index > 2)
        return 0;
    return index;
}

} // namespace

QString TDruhFiltruSlozky::Vyraz(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    for (const TPriznak& p : Priznaky())
        PridejStav(vyraz, params, p.Parametr, QStringLiteral("NOT ") + p.Sloupec, p.Sloupec, chyby);
    // Compares the beginning of the file number, as the words "začíná na" in Popis say.
    if (const TKFilterParam* p = DejAktivniParam(params, CisloSpisu))
        vyraz.Pridej(QStringLiteral("VASE_CISLO_SLPRO .= ") + QuotedSQLStr(TextParametru(p)));
    if (const TKFilterParam* p = DejAktivniParam(params, SpecSlpro); p && !TextParametru(p).isEmpty())
        vyraz.Pridej(QStringLiteral("SPECIALIZACE_SLPRO = ") + QuotedSQLStr(TextParametru(p)));
    // The combo index is one higher than the stored value, because 0 is kept for no choice: index
    // 1 (alphabetical) searches for 0 and index 2 (own) for 1.
    if (const qint64 index = PoradiPoduzlu(params, chyby))
        vyraz.Pridej(QStringLiteral("ORD_TYP_NODE_SLOZK = %1").arg(index - 1));
    if (const TKFilterParam* p = DejAktivniParam(params, OrdTypCont))
        vyraz.Pridej(QStringLiteral("ORD_TYP_CONT_SLOZK = ") + QuotedSQLStr(TextParametru(p)));
    if (qint64 id = 0; IdParametru(params, IdOtec, id, chyby))
        vyraz.Pridej(QStringLiteral("OTEC_OBJCT = %1").arg(id));
    return vyraz.Text();
}

namespace {

// Just the first character of the key decides, so "D" and "DX" read the same. An empty key is
// treated as X, and a key that starts with neither D nor U gives the question marks.
QString PopisObsahu(const QString& klic)
{
    const QChar prvni = klic.isEmpty() ? QLatin1Char('X') : klic.at(0);
    if (prvni == QLatin1Char('D'))
        return QStringLiteral("Standardní pořadí položek v obsahu");
    if (prvni == QLatin1Char('U'))
        return QStringLiteral("Vlastní pořadí položek v obsahu");
    return QStringLiteral("??????????");
}

} // namespace

QString TDruhFiltruSlozky::Popis(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(QStringLiteral(" a zároveň "));
    for (const TPriznak& p : Priznaky())
        PridejStav(popis, params, p.Parametr, p.Ne, p.Ano);
    if (const TKFilterParam* p = DejAktivniParam(params, CisloSpisu))
        popis.Pridej(QStringLiteral("Číslo spisu začíná na ") + QuotedSQLStr(TextParametru(p)));
    // The parameter name doubles as the name of the code list in which the key's text is found.
    if (const TKFilterParam* p = DejAktivniParam(params, SpecSlpro); p && !TextParametru(p).isEmpty())
        popis.Pridej(QStringLiteral("Specializace je ")
                     + QuotedSQLStr(TextKliceFiltru(SpecSlpro, TextParametru(p), session)));
    // Works with the combo index itself, not with the value lowered by one that Vyraz writes into
    // the condition.
    if (const qint64 index = PoradiPoduzlu(params, nullptr))
        popis.Pridej(index == 1 ? QStringLiteral("Abecední pořadí poduzlů") : QStringLiteral("Vlastní pořadí poduzlů"));
    if (const TKFilterParam* p = DejAktivniParam(params, OrdTypCont))
        popis.Pridej(PopisObsahu(TextParametru(p)));
    if (qint64 id = 0; IdParametru(params, IdOtec, id, nullptr))
        popis.Pridej(QStringLiteral("Nadřazená složka je \"%1\"").arg(NazevObjektuFiltru(QString::number(id), session)));
    return popis.Text();
}

QString TDruhFiltruSlozky::Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                                TKSQLConnection*)
{
    QString sloupce = pole;
    // The lambda changes sloupce through its reference, so it must be used only while this
    // function runs.
    const auto pridej = [&sloupce](const QString& sloupec) { PridejDoSeznamu(sloupce, sloupec, false); };
    for (const TPriznak& p : Priznaky())
        if (DejAktivniParam(params, p.Parametr))
            pridej(p.Sloupec);
    // The file number and specialisation columns are added just for this class; other classes get
    // neither, even when those parameters are active.
    if (kodTridy == QLatin1String("OBSLPS")) {
        if (DejAktivniParam(params, CisloSpisu))
            pridej(QStringLiteral("VASE_CISLO_SLPRO"));
        if (DejAktivniParam(params, SpecSlpro))
            pridej(QStringLiteral("SPECIALIZACE_SLPRO"));
    }
    if (DejAktivniParam(params, OrdTypNode))
        pridej(QStringLiteral("ORD_TYP_NODE_SLOZK"));
    if (DejAktivniParam(params, OrdTypCont))
        pridej(QStringLiteral("ORD_TYP_CONT_SLOZK"));
    if (DejAktivniParam(params, IdOtec))
        pridej(QStringLiteral("OTEC_OBJCT"));
    return sloupce;
}

const TDruhFiltru& TDruhFiltruSlozky::Druh()
{
    static const TDruhFiltru druh({QStringLiteral("OBSL"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}

QList<int> TDruhFiltruSlozky::DruhySlozek(const QString& kodTridy)
{
    // Pairs a list's class with its own folder kind. The codes are compared whole, so a longer
    // code with the same beginning does not match.
    static const std::pair<const char*, int> vlastni[] = {{"OBSLPS", 20}, {"OBSLSS", 13}, {"OBSLSK", 6},
                                                        {"OBSLDO", 23}, {"OBSLDS", 19}, {"OBSLPO", 21},
                                                        {"OBSLOP", 16}, {"OBSLPR", 22}};
    // Kinds 2 and 20 are offered to every class. OBSLSS therefore gives 2, 20, 13, while OBSLPS,
    // whose own kind is 20, gives just 2 and 20 so that no kind is repeated.
    for (const auto& [kod, druh] : vlastni)
        if (kodTridy == QLatin1String(kod))
            return druh == 20 ? QList<int>{2, 20} : QList<int>{2, 20, druh};
    // Any other class gets 2 together with all the kinds from the table. A kind added to the table
    // has to be added here too.
    return {2, 6, 13, 16, 19, 20, 21, 22, 23};
}
