#pragma once

#include <QChar>
#include <QString>

// The statement texts of the object list (TKWQuerySezDO), kept apart from
// the dataset so that their exact shape can be checked and run on its own.

// The condition on the relation's dates that a list's urgency selects
// ("0" overdue ... "C" no longer valid); "3" and unknown values: none.
QString PodminkaNalehavosti(QChar nalehavost);
// The CASE column STAT_AKT_VAZBY (0 overdue, 1 running, 2 other, 3 no longer valid).
QString SloupecStavuVazby();
// The first "NAZEV_OBJCT," of the column list (any case) replaced.
QString NahradPrvni(const QString& text, const QString& hledany, const QString& nahrada);

// The optional sub-selects that pre-select the listed objects, each joined
// to the next by its key column: the first sub-select (ID_FIRST_OBJCT),
// the search folder's words (ID_WORDS_VYHL) and the full-text words (ID_WORDS).
struct TKSezDOPoddotazy {
    QString Prvni;
    QString SlovaVyhl;
    QString SlovaFullTxt;

    bool JePrazdny() const { return Prvni.isEmpty() && SlovaVyhl.isEmpty() && SlovaFullTxt.isEmpty(); }
};

// A list without a master: the object statement alone, or wrapped with the
// sub-selects. The context filter is already a part of objekty.
QString SestavPrikazObjektu(const QString& objekty, const TKSezDOPoddotazy& poddotazy);

// A list of the objects related to a master (PAR_MASTER_ID).
struct TKSezDOVazby {
    QString KodTridy;
    // The relation type; 0 any type.
    int TypVazby = 0;
    QChar Nalehavost = QLatin1Char('3');
    // Code of the type's extension table "TVA" + code; empty when none.
    QString KodRozsireni;
    // With any type: relations that lists usually hide (advices...) too.
    bool VsechnyTypy = false;
    // Only relations where the master is side B (advices of a user).
    bool JenStranaB = false;
    // The column list before the relation's own columns are added.
    QString Sloupce;
    QString Objekty;
    // The name of the objects' part, for a column list that takes all its
    // columns ("OBJEKTY.*"); empty: unnamed.
    QString AliasObjektu;
    TKSezDOPoddotazy Poddotazy;
    QString FilterKontext;
};

QString SestavPrikazVazeb(const TKSezDOVazby& vstup);
