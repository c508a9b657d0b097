#pragma once

#include <QDateTime>
#include <QPointer>
#include <vector>

class TKForm;

// What the windows of one program share: the busy counter of nested
// message processing, the open forms in creation order and the one
// activated last, the last shortcut, the closing-in-progress flag of the
// main window, the last user activity with the idle limit, the default
// font, and the look defaults of the edits. Kept in the application
// context, so that tests start from a fresh one.
class TKStavOken {
public:
    // The program's run states (TKGlobInfo's StavBehu).
    enum TStavBehu { sbStartuje = 0, sbBezi = 1, sbKonci = 2 };

    // The current application context's state, made on first use.
    static TKStavOken& Current();

    int Zaneprazdnen() const { return FZaneprazdnen; }
    void ZvysZaneprazdnen() { ++FZaneprazdnen; }
    void SnizZaneprazdnen() { --FZaneprazdnen; }

    TKForm* PosledniAktivni() const;
    void SetPosledniAktivni(TKForm* form);
    // Open forms in the order they were made.
    const std::vector<TKForm*>& Formulare() const { return FFormulare; }
    void PridejFormular(TKForm* form);
    void OdeberFormular(TKForm* form);

    int PosledniZkratka() const { return FPosledniZkratka; }
    void SetPosledniZkratka(int value) { FPosledniZkratka = value; }

    // Set while the main window closes all windows one by one (and the user
    // dialog then answers without showing anything).
    bool ZaviraniProbiha() const { return FZaviraniProbiha; }
    void SetZaviraniProbiha(bool value) { FZaviraniProbiha = value; }

    QDateTime PosledniAktivita() const { return FPosledniAktivita; }
    void ZaznamenejAktivitu() { FPosledniAktivita = QDateTime::currentDateTime(); }
    // Seconds without activity after which the program counts as left alone.
    int LimitNecinnosti() const { return FLimitNecinnosti; }
    void SetLimitNecinnosti(int sekundy) { FLimitNecinnosti = sekundy; }
    bool JeNecinny() const;
    // Refreshes the activity time unless the program was left alone.
    void ObnovAktivituKdyzNeniNecinny();

    // The global settings' run state; running when there are none.
    int StavBehu() const;
    bool Konci() const { return StavBehu() == sbKonci; }

    // The font size chosen at start-up; 0 keeps the system's.
    int DfltFontSize() const { return FDfltFontSize; }
    void SetDfltFontSize(int value) { FDfltFontSize = value; }
    // The installation's default font character set (0 when none is set).
    // Qt fonts carry every script, so no form changes its font by it; it is
    // kept for the code that hands fonts to other programs.
    int DfltCharset() const { return FDfltCharset; }
    void SetDfltCharset(int value) { FDfltCharset = value; }

    // The look defaults of the edit controls: editable and read-only edits
    // have no border, address edits a flat bevel.
    bool OkrajEditovatelne = false;
    bool OkrajNeeditovatelne = false;
    bool PlochaAdresaEditovatelna = true;
    bool PlochaAdresaNeeditovatelna = true;

private:
    int FZaneprazdnen = 0;
    QPointer<TKForm> FPosledniAktivni;
    std::vector<TKForm*> FFormulare;
    int FPosledniZkratka = 0;
    bool FZaviraniProbiha = false;
    QDateTime FPosledniAktivita = QDateTime::currentDateTime();
    int FLimitNecinnosti = 3600;
    int FDfltFontSize = 0;
    int FDfltCharset = 0;
};
