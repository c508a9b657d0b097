/*
 * Holds one object in a class query and lets the user insert, edit, delete, print or drag it from
 * inside another window. The query exists from construction, but Aktivuj opens it and Deaktivuj
 * closes it; between the two the object's id lives in the query, otherwise in FIdObjektu. The
 * actions and the message entry points meet in InsertExecute and Editace. An edit left unsaved is
 * settled through DotazNaNeulozene, except while Uloz is posting, when FUklada answers for the
 * user.
 */
#include "app/viewers/dialogs/FramViewerOne.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "report/KWQueryTisk.h"
#include "visual/trees/TKDragObject.h"

#include <QAction>
#include <utility>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The original looked this far up for the form to tell.
constexpr int HloubkaHledaniFormulare = 10;

} // namespace

IPrijemceVlozeni::~IPrijemceVlozeni() = default;

TFrameViewerOne::TFrameViewerOne(QWidget* parent)
    : QFrame(parent),
      FQueObjekt(std::make_unique<TKWQueryTrida>()),
      FDsObjekt(std::make_unique<TDataSource>()),
      FMasterObjekt(std::make_unique<TKDatObjekt>())
{
    // OB is only the starting class; Aktivuj replaces it before the query is opened.
    FQueObjekt->setObjectName(QStringLiteral("QueObjekt"));
    FQueObjekt->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueObjekt->SetKodTridy(QStringLiteral("OB"));
    // Post may itself raise the question about unsaved changes. While FUklada is set the answer is
    // ucSave at once, so a save the user has already asked for does not bring up the dialog again.
    FQueObjekt->OnUnsavedChange = [this](TSQLQuovaDataSet*) { return FUklada ? ucSave : DotazNaNeulozene(); };
    FDsObjekt->SetDataSet(FQueObjekt.get());
    VytvorAkce();
}

TFrameViewerOne::~TFrameViewerOne()
{
    // Detaches the source while it and the query both still exist. The members are destroyed
    // afterwards in reverse order of declaration, the source before the query.
    FDsObjekt->SetDataSet(nullptr);
}

void TFrameViewerOne::VytvorAkce()
{
    // Stores the new action in the member passed by reference and returns it, so that connect can
    // use it in the same expression. The frame is the parent and deletes the actions. The handlers
    // capture this and read the member when triggered, by which time it is set.
    const auto akce = [this](QAction*& cil, const char* jmeno, const QString& text, const QString& napoveda) {
        cil = new QAction(text, this);
        cil->setObjectName(QLatin1String(jmeno));
        cil->setToolTip(napoveda);
        addAction(cil);
        return cil;
    };
    connect(akce(FKActQueInsert, "KActQueInsert", QStringLiteral("Nový záznam"), QStringLiteral("Nový záznam")),
            &QAction::triggered, this, [this] { InsertExecute(FKActQueInsert, 4); });
    connect(akce(FKActQueInsKopie, "KActQueInsKopie", QStringLiteral("Nový záznam kopií aktuálního"),
                 QStringLiteral("Nový záznam kopií aktuálního")),
            &QAction::triggered, this, [this] { InsertExecute(FKActQueInsKopie, 5); });
    connect(akce(FKActQueInsSablona, "KActQueInsSablona", QStringLiteral("Nový záznam volbou šablony"),
                 QStringLiteral("Nový záznam volbou šablony")),
            &QAction::triggered, this, [this] { InsertExecute(FKActQueInsSablona, 6); });
    connect(akce(FKActQueEdit, "KActQueEdit", QStringLiteral("Editace"), QStringLiteral("Editace")),
            &QAction::triggered, this, &TFrameViewerOne::Editace);
    connect(akce(FKActQueDelete, "KActQueDelete", QStringLiteral("Smazání"), QStringLiteral("Smazání")),
            &QAction::triggered, this, [this] { FQueObjekt->SmazatZaznam(); });
    connect(akce(FActPrintStd, "ActPrintStd", QStringLiteral("Tisk"), QStringLiteral("Tisk standardní sestavy")),
            &QAction::triggered, this, &TFrameViewerOne::Tisk);
}

