// The viewer opened through a notice: it recognises an open notice of the
// user in its link (or the notice of a task or meeting), shows the page
// "K avízu" with the answers the notice type allows, sends the answer to
// the server and marks the notice as opened.
#include "app/viewers/base/FmeView.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FramAviZprac.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int TypVazbyDiskuse = 197;
// The author wants to hear of an acceptance (2) or a refusal (4).
constexpr int ChceSouhlas = 2;
constexpr int ChceOdmitnuti = 4;

struct TParAkci {
    const char* Typ;
    const char* Prijmout;
    const char* PrijmoutText;
    const char* PrijmoutHint;
    const char* Odmitnout;
    const char* OdmitnoutText;
    const char* OdmitnoutHint;
};

const TParAkci ParyAkci[] = {
    {"ODP", "ActAviODPprevzit", "Převzít", "Převzít odpovědnost za proces", "ActAviODPvratit", "Vrátit",
     "Odmítnout převzetí odpovědnosti za proces"},
    {"SPO", "ActAviSPOschvalit", "Schválit", "Schválit svoji spolupráci na procesu", "ActAviSPOodmitnout", "Odmítnout",
     "Odmítnout svoji spolupráci na procesu"},
    {"UCA", "ActAviUCAprijmout", "Přijmout", "Přijmout účast na oznámené schůzce", "ActAviUCAodmitnout", "Odmítnout",
     "Odmítnout účast na oznámené schůzce"},
    {"UKO", "ActAviUKOprijmout", "Přijmout", "Přijmout úkol", "ActAviUKOodmitnout", "Odmítnout", "Odmítnout úkol"},
    {"NPV", "ActAviNPVnastavit", "Nastavit", "Nastavit požadovanou vlastnost", "ActAviNPVnenastavovat", "Nenastavovat",
     "Odmítnout nastavit požadovanou vlastnost"},
    {"SHF", "ActAviSHFprijmout", "Zařadit", "Zařadit sdílenou složku do vlastních privátních", "ActAviSHFodmitnout",
     "Nezařazovat", "Nazařazovat sdílenou složku"},
    {"", "ActAviINFok", "Beru na vědomí", "Beru předmět aviza na vědomí", "ActAviINFneberu", "Neberu",
     "Odmítnout zabývat se předmětem aviza"},
};

} // namespace

void TFmView::VytvorAkceAviza()
{
    const auto akce = [this](const char* jmeno, const char* text, const char* hint) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(QString::fromUtf8(hint));
        a->setEnabled(false);
        return a;
    };
    for (const TParAkci& par : ParyAkci) {
        QAction* prijmout = akce(par.Prijmout, par.PrijmoutText, par.PrijmoutHint);
        QAction* odmitnout = akce(par.Odmitnout, par.OdmitnoutText, par.OdmitnoutHint);
        connect(prijmout, &QAction::triggered, this, [this, prijmout] { ActAviPrevzitExecute(prijmout); });
        connect(odmitnout, &QAction::triggered, this, [this, odmitnout] { ActAviVratitExecute(odmitnout); });
        FAkceAviza.emplace_back(QString::fromLatin1(par.Typ), prijmout, odmitnout);
    }
}

QAction* TFmView::AkceAviza(const QString& typ, bool prijmout) const
{
    const auto* ostatni = &FAkceAviza.back();
    for (const auto& par : FAkceAviza)
        if (std::get<0>(par) == typ) {
            ostatni = &par;
            break;
        }
    return prijmout ? std::get<1>(*ostatni) : std::get<2>(*ostatni);
}

