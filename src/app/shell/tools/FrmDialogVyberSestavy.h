#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QPushButton;
class TDataSource;
class TKDBGrid;
class TKSQLConnection;
class TKWQueryVzoroveSestavy;

// "Výběr sestavy": the model statements of the master branch of one type,
// one of which the accounting statements' frames renew their statement by.
class TFormDialogVyberSestavy : public TKForm {
    Q_OBJECT
public:
    TFormDialogVyberSestavy(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogVyberSestavy() override;

    void NastavTyp(const QString& typ);
    QString DejIdSestavy() const;

    TKWQueryVzoroveSestavy& Sestavy() const { return *FSestavy; }
    QPushButton* BtnOk() const { return FBtnOk; }
    TKDBGrid* Mrizka() const { return FMrizka; }

private:
    std::unique_ptr<TKWQueryVzoroveSestavy> FSestavy;
    std::unique_ptr<TDataSource> FDs;
    TKDBGrid* FMrizka = nullptr;
    QPushButton* FBtnOk = nullptr;
};
