#pragma once

#include "app/accounting/model/KBanky.h"
#include "app/viewers/dialogs/FramVelCis.h"

#include <memory>

class QAction;
class QLineEdit;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// The banks' code list: the list on the left, the current bank's values on
// the right. A new bank is made with its organisation; a saved bank keeps
// its SWIFT code; deleting goes through the delete dialog of its
// organisation.
class TFrameVelCisBanky : public TFrameVelCis {
    Q_OBJECT
public:
    enum class TRezim { Prohlizeni, Editace, Vkladani };

    explicit TFrameVelCisBanky(QWidget* parent = nullptr);
    ~TFrameVelCisBanky() override;

    void Pripojit(bool proVyber) override;
    void Odpojit() override;
    // While a bank is edited: the question whether to save it (Yes saves,
    // No discards, Cancel stays); whether nothing stays edited.
    bool CanChangeAktObj() override;

    void NovaBanka();
    void EditaceBanky();
    void PrerusitEditaci();
    // False (and the user told why) when the server refused.
    bool UlozitBanku();
    void SmazatBanku();
    void ProhlizecBanky();

    TRezim Rezim() const { return FRezim; }
    TKWQuery* QueBanky() const { return FQue.get(); }
    QLineEdit* EdNazev() const { return FNazev; }
    QLineEdit* EdSwift() const { return FSwift; }
    QLineEdit* EdSmerKod() const { return FSmerKod; }
    QLineEdit* EdMaska() const { return FMaska; }
    QLineEdit* EdZeme() const { return FZeme; }
    QAction* Akce(const QString& jmeno) const;

private:
    void NactiRadek();
    void NastavRezim(TRezim rezim);
    void ObnovAkce();
    void ObnovSeznam(const QString& swift);
    TKBanka Hodnoty() const;

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKDBGrid* FGrid = nullptr;
    QLineEdit* FNazev = nullptr;
    QLineEdit* FSwift = nullptr;
    QLineEdit* FSmerKod = nullptr;
    QLineEdit* FMaska = nullptr;
    QLineEdit* FZeme = nullptr;
    TRezim FRezim = TRezim::Prohlizeni;
};

// Opens the banks' code list for editing, standing on the SWIFT code.
void EditujBanky(QWidget* vlastnik, const QString& swift);
