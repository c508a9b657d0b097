/*
 * Shows one contact's commissions by delivery note in a grid and settles them into a chosen
 * document or the payroll. A change of contact, period or state filter leads to Otevri, which
 * closes the query, binds its parameters and opens it again; PoOtevreni then brings the columns
 * and the two actions into line with the result. Settlement runs from ActZuctDokladExecute into
 * Zuctuj, which collects the answers of several dialogs before KProvizeKontaktu is asked to write.
 * Afterwards the list is read again, so it shows the state after the settlement.
 */
#include "app/contacts/FramKontaktProvizeDL.h"

#include "app/contacts/model/KProvizeKontaktu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/grid/TKDBGrid.h"
#include "platform/data/DataSetModel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The list, the lookups for the dialogs and the settlement all get their connection here, so they
// work on the same session.
TKSQLConnection& SessionProvizi()
{
    return TDbZakl::Current().WDbLumravia();
}

// The key chosen in a radio-button dialog; empty when it was cancelled.
QString Volba(TKRadioButtonDialog& dialog)
{
    return dialog.Execute() ? dialog.SelectedItem() : QString();
}

} // namespace

TFrameKontaktProvizeDL::TFrameKontaktProvizeDL(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameKontaktProvizeDL"));
    FQue->SetName(QStringLiteral("QueProvize"));
    FQue->SetConnection(&SessionProvizi());
    // The same function later receives the combo's index as the state, so the items of
    // PolozkyFiltru must stay in the order of the fp constants.
    FQue->SetCommandText(KProvizeKontaktu::SqlDodacichListu(KProvizeKontaktu::fpVsechny));
    // The hook covers each successful open, so a reopening caused by a new period also refreshes
    // the formats and the actions without a call of its own.
    FQue->AfterOpen = [this](TDataSet*) { PoOtevreni(); };
    FDs->SetDataSet(FQue.get());
    // Both print callbacks read the members when they are called, so they follow a contact or
    // period set after construction.
    FQue->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = KProvizeKontaktu::NadpisTisku(FKontakt->Nazev());
    };
    FQue->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = KProvizeKontaktu::PopisFiltruTisku(TDbZakl::Current().GlobInfo().SeznamObdobi(), FIdiDucobOd, FIdiDucobDo, FComboFiltr->currentText());
    };

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("ToolBarProvize"));
    lista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lista->addWidget(new QLabel(QStringLiteral(" Stav provize: "), lista));
    FComboFiltr = new QComboBox(lista);
    FComboFiltr->setObjectName(QStringLiteral("ComboFiltr"));
    FComboFiltr->addItems(KProvizeKontaktu::PolozkyFiltru());
    lista->addWidget(FComboFiltr);
    FActOtevritDL = new QAction(QStringLiteral("Otevřít prohlížeč Dodacího listu"), this);
    FActOtevritDL->setObjectName(QStringLiteral("ActOtevritDL"));
    // Both actions start disabled; PoOtevreni enables them once there are rows to work on.
    FActOtevritDL->setEnabled(false);
    FActZuctDoklad = new QAction(QStringLiteral("Zúčtování provize"), this);
    FActZuctDoklad->setObjectName(QStringLiteral("ActZuctDoklad"));
    FActZuctDoklad->setEnabled(false);
    lista->addAction(FActOtevritDL);
    lista->addAction(FActZuctDoklad);
    rozvrh->addWidget(lista);
    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("KDBGrKontaktProvize"));
    FMrizka->SetDataSource(FDs.get());
    FMrizka->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObnovObarveni(index, volby);
    };
    // With this policy Qt builds the context menu from the grid's own actions. The toolbar holds
    // the same two objects, so enabling one there enables it in the menu too.
    FMrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
    FMrizka->addAction(FActOtevritDL);
    FMrizka->addAction(FActZuctDoklad);
    rozvrh->addWidget(FMrizka, 1);

    // Connected after the combo was filled: adding the first item moves the index from -1 to 0,
    // and that signal would otherwise run the query during construction.
    connect(FComboFiltr, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ComboFiltrChange(); });
    connect(FActOtevritDL, &QAction::triggered, this, [this] {
        if (FQue->Active() && !FQue->IsEmpty())
            TGlobAkce::Current().OtevriProhlizecId(FQue->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), this,
                                                   false);
    });
    connect(FActZuctDoklad, &QAction::triggered, this, [this] { ActZuctDokladExecute(); });
}

