#pragma once

#include "nonvisual/datasets/TKWQuery.h"

#include <QString>

// The model statements of the master branch of one statement type, from
// which a statement's definition is renewed (TUVYHL of the master
// application).
class TKWQueryVzoroveSestavy : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryVzoroveSestavy(TComponent* owner = nullptr);

    // The master application, "_LUMRA_MASTER" unless told otherwise.
    QString AplikaceMastera() const { return FAplikaceMastera; }
    void SetAplikaceMastera(const QString& value);
    QString Typ() const { return FTyp; }
    // Opens the statements of the type; the same type again reads nothing.
    void NastavTyp(const QString& typ);
    // ID_UVYHL of the current row; empty when there is none.
    QString DejIdSestavy() const;

    // The statement's text for the master application.
    static QString Sql(const QString& aplikaceMastera);

private:
    QString FAplikaceMastera;
    QString FTyp;
    bool FNacteno = false;
};