bool TFrameViewerOne::Edituje() const
{
    const TDataSetState stav = FQueObjekt->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

QString TFrameViewerOne::IdObjektu() const
{
    return FQueObjekt->Active() ? FQueObjekt->GetIdObjektu() : FIdObjektu;
}

void TFrameViewerOne::SetIdObjektu(const QString& value)
{
    // The id is kept even while the query is closed, because Aktivuj hands it over before opening.
    FIdObjektu = value;
    if (FQueObjekt->GetIdObjektu() != value)
        FQueObjekt->SetIdObjektu(value);
}

QString TFrameViewerOne::NazevObjektu() const
{
    return FQueObjekt->GetNazevObjektu();
}

void TFrameViewerOne::SetMasterObjekt(const TKDatObjekt* objekt)
{
    if (objekt)
        FMasterObjekt->Assign(objekt);
    else
        FMasterObjekt->Vymaz();
}

void TFrameViewerOne::Aktivuj(const QString& kodTridy, QWidget* zalozka)
{
    // The order matters: class and id have to be in the query before Open reads the record.
    // FAktivni is set last, so an exception from Open leaves the frame inactive.
    FZalozka = zalozka;
    FQueObjekt->SetKodTridy(kodTridy);
    FQueObjekt->SetIdObjektu(FIdObjektu);
    FQueObjekt->Open();
    FAktivni = true;
}

TUnsavedChange TFrameViewerOne::DotazNaNeulozene() const
{
    // Without an edit in progress there is nothing to lose, so the user is not asked and the
    // answer is ucDiscard. Otherwise 6 saves, 2 aborts and every other answer drops the edit.
    if (!Edituje())
        return ucDiscard;
    switch (TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Nejsou uložná data? Uložit je?"))) {
    case 6:
        return ucSave;
    case 2:
        return ucAbort;
    default:
        return ucDiscard;
    }
}

void TFrameViewerOne::Deaktivuj()
{
    switch (DotazNaNeulozene()) {
    case ucAbort:
        Abort();
    case ucSave:
        Uloz();
        break;
    case ucDiscard:
        if (Edituje())
            FQueObjekt->Cancel();
        break;
    }
    // Taken from the query before it closes, since a record inserted meanwhile has another id than
    // the one Aktivuj was given. From here on IdObjektu answers from this field.
    FIdObjektu = FQueObjekt->GetIdObjektu();
    FQueObjekt->Close();
    FAktivni = false;
}

bool TFrameViewerOne::Uloz()
{
    if (!Edituje())
        return true;
    // The old value is remembered, not assumed false, so a nested call does not clear the flag for
    // the outer one. Each way out below puts it back; left set, it would make later questions
    // about unsaved changes answer ucSave unasked.
    const bool uklada = std::exchange(FUklada, true);
    try {
        FQueObjekt->Post();
    } catch (const EAbort&) {
        // A silent abort means the save was refused and becomes false; other exceptions travel on
        // to the caller.
        FUklada = uklada;
        return false;
    } catch (...) {
        FUklada = uklada;
        throw;
    }
    FUklada = uklada;
    return !Edituje();
}

void TFrameViewerOne::InsertExecute(QObject*, quint8)
{
    // The sender and the mode are not used here; a derived frame that tells copy or template apart
    // has to override this.
    FQueObjekt->Insert();
}

void TFrameViewerOne::ZpracujUdalost(int druh)
{
    if (druh != 2)
        return;
    if (!FVlozeniZpravou)
        Abort();
    QWidget* w = parentWidget();
    // The search starts at the direct parent and covers at most ten ancestors; if none of them
    // implements the interface, the event ends without notice.
    for (int i = 0; w && i < HloubkaHledaniFormulare; ++i, w = w->parentWidget()) {
        if (auto* prijemce = dynamic_cast<IPrijemceVlozeni*>(w)) {
            // Queued, so the form reacts only after the current event has returned to the event
            // loop. The form is also the context object: if it is destroyed first, Qt drops the
            // call and the captured pointer is not used.
            QMetaObject::invokeMethod(w, [prijemce] { prijemce->ObjektVlozen(); }, Qt::QueuedConnection);
            return;
        }
    }
}

void TFrameViewerOne::Editace()
{
    // The tab that shows the frame comes to the front of its page control.
    if (FZalozka)
        for (QWidget* w = FZalozka->parentWidget(); w; w = w->parentWidget())
            if (auto* stranky = qobject_cast<QTabWidget*>(w)) {
                stranky->setCurrentWidget(FZalozka);
                break;
            }
    FQueObjekt->Edit();
    if (FQueProRefresh) {
        if (FQueProRefresh->Active())
            FQueProRefresh->Refresh();
        else
            FQueProRefresh->Open();
    }
}

void TFrameViewerOne::EditaceZpravou()
{
    Editace();
}

void TFrameViewerOne::NovyZpravou(quint8 rezim)
{
    // Set before the insertion, because ZpracujUdalost decides by it whether to notify a form or
    // abort.
    FVlozeniZpravou = true;
    InsertExecute(this, rezim);
}

void TFrameViewerOne::mouseDoubleClickEvent(QMouseEvent* event)
{
    QFrame::mouseDoubleClickEvent(event);
    Editace();
}

void TFrameViewerOne::mousePressEvent(QMouseEvent* event)
{
    FPocatekTazeni.Stisk(event);
    QFrame::mousePressEvent(event);
}

void TFrameViewerOne::mouseMoveEvent(QMouseEvent* event)
{
    // Until the move counts as a drag it goes on to the base class; the move that starts the drag
    // does not.
    if (!FPocatekTazeni.Zacina(event)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    if (TKDragObject* tazeni = FrameStartDrag())
        TahniObjekt(this, *tazeni);
}

TKDragObject* TFrameViewerOne::FrameStartDrag()
{
    const TKDatObjekt* objekt = FQueObjekt->AktObjekt;
    if (!objekt || objekt->Id().isEmpty())
        return nullptr;
    // One drag object is created on first use and reused, so it is emptied before each drag. The
    // frame keeps ownership of the returned pointer.
    if (!FDragObjekt)
        FDragObjekt = std::make_unique<TKDragObject>(this);
    FDragObjekt->Vycisti();
    FDragObjekt->DejPrvniObjekt()->Assign(objekt);
    FDragObjekt->PovolVysilat = true;
    FDragObjekt->PovolPresun = false;
    // The drop targets offer their whole choice, as after a right-button drag.
    FDragObjekt->Tlacitko = Qt::RightButton;
    return FDragObjekt.get();
}

void TFrameViewerOne::Tisk()
{
    try {
        TDbZakl& dbZakl = TDbZakl::Current();
        const TKDatovaTrida* trida =
            TKDatoveTridy::DejTriduPodleKodu(dbZakl.UserLumra().DatoveTridy(), FQueObjekt->GetKodTridy(), false);
        if (!trida || trida->StdIdDefpr().isEmpty()) {
            dbZakl.ZpravaInfo(QStringLiteral("Není definovaná výchozí tisková sestava"));
            return;
        }
        // Created on the first print that has a report and kept for later ones; the report and the
        // object id are set anew each time.
        if (!FTiskQuery) {
            FTiskQuery = std::make_unique<TKWQueryTisk>();
            FTiskQuery->SetConnection(&dbZakl.WDbLumravia());
        }
        FTiskQuery->SetIdDefPrint(trida->StdIdDefpr());
        FTiskQuery->SetPrnID(IdObjektu());
        FTiskQuery->Tiskni(nullptr, false, QString(), nullptr, false);
    } catch (std::exception& e) {
        // Errors are reported here because this runs as a slot, and an exception must not escape
        // into Qt's event loop.
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrintStdExecute"));
    }
}
