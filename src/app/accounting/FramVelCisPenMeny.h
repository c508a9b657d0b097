#pragma once

#include "app/viewers/dialogs/FramVelCis.h"

#include <functional>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TKDBGrid;
class TKWQuery;
class TKZadostOprohlizec;

// The currencies' code list: each currency is changed through the viewer of
// its money product, which the frame opens for a new one, for editing or
// for viewing, as the user's rights on the product allow.
class TFrameVelCisPenMeny : public TFrameVelCis {
    Q_OBJECT
public:
    explicit TFrameVelCisPenMeny(QWidget* parent = nullptr);
    ~TFrameVelCisPenMeny() override;

    void Pripojit(bool proVyber) override;
    void Odpojit() override;
    // The list is never edited in the frame.
    bool CanChangeAktObj() override { return true; }

    void NovaMena();
    void EditaceMeny();
    void ProhlizecMeny();
    // The money product of the current row; empty for none.
    QString DejIdMeny() const;

    TKWQuery* QueMeny() const { return FQue.get(); }
    bool PravoVlozitPlatidlo() const { return FPravoIns; }
    QAction* Akce(const QString& jmeno) const;
    // Called with each request before its viewer opens (tests look at it).
    std::function<void(const TKZadostOprohlizec&)> OnOtevri;

private:
    void Otevri(quint8 rezim);
    void ObnovAkce();

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    TKDBGrid* FGrid = nullptr;
    QLabel* FNazev = nullptr;
    QLabel* FOznaceni = nullptr;
    bool FPravoIns = false;
};

// Opens the currencies' code list for editing, standing on the code.
void EditujMeny(QWidget* vlastnik, const QString& mena);
