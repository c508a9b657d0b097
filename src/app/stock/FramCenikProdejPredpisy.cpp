/*
 * Edits the recalculation rules of one sale price list: toolbar, grid and detail form share one
 * query through one data source. SetCenik chooses the list, reads the write right and opens the
 * query; ObnovAkce then derives the toolbar's state from that right, the query's state and its
 * rows. ObnovPopis keeps the parameter's caption in step with the method, and KontrolaParametru
 * runs before a post and may abort it. The frame's methods call ObnovAkce after changing the
 * query's state, as nothing else tells the toolbar that an edit has begun or ended.
 */
#include "app/stock/FramCenikProdejPredpisy.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KCenikProd.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

// The query gets its handlers here but is opened only by SetCenik, so the controls they use, such
// as FLblParametr and FCbMetoda, exist by the time the handlers need them.
TFrameCenikProdejPredpisy::TFrameCenikProdejPredpisy(QWidget* owner)
    : QWidget(owner), FCenik(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameCenikProdejPredpisy"));
    FQue->SetName(QStringLiteral("QuePredpisy"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetCommandText(KCenikProd::SqlPredpisy);
    FQue->OnNewRecord = [this](TDataSet*) {
        // The column is hidden in AfterOpen, so the user cannot fill it; without this line a new
        // rule would belong to no list.
        FQue->FieldByName(QStringLiteral("ID_CNPRO_PPPCC"))->SetAsString(FCenik->Id());
        // The method the list starts with, so the parameter is checked by it.
        VlozVychoziKlice(this, FQue.get());
    };
    FQue->BeforePost = [this](TDataSet*) { KontrolaParametru(); };
    // Each row may use another method, so the caption is worked out again; false keeps the row's
    // stored parameter untouched.
    FQue->AfterScroll = [this](TDataSet*) {
        ObnovPopis(false);
        ObnovAkce();
    };
    FQue->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Je rozpracován předpis. Chcete změny uložit?")));
    };
    // The fields are set up after each opening. FindField is tested for null, so a result without
    // one of these columns still opens.
    FQue->AfterOpen = [this](TDataSet*) {
        if (TField* f = FQue->FindField(QStringLiteral("ID_CNPRO_PPPCC")))
            f->SetVisible(false);
        if (TField* f = FQue->FindField(QStringLiteral("NAZEV_PROSK")))
            f->SetReadOnly(true);
    };
    FDs->SetDataSet(FQue.get());

    NovaAkce("ActPredpisyNovy", QStringLiteral("Nový předpis"), &TFrameCenikProdejPredpisy::Novy);
    NovaAkce("ActPredpisyEdit", QStringLiteral("Změna předpisu"), &TFrameCenikProdejPredpisy::Edituj);
    NovaAkce("ActPredpisyStorno", QStringLiteral("Zrušit změny"), &TFrameCenikProdejPredpisy::Storno)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    NovaAkce("ActPredpisyUlozit", QStringLiteral("Uložit předpis"), &TFrameCenikProdejPredpisy::Uloz);
    NovaAkce("ActPredpisySmazat", QStringLiteral("Smazat předpis"), &TFrameCenikProdejPredpisy::Smaz);

    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("TlbPredpisy"));
    // Akce finds the actions by object name, so this loop must come after the NovaAkce calls
    // above. The order here is the toolbar's order, not that of creation.
    for (const char* akce : {"ActPredpisyNovy", "ActPredpisyEdit", "ActPredpisySmazat", "ActPredpisyStorno",
                             "ActPredpisyUlozit"})
        lista->addAction(Akce(akce));
    rozvrh->addWidget(lista);
    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("DbGrPredpisy"));
    FMrizka->SetDataSource(FDs.get());
    // The grid only chooses the row; its values are edited in the detail below.
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rozvrh->addWidget(FMrizka, 1);

    auto* detail = new QGroupBox(QStringLiteral("Detail předpisu"), this);
    auto* formular = new QFormLayout(detail);
    // Binds a control to a field and names it after the field: KOD_PROSK_PPPCC gives the object
    // name DBKOD_PROSK_PPPCC. It returns the control in its own type, so the caller can go on
    // setting it up.
    const auto pole = [&](auto* prvek, const char* jmeno) {
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(jmeno));
        prvek->SetDataSource(FDs.get());
        prvek->SetDataField(QLatin1String(jmeno));
        return prvek;
    };
    FEdSkupina = pole(new TKDBEdit(detail), "KOD_PROSK_PPPCC");
    // Turns typed text to capitals, "ab1" into "AB1". textEdited is not emitted by setText, so the
    // handler does not call itself.
    connect(FEdSkupina, &QLineEdit::textEdited, FEdSkupina, [this](const QString& text) {
        if (text != text.toUpper())
            FEdSkupina->setText(text.toUpper());
    });
    formular->addRow(QStringLiteral("Cenová skupina"), FEdSkupina);
    auto* zakladna = pole(new TKDBComboCiselnik(detail), "ZAKLADNA_PPPCC");
    zakladna->SetJmenoCiselniku(QStringLiteral("ZAKLAD_PPPCC"));
    zakladna->Loaded();
    formular->addRow(QStringLiteral("Základna pro výpočet"), zakladna);
    FCbMetoda = pole(new TKDBComboCiselnik(detail), "METODA_PPPCC");
    FCbMetoda->SetJmenoCiselniku(QStringLiteral("METODA_PPPCC"));
    FCbMetoda->Loaded();
    // activated comes only from the user's own choice. A signal that also follows a programmed
    // change would put the start parameter over a stored one while rows are being shown.
    connect(FCbMetoda, &QComboBox::activated, this, [this] { MetodaZmenena(); });
    formular->addRow(QStringLiteral("Metoda přepočtu"), FCbMetoda);
    FLblParametr = new QLabel(QStringLiteral("Parametr přepočtu"), detail);
    FLblParametr->setObjectName(QStringLiteral("LblParametr"));
    FEdParametr = pole(new TKDBEdit(detail), "PARAM_PPPCC");
    formular->addRow(FLblParametr, FEdParametr);
    auto* automat = pole(new TKDBCheckBox(detail), "AUTOMAT_PPPCC");
    automat->setText(QStringLiteral("Automaticky přepočítat při změně základny"));
    formular->addRow(QString(), automat);
    rozvrh->addWidget(detail);
    ObnovAkce();
}

