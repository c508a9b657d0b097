#pragma once

#include "visual/forms/TKForm.h"

#include <memory>
#include <vector>

class QPushButton;
class TDataSource;
class TKDBPrilohy;
class TKMimeMess;
class TKSQLConnection;
class TKWQueryMail;

// "Přílohy zásilky": the attachment list of one mail row in a window of its
// own, its actions as buttons stacked beside it by group.
class TFormDialogAttachMail : public TKForm {
    Q_OBJECT
public:
    TFormDialogAttachMail(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogAttachMail() override;

    // The mail row; a mail written elsewhere (not "K") shows no third column.
    void SetMail(TKWQueryMail* mail);
    bool Execute();

    TKDBPrilohy* Prilohy() const { return FPrilohy; }
    const std::vector<QPushButton*>& Tlacitka() const { return FTlacitka; }

private:
    // The visible buttons from the top in steps of 28, 10 more after each group.
    void RozmistiTlacitka();

    TKSQLConnection& FSession;
    TKWQueryMail* FMail = nullptr;
    std::unique_ptr<TDataSource> FZdroj;
    TKDBPrilohy* FPrilohy;
    QWidget* FPanelTlacitek;
    std::vector<QPushButton*> FTlacitka;
};
