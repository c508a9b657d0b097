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

    void NastavReadOnlyFieldu(quint8 stav) override;
};

// The accounting fields of a folder class that only top and account
// administrators change; empty for classes outside the books ("OBSLDK").
QStringList DejPoleSpravceUctu(const QString& kodTridy);

// The folder's full path as the server's routine Dej_celou_cestu gives it.
QString CelaCestaSlozky(TKSQLConnection& session, const QString& idSlozky);
