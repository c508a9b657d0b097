#include "GalleryPrintPage.h"

#include "TGalerie.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "report/PrintDocument.h"
#include "report/Presentation.h"
#include "visual/report/FrmPrintPreview.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

const QString Faktury = QStringLiteral(
    "SELECT o.CISLO_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT, o.TRIDA_OBJCT, o.ID_ACTOR_OBJCT, "
    "p.CASTKA_POC_PARDO AS CASTKA FROM TOBJCT o LEFT JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT "
    "WHERE o.TRIDA_OBJCT .= \"OBDODD\" AND NOT o.SABLONA_OBJCT ORDER BY o.TRIDA_OBJCT, o.DAT_VZNIK_OBJCT, o.CISLO_OBJCT");

// A listing as the grid's print writes it: five columns, a group per class.
const QString VypisFaktur = QStringLiteral(
    "`faktury` CURSORVIEW 0 0 1134 713\r\nFONT 10 238 34 \"Arial\"\r\nCAPTION \"Přehled faktur\"\r\n"
    "GROUP D TRIDA_OBJCT\r\nBEGIN\r\n"
    " SUBVIEW 1,0,0 677 26 66560 0\r\n  PANE PAGEFOOTER\r\n  DEFAULT _ \"Pkvs_pata_stranky\" _\r\n"
    " SUBVIEW 2,0,0 708 40 66560 0\r\n  PANE REPORTHEADER\r\n  DEFAULT _ \"Pkvs_zahl_interni\" _\r\n"
    " CTEXT 3,0,44 677 18 513 0\r\n  PANE REPORTHEADER\r\n  VALUE _ \"Přehled faktur\" _\r\n"
    "  FONT 10 238 34 \"Arial\" BOLD\r\n"
    " LTEXT \"Číslo\" 7 0 20 90 14 0 0\r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " LTEXT 8 0 0 90 14 65536 0\r\n  VALUE _ CISLO_OBJCT _\r\n  FONT 8 238 34 \"Arial\"\r\n"
    " LTEXT \"Název\" 9 90 20 210 14 0 0\r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " LTEXT 10 90 0 210 14 65536 0\r\n  VALUE _ NAZEV_OBJCT _\r\n  FONT 8 238 34 \"Arial\"\r\n"
    " LTEXT \"Odběratel / dodavatel\" 11 300 20 200 14 0 0\r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " LTEXT 12 300 0 200 14 65536 0\r\n  VALUE _ DejNazevObjct_I(ID_ACTOR_OBJCT) _\r\n  FONT 8 238 34 \"Arial\"\r\n"
    " CTEXT \"Vznik\" 13 500 20 70 14 0 0\r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " CTEXT 14 500 0 70 14 65536 0\r\n  VALUE _ DAT_VZNIK_OBJCT _\r\n  FONT 8 238 34 \"Arial\"\r\n"
    " RTEXT \"Částka\" 15 570 20 107 14 0 0\r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " RTEXT 16 570 0 107 14 65538 0\r\n  PRECISION 102\r\n  VALUE _ CASTKA _\r\n  FONT 8 238 34 \"Arial\"\r\n"
    " LTEXT 17,0,34 677 1 7 0\r\n  PANE PAGEHEADER\r\n"
    " LTEXT 18,0,4 677 18 65536 0\r\n  PANE DHEADER\r\n  VALUE _ Dej_Nazev_Tridy(TRIDA_OBJCT) _\r\n"
    "  FONT 8 238 34 \"Arial\" BOLD\r\n  BACKGROUND *13948116\r\n"
    " RTEXT 19 570 4 107 14 65538 0\r\n  PANE DFOOTER\r\n  PRECISION 102\r\n  VALUE _ sum(CASTKA) _\r\n"
    "  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " LTEXT 20,0,2 677 1 7 0\r\n  PANE REPORTFOOTER\r\n"
    " RTEXT 21 470 6 207 14 65538 0\r\n  PANE REPORTFOOTER\r\n  PRECISION 102\r\n  VALUE _ \"Celkem \" + sum(CASTKA) _\r\n"
    "  FONT 8 238 34 \"Arial\" BOLD\r\nEND");

TSQLQuovaDataSet* OtevriFaktury(TGalerie& g, QObject* vlastnik)
{
    auto* data = new TSQLQuovaDataSet;
    QObject::connect(vlastnik, &QObject::destroyed, [data] { delete data; });
    data->SetConnection(&g.Session());
    data->SetCommandText(Faktury);
    data->Open();
    return data;
}

QWidget* VytvorStrankuTisku(TGalerie& g)
{
    InstallPrintWindows();
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* printer = new QPrinter(QPrinter::HighResolution);
    TPresentation::Current().Settings().Apply(static_cast<QPagedPaintDevice&>(*printer));
    auto* data = OtevriFaktury(g, stranka);
    auto* dokument = new TPrintDocument(VypisFaktur, data, &g.Session());
    QObject::connect(stranka, &QObject::destroyed, [dokument, printer] {
        delete dokument;
        delete printer;
    });
    auto* nahled = new QPrintPreviewWidget(printer, stranka);
    QObject::connect(nahled, &QPrintPreviewWidget::paintRequested, stranka,
        [dokument](QPrinter* p) { dokument->Render(*p, TPresentation::Current().Language()); });
    nahled->setViewMode(QPrintPreviewWidget::SinglePageView);
    nahled->setZoomMode(QPrintPreviewWidget::FitToWidth);
    sloupec->addWidget(nahled, 1);
    return stranka;
}

void DialogNahled(TGalerie& g)
{
    InstallPrintWindows();
    QObject vlastnik;
    TSQLQuovaDataSet* data = OtevriFaktury(g, &vlastnik);
    TPresentation::Current().SetConnection(&g.Session());
    Set_printer(0, 9999999, 1, 9999, 1, 0, 999);
    TPrintViewResult vysledek;
    Print_view(VypisFaktur, data, -1, -1, vysledek);
}

void DialogParametryTisku(TGalerie&)
{
    InstallPrintWindows();
    Print_opt(nullptr);
}

} // namespace

TStrankaGalerie StrankaTisku()
{
    return {QStringLiteral("tisk"), QStringLiteral("Tisk: náhled výpisu faktur"), VytvorStrankuTisku,
        {{QStringLiteral("nahled-tisku"), QStringLiteral("Náhled tisku"), DialogNahled},
         {QStringLiteral("parametry-tisku"), QStringLiteral("Parametry tisku"), DialogParametryTisku}}};
}
