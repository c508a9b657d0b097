#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"

#include <QStringList>

class TKSQLConnection;

// The class query of folders: only administrators may change the
// accounting settings of the folders that hold accounting documents,
// stock, cash desks and bank accounts, and another user's such folder
// keeps its owner.
class TKWQuerySlozka : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQuerySlozka(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBSL"); }

    void SetKodTridy(const QString& value) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
};

// The accounting fields of a folder class that only top and account
// administrators change; empty for classes outside the books ("OBSLDK").
QStringList DejPoleSpravceUctu(const QString& kodTridy);

// Opens the folder rows of a class query's SELECT for editing: the folder
// table joins the search-folder table directly instead of through a
// derived table, whose rows the cursor cannot write back.
void ZpristupniSlozkuKEditaci(TKWQueryTrida* query);

// The folder's full path as the server's routine Dej_celou_cestu gives it.
QString CelaCestaSlozky(TKSQLConnection& session, const QString& idSlozky);
