/*
 * Lays out the rows of a summary frame in a grid of two caption and value pairs and empties them
 * between objects. The builder methods move FRadek to a new row, or stay on the current one for a
 * widget set beside another, and place the widget through PridejNaRadek. Values, check boxes, rich
 * texts, addresses and nested panels also go into lists, which Vymaz walks. The widgets are
 * children of the panel, so Qt deletes them and the lists hold plain pointers.
 */
#include "app/viewers/summary/FramRPPanelRadku.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

#include <QGridLayout>

#include <algorithm>

namespace {

constexpr int SloupecPopisku = 0;
constexpr int SloupecHodnoty = 1;
constexpr int SloupecPopisku2 = 2;
constexpr int SloupecHodnoty2 = 3;
constexpr int PocetSloupcu = 4;
// An empty row far below the others takes the spare height, so the rows keep
// their own; a rich text takes it instead.
constexpr int RadekVyplne = 1000;
constexpr int MinSirkaHodnoty = 64;

} // namespace

QString TPanelRadkuRP::JmenoHodnoty(const QString& popisek)
{
    // The caption is part of the object name, so a value can be found by it: "Autor" gives
    // "Hodnota:Autor".
    return QStringLiteral("Hodnota:") + popisek;
}

TPanelRadkuRP::TPanelRadkuRP(QWidget* parent) : QWidget(parent), FMrizka(new QGridLayout(this))
{
    FMrizka->setContentsMargins(0, 0, 0, 0);
    FMrizka->setHorizontalSpacing(6);
    FMrizka->setVerticalSpacing(3);
    FMrizka->setColumnStretch(SloupecHodnoty, 1);
    FMrizka->setColumnStretch(SloupecHodnoty2, 1);
    FMrizka->setRowStretch(RadekVyplne, 1);
}

// In a narrow frame the captions give way first, down to nothing, and the
// values keep a few characters each; with room enough the captions are
// whole and the values share the rest.
TKLabel* TPanelRadkuRP::NovyPopisek(const QString& popisek, const QString& hint)
{
    auto* label = new TKLabel(popisek, this);
    label->setToolTip(hint);
    // An explicit minimum overrides the label's own size hint, which would otherwise keep the
    // column as wide as the text.
    label->setMinimumWidth(1);
    return label;
}

TKLabel* TPanelRadkuRP::NovaHodnota(const QString& popisek, const QString& hint)
{
    auto* hodnota = new TKLabel(this);
    // HodnotaPod passes no caption, so its value stays without an object name.
    if (!popisek.isEmpty())
        hodnota->setObjectName(JmenoHodnoty(popisek));
    hodnota->SetColorLabelTyp(cltUserBackGround);
    hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hodnota->setToolTip(hint);
    // With the width hint ignored, a long text doesn't widen the column or the frame.
    hodnota->setSizePolicy(QSizePolicy::Ignored, hodnota->sizePolicy().verticalPolicy());
    hodnota->setMinimumWidth(MinSirkaHodnoty);
    FHodnoty.push_back(hodnota);
    return hodnota;
}

void TPanelRadkuRP::PridejNaRadek(QWidget* widget, int sloupec, int sirka)
{
    FMrizka->addWidget(widget, FRadek, sloupec, 1, sirka);
}

TPanelRadkuRP::TRadek TPanelRadkuRP::Radek(const QString& popisek, const QString& hint)
{
    ++FRadek;
    TRadek radek{NovyPopisek(popisek, hint), NovaHodnota(popisek, hint)};
    PridejNaRadek(radek.Popisek, SloupecPopisku, 1);
    // The value takes the three columns right of the caption, 4 - 1, until Vedle needs two of
    // them.
    PridejNaRadek(radek.Hodnota, SloupecHodnoty, PocetSloupcu - SloupecHodnoty);
    return radek;
}

TPanelRadkuRP::TRadek TPanelRadkuRP::Vedle(const QString& popisek, const QString& hint)
{
    // The first value of the line gives up the right half.
    if (QLayoutItem* prvni = FMrizka->itemAtPosition(FRadek, SloupecHodnoty)) {
        QWidget* hodnota = prvni->widget();
        // removeWidget only takes the value out of the grid and doesn't delete it, so it can go
        // back in with a span of 1.
        FMrizka->removeWidget(hodnota);
        PridejNaRadek(hodnota, SloupecHodnoty, 1);
    }
    TRadek radek{NovyPopisek(popisek, hint), NovaHodnota(popisek, hint)};
    PridejNaRadek(radek.Popisek, SloupecPopisku2, 1);
    PridejNaRadek(radek.Hodnota, SloupecHodnoty2, 1);
    return radek;
}

TKLabel* TPanelRadkuRP::HodnotaPod()
{
    ++FRadek;
    TKLabel* hodnota = NovaHodnota(QString(), QString());
    PridejNaRadek(hodnota, SloupecPopisku, PocetSloupcu);
    return hodnota;
}

