#pragma once

#include "nonvisual/datasets/TKWQuery.h"

// Categories of the platform's object table, as it stores them (Chr(n)).
enum TWbObjectCateg : quint8 {
    QV_CATEG_TABLE, QV_CATEG_USER, QV_CATEG_VIEW, QV_CATEG_CURSOR, QV_CATEG_PGMSRC, QV_CATEG_PGMEXE,
    QV_CATEG_MENU, QV_CATEG_APPL, QV_CATEG_PICT, QV_CATEG_GROUP, QV_CATEG_ROLE, QV_CATEG_CONNECTION,
    QV_CATEG_RELATION, QV_CATEG_DRAWING, QV_CATEG_GRAPH, QV_CATEG_REPLREL, QV_CATEG_PROC, QV_CATEG_TRIGGER,
    QV_CATEG_WWW, QV_CATEG_XXXXXXX, QV_CATEG_SEQ,
};

// The definition of one object of the platform's object table (OBJTAB)
// in the session's application, found by name and category.
class TKWQueryWbObject : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryWbObject(TComponent* owner = nullptr);
    ~TKWQueryWbObject() override;

    TWbObjectCateg WbCateg() const { return FWbCateg; }
    // Takes effect with the next name or load.
    void SetWbCateg(TWbObjectCateg value) { FWbCateg = value; }
    QString WbObjectName() const { return FWbObjectName; }
    // Looks the object up (names are stored in upper case); a missing one
    // is reported and leaves the query closed.
    void SetWbObjectName(const QString& value);
    QString Definice() const;
    // Written through the query's row; reported and ignored while closed.
    void SetDefinice(const QString& value);

    // The command text for the name and category; empty without a connection.
    QString PrikazDotazu() const;

protected:
    void Loaded() override;

private:
    TWbObjectCateg FWbCateg = QV_CATEG_TABLE;
    QString FWbObjectName;
};
