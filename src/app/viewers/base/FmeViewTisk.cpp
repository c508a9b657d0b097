// The viewer's address prints: the actor's address on an envelope or on
// one label of a sheet, placed from the printer's geometry and the
// position the user confirms.
#include "app/viewers/base/FmeView.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/TiskAdresy.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/UserInteraction.h"
#include "report/EnvelopePrint.h"
#include "report/Presentation.h"
#include "report/PrinterGeometry.h"
#include "visual/report/FrmDialogPoziceAdresy.h"

#include <QAction>
#include <QMenu>

namespace {

// The printable origin of the chosen printer; false (told) without one.
bool OkrajeTiskarny(TOkrajeTisku& okraje, TPrinterGeometry& geometrie, const QString& idObjct, const QString& nazev)
{
    if (!GetPrinterGeometry(geometrie)) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Chyba při detekci jména tiskárny"), idObjct, nazev);
        return false;
    }
    okraje.OffsetVlevo = geometrie.MmX(geometrie.OffsetX);
    okraje.OffsetNahore = geometrie.MmY(geometrie.OffsetY);
    Get_print_margins(&okraje.OkrajVlevo, nullptr, &okraje.OkrajNahore, nullptr);
    return true;
}

} // namespace

QString SelectAdresAktera(qint64 idActor)
{
    return QStringLiteral("SELECT Dej_adresu(ID_OBJCT) AS adresa_protistrany, "
                          "Dej_adresu(Str2BigInt(GLINF_GetString(\"LUMRAVIA\", \"ID_USER_ORGAN\"))) AS adresa_odesilatele, "
                          "\"\" AS compsmalllogo, Dej_adresu(ID_OBJCT) AS adresa FROM TOBJCT WHERE ID_OBJCT = %1")
        .arg(idActor);
}

void TFmView::VytvorAkceTiskuAdres(QMenu* tisk)
{
    const auto akce = [this, tisk](QAction*& cil, const char* jmeno, const QString& text, const QString& hint,
                                   auto&& handler) {
        cil = tisk->addAction(text);
        cil->setObjectName(QLatin1String(jmeno));
        cil->setToolTip(hint);
        cil->setStatusTip(hint);
        connect(cil, &QAction::triggered, this, handler);
    };
    akce(FAkce.ActPrintObalkaAkter, "ActPrintObalkaAkter", QStringLiteral("Tisk adresy na obálku"),
        QStringLiteral("Tisk adresy aktéra na obálku"), [this] { TiskObalky(FAktObj->DejIdActor()); });
    akce(FAkce.ActPrintStitekAkter, "ActPrintStitekAkter", QStringLiteral("Tisk adresního štítku"),
        QStringLiteral("Tisk adresy aktéra na štítek"), [this] { ActPrintStitekAkterExecute(); });
}

QString TFmView::SelectAdresTisku(qint64 idActor)
{
    return SelectAdresAktera(idActor);
}

bool TFmView::AkterZnam(const QString& idActor)
{
    if (idActor.toLongLong() > 0)
        return true;
    FQueObjekt->ZpravaInfo(QStringLiteral("Aktér pro tento objekt není znám.\r\nNelze provést tisk"), 0);
    return false;
}

void TFmView::TiskObalky(const QString& idActor)
{
    if (!AkterZnam(idActor))
        return;
    try {
        if (!PrintOptWithHook(this, 0))
            return;
        TOkrajeTisku okraje;
        TPrinterGeometry geometrie;
        if (!OkrajeTiskarny(okraje, geometrie, FAktObj->Id(), FAktObj->Nazev()))
            return;
        const int papir = VybranyTisk().VybranyFormatPapiru;
        TKIniFile* nastaveni = GetFormProperty();
        const QString sekce = QString::fromLatin1(metaObject()->className());
        const QString klicX = QStringLiteral("PozAdrX_%1").arg(papir);
        const QString klicY = QStringLiteral("PozAdrY_%1").arg(papir);
        int x = geometrie.MmX(geometrie.Paper.width()) - 105;
        int y = geometrie.MmY(geometrie.Paper.height()) - 55;
        int odesilatel = 1;
        if (nastaveni) {
            x = nastaveni->ReadInteger(sekce, klicX, x);
            y = nastaveni->ReadInteger(sekce, klicY, y);
            odesilatel = nastaveni->ReadInteger(sekce, QStringLiteral("TypTiskOdes"), odesilatel);
        }
        const bool pevna = DejPoziciAdresyObalky(papir, x, y);
        TFormDialogPoziceAdresy dialog(this);
        dialog.SetTypTisku(TFormDialogPoziceAdresy::ttObalka);
        dialog.SetOdesilatel(odesilatel);
        dialog.SetPopisObalky(DejNazevFormatuPapiru(papir));
        dialog.SetPozX(x);
        dialog.SetPozY(y);
        dialog.SetPoziceEnabled(!pevna);
        if (!dialog.Execute())
            return;
        x = dialog.GetPozX();
        y = dialog.GetPozY();
        odesilatel = dialog.GetOdesilatel();
        if (nastaveni) {
            nastaveni->WriteInteger(sekce, klicX, x);
            nastaveni->WriteInteger(sekce, klicY, y);
            nastaveni->WriteInteger(sekce, QStringLiteral("TypTiskOdes"), odesilatel);
        }
        const QString navrh =
            NavrhObalky(QStringLiteral("DK_OBALKA"), QPoint(x, y), TOdesilatelObalky(odesilatel), okraje);
        const QString select = SelectAdresTisku(idActor.toLongLong());
        if (select.isEmpty())
            return;
        TKWQuery adresy;
        adresy.SetConnection(&Session());
        adresy.SetCommandText(select);
        adresy.Open();
        Set_preview_type(2, this);
        TPrintViewResult vysledek;
        Print_view(navrh, &adresy, -1, -1, vysledek);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TiskObalky"));
    }
}

