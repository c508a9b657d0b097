#pragma once

// What the agenda module windows (documents, workgroup agenda, calendar,
// contacts, fixed assets, products) decide without their widgets: the top
// nodes of their folder trees from the module settings, the selection kept
// when the roots change, the calendar's class condition, their stored
// reports and the two depreciation runs of the assets module.
#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"
#include "visual/trees/TKTreeNode.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TComponent;
class TKSQLConnection;
class TKWQueryTisk;

// A module setting read as a Boolean: section, key, default.
using TKCtiNastaveniModulu = std::function<bool(const QString& sekce, const QString& klic, bool vychozi)>;

// A top node that a module setting of section "TREE" switches.
struct TKPrepinanyKoren {
    const char* Klic;
    TKFolderType Druh;
    bool Vychozi;
};

// The top nodes of the module's folder tree: its fixed kinds and those its
// settings switch on. Nothing for the calendar and for a code of no agenda.
TKFolderTypes KoreneModulu(const QString& kodModulu, const TKCtiNastaveniModulu& cti);
// The switched top nodes of the module, in the order the settings list them.
const std::vector<TKPrepinanyKoren>& PrepinaneKoreneModulu(const QString& kodModulu);

// The path of the all-documents node (kind 24 of the fixed object 418).
QString CestaUzluVsechDokladu();
// The documents module after its roots were applied again: the node path to
// select instead of the selected one, or "" to keep it. The all-documents
// path gives way to the document folders ("23:" and the id of the class
// OBSLDO) when the new roots have no all-documents node.
QString NahradniCestaDokladu(const QString& vybranaCesta, const TKFolderTypes& koreny,
                             const QString& idTridySlozekDokladu);

// The calendar's list condition that leaves out the classes whose nodes of
// the class tree are unchecked: TRIDA_OBJCT<>"code" for each, joined by
// " and "; "" when every class is checked.
QString PodminkaVyloucenychTrid(const QStringList& nezaskrtnuteTridy);

// A print item of a module window: its caption (a submenu's items as
// "Submenu/Item"), the stored report it prints, the report's first text
// parameter and whether only accounting administrators may print it.
struct TKTiskModulu {
    const char* Nazev;
    const char* IdDefinice;
    const char* TextovyParametr;
    bool JenSpravceUctu;
};
// The print items of the module, in menu order (none for a code without).
const std::vector<TKTiskModulu>& TiskyModulu(const QString& kodModulu);
// Of the report ids, those TDEFPR has: an item of a missing one is hidden.
QStringList ExistujiciSestavy(TKSQLConnection& session, const QStringList& idDefinic);
// Prints the item's stored report with the report query for the owner,
// the item's text parameter as the report's first one: 0 when nothing was
// printed, else the print's outcome plus one.
quint8 TiskniSestavu(TKWQueryTisk& dotaz, TComponent* vlastnik, const TKTiskModulu& tisk);

// The two depreciation runs of a period: the accounting plan ('R' a new
// plan continuing from the period before, 'E' recomputing what the plan
// has) and the tax depreciation, whose total the server answers.
QString PrikazUcetnichOdpisu(QChar volba);
QString VyrazDanovychOdpisu(QChar volba);
void GenerujUcetniOdpisy(TKSQLConnection& session, QChar volba);
Currency PocitejDanoveOdpisy(TKSQLConnection& session, QChar volba);
// What the user is told after the tax run.
QString ZpravaDanovychOdpisu(const QString& nazevObdobi, Currency castka, const QString& mena);

// One row of the tax coefficients per accounting period (TMAKOD): its key
// (the period's number, the method, the group) and the coefficients of the
// first year, the further years and a year after an appreciation (empty:
// none), as texts with "." decimals.
struct TKoeficientObdobi {
    QString Obdobi, Metoda, Skupina, Prvni, Dalsi, Zvys;
};
// The rows shown: of one period (0: of all), method ("X": all) and group
// ("XX": all); the parameters Obdobi, Metoda and Skupina of the parts used.
QString SqlKoeficientuObdobi(int idiUcObd, const QString& metoda, const QString& skupina);
// The row's coefficients changed, a new row written, a row removed; the
// server lets an accounting administrator only.
TKDotaz PrikazZmenKoeficient(const TKoeficientObdobi& radek);
TKDotaz PrikazNovyKoeficient(const TKoeficientObdobi& radek);
TKDotaz PrikazSmazKoeficient(const TKoeficientObdobi& radek);
