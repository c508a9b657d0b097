#pragma once

#include <QWidget>
#include <memory>

class TFrameKontaktParDokl;
class TFrameKontaktUcty;
class TFrameKontaktProvizeDL;
class TFrameKontaktProvizeFakt;
class TKComboDilciObdobi;
class TKDatObjekt;
class TKIniFile;
class TKPageControl;
class TKTabSheet;

// The finance of one contact over a range of part periods: its pairable
// documents (by the end of the range), its accounts and margins and its
// sales commissions, each tab's
// frame made when the tab is first shown. The commissions' tab shows only
// where the firm keeps commissions, by delivery note or by invoice row.
class TFrameKontaktFinance : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktFinance(QWidget* owner = nullptr);
    ~TFrameKontaktFinance() override;

    // No contact (or one without an id) clears the frame's copy.
    void SetKontakt(const TKDatObjekt* kontakt);
    void Obnov();
    // Remembers the settings and reads the period range kept there.
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini) const;

    TKComboDilciObdobi* ComboDucobOd() const { return FDucobOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FDucobDo; }
    TKPageControl* PgCtrFinance() const { return FStranky; }
    TKTabSheet* TabParDokl() const { return FTabParDokl; }
    TKTabSheet* TabUcty() const { return FTabUcty; }
    TKTabSheet* TabProvize() const { return FTabProvize; }
    // Null until their tab was first shown.
    TFrameKontaktParDokl* ParDokl() const { return FParDokl; }
    TFrameKontaktUcty* Ucty() const { return FUcty; }
    TFrameKontaktProvizeDL* ProvizeDL() const { return FProvizeDL; }
    TFrameKontaktProvizeFakt* ProvizeFakt() const { return FProvizeFakt; }

private:
    void NaplnParDokl();
    void NaplnUcty();
    void NaplnProvize();
    void PoZmeneZalozky();
    int IdiOd() const;
    int IdiDo() const;

    std::unique_ptr<TKDatObjekt> FKontakt;
    TKIniFile* FIni = nullptr;
    TKComboDilciObdobi* FDucobOd;
    TKComboDilciObdobi* FDucobDo;
    TKPageControl* FStranky;
    TKTabSheet* FTabParDokl;
    TKTabSheet* FTabUcty;
    TKTabSheet* FTabProvize;
    TFrameKontaktParDokl* FParDokl = nullptr;
    TFrameKontaktUcty* FUcty = nullptr;
    TFrameKontaktProvizeDL* FProvizeDL = nullptr;
    TFrameKontaktProvizeFakt* FProvizeFakt = nullptr;
};
