#pragma once

#include "app/accounting/model/KUcetniDenik.h"

#include <QString>

class TKSQLConnection;

// The chart of accounts' rules without a window: the edit masks of new
// accounts, what the account's number says of its type, the first analytic
// account of a synthetic one, the synthetic accounts' filter and the labels
// of an account's assignment to a statement. Every value travels bound.
namespace KUcetniRozvrh {

// The chart's lists: the period's synthetic accounts (PAR_IDIUCOBD_UROZS,
// conditions are added), the analytic accounts of one (PAR_IDIUCOBD_UROZA,
// UCET_UROZS), the tree of classes and groups (Obd) and the statements
// (PAR_OBD).
QString SqlSyntetickych();
QString SqlAnalytickych();
QString SqlStromu();
QString SqlVykazu();
// The periods other than Obd that have a chart (IDI_UCOBD, NAZEV_UCOBD),
// the latest first: the outlines a chart is filled from.
QString SqlOsnov();
// Fills the chart of the period cil from the chart of zdroj (the analytic
// accounts when asked); answers the accounts added, throws when refused.
int NaplnRozvrh(TKSQLConnection& session, int zdroj, int cil, bool analyticke);

// The input mask of a synthetic account (a QLineEdit mask): the class or
// group chosen in the tree is fixed, three digits in all.
QString MaskaSynt(const QString& prefixTridy);
// The input mask of an analytic account: the synthetic account and the
// dash fixed, three digits follow.
QString MaskaAnal(const QString& syntetickyUcet);

// Classes 5 and 6 are the profit and loss ("V"), the rest the balance
// sheet ("R"); class 6 holds the revenues.
QChar TypUctu(const QString& ucet);
bool VynosovyUcet(const QString& ucet);
// Receivables and payables are kept as pairable documents.
bool InventarniDruh(const QString& druhUctu);

// What a new analytic account of the synthetic one starts with: the first
// one takes the configured number and the synthetic account's name.
struct TNovyAnalyticky {
    QString Ucet;
    QString Nazev;
    bool Korekce = false;
    bool Invent = false;
};
TNovyAnalyticky NovyAnalyticky(TKSQLConnection& session, const QString& syntetickyUcet, int idiUcObd);
// The global setting "PRVNI_ANAL" of "LUMRAVIA" ("001" when unset).
QString PrvniAnalytickyCislo(TKSQLConnection& session);

// The synthetic accounts' filter: "X" (and "XXX" for the kind) means no
// choice; the texts are the combos' captions for the description.
struct TFiltrSynt {
    Qt::CheckState Korekce = Qt::PartiallyChecked;
    QString Typ = QStringLiteral("X");
    QString TypText;
    QString Vynosy = QStringLiteral("X");
    QString VynosyText;
    QString Druh = QStringLiteral("XXX");
    QString DruhText;
};
struct TPodminkaSynt {
    KUcetniDenik::TPodminka Podminka;
    QString Popis;
};
TPodminkaSynt SestavFiltr(const TFiltrSynt& filtr);
// The period's synthetic accounts beginning with the prefix (empty: all)
// that pass the filter, by their numbers.
KUcetniDenik::TDotaz DotazSyntetickych(int idiUcObd, const QString& prefix, const KUcetniDenik::TPodminka& filtr);

// How an account of a period is assigned to the rows of one statement.
struct TPrirazeni {
    int Plus = 0;
    QString RadekPlus;
    int Minus = 0;
    QString RadekMinus;
};
TPrirazeni NactiPrirazeni(TKSQLConnection& session, const QString& ucet, int idiUcObd, qint64 idVykazu);
// The captions and labels of the assignment tab; the minus pair hidden
// when both sides are the same row.
struct TPopiskyPrirazeni {
    QString TitulekPlus = QStringLiteral("Plus");
    QString Plus;
    QString TitulekMinus = QStringLiteral("Minus");
    QString Minus;
    bool MinusViditelny = true;
};
TPopiskyPrirazeni PopiskyPrirazeni(const TPrirazeni& prirazeni);

} // namespace KUcetniRozvrh