// Defined here because the header only declares the types held by unique_ptr, and deleting them
// needs their full definition.
TFrameCenikProdejPredpisy::~TFrameCenikProdejPredpisy() = default;

// Makes an action as a child of the frame, which is what lets Akce find it. addAction ties its
// shortcut to the frame, and the context limits it to when the focus is in the frame or a control
// inside it.
QAction* TFrameCenikProdejPredpisy::NovaAkce(const char* jmeno, const QString& text,
                                             void (TFrameCenikProdejPredpisy::*metoda)())
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [this, metoda] { (this->*metoda)(); });
    return a;
}

// Gives null for an unknown name. The callers here use the result unchecked, so their names must
// match those given to NovaAkce exactly.
QAction* TFrameCenikProdejPredpisy::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno));
}

// Switches to another list; null or a list with an empty id leaves the frame empty. The write
// right is read once per list and stays as it was until the next call.
void TFrameCenikProdejPredpisy::SetCenik(const TKDatObjekt* cenik)
{
    try {
        FQue->Close();
        // Dropped before anything can fail, so an error on the way cannot leave the previous
        // list's right in force.
        FPravoZapisu = false;
        if (cenik && !cenik->Id().isEmpty()) {
            FCenik->Assign(cenik);
            FPravoZapisu = DejKSQLConnection()->PravoObjctUziv(FCenik->Id(), TKSQLConnection::PristupZapis, QString());
            FQue->ParamByName(QStringLiteral("IdCeniku"))->SetAsLargeInt(FCenik->Id().toLongLong());
            FQue->Open();
        } else
            FCenik->Clear();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetCenik"));
    }
    // Runs after a failure too, so caption and toolbar match whatever state the query ended in.
    ObnovPopis(false);
    ObnovAkce();
}

void TFrameCenikProdejPredpisy::Obnov()
{
    if (FQue->Active())
        FQue->Refresh();
    ObnovAkce();
}

bool TFrameCenikProdejPredpisy::Edituje() const
{
    return FQue->State() == TDataSetState::dsEdit || FQue->State() == TDataSetState::dsInsert;
}

// With nothing pending the answer is yes at once. Otherwise it posts without a question; an
// EAbort, as raised by KontrolaParametru after its warning, becomes false and the rule stays in
// edit.
bool TFrameCenikProdejPredpisy::LzeZmenitAktObj()
{
    if (!Edituje())
        return true;
    try {
        FQue->PostWithoutAsking();
    } catch (EAbort&) {
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LzeZmenitAktObj"));
        return true;
    }
    ObnovAkce();
    return !Edituje();
}

