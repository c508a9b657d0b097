#pragma once

#include "app/viewers/summary/FramRP.h"

#include <memory>

class QListWidget;
class TKCheckBox;
class TKWQueryTrida;

// The summary of an e-mail: sender, addressees by kind of copy, source and
// state, form and size, type and dates. Its rows below the addressees are
// placed at run time, as many as the mail has.
class TFrameRP_OBKOEM : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBKOEM(QWidget* parent = nullptr);
    ~TFrameRP_OBKOEM() override;

    static QString DejKodTridy() { return QStringLiteral("OBKOEM"); }

    // The height of an addressees' list of the lines: a line each up to two,
    // else a fixed height with a scroll bar.
    static int VyskaSeznamu(int radku);

protected:
    void NactiAzobraz() override;

private:
    struct TRadekMailu {
        TKLabel* Popisek;
        TKLabel* Hodnota;
    };
    TRadekMailu Radek(const QString& popisek, const QString& jmeno);
    // Places the row at y (its caption and value), shown or hidden.
    static void Umisti(const TRadekMailu& radek, int y, bool viditelny = true);
    // Fills a list and places it at y; answers its bottom.
    static int NaplnSeznam(QListWidget* seznam, TKLabel* popisek, const QStringList& radky, int y);
    void NastavZaskrtavatka(bool vytvorenaZde, int y);

    std::unique_ptr<TKWQueryTrida> FQue;
    QWidget* FPlocha;
    TRadekMailu FOd;
    TKLabel* FKomu;
    QListWidget* FListBoxPrijOrig;
    TKLabel* FKopie;
    QListWidget* FListBoxPrijKopie;
    TRadekMailu FZdroj;
    TKCheckBox* FPouzeInterni;
    TRadekMailu FStav;
    TRadekMailu FDiakritika;
    TRadekMailu FForma;
    TRadekMailu FVelikost;
    TRadekMailu FTyp;
    TRadekMailu FRfcId;
    TRadekMailu FDatum1;
    TRadekMailu FDatum2;
    TKCheckBox* FPotvrzeni;
    TKCheckBox* FMultipart;
    TKCheckBox* FAltText;
    TKCheckBox* FAutoReply;
    TKCheckBox* FKoncept;
};
