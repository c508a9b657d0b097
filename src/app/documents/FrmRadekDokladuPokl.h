#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QLabel;
class QToolBar;
class TDataSource;
class TFrameRadekDokladuPokl;
class TKWQueryObsah;
class TKWQueryTrida;

// The modal window of one row of a cash document: the row frame with a
// data toolbar over the document's rows. Mode 1 browses and stays open, 3
// edits and 4 inserts at once and close after the first save or cancel
// ("Uložit a další" keeps the window for the next row). What may change
// follows the document: issued, posted, locked or a point-of-sale
// document keeps its rows, and a one-row document holds exactly one.
class TFormRadekDokladuPokl : public TKForm {
    Q_OBJECT
public:
    static constexpr quint8 RezimProhlizeni = 1;
    static constexpr quint8 RezimEditace = 3;
    static constexpr quint8 RezimNovy = 4;

    // A document query of another class leaves the window without a row
    // (and the user told so).
    TFormRadekDokladuPokl(QWidget* owner, TKWQueryTrida* doklad, TKWQueryObsah* obsah, quint8 rezim);
    ~TFormRadekDokladuPokl() override;

    // Shows the window modally over the row; whether a row was saved.
    static bool Otevri(QWidget* owner, TKWQueryTrida* doklad, TKWQueryObsah* obsah, quint8 rezim);

    bool Ulozeno() const { return FUlozeno; }
    quint8 Rezim() const { return FRezim; }
    TFrameRadekDokladuPokl* Frame() const { return FFrame; }
    QAction* Akce(const QString& jmeno) const;
    void RefreshAkce();

    void Novy();
    void Editace();
    void Smazani();
    void Ulozeni();
    void Odvolani();
    void UlozitADalsi();

    void NactiFormProperty() override;
    void UlozFormProperty() override;

protected:
    void DoShow() override;

private:
    void VytvorAkce();
    QAction* NovaAkce(const char* jmeno, const QString& text, const QString& napoveda, const QKeySequence& klavesa,
                      void (TFormRadekDokladuPokl::*obsluha)());
    void Proved(void (TFormRadekDokladuPokl::*obsluha)(), const char* rutina);
    void Titulek();
    bool LzeMenit() const;

    quint8 FRezim;
    bool FUlozeno = false;
    bool FZavritPoUlozeni = true;
    bool FPokladni = false;
    TKWQueryObsah* FObsah;
    TKWQueryTrida* FDoklad;
    TFrameRadekDokladuPokl* FFrame = nullptr;
    std::unique_ptr<TDataSource> FDsObsah;
    QToolBar* FBar = nullptr;
    QLabel* FHlavicka = nullptr;
    QAction* FSmazatStavOkna = nullptr;
};