// Works out the whole toolbar from the present state. An open list with the write right but no
// rules enables only the new rule; during an edit only cancel and save are enabled.
void TFrameCenikProdejPredpisy::ObnovAkce()
{
    const bool otevreno = FQue->Active() && !FCenik->Id().isEmpty();
    const bool edituje = Edituje();
    const bool radky = otevreno && !FQue->IsEmpty();
    Akce("ActPredpisyNovy")->setEnabled(otevreno && !edituje && FPravoZapisu);
    Akce("ActPredpisyEdit")->setEnabled(radky && !edituje && FPravoZapisu);
    Akce("ActPredpisySmazat")->setEnabled(radky && !edituje && FPravoZapisu);
    Akce("ActPredpisyStorno")->setEnabled(edituje);
    Akce("ActPredpisyUlozit")->setEnabled(edituje);
    // The toolbar's two buttons change meaning with the state.
    for (const char* akce : {"ActPredpisyEdit", "ActPredpisySmazat"})
        Akce(akce)->setVisible(!edituje);
    for (const char* akce : {"ActPredpisyStorno", "ActPredpisyUlozit"})
        Akce(akce)->setVisible(edituje);
}

void TFrameCenikProdejPredpisy::ObnovPopis(bool zmenaVolby)
{
    const bool edituje = Edituje();
    TField* metoda = FQue->Active() ? FQue->FindField(QStringLiteral("METODA_PPPCC")) : nullptr;
    // In edit the combo is asked, as its choice may not be in the field yet; otherwise the stored
    // field decides.
    const QString kod = edituje ? FCbMetoda->Hodnota() : (metoda ? metoda->AsString() : QString());
    FLblParametr->setText(KCenikProd::PopisParametru(kod));
    const QString vychozi = KCenikProd::VychoziParametr(kod);
    // The start value replaces the parameter only after the user's choice, in edit, and when the
    // method has one. Otherwise what was typed before stays.
    if (zmenaVolby && edituje && !vychozi.isEmpty())
        FQue->FieldByName(QStringLiteral("PARAM_PPPCC"))->SetAsString(vychozi);
}

void TFrameCenikProdejPredpisy::MetodaZmenena()
{
    ObnovPopis(true);
}

// Checks the parameter against its method just before the post. A rule without a method passes
// unchecked, its parameter left as typed.
void TFrameCenikProdejPredpisy::KontrolaParametru()
{
    TField* metoda = FQue->FieldByName(QStringLiteral("METODA_PPPCC"));
    if (metoda->IsNull())
        return;
    TField* parametr = FQue->FieldByName(QStringLiteral("PARAM_PPPCC"));
    const std::optional<QString> text = KCenikProd::FormatujParametr(metoda->AsString(), parametr->AsString());
    if (!text) {
        TDbZakl::Current().ZpravaVarovani(KCenikProd::ChybaParametru(parametr->AsString()));
        // A hidden or disabled edit cannot usefully take the focus, so only the warning is shown
        // then.
        if (FEdParametr->isVisible() && FEdParametr->isEnabled())
            FEdParametr->setFocus();
        // Raises EAbort, which stops the post and keeps the record in edit; Uloz and
        // LzeZmenitAktObj catch it without another message.
        Abort();
    }
    // The record is still being edited here, so the formatted text is what gets saved.
    parametr->SetAsString(*text);
}

void TFrameCenikProdejPredpisy::Novy()
{
    try {
        // Insert fires OnNewRecord, which fills in the list's id and the starting method.
        FQue->Insert();
        FEdSkupina->setFocus();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPredpisyNovyExecute"));
    }
    ObnovAkce();
}

void TFrameCenikProdejPredpisy::Edituj()
{
    try {
        FQue->Edit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPredpisyEditExecute"));
    }
    ObnovAkce();
}

void TFrameCenikProdejPredpisy::Storno()
{
    try {
        FQue->Cancel();
        // Must follow Cancel: only then is the frame out of edit, so the caption is taken from the
        // stored method and not from the abandoned choice in the combo.
        ObnovPopis(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPredpisyStornoExecute"));
    }
    ObnovAkce();
}

void TFrameCenikProdejPredpisy::Uloz()
{
    try {
        FQue->PostWithoutAsking();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPredpisyUlozitExecute"));
    }
    ObnovAkce();
}

void TFrameCenikProdejPredpisy::Smaz()
{
    try {
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete tento předpis smazat?")) == mrYes)
            FQue->Delete();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPredpisySmazatExecute"));
    }
    ObnovAkce();
}
