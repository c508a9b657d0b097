#pragma once

#include "visual/controls/KHledaniTextu.h"
#include "visual/controls/TKRichEdit.h"

#include <QString>
#include <array>
#include <memory>

class QAction;
class QMenu;
class QPrinter;
class QTextCharFormat;
class QTextCursor;
class TCustomImageList;

// One entry of the menu's table: an item (Druh 0), a submenu (1) or a
// separator (2), with its caption, item number, shortcut, image offset
// (-1 none), whether a read-only edit disables it, and the submenu's table.
struct TKRichMenuItem {
    quint8 Druh;
    const char* Titulek;
    quint8 Cislo;
    int Zkratka;
    int Obrazek;
    bool JenZapis;
    const TKRichMenuItem* Podmenu;
    int PocetPodmenu;
};

// The context menu of the rich-text edits: character formatting, index,
// alignment and lists, the named styles in three size classes, the edit
// commands, find (forward, never wrapping), open, save as RTF and print,
// the object whose number stands at the caret and the number of an object
// open in a viewer. Each edit owns one; it addresses the items by number.
class TKRichMenu {
public:
    // The item numbers the edits and their callers use.
    enum TPolozka {
        piTucne = 1, piKurziva, piPodtrzene, piFont, piVlevo, piNaStred, piVpravo, piDoBloku, piOdrazky,
        piOdsaditDoprava, piOdsaditDoleva, piZobrazitObjekt, piBeznyText = 14, piHlavniNadpis, piPodnadpis,
        piCtverecek, piOdrazka, piCislovanySeznam, piCislovanySeznamOd, piVarovani, piBlokyNabidky, piKlavesy,
        piTlacitka, piKrokZpet, piKrokDopredu, piVyjmout, piKopirovat, piVlozit, piSmazat, piVyberVse,
        piNoveHledani, piDalsiHledani, piOtevri, piUlozJako, piTisk, piMale, piStredni, piVelke, piBezIndexu,
        piHorniIndex, piDolniIndex, piOtevreneObjekty
    };
    // The text kinds of the size table.
    enum TDruhTextu { dtBezny, dtCtverecek, dtPodnadpis, dtHlavniNadpis, dtVarovani };

    explicit TKRichMenu(TKRichEdit& edit);
    ~TKRichMenu();
    TKRichMenu(const TKRichMenu&) = delete;
    TKRichMenu& operator=(const TKRichMenu&) = delete;

    QMenu* Popup() const { return FPopup; }
    // The item of the number; null for no such item.
    QAction* DejPolozku(int cislo) const;
    // Runs the item as if chosen (its check flips first, as a click does);
    // false when no item has the number.
    bool Proved(int cislo);

    // The items marked as changing the text are enabled exactly when the
    // edit is not read-only; the checks follow the selection, its
    // paragraph and the size class.
    void AktualizujMenu(bool jenProCteni);
    // Looks for an object number at the caret; the item "Zobrazit objekt"
    // shows only with one.
    void NajdiCisloObjektu();
    QString CisloObjektu() const { return FCisloObjektu; }

    void NastavZkratky(bool zapnout);
    void SetPrvniImageIndex(int prvni);
    void SetImages(TCustomImageList* obrazky);
    int IndentStep() const { return FKrokOdsazeni; }
    void SetIndentStep(int body) { FKrokOdsazeni = body; }
    TKVelikostPisma VelikostPisma() const { return FVelikost; }
    // The class's sizes and its indent step (the edit's IndentStep keeps
    // its value), its item checked.
    void SetVelikostPisma(TKVelikostPisma velikost);
    // The font size of a text kind in the current class (10 outside the
    // classes).
    int DejVelikost(int druh) const;

    // Find: the text of the next search, its options, and the search
    // forward from the selection's end (no wrap); a miss tells the user.
    QString HledanyText() const { return FHledani.HledanyText(); }
    void SetHledani(const QString& text, bool velikostPismen, bool celaSlova)
    {
        FHledani.SetHledani(text, velikostPismen, celaSlova);
    }
    bool DalsiHledani() { return FHledani.DalsiHledani(); }

    // Saves the content into the file, ".RTF" appended to a name without
    // it; the name written.
    QString UlozDoSouboru(const QString& soubor) const;
    // Prints the content under the job title "Lumravia RTF".
    void Tiskni(QPrinter& tiskarna) const;
    // Types the number of the object of the id in at the caret; the
    // clipboard stays untouched.
    void VlozCisloObjektu(const QString& idObjektu);

    // Widens the selection to whole paragraphs.
    void VyberOdstavce();
    // The paragraph defaults: left, no list, 2 pt before, single spacing,
    // no indents.
    void ResetOdstavce();

private:
    void Postav(QMenu* menu, const TKRichMenuItem* tabulka, int pocet);
    void Klik(int cislo);
    void Styl(int cislo);
    void Odstavec(int cislo);
    void Soubor(int cislo);
    void ZobrazitObjekt();
    void NaplnOtevreneObjekty();
    QTextCharFormat VychoziVzhled() const;
    void VychoziDoVyberu(QTextCursor& kurzor) const;
    void Seznam(int start, bool odrazky);
    void Ctverecek();
    void Nadpis(int druh);
    void Mezery(double pred, double za);

    TKRichEdit& FEdit;
    QMenu* FPopup;
    QMenu* FOtevreneObjekty = nullptr;
    std::array<QAction*, piOtevreneObjekty + 1> FPolozky{};
    TKHledaniTextu FHledani;
    int FKrokOdsazeni = 12;
    TKVelikostPisma FVelikost = k_vpMale;
    int FVyberZacatek = 0;
    int FVyberDelka = 0;
    QString FCisloObjektu;
};
