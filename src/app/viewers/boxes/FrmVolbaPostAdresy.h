#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QTreeWidget;
class TKBitBtn;
class TKSQLConnection;

// "Volba poštovní adresy pro toto místo": the user picks which numbered
// postal address of a contact a link uses (0: the application chooses).
class TFormVolbaPostAdresy : public TKForm {
    Q_OBJECT
public:
    explicit TFormVolbaPostAdresy(QWidget* owner = nullptr);
    ~TFormVolbaPostAdresy() override;

    // Fills the rows of the contact's addresses; nothing for an empty id.
    void NaplnAdresy(TKSQLConnection& session, const QString& idSubjc);
    // The number of the selected row; empty when none is selected.
    QString DejVybranouAdresu() const;

    QTreeWidget* ListViewAdresy() const { return FSeznam; }
    TKBitBtn* BtnZvolit() const { return FZvolit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PridejRadek(const QString& id, const QString& adresa);

    QTreeWidget* FSeznam;
    TKBitBtn* FZvolit;
    TKBitBtn* FZpet;
};
