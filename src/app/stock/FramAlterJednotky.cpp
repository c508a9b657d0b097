/*
 * Edits the alternative units of one product, or the denominations of one currency, in a grid and
 * a form that share one dataset through one data source. SetProdukt chooses the object, reopens
 * the query for its id and adapts the captions to the kind of object. The five actions then move
 * the dataset between browsing and editing, and ObnovAkce derives from its state which of them are
 * enabled. UlozZmeny is the public way to post a pending edit and tells by its result whether the
 * row is still being edited.
 */
#include "app/stock/FramAlterJednotky.h"

#include "app/products/model/KCiziUdajeProduktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KAlterJednotky.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

TFrameAlterJednotky::TFrameAlterJednotky(QWidget* owner)
    : QWidget(owner), FObjekt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameAlterJednotky"));
    FQue->SetName(QStringLiteral("QueAlter"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQue->SetCommandText(KAlterJednotky::SqlSeznamu);
    // The id is taken from FObjekt, not from the query parameter, so FObjekt must be assigned
    // before a row is inserted; ObnovAkce keeps the insert action off while that id is empty. The
    // coefficient 1 is a starting value for the user to change.
    FQue->OnNewRecord = [this](TDataSet*) {
        FQue->FieldByName(QStringLiteral("ID_PRODU_PROMJ"))->SetAsString(FObjekt->Id());
        FQue->FieldByName(QStringLiteral("KOEF_PROMJ"))->SetAsFloat(1);
    };
    // A row left in any other way than its save asks first; its bar code
    // is checked on every post.
    FQue->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Nejsou uložená data. Uložit?")));
    };
    // The call gives no result to test, so a refused bar code can reach the post only as an
    // exception. Denominations skip the check because their form has no visible bar code.
    FQue->BeforePost = [this](TDataSet*) {
        if (!FPlatidlo)
            KCiziUdajeProduktu::OverCarovyKod(FQue->FieldByName(QStringLiteral("BARCODE_PROMJ"))->AsString());
    };
    // Another row brings another unit code for the coefficient label and may change whether there
    // is a row to edit or delete.
    FQue->AfterScroll = [this](TDataSet*) {
        ObnovPopisky();
        ObnovAkce();
    };
    // Runs on every open, so also when SetProdukt changes the product. SetProdukt sets the caption
    // of NAZEV_PROMJ once more after its open, and that later caption is the one shown.
    FQue->AfterOpen = [this](TDataSet*) {
        const std::pair<const char*, const char*> popisy[] = {
            {"IDS_PROMJ", "Kód"}, {"NAZEV_PROMJ", "Název"}, {"KOEF_PROMJ", "Koeficient"}, {"BARCODE_PROMJ", "Čarový kód"}};
        for (const auto& [pole, popis] : popisy)
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetDisplayLabel(QString::fromUtf8(popis));
        if (TField* f = FQue->FindField(QStringLiteral("ID_PRODU_PROMJ")))
            f->SetVisible(false);
        if (TField* f = FQue->FindField(QStringLiteral("BARCODE_PROMJ")))
            f->SetVisible(false);
    };
    FDs->SetDataSet(FQue.get());

    // The actions must exist before the toolbar and ObnovAkce look them up by name.
    NovaAkce("ActAlterInsert", QStringLiteral("Nový"), QStringLiteral("Vytvořit nový objekt"), {}, &TFrameAlterJednotky::Vloz);
    NovaAkce("ActAlterEdit", QStringLiteral("Editovat"), QStringLiteral("Zahájit editaci objektu"),
             QKeySequence(Qt::Key_F2), &TFrameAlterJednotky::Edituj);
    NovaAkce("ActAlterCancel", QStringLiteral("Zrušit"), QStringLiteral("Ukončit editaci bez uložení provedených změn"),
             QKeySequence(Qt::CTRL | Qt::Key_Backspace), &TFrameAlterJednotky::Zrus);
    NovaAkce("ActAlterSave", QStringLiteral("Uložit"), QStringLiteral("Uložit data editovaného objektu"),
             QKeySequence(Qt::CTRL | Qt::Key_S), &TFrameAlterJednotky::Uloz);
    NovaAkce("ActAlterDelete", QStringLiteral("Smazat"), QStringLiteral("Smazat objekt"), {}, &TFrameAlterJednotky::Smaz);

    auto* rozvrh = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    auto* lista = new QToolBar(this);
    for (const char* akce : {"ActAlterInsert", "ActAlterEdit", "ActAlterCancel", "ActAlterSave", "ActAlterDelete"})
        lista->addAction(Akce(akce));
    levy->addWidget(lista);
    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("DbGrAlter"));
    FMrizka->SetDataSource(FDs.get());
    // The grid is for choosing a row; a double click starts editing through the action's own
    // condition, so it does nothing on an empty list or during an edit.
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(FMrizka, &QAbstractItemView::doubleClicked, this, [this] {
        if (Akce("ActAlterEdit")->isEnabled())
            Edituj();
    });
    levy->addWidget(FMrizka, 1);
    rozvrh->addLayout(levy, 1);

    // Names the control after its field, so KOEF_PROMJ gives DbEdKOEF_PROMJ, and binds it to the
    // grid's data source, which makes the form follow the current row.
    const auto edit = [this](const char* jmeno) {
        auto* e = new TKDBEdit(this);
        e->setObjectName(QLatin1String("DbEd") + QLatin1String(jmeno));
        e->SetDataSource(FDs.get());
        e->SetDataField(QLatin1String(jmeno));
        return e;
    };
    auto* pravy = new QFormLayout;
    FLblDruh = new QLabel(this);
    FLblDruh->setObjectName(QStringLiteral("LblDruh"));
    pravy->addRow(FLblDruh);
    FLblObjekt = new QLabel(this);
    FLblNazevObjektu = new QLabel(this);
    FLblNazevObjektu->setObjectName(QStringLiteral("LblNazevObjektu"));
    pravy->addRow(FLblObjekt, FLblNazevObjektu);
    FLblZakladniPopis = new QLabel(this);
    FLblZakladni = new QLabel(this);
    FLblZakladni->setObjectName(QStringLiteral("LblZakladni"));
    pravy->addRow(FLblZakladniPopis, FLblZakladni);
    FEdKod = edit("IDS_PROMJ");
    // Updates the coefficient label while the code is being typed, before the row is posted.
    // FLblKoeficient is created a few lines below, so the text must not change until then.
    connect(FEdKod, &QLineEdit::textChanged, this, [this](const QString& text) {
        FLblKoeficient->setText(KAlterJednotky::JednotkaKoeficientu(FZakladni, text));
    });
    pravy->addRow(QStringLiteral("Kód"), FEdKod);
    pravy->addRow(QStringLiteral("Název"), edit("NAZEV_PROMJ"));
    auto* koeficient = new QHBoxLayout;
    koeficient->addWidget(edit("KOEF_PROMJ"), 1);
    FLblKoeficient = new QLabel(this);
    FLblKoeficient->setObjectName(QStringLiteral("LblKoeficient"));
    koeficient->addWidget(FLblKoeficient);
    pravy->addRow(QStringLiteral("Koeficient"), koeficient);
    FLblCarovyKod = new QLabel(QStringLiteral("Čarový kód"), this);
    FEdCarovyKod = edit("BARCODE_PROMJ");
    pravy->addRow(FLblCarovyKod, FEdCarovyKod);
    rozvrh->addLayout(pravy);
    // Stands last because it needs the five actions; with the query still closed it disables them.
    ObnovAkce();
}

