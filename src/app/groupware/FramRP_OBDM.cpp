/*
 * Shows a document's kind, number, dates, people and content, and serves as the base for summaries
 * that put extra rows on top. The constructor lays out the rows and NactiAzobraz fills those of
 * the document; the extra ones are left to the derived class, which reaches them through RadekNad.
 */
#include "app/groupware/FramRP_OBDM.h"

#include "nonvisual/datasets/TKWQueryTridaDokum.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

TFrameRP_OBDM::TFrameRP_OBDM(QWidget* parent) : TFrameRP_OBDM(parent, {})
{
}

TFrameRP_OBDM::TFrameRP_OBDM(QWidget* parent, const QStringList& radkyNad)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTridaDokum>())
{
    setObjectName(QStringLiteral("FrameRP_OBDM"));
    // These rows are made first so that they stand above the document's. Their index in RadekNad
    // is the position of the caption in the list, counted from 0.
    for (const QString& popisek : radkyNad)
        FRadkyNad.push_back(Radky()->Radek(popisek));
    FDruh = Radky()->Radek(QStringLiteral("Druh dokum."));
    FCislo = Radky()->Radek(QStringLiteral("Číslo"));
    FDatUskut = Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění"));
    FVytvoreno = Radky()->Radek(QStringLiteral("Vytvořeno"));
    FZmeneno = Radky()->Radek(QStringLiteral("Změněno"));
    FAutor = Radky()->Radek(QStringLiteral("Autor"));
    FZodpovida = Radky()->Radek(QStringLiteral("Zodpovídá"));
    FObsah = Radky()->RichText(QStringLiteral("Obsah"));
    FNelzeZobrazit = Radky()->HodnotaPod();
    FNelzeZobrazit->setObjectName(QStringLiteral("LblNelzeZobrazit"));
    NastavDotaz(FQue.get());
}

TFrameRP_OBDM::~TFrameRP_OBDM() = default;

void TFrameRP_OBDM::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    NastavVytvoreno(FVytvoreno.Hodnota);
    NastavZmeneno(FZmeneno.Hodnota);
    FAutor.Hodnota->setText(NazevAutora());
    FZodpovida.Hodnota->setText(NazevVlastnika());
    // Only rich text is shown; any other file is the document program's.
    const bool rtf = Text(QStringLiteral("FILE_EXT_DOKUM")).toUpper() == QLatin1String("RTF");
    // Both visibilities are set on every filling, because the record before may have been of the
    // other kind. The extension is compared in capitals, so rtf and RTF both show the content; an
    // empty one does not.
    FObsah->setVisible(rtf);
    FNelzeZobrazit->setVisible(!rtf);
    if (rtf)
        NaplnRichText(FObsah, QStringLiteral("OBSAH_DOKUM"));
    else
        FNelzeZobrazit->setText(QStringLiteral("nelze zobrazit"));
}
