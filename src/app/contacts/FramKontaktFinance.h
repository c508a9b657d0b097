#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class TFrameKontaktProvizeDL;
class TFrameKontaktProvizeFakt;
class TKComboDilciObdobi;
class TKDatObjekt;
class TKIniFile;
class TKPageControl;
class TKTabSheet;
struct TKZalozkaAgendy;

// The finance of one contact over a range of part periods: the tabs the
// agendas registered for the page ("TFrameKontaktFinance": accounting's
// pairable documents by the end of the range and its accounts and margins
// over the range) and its sales commissions, each tab's frame made when the
// tab is first shown. The commissions' tab shows only
// where the firm keeps commissions, by delivery note or by invoice row.
class TFrameKontaktFinance : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktFinance(QWidget* owner = nullptr);
    ~TFrameKontaktFinance() override;

    // No contact (or one without an id) clears the frame's copy.
    void SetKontakt(const TKDatObjekt* kontakt);
    void Obnov();
    // The accounts page (accounting's "TabShUcty") made current and shown;
    // false when accounting gave none.
    bool ZobrazUcty();
    // Remembers the settings and reads the period range kept there.
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini) const;

    TKComboDilciObdobi* ComboDucobOd() const { return FDucobOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FDucobDo; }
    TKPageControl* PgCtrFinance() const { return FStranky; }
    // The registered tab of the name and its frame (null until shown).
    TKTabSheet* TabAgendy(const QString& jmeno) const;
    QWidget* RamecAgendy(const QString& jmeno) const;
    TKTabSheet* TabProvize() const { return FTabProvize; }
    // Null until their tab was first shown.
    TFrameKontaktProvizeDL* ProvizeDL() const { return FProvizeDL; }
    TFrameKontaktProvizeFakt* ProvizeFakt() const { return FProvizeFakt; }

private:
    // A registered tab, its frame and the contact it was given.
    struct TZalozkaAgendy {
        const TKZalozkaAgendy* Popis;
        TKTabSheet* Stranka;
        QWidget* Ramec = nullptr;
        QString IdKontaktu;
    };
    void NaplnZalozkuAgendy(TZalozkaAgendy& zalozka);
    void NaplnProvize();
    void PoZmeneZalozky();
    int IdiOd() const;
    int IdiDo() const;

    std::unique_ptr<TKDatObjekt> FKontakt;
    TKIniFile* FIni = nullptr;
    TKComboDilciObdobi* FDucobOd;
    TKComboDilciObdobi* FDucobDo;
    TKPageControl* FStranky;
    TKTabSheet* FTabProvize;
    std::vector<TZalozkaAgendy> FZalozkyAgend;
    TFrameKontaktProvizeDL* FProvizeDL = nullptr;
    TFrameKontaktProvizeFakt* FProvizeFakt = nullptr;
};