TFrameAlterJednotky::~TFrameAlterJednotky() = default;

// The shortcut context limits the keys to the time when focus is inside this frame, and works only
// because the action is also added to the frame. An empty key sequence leaves the action without a
// shortcut. The frame is the action's parent, which is how Akce finds it.
QAction* TFrameAlterJednotky::NovaAkce(const char* jmeno, const QString& text, const QString& napoveda,
                                       const QKeySequence& klavesa, void (TFrameAlterJednotky::*metoda)())
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(napoveda);
    a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [this, metoda] { (this->*metoda)(); });
    return a;
}

// An unknown name gives null, and the callers here use the result unchecked, so names must match
// those passed to NovaAkce exactly.
QAction* TFrameAlterJednotky::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno));
}

void TFrameAlterJednotky::Otevri()
{
    FQue->Open();
    ObnovAkce();
}

void TFrameAlterJednotky::Zavri()
{
    FQue->Close();
}

// Null only forgets the remembered object, so that the same product is loaded again when it comes
// next. A repeated id does not reopen the query, but the captions and the base unit are still
// refreshed.
void TFrameAlterJednotky::SetProdukt(const TKDatObjekt* objekt)
{
    if (!objekt) {
        FObjekt->Clear();
        return;
    }
    if (objekt->Id() != FObjekt->Id()) {
        FObjekt->Assign(objekt);
        FQue->Close();
        FQue->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(objekt->Id().toLongLong());
        FQue->Open();
    }
    if (FObjekt->Id().isEmpty())
        return;
    // The class of the object decides here for the whole frame: captions, the visible bar code,
    // the check in BeforePost and the print title follow this flag.
    FPlatidlo = KAlterJednotky::JePlatidlo(FObjekt->KodTridy());
    FLblDruh->setText(FPlatidlo ? QStringLiteral("Platidla") : QStringLiteral("Alternativní měrná jednotka"));
    FLblCarovyKod->setVisible(!FPlatidlo);
    FEdCarovyKod->setVisible(!FPlatidlo);
    FLblObjekt->setText(FPlatidlo ? QStringLiteral("Měna") : QStringLiteral("Produkt"));
    FLblZakladniPopis->setText(FPlatidlo ? QStringLiteral("Kod měny") : QStringLiteral("Zákl.měr.jed."));
    if (TField* nazev = FQue->FindField(QStringLiteral("NAZEV_PROMJ")))
        nazev->SetDisplayLabel(FPlatidlo ? QStringLiteral("Název platidla") : QStringLiteral("Název"));
    // Cleared before the lookup so that a failed query leaves no unit of the previous product; the
    // error is reported and the remaining labels are still filled.
    FZakladni.clear();
    try {
        const TKDotaz dotaz = KAlterJednotky::DotazZakladniJednotka(FObjekt->Id(), FPlatidlo);
        FZakladni = TDbZakl::Current().WDbLumravia().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetProdukt"));
    }
    FLblNazevObjektu->setText(FObjekt->Nazev());
    ObnovPopisky();
}