TFrameKontaktProvizeDL::~TFrameKontaktProvizeDL()
{
    // The query and the data source are members and are destroyed before the child widgets, which
    // QWidget's destructor deletes. The grid therefore has to let go of the source first, and the
    // callbacks that capture this are cleared before the query is closed.
    FMrizka->OnCustomDrawCell = nullptr;
    FMrizka->SetDataSource(nullptr);
    FQue->AfterOpen = nullptr;
    FQue->OnGetTiskSestNadpis = nullptr;
    FQue->OnGetTiskSestFiltPopis = nullptr;
    FQue->Close();
    FDs->SetDataSet(nullptr);
}

void TFrameKontaktProvizeDL::ObnovObarveni(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    const TField* pole = FMrizka->Model() ? FMrizka->Model()->FieldOfColumn(index.column()) : nullptr;
    // Columns without a field and boolean columns keep the colours they came with.
    if (!pole || pole->DataType() == TFieldType::ftBoolean)
        return;
    // Reads from the row being painted, not from the query's current record, so painting does not
    // move the cursor. A column absent from the grid yields an empty QVariant, which counts as
    // false or 0 below.
    const auto hodnota = [&](const char* jmeno) {
        const int sloupec = FMrizka->ColumnByFieldName(QLatin1String(jmeno));
        return sloupec < 0 ? QVariant() : index.sibling(index.row(), sloupec).data(Qt::EditRole);
    };
    const bool cervene = KProvizeKontaktu::RozdilDodacihoListu(
        hodnota("VYPORADAN_DOLIS").toBool(), hodnota("CAST_PROVIZ_NMX_DOKOW").toDouble(),
        hodnota("CAST_PROVIZ_REAL_NM_DOKOW").toDouble(), hodnota("CAST_PROVIZ_PRODE_NM_DOKOW").toDouble());
    // The text colour is set in both outcomes: red for a difference, otherwise the palette's own
    // WindowText colour.
    volby.palette.setColor(QPalette::Text, cervene ? QColor(Qt::red) : volby.palette.color(QPalette::WindowText));
}

// Keeps a copy of the contact, so the caller's object need not outlive the call. The old copy is
// replaced by an empty one first, which is how a null contact or one without an id ends with
// nothing to list.
void TFrameKontaktProvizeDL::SetKontakt(const TKDatObjekt* kontakt)
{
    FQue->Close();
    FKontakt = std::make_unique<TKDatObjekt>();
    if (kontakt && !kontakt->Id().isEmpty()) {
        FKontakt->Assign(kontakt);
        Otevri();
    }
    // AfterOpen does not run when nothing was opened, so this call is what disables the actions
    // for an empty contact.
    PoOtevreni();
}

// The value is stored even while the list is closed and takes effect at the next Otevri. Setting
// the value already held costs no query.
void TFrameKontaktProvizeDL::SetIdiDucobOd(int idi)
{
    if (idi == FIdiDucobOd)
        return;
    FIdiDucobOd = idi;
    if (FQue->Active())
        Otevri();
}

void TFrameKontaktProvizeDL::SetIdiDucobDo(int idi)
{
    if (idi == FIdiDucobDo)
        return;
    FIdiDucobDo = idi;
    if (FQue->Active())
        Otevri();
}

void TFrameKontaktProvizeDL::Obnov()
{
    // A closed list stays closed, and a query in any state other than browsing is left alone.
    if (FQue->Active() && FQue->State() == TDataSetState::dsBrowse)
        Otevri();
}

// Expects the command text to be set already, because the three parameters are looked up by name
// in it. Without a contact id the query is left closed.
void TFrameKontaktProvizeDL::Otevri()
{
    FQue->Close();
    if (FKontakt->Id().isEmpty())
        return;
    FQue->ParamByName(QStringLiteral("IdOsoby"))->SetAsLargeInt(FKontakt->Id().toLongLong());
    FQue->ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(FIdiDucobOd);
    FQue->ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(FIdiDucobDo);
    FQue->Open();
}

void TFrameKontaktProvizeDL::PoOtevreni()
{
    // The fields can be formatted only while the query is open, and a reopening needs it done
    // again; hence the call from AfterOpen.
    if (FQue->Active())
        ZobrazJakoCastky(*FQue, {"CAST_PROVIZ_REAL_NM_DOKOW", "CAST_PROVIZ_PRODE_NM_DOKOW", "CAST_PROVIZ_NMX_DOKOW"});
    const bool radky = FQue->Active() && !FQue->IsEmpty();
    FActOtevritDL->setEnabled(radky);
    // Settlement needs rows and the filter on the state to be settled. With another filter the
    // action stays disabled even when the list is full.
    FActZuctDoklad->setEnabled(radky && FComboFiltr->currentIndex() == KProvizeKontaktu::fpKZuctovani);
}

