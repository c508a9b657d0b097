#pragma once

#include "app/shell/errors/KHakyChybovychOken.h"

#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class TKAppVazbaAVI;
class TKBitBtn;
class TKDatObjekt;
class TKMemo;
class TKRichEdit;
class TKWQueryTisk;

// The system's dialog for writing or showing a piece of text: a remark, a
// reply to a notice, a comment. Rich or plain text; the caller may make the
// text mandatory or validate it; answering a notice puts the sentence that
// describes the answer on top of the text.
class TFormPripominka : public TKForm {
    Q_OBJECT
public:
    explicit TFormPripominka(QWidget* owner = nullptr);
    ~TFormPripominka() override;

    bool ProstyText() const { return FProstyText; }
    void SetProstyText(bool value);
    // Copies the notice (null clears the own copy).
    void SetAvizo(const TKAppVazbaAVI* avizo);
    void SetObjekt(const TKDatObjekt* objekt);
    bool Prijato() const { return FPrijato; }
    void SetPrijato(bool value) { FPrijato = value; }
    bool TextPovinny() const { return FTextPovinny; }
    void SetTextPovinny(bool value) { FTextPovinny = value; }
    // Refuses a text by answering false; HlaskaKontroly is then shown.
    std::function<bool(const QString& text)> OnKontrolaTextu;
    QString HlaskaKontroly;
    // 0 shown, 1 closed by OK, 2 by "Storno".
    int DuvodZavreni() const { return FDuvodZavreni; }
    bool JeReadOnly() const;
    void SetReadOnly(bool value);

    // The editor's plain text.
    QString DejText() const;
    // Inserts the notice sentence once, then gives the content (plain text
    // of the memo, RTF of the rich editor).
    QString VlozText();
    QString DejTextOdezvy() const;
    // The sentence for a kind of notice (TKAppVazbaAVI::DejDruhAviza) and answer.
    static QString SestavTextOdezvy(int druh, bool prijato, const QString& uzivatel, const QString& objekt,
                                    const QString& etapa, const QString& vlastnost, bool pozadHodn);

    void BitBtnOkClick();
    void BitBtnStornoClick();
    void BtnTiskClick();
    // Loads the note's stored report and hands it the text to print.
    void PripravTisk(TKWQueryTisk& tisk) const;

    QLabel* LbPripominka() const { return FLbPripominka; }
    TKRichEdit* KRichEdit() const { return FRichEdit; }
    TKMemo* KMemo() const { return FMemo; }
    TKBitBtn* BtnTisk() const { return FTisk; }
    TKBitBtn* BitBtnOk() const { return FOk; }
    TKBitBtn* BitBtnStorno() const { return FStorno; }

    void done(int vysledek) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString Etapa() const;
    QString Vlastnost() const;

    bool FProstyText = false;
    bool FPrijato = true;
    bool FTextPovinny = false;
    bool FVlozeno = false;
    int FDuvodZavreni = 0;
    std::unique_ptr<TKAppVazbaAVI> FAvizo;
    std::unique_ptr<TKDatObjekt> FObjekt;
    QLabel* FLbPripominka;
    TKRichEdit* FRichEdit;
    TKMemo* FMemo;
    TKBitBtn* FTisk;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
};

// The description of a situation for a support report: the note window in
// plain text with the report read-only above the user's text, so the user
// sees what goes out. True after OK, with the text written back.
bool PopisSituace(QWidget* vlastnik, TKHakyChybovychOken::TPopis& popis);
