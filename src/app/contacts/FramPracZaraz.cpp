/*
 * Lists the work positions of one relation in a grid and lets the user add, change and delete them
 * in place. SetVazba picks the relation: it either opens the query with the relation's id and
 * shows the grid page, or closes the query and shows the explaining label. The actions run through
 * Proved, which reports a failure and then has ObnovAkce enable what the dataset's state allows;
 * the dataset's own events call ObnovAkce too. Before the caller moves to another object it asks
 * LzeZmenitAktObj, which posts a pending edit first.
 */
#include "app/contacts/FramPracZaraz.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/queries/KPracZarazeni.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QLabel>
#include <QStackedLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFramePracZaraz::TFramePracZaraz(QWidget* owner)
    : QWidget(owner), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FramePracZaraz"));
    FQue->SetName(QStringLiteral("QuePozice"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQue->SetCommandText(PrikazPracZarazeni());
    FQue->SetOrder(QStringLiteral("PORADI_VAOPX"));
    FQue->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Pracovní zařazení nejsou uložena. Uložit?")));
    };
    // FIdVazby is read when the row is created, not when the handler is set, so a new row belongs
    // to the relation SetVazba opened last. The user could not fill this column in, as AfterOpen
    // hides it.
    FQue->OnNewRecord = [this](TDataSet*) {
        FQue->FieldByName(QStringLiteral("ID_VAZBY_VAOPX"))->SetAsLargeInt(FIdVazby);
    };
    // The relation and the number are the server's.
    FQue->AfterOpen = [this](TDataSet*) {
        for (const char* pole : {"ID_VAZBY_VAOPX", "PORADI_VAOPX"})
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetVisible(false);
    };
    // Edits can also begin or end in the grid without one of the actions below, so the buttons
    // follow the dataset's events and not just the actions.
    for (TDataSetNotifyEvent* udalost :
         {&FQue->AfterInsert, &FQue->AfterEdit, &FQue->AfterPost, &FQue->AfterCancel, &FQue->AfterScroll})
        *udalost = [this](TDataSet*) { ObnovAkce(); };
    FDs->SetDataSet(FQue.get());

    // No shortcuts: F2, Ctrl+S and Ctrl+Backspace are the connections' in
    // the list around, and two actions of one key would both be dead.
    auto akce = [this](const char* jmeno, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        // Registered on the frame itself as well; FActCancel is not added to the toolbar directly
        // and appears there only through FItemEdit.
        addAction(a);
        return a;
    };
    FActNova = akce("ActPoziceInsert", QStringLiteral("Nové zařazení"));
    FActEdit = akce("ActPoziceEdit", QStringLiteral("Editovat zařazení"));
    FActCancel = akce("ActPoziceCancel", QStringLiteral("Zrušit změny"));
    FActSave = akce("ActPoziceSave", QStringLiteral("Uložit zařazení"));
    FActDelete = akce("ActPoziceDelete", QStringLiteral("Smazat zařazení"));
    connect(FActNova, &QAction::triggered, this,
            [this] { Proved("ActPoziceInsertExecute", [this] { FQue->Append(); }); });
    connect(FActEdit, &QAction::triggered, this, [this] { Proved("ActPoziceEditExecute", [this] { FQue->Edit(); }); });
    connect(FActCancel, &QAction::triggered, this,
            [this] { Proved("ActPoziceCancelExecute", [this] { FQue->Cancel(); }); });
    connect(FActSave, &QAction::triggered, this,
            [this] { Proved("ActPoziceSaveExecute", [this] { FQue->PostWithoutAsking(); }); });
    connect(FActDelete, &QAction::triggered, this, [this] {
        // The question is asked inside Proved, so a failure while reading the name or deleting the
        // row is reported like that of the other actions.
        Proved("ActPoziceDeleteExecute", [this] {
            if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat pracovní zařazení \"%1\"?")
                                                  .arg(FQue->FieldByName(QStringLiteral("POZICE_VAOPX"))->AsString()))
                == 6)
                FQue->Delete();
        });
    });

    FStrany = new QStackedLayout(this);
    FPanelPozic = new QWidget(this);
    auto* rozvrh = new QVBoxLayout(FPanelPozic);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(FPanelPozic);
    lista->addAction(FActNova);
    // One button for two actions: ObnovAkce makes it Cancel during an edit and Edit otherwise, so
    // it has no action of its own here.
    FItemEdit = new QToolButton(lista);
    FItemEdit->setObjectName(QStringLiteral("KXItemEdit"));
    lista->addWidget(FItemEdit);
    lista->addAction(FActSave);
    lista->addAction(FActDelete);
    rozvrh->addWidget(lista);
    FMrizka = new TKDBGrid(FPanelPozic);
    FMrizka->setObjectName(QStringLiteral("DbGrPozice"));
    FMrizka->SetDataSource(FDs.get());
    rozvrh->addWidget(FMrizka, 1);
    FStrany->addWidget(FPanelPozic);
    FLblNedostupne = new QLabel(QStringLiteral("Pracovní zařazení jsou dostupná pouze pro propojení typu "
                                               "\"Zaměstnanec organizace\" a \"Kontaktní osoba\""),
                                this);
    FLblNedostupne->setObjectName(QStringLiteral("LblNedostupne"));
    FLblNedostupne->setAlignment(Qt::AlignCenter);
    FLblNedostupne->setWordWrap(true);
    FStrany->addWidget(FLblNedostupne);
    FStrany->setCurrentWidget(FLblNedostupne);
    // Has to come last, since it uses the five actions and FItemEdit.
    ObnovAkce();
}