void TFmView::ActPrintStitekAkterExecute()
{
    if (FTiskStitku) {
        DbZakl().ZpravaVarovani(QStringLiteral("Jeden tisk již probíhá, nejprve jej ukončete."));
        return;
    }
    const QString idActor = FAktObj->DejIdActor();
    if (!AkterZnam(idActor))
        return;
    FTiskStitku = true;
    try {
        TiskStitkuAktera(idActor.toLongLong());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrintStitkyExecute"));
    }
    FTiskStitku = false;
}

void TFmView::TiskStitkuAktera(qint64 idActor)
{
    Set_printer(0, 9999999, 1, 9999, 0, 0, 999);
    if (!PrintOptWithHook(this, 0))
        return;
    TOkrajeTisku okraje;
    TPrinterGeometry geometrie;
    if (!OkrajeTiskarny(okraje, geometrie, FAktObj->Id(), FAktObj->Nazev()))
        return;
    TKIniFile* nastaveni = GetFormProperty();
    const QString sekce = QString::fromLatin1(metaObject()->className());
    QString druh = nastaveni ? nastaveni->ReadString(sekce, QStringLiteral("DruhStitku"), QStringLiteral("3X06"))
                             : QStringLiteral("3X06");
    const auto klicSloupce = [](const QString& d) { return QStringLiteral("Sloupec_") + d; };
    const auto klicRadku = [](const QString& d) { return QStringLiteral("Radek_") + d; };
    TFormDialogPoziceAdresy dialog(this);
    dialog.SetTypTisku(TFormDialogPoziceAdresy::ttStitky);
    dialog.SetTypStitku(druh);
    dialog.SetPozX(nastaveni ? nastaveni->ReadInteger(sekce, klicSloupce(druh), 1) : 1);
    dialog.SetPozY(nastaveni ? nastaveni->ReadInteger(sekce, klicRadku(druh), 1) : 1);
    if (!dialog.Execute())
        return;
    druh = dialog.GetTypStitku();
    QPoint pozice(dialog.GetPozX(), dialog.GetPozY());
    const TDruhStitku* typ = NajdiDruhStitku(druh);
    if (!typ) {
        DbZakl().ZpravaVarovani(QStringLiteral("Nepodporovaný druh štítku ") + druh + u'"');
        return;
    }
    const QString select = SelectAdresTisku(idActor);
    if (select.isEmpty())
        return;
    TKWQuery adresy;
    adresy.SetConnection(&Session());
    adresy.SetCommandText(select);
    adresy.Open();
    const int pocet = adresy.RecordCount();
    Set_preview_type(2, this);
    Set_first_label(pozice.x() - 1, pozice.y() - 1);
    TPrintViewResult vysledek;
    if (!Print_view(NavrhStitku(*typ, SpocitejPoleStitku(*typ, okraje)), &adresy, -1, -1, vysledek) || !nastaveni)
        return;
    nastaveni->WriteString(sekce, QStringLiteral("DruhStitku"), druh);
    if (vysledek.Outcome == 0)
        pozice = DalsiStitek(*typ, pozice, pocet);
    nastaveni->WriteInteger(sekce, klicSloupce(druh), pozice.x());
    nastaveni->WriteInteger(sekce, klicRadku(druh), pozice.y());
}