void TFrameKontaktProvizeDL::ComboFiltrChange()
{
    try {
        // Closed before the text is exchanged. If building or opening the new statement fails, the
        // error is reported and PoOtevreni below still sets the actions to match whatever state
        // the query is in.
        FQue->Close();
        FQue->SetCommandText(KProvizeKontaktu::SqlDodacichListu(FComboFiltr->currentIndex()));
        Otevri();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ComboFiltrChange"));
    }
    PoOtevreni();
}

// The method is public and can be called without the action, so it repeats the conditions under
// which the action is enabled.
void TFrameKontaktProvizeDL::ActZuctDokladExecute()
{
    if (FKontakt->Id().isEmpty() || !FQue->Active() || FQue->IsEmpty() ||
        FComboFiltr->currentIndex() != KProvizeKontaktu::fpKZuctovani)
        return;
    // EAbort is how VyberAktera ends the settlement when no actor was chosen. Its handler stands
    // before the general one, so a cancelled choice brings no error message.
    try {
        Zuctuj();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZuctDokladExecute"));
    }
    // Runs after success, cancellation and failure alike. The separate try lets an error of the
    // settlement be reported first without preventing the new reading of the list.
    try {
        Otevri();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZuctDokladExecute"));
    }
    PoOtevreni();
}

// Returns the notes to settle and tells through pokracovat whether to go on at all. The caller
// must test the flag, since the returned vector holds the current note even after a cancel.
std::vector<KProvizeKontaktu::TDodaciList> TFrameKontaktProvizeDL::RozsahZuctovani(bool& pokracovat)
{
    const auto list = [this] {
        return KProvizeKontaktu::TDodaciList{FQue->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(),
                                             FQue->FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString()};
    };
    std::vector<KProvizeKontaktu::TDodaciList> listy{list()};
    pokracovat = true;
    // With a single row there is nothing to choose, so the question is skipped.
    if (FQue->RecordCount() <= 1)
        return listy;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Určení rozsahu zúčtování provize"));
    // Each item is a caption and a key parted by a bar; the key is what Volba returns and what is
    // compared below.
    dialog.SetItems({QStringLiteral("Pouze pro dodací list ") + listy.front().Cislo + QStringLiteral("|1"),
                     QStringLiteral("Pro všechny zobrazené dodací listy|V"),
                     QStringLiteral("Nic nedělat - vrátit se zpět|N")});
    dialog.SetSelectedItem(QStringLiteral("1"));
    dialog.PozicujNadForm(window());
    const QString volba = Volba(dialog);
    // Key 1 keeps the current note and V goes on to collect the whole list. N and the empty key of
    // a cancelled dialog both clear the flag.
    pokracovat = volba == QLatin1String("1") || volba == QLatin1String("V");
    if (volba != QLatin1String("V"))
        return listy;
    listy.clear();
    // The walk moves the query's cursor through the rows, so the bound controls are detached
    // meanwhile. They must be attached again on the error path as well, or the grid would stay
    // frozen.
    FQue->DisableControls();
    try {
        for (FQue->First(); !FQue->Eof(); FQue->Next())
            listy.push_back(list());
    } catch (...) {
        FQue->EnableControls();
        throw;
    }
    FQue->EnableControls();
    return listy;
}

// Returns the id of the actor for the document: the contact itself, or one of the organisations
// linked to the person. Throws EAbort when the dialog gives no choice.
QString TFrameKontaktProvizeDL::VyberAktera(bool kontaktJeAkterem)
{
    if (kontaktJeAkterem)
        return FKontakt->Id();
    QStringList polozky;
    {
        TKCteni organizace(&SessionProvizi(), KProvizeKontaktu::SqlOrganizaciOsoby(),
                           {SQLArgId(QStringLiteral("Id"), FKontakt->Id())});
        for (TDataSet& d = organizace.Data(); !d.Eof(); d.Next())
            polozky << d.Fields()[0]->AsString() + u'|' + d.Fields()[1]->AsString();
    }
    if (polozky.isEmpty()) {
        TDbZakl::Current().ZpravaInfo(FKontakt->Nazev() +
                                      QStringLiteral(" není propojen(a) s žádnou organizací, ve které by "
                                                     "pracoval(a).\r\nMusí zůstat aktérem"));
        return FKontakt->Id();
    }
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Určení aktéra"));
    dialog.SetItems(polozky);
    // The key is the part after the last bar, so a bar inside a name does no harm here: from
    // "A|B|57" the preselected key is 57.
    dialog.SetSelectedItem(polozky.front().section(u'|', -1));
    dialog.SetPovinnyVyber(true);
    dialog.PozicujNadForm(window());
    const QString volba = Volba(dialog);
    if (volba.isEmpty())
        throw EAbort(QString());
    return volba;
}