// Covers changes of row and product, while the handler of FEdKod covers typing. With the query
// closed the label is built from an empty code.
void TFrameAlterJednotky::ObnovPopisky()
{
    FLblZakladni->setText(FZakladni);
    TField* kod = FQue->Active() ? FQue->FindField(QStringLiteral("IDS_PROMJ")) : nullptr;
    FLblKoeficient->setText(KAlterJednotky::JednotkaKoeficientu(FZakladni, kod ? kod->AsString() : QString()));
}

QString TFrameAlterJednotky::TitulekTisku() const
{
    return KAlterJednotky::TitulekTisku(FObjekt->Nazev(), FPlatidlo);
}

bool TFrameAlterJednotky::Edituje() const
{
    return FQue->State() == TDataSetState::dsEdit || FQue->State() == TDataSetState::dsInsert;
}

// The handlers call the dataset without checking its state, so these conditions are what keeps
// them in order. An open list without rows allows only the insert; during an edit only cancel and
// save are enabled.
void TFrameAlterJednotky::ObnovAkce()
{
    const bool otevreno = FQue->Active() && !FObjekt->Id().isEmpty();
    const bool edituje = Edituje();
    const bool radky = otevreno && !FQue->IsEmpty();
    Akce("ActAlterInsert")->setEnabled(otevreno && !edituje);
    Akce("ActAlterEdit")->setEnabled(radky && !edituje);
    Akce("ActAlterCancel")->setEnabled(edituje);
    Akce("ActAlterSave")->setEnabled(edituje);
    Akce("ActAlterDelete")->setEnabled(radky && !edituje);
}

void TFrameAlterJednotky::Vloz()
{
    FQue->Insert();
    ObnovAkce();
    FEdKod->setFocus();
}

void TFrameAlterJednotky::Edituj()
{
    FQue->Edit();
    ObnovAkce();
}

void TFrameAlterJednotky::Zrus()
{
    FQue->Cancel();
    ObnovAkce();
}

// UlozZmeny refreshes the actions itself only when the post went through or nothing was thrown, so
// they are refreshed here once more after a reported error.
void TFrameAlterJednotky::Uloz()
{
    try {
        UlozZmeny();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActAlterSaveExecute"));
    }
    ObnovAkce();
}

// With nothing being edited it returns true at once. An aborted post gives false without a
// message, while other exceptions pass to the caller, which has to report them as Uloz does.
bool TFrameAlterJednotky::UlozZmeny()
{
    if (!Edituje())
        return true;
    try {
        FQue->PostWithoutAsking();
    } catch (EAbort&) {
        return false;
    }
    ObnovAkce();
    return !Edituje();
}

// Deletes the current row after a confirmation. There is no test for an empty list here, since
// ObnovAkce disables the action then.
void TFrameAlterJednotky::Smaz()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete smazat alternativní jednotku?")) != 6)
        return;
    try {
        FQue->Delete();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActAlterDeleteExecute"));
    }
    ObnovAkce();
}
