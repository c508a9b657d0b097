/*
 * Builds and runs the bank statement viewer on top of TFmViewDokl. The constructor lays out the
 * detail page and adds the import page; after that NactiDataPoZmeneObjektu drives the display,
 * refilling the account labels, the control amounts and the import counts for the current record.
 * Edits reach the same refresh methods through the data source's change handler.
 * ActObjImportExecute runs the import in a fixed order: procedure, file, upload, processing,
 * archiving, and then a reload of the page. All database work goes through the shared connection
 * returned by Spojeni.
 */
#include "app/documents/FmeViewDoklBanVyp.h"

#include "app/documents/FramBanVypImp.h"
#include "app/documents/FramObsahDokladu.h"
#include "app/documents/model/KImportBanVyp.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KArchivImportu.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryTridaDoklBanVyp.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Evaluated as an argument of the base constructor, before the viewer's own members exist, hence a
// free function. The class code set here has to match the one given to TFmViewDokl and to
// Registruj.
TKWQueryTridaDokla* NovyDotazVypisu()
{
    auto* query = new TKWQueryTridaDoklBanVyp(nullptr);
    query->setObjectName(QStringLiteral("QueBanVyp"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(QStringLiteral("OBDOPEBV"));
    return query;
}

TKSQLConnection& Spojeni() { return TDbZakl::Current().WDbLumravia(); }

QString Castka(Currency castka) { return FormatCurr(QStringLiteral("#,##0.00"), castka); }

// The import procedure for an account without one: the choice among those
// TIPDKL lists for statements, by name; empty when the user chose none.
QString ZvolProceduru(TKSQLConnection& session)
{
    const std::vector<TKKodNazev> procedury = TKImportBanVyp::Procedury(session);
    TKBaseUser* uzivatel = DejUzivatele();
    // Without a procedure to offer or a user to ask, the result is the same empty string as after
    // a cancelled choice, so the import simply ends.
    if (procedury.empty() || !uzivatel)
        return QString();
    QStringList nazvy;
    for (const TKKodNazev& p : procedury)
        nazvy << p.Nazev;
    // The dialog shows names and returns a position, which stays valid for procedury because nazvy
    // is filled in the same order. With three procedures 0 to 2 select a Kod; -1 or 3 gives an
    // empty string.
    const int volba = uzivatel->DlgListChoice(nazvy, QStringLiteral("Volba importní procedury"), false,
                                              QStringLiteral("Procedura importu bankovních výpisů"));
    return volba < 0 || volba >= int(procedury.size()) ? QString() : procedury[size_t(volba)].Kod;
}

QString ZvolSouborDialogem(QWidget* rodic, const QStringList& filtry, const QString& slozka)
{
    QFileDialog dialog(rodic, QStringLiteral("Import obsahu"), slozka);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog is used instead of the system one, so it runs as an ordinary widget under
    // TKModalRunner. ReadOnly keeps the user from renaming or deleting files while browsing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setNameFilters(filtry);
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

TFmViewDoklBanVyp::TFmViewDoklBanVyp(QWidget* owner) : TFmViewDokl(owner, QStringLiteral("OBDOPEBV"), NovyDotazVypisu())
{
    setObjectName(QStringLiteral("FmViewDoklBanVyp"));
    // Creates the labels and the group box that the Refresh methods write to without a null check,
    // so it has to run before any record is loaded.
    VytvorDetail();
    // Statements are paired by their rows, and their texts are the header's.
    for (QWidget* skryta : {TabShDoplnTexty(), TabShParovani()}) {
        // indexOf gives -1 for a widget that is not a tab of this control, and such a page is
        // skipped. The others are only hidden, so the pointers to them stay valid.
        const int index = PgCtrViewObjct()->indexOf(skryta);
        if (index >= 0)
            PgCtrViewObjct()->setTabVisible(index, false);
    }
    FTabShImpData = PridejStranku("TabShImpData", QStringLiteral("Importovaná data"), &VytvorObsahStrankyImport,
                                  &NactiObsahStrankyImport);
    Akce().ActObjImport->setVisible(true);
    // The default file chooser. It is a replaceable member so that the import can get its file
    // without a dialog; whatever is assigned must return an empty string to cancel.
    OnZvolSoubor = [this](const QStringList& filtry, const QString& slozka) {
        return ZvolSouborDialogem(this, filtry, slozka);
    };
}

TFmViewDoklBanVyp::~TFmViewDoklBanVyp() = default;

void TFmViewDoklBanVyp::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDoklBanVyp(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDOPEBV"), QStringLiteral("TFmViewDoklBanVyp"),
                       QStringLiteral("Prohlížeč bankovního výpisu"), trida, false, 0);
}

// Empty when the query is closed or has no record. RefreshCastek and RefreshImportu test the
// result with JePlatneId before they query the database with it.
QString TFmViewDoklBanVyp::GetAktObjId() const
{
    return QueDoklad()->Active() && !QueDoklad()->IsEmpty() ? QueDoklad()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString()
                                                            : QString();
}

// The cast holds because the constructor hands the base a query made by NovyDotazVypisu, which is
// of exactly this type.
TKWQueryTridaDoklBanVyp* TFmViewDoklBanVyp::QueBanVyp() const
{
    return static_cast<TKWQueryTridaDoklBanVyp*>(QueDoklad());
}

// Relies on VytvorObsahStrankyImport being the builder of this page; if it returned another frame
// type, this cast would have to change with it.
TFrameBanVypImp* TFmViewDoklBanVyp::FrameImp() const
{
    return static_cast<TFrameBanVypImp*>(FramePage(FTabShImpData));
}

void TFmViewDoklBanVyp::VytvorDetail()
{
    QWidget* detail = VytvorRolovanyDetail();
    TDataSource* zdroj = DsObjekt();
    const auto text = [&](const char* jmeno) {
        auto* prvek = Pole(new TKDBText(detail), jmeno);
        prvek->Loaded();
        return prvek;
    };
    // Right alignment and the minimum width suit the amounts and counts. Labels that show text,
    // such as the account name, are set back to the left after creation. The layouts later move
    // each label from detail to its group box.
    const auto popisek = [&](const char* jmeno) {
        auto* label = new QLabel(detail);
        label->setObjectName(QLatin1String(jmeno));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(90);
        return label;
    };
    auto* rozvrh = new QGridLayout(detail);

    auto* hlavicka = new QGroupBox(detail);
    auto* formular = new QFormLayout(hlavicka);
    FLblBanUcet = popisek("LblBanUcet");
    FLblBanUcet->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FLblCislo = popisek("LblCisloUctu");
    FLblCislo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FLblSwift = popisek("LblSwift");
    FLblSwift->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QWidget* nazev = Pole(new TKDBEdit(hlavicka), "NAZEV_OBJCT");
    SetPrvniEdit(nazev);
    auto* stav = new QLabel(hlavicka);
    stav->setObjectName(QStringLiteral("LblStav"));
    formular->addRow(QStringLiteral("Bankovní účet"), FLblBanUcet);
    formular->addRow(QStringLiteral("Číslo účtu"), FLblCislo);
    formular->addRow(QStringLiteral("Swift"), FLblSwift);
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(QStringLiteral("Naše číslo"), text("CISLO_OBJCT"));
    formular->addRow(QStringLiteral("Stav"), stav);
    rozvrh->addWidget(hlavicka, 0, 0, 1, 2);
    SetLblStav(stav);

    auto* datumy = new QGroupBox(QStringLiteral("Datumy"), detail);
    auto* formularDatumu = new QFormLayout(datumy);
    formularDatumu->addRow(QStringLiteral("Dat. vystavení"), text("DAT_VYSTAV_DOKLA"));
    auto* vznik = Pole(new TKDBEdit(datumy), "DAT_VZNIK_OBJCT");
    vznik->setToolTip(QStringLiteral("Datum uskutečnění účetního případu"));
    formularDatumu->addRow(QStringLiteral("Dat. uskut. úč. př."), vznik);
    rozvrh->addWidget(datumy, 1, 0);

    auto* evidencni = new QGroupBox(QStringLiteral("Evidenční účet"), detail);
    auto* rozvrhEvid = new QVBoxLayout(evidencni);
    FLblUcet = popisek("LblUcetZasob");
    FLblUcet->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rozvrhEvid->addWidget(FLblUcet);
    rozvrh->addWidget(evidencni, 1, 1);

    FGrpKontrolni = new QGroupBox(QStringLiteral("Kontrolní částky"), detail);
    FGrpKontrolni->setObjectName(QStringLiteral("GrpKontrolniCastky"));
    auto* tabulka = new QGridLayout(FGrpKontrolni);
    // The headings contain Czech letters and are therefore decoded with fromUtf8 below. The order
    // of zadane has to agree with the array in RefreshCastek, which pairs fields and labels by
    // index.
    const char* const sloupce[] = {"Počáteční zůstatek", "Příjmy celkem", "Výdaje celkem"};
    const char* const zadane[] = {"CAST_POCAT_OPER_BANVY", "CAST_CELK_MD_OPER_BANVY", "CAST_CELK_DAL_OPER_BANVY"};
    tabulka->addWidget(new QLabel(QStringLiteral("Zadané informace"), FGrpKontrolni), 1, 0);
    tabulka->addWidget(new QLabel(QStringLiteral("Skutečně v datech"), FGrpKontrolni), 2, 0);
    tabulka->addWidget(new QLabel(QStringLiteral("Rozdíl"), FGrpKontrolni), 3, 0);
    // Each pass fills one column of the table. For i = 1 the heading goes to column 2, the entered
    // field below it in row 1, FKontrolni[1] in row 2 and the difference FKontrolni[4] in row 3.
    for (int i = 0; i < 3; ++i) {
        tabulka->addWidget(new QLabel(QString::fromUtf8(sloupce[i]), FGrpKontrolni), 0, i + 1, Qt::AlignRight);
        tabulka->addWidget(Pole(new TKDBEdit(FGrpKontrolni), zadane[i]), 1, i + 1);
        FKontrolni[i] = popisek("LblSkutecne");
        FKontrolni[i + 3] = popisek("LblRozdil");
        tabulka->addWidget(FKontrolni[i], 2, i + 1);
        tabulka->addWidget(FKontrolni[i + 3], 3, i + 1);
    }
    rozvrh->addWidget(FGrpKontrolni, 2, 0, 1, 2);

    auto* rekapitulace = new QGroupBox(QStringLiteral("Rekapitulace importu"), detail);
    auto* formularRekap = new QFormLayout(rekapitulace);
    FLblRadkuCelkem = popisek("LblRadkuCelkem");
    FLblRadkuNezprac = popisek("LblRadkuNezprac");
    formularRekap->addRow(QStringLiteral("Řádků celkem"), FLblRadkuCelkem);
    formularRekap->addRow(QStringLiteral("Řádků nezpracovaných"), FLblRadkuNezprac);
    rozvrh->addWidget(rekapitulace, 3, 0, 1, 2);
    rozvrh->setRowStretch(4, 1);

    // The entered amounts change the differences as they are typed.
    zdroj->OnDataChange = [this, predchozi = zdroj->OnDataChange](TDataSource* sender, TField* field) {
        if (predchozi)
            predchozi(sender, field);
        // The handler installed earlier has already run, so replacing it loses nothing. A null
        // field names no single changed column; whole records are refreshed by
        // NactiDataPoZmeneObjektu instead.
        if (!field)
            return;
        const QString jmeno = field->FieldName();
        if (jmeno == QLatin1String("OTEC_OBJCT"))
            RefreshBanUctu();
        if (jmeno.startsWith(QLatin1String("CAST_")) && jmeno.endsWith(QLatin1String("_OPER_BANVY")))
            RefreshCastek();
    };
}

// The account is stored as the parent of the statement, in OTEC_OBJCT. The import reads and saves
// its procedure and folder under this id.
QString TFmViewDoklBanVyp::IdUctu() const
{
    if (!QueDoklad()->Active() || QueDoklad()->IsEmpty())
        return QString();
    return QueDoklad()->FieldByName(QStringLiteral("OTEC_OBJCT"))->AsString();
}

void TFmViewDoklBanVyp::NactiDataPoZmeneObjektu()
{
    // Comes first so that the base class and RefreshBanUctu below already see the prefilled
    // account of a new statement.
    PredvyplnUcet();
    TFmViewDokl::NactiDataPoZmeneObjektu();
    FGrpKontrolni->setTitle(QStringLiteral("Kontrolní částky [") + QueBanVyp()->GetMena() + u']');
    RefreshBanUctu();
    RefreshCastek();
    RefreshImportu();
}

void TFmViewDoklBanVyp::RefrEnabEdit()
{
    // The base goes first, because the import action is then set by the rules of this viewer. It
    // needs a record in browse state, so no unsaved edit is pending, and a statement that is not
    // issued yet.
    TFmViewDokl::RefrEnabEdit();
    QAction* import = Akce().ActObjImport;
    import->setVisible(true);
    import->setEnabled(QueDoklad()->Active() && !QueDoklad()->IsEmpty()
                       && QueDoklad()->State() == TDataSetState::dsBrowse && !QueDoklad()->GetVystaven());
}

void TFmViewDoklBanVyp::NastavVolbuPostupu(TKRadioButtonDialog& dialog)
{
    dialog.SetTitle(QStringLiteral("Volba postupu"));
    dialog.SetRadioGroupTitle(QStringLiteral("Další činnost"));
    // Each item is a caption and a code divided by a bar. SelectedItem returns the code, which
    // NabidniZadaniObsahu compares with "I"; "R" is preselected.
    dialog.SetItems({QStringLiteral("Zadávat obsah - ručně|R"), QStringLiteral("Zadávat obsah - importem|I")});
    dialog.SetSelectedItem(QStringLiteral("R"));
}

void TFmViewDoklBanVyp::PredvyplnUcet()
{
    // Only a record being inserted is prefilled, and only while its account is null, so an account
    // that is already set is never overwritten. An empty answer from JedinyBankovniUcet leaves the
    // field for the user.
    if (QueDoklad()->State() != TDataSetState::dsInsert)
        return;
    TField* ucet = QueDoklad()->FindField(QStringLiteral("OTEC_OBJCT"));
    if (!ucet || !ucet->IsNull())
        return;
    try {
        const QString jediny = TKImportBanVyp::JedinyBankovniUcet(Spojeni());
        if (!jediny.isEmpty())
            ucet->SetAsString(jediny);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("InitNovyObjekt"));
    }
}

void TFmViewDoklBanVyp::NabidniZadaniObsahu()
{
    TKRadioButtonDialog dialog;
    NastavVolbuPostupu(dialog);
    if (!dialog.Execute())
        return;
    if (dialog.SelectedItem() == QLatin1String("I")) {
        // Going through the action keeps the conditions of RefrEnabEdit in force, since a disabled
        // QAction ignores trigger(). The import switches to its own page itself.
        Akce().ActObjImport->trigger();
        return;
    }
    PgCtrViewObjct()->setCurrentWidget(TabShObsah());
    // qobject_cast gives null for a missing frame or one of another type; then the content page is
    // shown and no row is started.
    if (auto* obsah = qobject_cast<TFrameObsahDokladu*>(FramePage(TabShObsah())))
        if (QAction* novy = obsah->Akce(QStringLiteral("KActQueInsert")); novy && novy->isEnabled())
            novy->trigger();
}

void TFmViewDoklBanVyp::RefreshBanUctu()
{
    // Cleared before anything is read, so that a statement without an account, or a failed query,
    // does not keep showing the previous account's data.
    for (QLabel* label : {FLblBanUcet, FLblCislo, FLblSwift, FLblUcet})
        label->clear();
    const QString ucet = IdUctu();
    if (ucet.isEmpty())
        return;
    try {
        const TKImportBanVyp::TUcet udaje = TKImportBanVyp::BankovniUcet(Spojeni(), ucet);
        FLblBanUcet->setText(udaje.Nazev);
        FLblCislo->setText(udaje.Cislo);
        FLblSwift->setText(udaje.Swift);
        FLblUcet->setText(udaje.UcetZasob);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshBanUctu"));
    }
}

void TFmViewDoklBanVyp::RefreshCastek()
{
    Currency skutecne[3];
    try {
        const QString id = GetAktObjId();
        // A statement still being inserted has no saved rows to add up, so the queries are skipped
        // and only the entered amounts take part.
        if (JePlatneId(id) && QueDoklad()->State() != TDataSetState::dsInsert) {
            skutecne[0] = TKImportBanVyp::PocatecniStav(Spojeni(), id, QueDoklad()->GetVystaven());
            skutecne[1] = TKImportBanVyp::Obrat(Spojeni(), id, QStringLiteral("P"));
            skutecne[2] = TKImportBanVyp::Obrat(Spojeni(), id, QStringLiteral("V"));
        }
        const char* const zadane[] = {"CAST_POCAT_OPER_BANVY", "CAST_CELK_MD_OPER_BANVY", "CAST_CELK_DAL_OPER_BANVY"};
        for (int i = 0; i < 3; ++i) {
            const TField* pole = QueDoklad()->Active() ? QueDoklad()->FindField(QLatin1String(zadane[i])) : nullptr;
            // Read from the dataset, not from the database, so an amount counts before it is
            // saved. A null counts as zero: with 1500 in the data, 1450 entered gives a difference
            // of 50, and nothing entered gives 1500.
            const Currency zadano = pole && !pole->IsNull() ? Currency::FromDouble(pole->AsFloat()) : Currency();
            FKontrolni[i]->setText(Castka(skutecne[i]));
            FKontrolni[i + 3]->setText(Castka(skutecne[i] - zadano));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshCastek"));
    }
}

void TFmViewDoklBanVyp::RefreshImportu()
{
    // Declared outside the try block so that the labels are rewritten even after a failed query
    // and never keep the counts of another statement.
    TKImportBanVyp::TSouhrn souhrn;
    try {
        const QString id = GetAktObjId();
        if (JePlatneId(id) && QueDoklad()->State() != TDataSetState::dsInsert)
            souhrn = TKImportBanVyp::Souhrn(Spojeni(), id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshImportu"));
    }
    FLblRadkuCelkem->setText(QString::number(souhrn.Celkem));
    FLblRadkuNezprac->setText(QString::number(souhrn.Nezpracovano));
}

void TFmViewDoklBanVyp::ActObjImportExecute()
{
    TKSQLConnection& session = Spojeni();
    const QString id = GetAktObjId();
    // A statement that already has content is refused before the user is asked for anything, so an
    // import does not add to existing rows.
    if (TKImportBanVyp::ExistujeObsah(session, id)) {
        QueDoklad()->ZpravaInfo(TKImportBanVyp::ZpravaExistujiciObsah(), 0);
        return;
    }
    try {
        const QString ucet = IdUctu();
        // An empty result means that the account has no usable procedure. The user then chooses
        // one, and it is saved to the account at once, so it is kept even if the file dialog is
        // cancelled.
        QString procedura = TKImportBanVyp::OverenaProcedura(session, TKImportBanVyp::ProceduraUctu(session, ucet));
        if (procedura.isEmpty()) {
            procedura = ZvolProceduru(session);
            if (procedura.isEmpty())
                return;
            TKImportBanVyp::UlozProceduruUctu(session, ucet, procedura);
        }
        const QString vychozi = TKImportBanVyp::CestaUctu(session, ucet);
        const QString soubor = OnZvolSoubor(TKImportBanVyp::FiltrDialogu(TKImportBanVyp::FiltrSouboru(session, procedura)),
                                            vychozi);
        if (soubor.isEmpty())
            return;
        // Brought to the form in which the folder is stored, with native separators and one at the
        // end, so that the comparison below works. On Windows C:/Banka/vypis.txt gives C:\Banka\.
        const QString slozka = QDir::toNativeSeparators(QFileInfo(soubor).absolutePath()) + QDir::separator();
        // The question appears only when the folder differs from the stored one. Any answer but
        // yes keeps the old folder, and the import goes on with the chosen file.
        if (slozka != vychozi
            && TDbZakl::Current().DotazAnoNe(TKImportBanVyp::DotazNoveCesty(vychozi, slozka), id) == mrYes)
            TKImportBanVyp::UlozCestuUctu(session, ucet, slozka);
        QFile data(soubor);
        if (!data.open(QIODevice::ReadOnly))
            throw ExceptLumravia(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(soubor, data.errorString()));
        // The raw bytes are stored under the statement's id first, because the procedure started
        // below receives only that id and no file.
        TKImportBanVyp::NahrajSoubor(session, id, data.readAll());
        // Closed before archiving, since Windows may refuse to move a file that is still open.
        data.close();
        TKImportBanVyp::Spust(session, procedura, id);
        const bool presunut = ArchivujImportovanySoubor(soubor, DejUzivatele());
        const QString zprava = TKImportBanVyp::ZpravaSouhrnu(TKImportBanVyp::Souhrn(session, id), presunut);
        QueDoklad()->Refresh();
        // The page is selected and reloaded before the message appears, so the user reads the
        // summary with the imported rows already behind it.
        PgCtrViewObjct()->setCurrentWidget(FTabShImpData);
        NactiDataPoZmeneObjektu();
        QueDoklad()->ZpravaInfo(zprava, 0);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ExecuteCinnost"));
    }
}

QWidget* TFmViewDoklBanVyp::VytvorObsahStrankyImport(TFmViewDokl& viewer, QWidget* page)
{
    auto* frame = new TFrameBanVypImp(page);
    frame->SetQueBanVyp(viewer.QueDoklad());
    // The page must already have a layout when this is called. The frame shares the viewer's query
    // and does not open one of its own.
    page->layout()->addWidget(frame);
    return frame;
}

void TFmViewDoklBanVyp::NactiObsahStrankyImport(TFmViewDokl& viewer, QWidget* frame, bool)
{
    auto* imp = static_cast<TFrameBanVypImp*>(frame);
    const QString id = viewer.GetAktObj() ? viewer.GetAktObj()->Id() : QString();
    // After an import the id is the same but the rows are new, so an equal id still needs
    // RefreshData. A viewer without a current object passes an empty id.
    if (imp->IdBanvy() != id)
        imp->SetIdBanvy(id);
    else
        imp->RefreshData();
}