// Asks for scope, kind of document, actor and target document in this order. Nothing is written
// before the last call, so leaving at any question changes no data.
void TFrameKontaktProvizeDL::Zuctuj()
{
    bool pokracovat = false;
    const std::vector<KProvizeKontaktu::TDodaciList> listy = RozsahZuctovani(pokracovat);
    if (!pokracovat)
        return;
    const bool osoba = FKontakt->KodTridy().startsWith(QLatin1String("OBSUOS"));
    TKRadioButtonDialog druhDialog;
    druhDialog.SetTitle(QStringLiteral("Určení druhu zúčtovacího dokladu"));
    QStringList druhy{QStringLiteral("Interní doklad|I"), QStringLiteral("Faktura vydaná|V"),
                      QStringLiteral("Faktura přijatá|P")};
    // The payroll is offered to a person who is an employee; the employee lookup is not even run
    // for other classes of contact.
    if (osoba && KProvizeKontaktu::JeZamestnanec(SessionProvizi(), FKontakt->Id()))
        druhy << QStringLiteral("Mzdy|M");
    druhy << QStringLiteral("Nic nedělat - vrátit se zpět|N");
    druhDialog.SetItems(druhy);
    druhDialog.SetSelectedItem(QStringLiteral("I"));
    if (osoba) {
        druhDialog.SetCheckCaption(QStringLiteral("Aktérem dokladu bude \"") + FKontakt->Nazev() + u'"');
        druhDialog.SetCheckValue(Qt::Checked);
    }
    druhDialog.PozicujNadForm(window());
    const QString druh = Volba(druhDialog);
    if (druh.isEmpty() || druh == QLatin1String("N"))
        return;
    // A contact that is not a person is its own actor. The check box was given a caption only for
    // persons, so its value is not read otherwise.
    const bool kontaktJeAkterem = !osoba || druhDialog.CheckValue() == Qt::Checked;
    if (druh == QLatin1String("M")) {
        ZuctujDoMezd(kontaktJeAkterem, listy);
        return;
    }
    const QString idAktera = VyberAktera(kontaktJeAkterem);
    const QString nazevAktera = SessionProvizi().DejNazevObjektu(idAktera);
    // The kind and the actor determine the class of document to pick from and the filter on it, so
    // the picker offers documents that fit the answers given.
    const KProvizeKontaktu::TVolbaDokladu volba = KProvizeKontaktu::VolbaZuctovacihoDokladu(druh, idAktera, nazevAktera);
    TKFilter filtr;
    filtr.SetVyraz(volba.Vyraz);
    filtr.SetPopis(volba.Popis);
    TKDatObjekt doklad;
    if (!TGlobAkce::Current().VyberObjekt(volba.KodTridy, window(), doklad, QStringLiteral("Určení zúčtovacího dokladu provize"),
                                          0, &filtr))
        return;
    KProvizeKontaktu::ZuctujDoDokladu(SessionProvizi(), FKontakt->Id(), listy, doklad.Id());
}

void TFrameKontaktProvizeDL::ZuctujDoMezd(bool kontaktJeAkterem, const std::vector<KProvizeKontaktu::TDodaciList>& listy)
{
    const auto hlas = [this](const QString& text) {
        TDbZakl::Current().UserLumra().HlasHlaseni(false, text, FKontakt->Id(), QString(), kve_Stredni, 0);
    };
    // The payroll item belongs to the person himself.
    if (!kontaktJeAkterem) {
        hlas(QStringLiteral("Pro zúčtování přes MZDY nelze vybrat jiného aktéra"));
        return;
    }
    const std::vector<KProvizeKontaktu::TPracovniPomer> pomery =
        KProvizeKontaktu::PracovniPomery(SessionProvizi(), FKontakt->Id());
    // Exactly one employment is required. None means no open payroll sheet to write to; with two
    // or more the code has no rule for choosing and stops.
    if (pomery.empty()) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není žádná výčetka v otevřeném měsíci pro tohoto "
                                                         "zaměstnance.\r\nZúčtování provize nelze provést."));
        return;
    }
    if (pomery.size() > 1) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Je více PP, nelze to provést."));
        return;
    }
    const QString idDokladu = SessionProvizi().DejSQLStr(KProvizeKontaktu::SqlIdMzdovehoDokladu());
    if (idDokladu.isEmpty()) {
        hlas(QStringLiteral("Nelze zjistit ID mzdového zúčtovacího dokladu."));
        return;
    }
    KProvizeKontaktu::ZuctujDoMezd(SessionProvizi(), FKontakt->Id(), listy, pomery.front(), idDokladu);
}