TFramePracZaraz::~TFramePracZaraz()
{
    // The grid is a child widget and is deleted by the QWidget base only after FDs and FQue, which
    // are members, are gone. Unhooking both links here keeps it from reaching them in between.
    FMrizka->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
}

// Calling this again for the same relation while its rows are open only refreshes the actions, so
// the current row and a pending edit stay as they are.
void TFramePracZaraz::SetVazba(const TKVazba* vazba)
{
    const int typ = vazba ? vazba->IdTypu() : 0;
    // Zero stands for nothing to show: no relation, another type, or an id that is not a number.
    // Type 213 with id "25" gives 25, while the same id under type 140 gives 0.
    const qint64 id = vazba && (typ == TypZamestnanec || typ == TypKontaktniOsoba) ? vazba->Id().toLongLong() : 0;
    if (id == 0) {
        FQue->Close();
        FIdVazby = 0;
        FStrany->setCurrentWidget(FLblNedostupne);
    } else if (id != FIdVazby || !FQue->Active()) {
        FQue->Close();
        FQue->ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(id);
        FQue->Open();
        // Set only after Open succeeded. If Open throws, the query stays closed and the Active
        // test above makes the next call try again, even for the same id.
        FIdVazby = id;
        FStrany->setCurrentWidget(FPanelPozic);
        // The dates whole, however narrow an empty column starts.
        for (const char* pole : {"OD_VAOPX", "DO_VAOPX"})
            FMrizka->SetSirkaSloupce(QLatin1String(pole),
                                     FMrizka->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 16);
    }
    ObnovAkce();
}

// The result comes from the dataset's state after the attempt, not from whether an exception was
// caught: a row still in edit or insert means the caller has to stay.
bool TFramePracZaraz::LzeZmenitAktObj()
{
    try {
        // Saved as they are: the caller asked to move on, not whether to save.
        if (Edituje())
            FQue->PostWithoutAsking();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LzeZmenitAktObj"));
    }
    ObnovAkce();
    return !Edituje();
}

bool TFramePracZaraz::Edituje() const
{
    return FQue->State() == TDataSetState::dsEdit || FQue->State() == TDataSetState::dsInsert;
}

// Runs the body of an action; rutina is the name the failure is reported under. EAbort ends the
// action silently and has to be caught ahead of the general handler. Nothing derived from
// std::exception gets out, as Qt does not support exceptions passing through its signal calls.
void TFramePracZaraz::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    ObnovAkce();
}

// A closed query disables all five actions, an open one without rows allows only a new row, one
// with rows also Edit and Delete, and a pending edit only Cancel and Save.
void TFramePracZaraz::ObnovAkce()
{
    const bool edituje = Edituje();
    // Active is tested first, so a closed dataset is not asked whether it is empty.
    const bool data = FQue->Active() && !FQue->IsEmpty();
    FActNova->setEnabled(FQue->Active() && !edituje);
    FActEdit->setEnabled(data && !edituje);
    FActCancel->setEnabled(edituje);
    FActSave->setEnabled(edituje);
    FActDelete->setEnabled(data && !edituje);
    FItemEdit->setDefaultAction(edituje ? FActCancel : FActEdit);
}
