#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QPushButton;
class TDataSource;
class TFramePravaUziv;
class TKSQLConnection;
class TKWQuery;

// "Administrace uživatele": the administrator flags of one user, saved by
// "Uložit" (the server lets only administrators of users write them), and
// the user's server password, which a new login lacks until it is set here.
class TFormPravaUziv : public TKForm {
    Q_OBJECT
public:
    TFormPravaUziv(QWidget* owner, TKSQLConnection& session);
    ~TFormPravaUziv() override;

    void SetUzivatel(const QString& idUzivatele);
    TKWQuery& QueUzivatel() const { return *FQueUzivatel; }
    QPushButton* BtnHeslo() const { return FBtnHeslo; }
    // Asks for the new password twice; true when it was set.
    bool NastavHeslo();
    void Ulozit();

private:
    TKSQLConnection& FSession;
    std::unique_ptr<TKWQuery> FQueUzivatel;
    std::unique_ptr<TDataSource> FDsUzivatel;
    TFramePravaUziv* FFrame = nullptr;
    QPushButton* FBtnHeslo = nullptr;
    QString FLogin;
};
