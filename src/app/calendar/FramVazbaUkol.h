#pragma once

#include "app/calendar/model/PravidlaVazbyUkol.h"
#include "app/viewers/dialogs/KRamceVazeb.h"

#include <QDateTime>
#include <QFrame>
#include <memory>

class QAction;
class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TKComboCiselnik;
class TKComboUzivatel;
class TKDatObjekt;
class TKWQueryTisk;
class TKEditTime;
class TKRichEdit;
class TKSQLConnection;
class TKVazba;

// One calendar link (type 182) or task link (type 172) shown and edited:
// the linked object, start, planned end and duration, for a task the
// solver, priority, topic, actual end and "Splněno", the two reminders and
// the link's own note. Modes: 1 view, 2 edit, 3 new. What the user may
// change follows the kind of access (UrciPristup); values go to the server
// bound.
class TFrameVazbaUkol : public QFrame, public IFrameVazbaUkol {
    Q_OBJECT
public:
    explicit TFrameVazbaUkol(QWidget* parent = nullptr);
    ~TFrameVazbaUkol() override;

    // The maker the link windows take the frame from.
    static void Registruj();

    QWidget* Ramec() override { return this; }
    void SetVazba(const TKVazba& vazba) override;
    void NovaVazba() override;
    // Sides swap when A is no subject and B is one: side A is always the
    // user or group whose calendar or task list gets the link.
    void NovaVazbaKalendar(const QString& idA, const QString& idB, const QDateTime& start) override;
    void NovaVazbaUkol(const QString& idA, const QString& idB, const QDate& datum) override;
    void SetCasKliknuti(const QDateTime& cas) override { FPozadovanyZacatek = cas; }
    bool JeEditace() const override { return FRezim == 2 || FRezim == 3; }
    bool MaZmeny() const override { return FZmeneno && JeEditace(); }
    QDateTime Zacatek() const override;
    QDateTime Konec() const override;
    bool LzeEditovat() const override;
    void Edituj() override;
    void Zrus() override;
    void Uloz() override;
    void UlozVazbu(const QString& idObjektu) override;
    void NactiVazbu() override;
    // Prints the link's properties by the report "X_VLAST_PROPOJ" (a link
    // not stored yet prints nothing).
    void Tiskni() override;
    // The report, the link as its object and the duration shown.
    void PripravTisk(TKWQueryTisk& tisk) const;
    bool Smaz() override;
    QString IdVazby() const override;

    quint8 Rezim() const { return FRezim; }
    quint8 Pristup() const { return FPristup; }
    int Role() const { return FRole; }
    const TKVazba& AktVazba() const { return *FAktVazba; }
    const TOpravneniVazby& Opravneni() const { return FOpravneni; }
    QString Titulek() const;
    // Whole-day tasks: start at midnight, end at 23:59 of the last day.
    bool CeleDny() const { return FCeleDny; }
    void SetCeleDny(bool value) { FCeleDny = value; }

    QDateTimeEdit* DtZacatek() const { return FZacatek; }
    QDateTimeEdit* DtKonec() const { return FKonec; }
    QDateTimeEdit* DtSkutKonec() const { return FSkutKonec; }
    TKEditTime* EditTime() const { return FTrvani; }
    QCheckBox* ChBoxSplneno() const { return FSplneno; }
    TKComboCiselnik* CoCisZacatek() const { return FPripZacatek; }
    TKComboCiselnik* CoCisKonec() const { return FPripKonec; }
    QCheckBox* ChBoxZacatek() const { return FPozdeZacatek; }
    QCheckBox* ChBoxKonec() const { return FPozdeKonec; }
    TKComboCiselnik* KCoCisPriorita() const { return FPriorita; }
    QLineEdit* KEditNazevVauko() const { return FTema; }
    TKComboUzivatel* KCmbResitel() const { return FResitel; }
    TKRichEdit* RiEdPoznamka() const { return FPoznamka; }
    QAction* ActPridatText() const { return FActPridatText; }
    // "Přidat text" with the text entered: appended under a line naming the
    // user and the time; the clipboard is not used.
    void PridejText(const QString& text);
    // The duration typed by the user (the field's exit).
    void EditTimeExit();

private:
    void Postav();
    TKSQLConnection& Spojeni() const;
    QString IdPrihlaseneho() const;
    void NovaVazbaRole(int role, QString idA, QString idB, const QDateTime& start);
    void ZacniNovou();
    void ZobrazObjekt();
    void NastavTitulek();
    void UrciPristup();
    void DataDoKomponent();
    void KomponentyDoDat();
    void NastavEditaci();
    void PrepocitejTrvani();
    void ZmenaZacatku();
    void ZmenaPripominky(TKComboCiselnik* combo, QCheckBox* box);
    void ActPridatTextExecute();
    TUcastniciVazby Ucastnici() const;
    // Every control the user edits marks the frame changed.
    void SledujZmeny();
    void OznacZmenu();

    std::unique_ptr<TKVazba> FAktVazba;
    std::unique_ptr<TKDatObjekt> FObjekt;
    quint8 FRezim = 1;
    int FRole = 0;
    quint8 FPristup = 0;
    TOpravneniVazby FOpravneni;
    QDateTime FPozadovanyZacatek;
    int FDelkaUdalosti = 60;
    bool FCeleDny = false;
    bool FNacita = false;
    // Set by the user's change in edit or new mode, cleared by loading,
    // saving and cancelling.
    bool FZmeneno = false;

    QLabel* FTitulek = nullptr;
    QLabel* FDruh = nullptr;
    QLabel* FNazev = nullptr;
    QLabel* FLblTema = nullptr;
    QLineEdit* FTema = nullptr;
    QDateTimeEdit* FZacatek = nullptr;
    QDateTimeEdit* FKonec = nullptr;
    TKEditTime* FTrvani = nullptr;
    QLabel* FAutor = nullptr;
    QLabel* FVznik = nullptr;
    QWidget* FPanelUkol = nullptr;
    TKComboUzivatel* FResitel = nullptr;
    QLabel* FLblPriorita = nullptr;
    TKComboCiselnik* FPriorita = nullptr;
    QDateTimeEdit* FSkutKonec = nullptr;
    QCheckBox* FSplneno = nullptr;
    TKComboCiselnik* FPripZacatek = nullptr;
    TKComboCiselnik* FPripKonec = nullptr;
    QCheckBox* FPozdeZacatek = nullptr;
    QCheckBox* FPozdeKonec = nullptr;
    TKRichEdit* FPoznamka = nullptr;
    QAction* FActPridatText = nullptr;
};