// Finds the notice link in FVazbaAvi; true when it is the user's notice
// about the current object.
bool TFmView::NajdiAvizo()
{
    FVazbaAvi->Assign(FVazba.get());
    if (!FVazba->Stabilni() || FVazba->Id().isEmpty())
        return false;
    const QString uzivatel = DbZakl().UserLumra().IdUzivatele();
    if (FVazba->IdTypu() == TKTypVazby::RoleAviza)
        return FVazba->IdA() == FAktObj->Id();
    if (FVazba->IdTypu() != TKTypVazby::RoleUkolu && FVazba->IdTypu() != TKTypVazby::RoleKalendare)
        return false;
    bool relevantni = false;
    try {
        // A task or meeting carries its notice as a link of its own; only
        // a single notice of the user counts.
        const TKSQLArgs args = {SQLArgId(QStringLiteral("IdVazby"), FVazba->Id()),
                                SQLArgText(QStringLiteral("Typ"), FVazba->IdTypu() == TKTypVazby::RoleUkolu ? QStringLiteral("UKO")
                                                                                                      : QStringLiteral("UCA")),
                                SQLArgId(QStringLiteral("IdUziv"), uzivatel)};
        const QString dotaz = QStringLiteral(
            "SET :Result = (SELECT USER %1 from TVAAVI, TVAZBY index IDX_ID_VAZBY where ID_VAZBY_VAAVI = :<IdVazby and "
            "TYP_AVIZA_VAAVI = :<Typ and ID_VAZBY = ID_VAAVI and ID_B_VAZBY = :<IdUziv )");
        if (Session().DejSQLInt(dotaz.arg(QStringLiteral("Count(*)")), 0, args) == 1) {
            const QString idAviza = Session().DejSQLStr(dotaz.arg(QStringLiteral("BigInt2Str(ID_VAAVI)")), QString(), args);
            relevantni = FVazbaAvi->Stabilizuj(idAviza, true) && FVazbaAvi->IdTypu() == TKTypVazby::RoleAviza
                         && FVazbaAvi->IdA() == FAktObj->Id() && FVazbaAvi->IdB() == uzivatel;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefrActAvi"));
        relevantni = false;
    }
    if (!relevantni)
        FVazbaAvi->Assign(FVazba.get());
    return relevantni;
}

void TFmView::RefrActAvi(bool kontrolaExistence)
{
    bool zpracovano = true;
    const bool relevantni = NajdiAvizo();
    FRezimAviza = false;
    FOznacitOtevreni = false;
    if (relevantni) {
        try {
            const QString idAviza = FVazbaAvi->Id();
            if (kontrolaExistence
                && !Session().DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_VAZBY from TVAZBY index "
                                                        "IDX_ID_VAZBY where ID_VAZBY = :<Id)"),
                                         false, {SQLArgId(QStringLiteral("Id"), idAviza)})) {
                if (idAviza == FVazba->Id()) {
                    FMasterObj->Vymaz();
                    FVazba->Vymaz();
                    ObnovSeznam(QStringLiteral("RefrActAvi"));
                }
                FVazbaAvi->Vymaz();
                RefrEnabEdit();
            }
            if (!FVazbaAvi->Id().isEmpty()) {
                FAvizo->SetIDVazby(FVazbaAvi->Id());
                zpracovano = FAvizo->Zpracovano();
                FOznacitOtevreni = true;
                FRezimAviza = !FAvizo->TypAviza().isEmpty() && FAvizo->TypAviza() != QLatin1String("XXX")
                              && FVazbaAvi->IdB() == DbZakl().UserLumra().IdUzivatele() && LzeZpracovatAvizo();
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("RefrActAvi"));
            FRezimAviza = false;
            FOznacitOtevreni = false;
        }
    }
    for (const auto& [typ, prijmout, odmitnout] : FAkceAviza) {
        prijmout->setEnabled(false);
        odmitnout->setEnabled(false);
    }
    if (!FRezimAviza) {
        SkryjZalozkuAviza();
        return;
    }
    ZobrazZalozkuAviza();
    const QString typ = FAvizo->TypAviza();
    QAction* prijmout = AkceAviza(typ, true);
    QAction* odmitnout = AkceAviza(typ, false);
    if (JeToAvizoDiskuse()) {
        // The discussion pair belongs to the discussion commands when they are there.
        if (auto* precti = findChild<QAction*>(QStringLiteral("ActAviDiskusePrecti")))
            prijmout = precti;
        if (auto* zahod = findChild<QAction*>(QStringLiteral("ActAviDiskuseZahod")))
            odmitnout = zahod;
    }
    prijmout->setEnabled(!zpracovano);
    odmitnout->setEnabled(!zpracovano && typ != QLatin1String("ODE"));
    FFramAviZprac->SetAkcePrijmout(prijmout);
    FFramAviZprac->SetAkceOdmitnout(odmitnout);
    ResetEnabVisib();
}

void TFmView::ZobrazZalozkuAviza()
{
    if (!FTabShAvizo) {
        FTabShAvizo = new QWidget(FPgCtrViewObjct);
        FTabShAvizo->setObjectName(QStringLiteral("TabShAvizo"));
        FFramAviZprac = new TFrameAviZprac(FTabShAvizo);
        auto* rozvrh = new QVBoxLayout(FTabShAvizo);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        rozvrh->addWidget(FFramAviZprac);
    }
    if (FPgCtrViewObjct->indexOf(FTabShAvizo) < 0)
        FPgCtrViewObjct->insertTab(0, FTabShAvizo, QStringLiteral("K avízu"));
    FPgCtrViewObjct->setCurrentWidget(FTabShAvizo);
    FFramAviZprac->SetObjekt(FAktObj.get());
    FFramAviZprac->SetVazba(FVazbaAvi.get());
    FFramAviZprac->SetAviVazbaApp(FAvizo.get());
}