TKLabelOdkazNaObjekt* TPanelRadkuRP::OdkazPod()
{
    ++FRadek;
    auto* odkaz = new TKLabelOdkazNaObjekt(this);
    odkaz->setSizePolicy(QSizePolicy::Ignored, odkaz->sizePolicy().verticalPolicy());
    odkaz->setMinimumWidth(MinSirkaHodnoty);
    PridejNaRadek(odkaz, SloupecPopisku, PocetSloupcu);
    return odkaz;
}

TKCheckBox* TPanelRadkuRP::Zaskrtavatko(const QString& popisek, bool vedle)
{
    // A box set beside stays on the current row, but when there is no row yet it has to open the
    // first.
    if (!vedle || FRadek < 0)
        ++FRadek;
    auto* box = new TKCheckBox(popisek, this);
    box->SetReadOnly(true);
    if (vedle)
        PridejNaRadek(box, SloupecPopisku2, 2);
    else
        PridejNaRadek(box, SloupecPopisku, PocetSloupcu);
    FZaskrtavatka.push_back(box);
    return box;
}

TKLabelAdresa* TPanelRadkuRP::Adresa()
{
    ++FRadek;
    auto* adresa = new TKLabelAdresa(this);
    PridejNaRadek(adresa, SloupecPopisku, PocetSloupcu);
    FAdresy.push_back(adresa);
    return adresa;
}

TKRichEdit* TPanelRadkuRP::RichText(const QString& popisek)
{
    ++FRadek;
    PridejNaRadek(new TKLabel(popisek, this), SloupecPopisku, PocetSloupcu);
    ++FRadek;
    auto* text = new TKRichEdit(this);
    text->SetReadOnly(true);
    PridejNaRadek(text, SloupecPopisku, PocetSloupcu);
    // The text's row now grows instead of the filler row; several rich texts share the spare
    // height equally.
    FMrizka->setRowStretch(FRadek, 1);
    FMrizka->setRowStretch(RadekVyplne, 0);
    FTexty.push_back(text);
    return text;
}

TPanelRadkuRP* TPanelRadkuRP::Panel()
{
    ++FRadek;
    auto* panel = new TPanelRadkuRP(this);
    PridejNaRadek(panel, SloupecPopisku, PocetSloupcu);
    // Listed so that Vymaz reaches the rows inside as well; SirkaSPopisky finds nested panels
    // through the grid.
    FPanely.push_back(panel);
    return panel;
}

QWidget* TPanelRadkuRP::Plocha()
{
    ++FRadek;
    // A bare area for the caller's own content, which is in none of the lists, so the caller has
    // to empty it.
    auto* plocha = new QWidget(this);
    PridejNaRadek(plocha, SloupecPopisku, PocetSloupcu);
    return plocha;
}

int TPanelRadkuRP::SirkaSPopisky() const
{
    int sloupce[PocetSloupcu] = {};
    int vnorene = 0;
    for (int i = 0; i < FMrizka->count(); ++i) {
        QWidget* widget = FMrizka->itemAt(i)->widget();
        if (!widget)
            continue;
        if (const auto* panel = qobject_cast<const TPanelRadkuRP*>(widget)) {
            // A nested panel has its own columns, so its width competes with the sum of this grid
            // and is not added to it.
            vnorene = std::max(vnorene, panel->SirkaSPopisky());
            continue;
        }
        int radek = 0, sloupec = 0, vyska = 0, sirka = 0;
        FMrizka->getItemPosition(i, &radek, &sloupec, &vyska, &sirka);
        // A value or a line across the columns claims its least width only.
        const bool popisek = sirka == 1 && (sloupec == SloupecPopisku || sloupec == SloupecPopisku2);
        sloupce[sloupec] = std::max(sloupce[sloupec], popisek ? widget->sizeHint().width() : widget->minimumWidth());
    }
    int soucet = 0;
    int obsazenych = 0;
    for (const int sirka : sloupce)
        if (sirka > 0) {
            soucet += sirka;
            ++obsazenych;
        }
    // Gaps lie only between columns that claim a width. A caption of 80 and a value of 64 make 144
    // plus one gap of 6, so 150; with a second pair of 50 and 64 it is 258 plus three gaps, so
    // 276.
    soucet += FMrizka->horizontalSpacing() * std::max(0, obsazenych - 1);
    return std::max(soucet, vnorene);
}

void TPanelRadkuRP::Vymaz()
{
    for (TKLabel* hodnota : FHodnoty) {
        hodnota->clear();
        // A member may have changed the font for one object; a default QFont returns the label to
        // the inherited one.
        hodnota->setFont(QFont());
    }
    for (TKCheckBox* box : FZaskrtavatka)
        box->setCheckState(Qt::Unchecked);
    for (TKRichEdit* text : FTexty)
        text->Clear();
    for (TKLabelAdresa* adresa : FAdresy) {
        adresa->SetIdKontaktu(QString());
        adresa->clear();
    }
    for (TPanelRadkuRP* panel : FPanely)
        panel->Vymaz();
}
