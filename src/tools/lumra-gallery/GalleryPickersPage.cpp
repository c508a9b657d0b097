#include "GalleryPickersPage.h"

#include "TGalerie.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/KKalendar.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKDataSource.h"
#include "visual/dialogs/FrmDialogDatum.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget* DatumSCasem(QWidget* parent)
{
    auto* radek = new QWidget(parent);
    auto* rozlozeni = new QHBoxLayout(radek);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    auto* datum = new TKSpecialDatePicker(radek);
    auto* cas = new TKSpecialTimePicker(radek);
    datum->SetTimePicker(cas);
    datum->SetDateTime(TedKalendare());
    cas->setFixedWidth(60);
    rozlozeni->addWidget(datum, 1);
    rozlozeni->addWidget(cas);
    return radek;
}

TKSpecialDatePicker* Platnost(QWidget* parent)
{
    auto* platnost = new TKSpecialDatePicker(parent);
    platnost->SetPovolNeomezeno(true);
    platnost->SetDate(DatumNeomezeno);
    return platnost;
}

// The creation dates of the branch's documents, browsed.
TKDataSource* Doklady(TGalerie& g)
{
    auto* data = new TSQLQuovaDataSet(&g.Session());
    data->SetConnection(&g.Session());
    data->SetCommandText(QStringLiteral("SELECT NAZEV_OBJCT, DAT_VZNIK_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= "
                                        "\"OBDO\" AND DAT_VZNIK_OBJCT IS NOT NULL ORDER BY ID_OBJCT"));
    auto* zdroj = new TKDataSource(&g.Session());
    zdroj->SetDataSet(data);
    data->Open();
    return zdroj;
}

} // namespace

QWidget* StrankaDatumy(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* volne = new TKGroupBox(QStringLiteral("Zadávání"), stranka);
    auto* formular = new QFormLayout(volne);
    formular->addRow(QStringLiteral("Termín"), DatumSCasem(volne));
    formular->addRow(QStringLiteral("Platnost do"), Platnost(volne));
    formular->addRow(QStringLiteral("Datum splatnosti"), new TKSpecialDatePicker(volne));
    sloupec->addWidget(volne);

    TKDataSource* zdroj = Doklady(g);
    auto* vazane = new TKGroupBox(QStringLiteral("Doklady větve (jen ke čtení)"), stranka);
    auto* pole = new QFormLayout(vazane);
    auto* vznik = new TKDBSpecialDatePicker(vazane);
    vznik->SetDataField(QStringLiteral("DAT_VZNIK_OBJCT"));
    vznik->SetDataSource(zdroj);
    pole->addRow(QStringLiteral("Datum vzniku"), vznik);
    auto* windows = new TKDBDateTimePicker(vazane);
    windows->SetDataField(QStringLiteral("DAT_VZNIK_OBJCT"));
    windows->SetDataSource(zdroj);
    pole->addRow(QStringLiteral("Datum vzniku (kalendář)"), windows);
    sloupec->addWidget(vazane);
    sloupec->addStretch();
    return stranka;
}

void DialogDatum(TGalerie&)
{
    TFormDialogDatum dialog;
    dialog.SetSCasem(true);
    dialog.SetDatum(TedKalendare());
    dialog.Execute();
}