void TFmView::SkryjZalozkuAviza()
{
    if (!FTabShAvizo || FPgCtrViewObjct->indexOf(FTabShAvizo) < 0)
        return;
    PoVyrizeniAviza();
    FPgCtrViewObjct->removeTab(FPgCtrViewObjct->indexOf(FTabShAvizo));
    FPgCtrViewObjct->setCurrentWidget(FTabShDetail);
    FFramAviZprac->SetAkcePrijmout(nullptr);
    FFramAviZprac->SetAkceOdmitnout(nullptr);
    ResetEnabVisib();
}

bool TFmView::JeToAvizoDiskuse()
{
    if (FAktObj->KodTridy() != QLatin1String("OBSLSKDI"))
        return false;
    try {
        const QString id = Session().DejSQLStr(
            QStringLiteral("SET :RESULT = (select BigInt2Str(ID_VAZBY_VAAVI) from TVAAVI where ID_VAAVI = :<Id)"), QString(),
            {SQLArgId(QStringLiteral("Id"), FAvizo->IdVazby())});
        if (id.isEmpty() || id == QLatin1String("0"))
            return false;
        TKVazba vazba(&Session());
        return vazba.Stabilizuj(id, true) && vazba.IdTypu() == TypVazbyDiskuse
               && Session().DejTriduObjektu(vazba.IdA()) == QLatin1String("OBKOHV");
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("JeToAvizoDiskuse"));
        return false;
    }
}

void TFmView::OdpovezNaAvizo(QAction* akce, bool souhlasi)
{
    try {
        TFormPripominka okno(this);
        okno.setWindowTitle(akce->text());
        okno.SetAvizo(FAvizo.get());
        okno.SetObjekt(FAktObj.get());
        okno.SetPrijato(souhlasi);
        okno.Loaded();
        // The author who wants to hear of the answer gets a written one.
        if (FAvizo->FeedBack() & (souhlasi ? ChceSouhlas : ChceOdmitnuti))
            if (TKModalRunner::Current().Spust(okno) != mrOk)
                return;
        const QString komentar = okno.VlozText();
        QString slozka;
        if (souhlasi && FAvizo->TypAviza() == QLatin1String("SHF")) {
            TFolderChoiceDialog volba;
            volba.SetDataBase(&Session());
            volba.SetKodTridy(FAktObj->KodTridy());
            if (!volba.Execute())
                return;
            slozka = volba.IdSlozky();
        }
        Session().ProvedSQL(QStringLiteral("CALL User_Act_Avi(:<IdAviza, :<Souhlasi, :<Koment, :<IdProtiObj)"),
                            {SQLArgId(QStringLiteral("IdAviza"), FAvizo->IdVazby()),
                             SQLArgBool(QStringLiteral("Souhlasi"), souhlasi), SQLArgText(QStringLiteral("Koment"), komentar),
                             SQLArgIdNebNull(QStringLiteral("IdProtiObj"), slozka)});
        RefrActAvi(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActAviPrevzitExecute"));
    }
}

void TFmView::ActAviPrevzitExecute(QAction* akce)
{
    OdpovezNaAvizo(akce, true);
}

void TFmView::ActAviVratitExecute(QAction* akce)
{
    OdpovezNaAvizo(akce, false);
}

// The notice link, not the task's or meeting's own link that the viewer
// may have been opened with: that one has no notice row.
void TFmView::OznacAvizoOtevrene()
{
    if (FVazbaAvi->Id().isEmpty())
        return;
    try {
        Session().ProvedSQL(QStringLiteral("UPDATE TVAAVI SET OTEVRENO_VAAVI = true WHERE ID_VAAVI = :<Id"),
                            {SQLArgId(QStringLiteral("Id"), FVazbaAvi->Id())});
        if (auto* seznam = qobject_cast<TSQLQuovaDataSet*>(FSeznam ? FSeznam->DataSet() : nullptr))
            if (seznam->Active() && !seznam->IsEmpty())
                seznam->RefreshRecord();
        FOznacitOtevreni = false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TimerTimer"));
    }
}
