/*
 * Lets the user pick a discussion from a filtered grid and returns its object id. Changes in the
 * filter controls lead to NastavFiltr, which gathers them into a TKVyberDiskusi, refills FFiltr
 * from it and hands that to FQuery; the grid shows the query through FZdroj. VyberDiskusi opens
 * the query, runs the window and reads the chosen row before closing the query again. A new
 * discussion can be started from the same window, prefilled with the objects chosen in the filter.
 */
#include "visual/grid/FrmDialogDiskuse.h"

#include "nonvisual/datasets/KVyberDiskusi.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/forms/IMainWindow.h"
#include "visual/grid/TKDBGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The positions 0, 1 and 2 are shared with FObjekty, PoleObjektuDiskuse and the searched classes
// in the constructor, so a change of order has to be made in all of them.
const char* const Popisky[3] = {"Moderátor", "Téma", "Členové"};

} // namespace

TFormDialogDiskuse::TFormDialogDiskuse(TKSQLConnection* session, QWidget* owner)
    : TKForm(owner), FSession(session), FQuery(std::make_unique<TKWQuerySezDO>()),
      FZdroj(std::make_unique<TDataSource>()), FFiltr(std::make_unique<TKFilter>()),
      FOtevrene(new QRadioButton(QStringLiteral("Všechny otevřené"), this)),
      FDatum(new QRadioButton(QStringLiteral("Datum"), this)), FDruhData(new QComboBox(this)),
      FZac(new TKSpecialDatePicker(this)), FKonec(new TKSpecialDatePicker(this)), FGrid(new TKDBGrid(this)),
      FNova(nullptr),
      FDblClick(std::make_unique<TBasicAction>())
{
    setObjectName(QStringLiteral("FormDialogDiskuse"));
    setWindowTitle(QStringLiteral("Seznam diskusí"));
    SetPosition(TPosition::poOwnerFormCenter);
    setMinimumSize(400, 300);
    resize(443, 354);
    FQuery->SetConnection(session);
    FQuery->SetKodTridy(QStringLiteral("OBSLSKDI"));
    FQuery->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    FZdroj->SetDataSet(FQuery.get());

    auto* sloupec = new QVBoxLayout(this);
    auto* komentar = new QLabel(QStringLiteral("Dialog zobrazuje seznam existujících diskusí. Seznam lze filtrovat podle "
                                               "datumů platnosti diskuse, tématu, moderátora či skupiny členů."),
                                this);
    komentar->setWordWrap(true);
    sloupec->addWidget(komentar);
    auto* filtr = new QGroupBox(QStringLiteral("Filtr"), this);
    auto* mrizka = new QGridLayout(filtr);
    mrizka->addWidget(FOtevrene, 0, 0);
    mrizka->addWidget(FDatum, 1, 0);
    FDruhData->addItems({QStringLiteral("<neurčeno>"), QStringLiteral("vzniku"), QStringLiteral("začátku"),
                         QStringLiteral("konce")});
    mrizka->addWidget(FDruhData, 1, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("od"), filtr), 1, 2);
    mrizka->addWidget(FZac, 1, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("do"), filtr), 1, 4);
    mrizka->addWidget(FKonec, 1, 5);
    for (int i = 0; i < 3; ++i) {
        auto& objekt = FObjekty[i];
        objekt.Edit = new QLineEdit(filtr);
        auto* vyber = new QPushButton(QStringLiteral("..."), filtr);
        vyber->setFixedWidth(24);
        mrizka->addWidget(new QLabel(QString::fromUtf8(Popisky[i]), filtr), 2 + i, 0);
        mrizka->addWidget(objekt.Edit, 2 + i, 1, 1, 4);
        mrizka->addWidget(vyber, 2 + i, 5);
        // textEdited reports the user's typing only, not setText or clear. That is why SetObjekt
        // calls NastavFiltr itself.
        connect(objekt.Edit, &QLineEdit::textEdited, this, [this] { NastavFiltr(); });
        connect(vyber, &QPushButton::clicked, this, [this, i] {
            TKDatObjekt hledany;
            hledany.SetKodTridy(QString::fromLatin1(i == 0 ? "OBSUOSUZ" : i == 1 ? "OB" : "OBSU"));
            DejHlavniOkno().SearchObjekt(hledany);
            // A search that ends without an object keeps the earlier choice.
            if (!hledany.GetIdObjektu().isEmpty())
                SetObjekt(i, hledany.GetIdObjektu());
        });
    }
    sloupec->addWidget(filtr);
    FGrid->SetDataSource(FZdroj.get());
    FDblClick->OnExecute = [this](TObject*) { KDBGridDiskuseDblClick(); };
    FGrid->SetActionDblClick(FDblClick.get());
    sloupec->addWidget(FGrid, 1);
    auto* tlacitka = new QHBoxLayout;
    FNova = new QPushButton(QStringLiteral("Vytvořit novou ..."), this);
    auto* vyber = new QPushButton(QStringLiteral("Vyber"), this);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addWidget(FNova);
    tlacitka->addStretch();
    tlacitka->addWidget(vyber);
    tlacitka->addWidget(storno);
    sloupec->addLayout(tlacitka);
    connect(FNova, &QPushButton::clicked, this, [this] { KActQueInsDiskuseExecute(); });
    connect(vyber, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // One of the two radio buttons is enough: they are exclusive siblings, so choosing FDatum also
    // toggles FOtevrene.
    connect(FOtevrene, &QRadioButton::toggled, this, [this] { NastavFiltr(); });
    connect(FDruhData, &QComboBox::currentIndexChanged, this, [this] { NastavFiltr(); });
    // The open end ("Neomezeno") stays itself instead of turning into today,
    // and the filter ignores it.
    FKonec->SetPovolNeomezeno(true);
    FZac->OnChange = [this](QObject*) { NastavFiltr(); };
    FKonec->OnChange = [this](QObject*) { NastavFiltr(); };
    // Runs last because it touches the controls created above. It only resets them; the filter is
    // first applied by a later change or by VyberDiskusi.
    Inicializuj();
}

TFormDialogDiskuse::~TFormDialogDiskuse()
{
    // The grid is a child widget, which QWidget deletes only after the members FZdroj and FQuery
    // are gone. Both links are therefore cut here, while all the objects still exist.
    FGrid->SetDataSource(nullptr);
    FZdroj->SetDataSet(nullptr);
}

void TFormDialogDiskuse::Inicializuj()
{
    // The setters below can fire the connected handlers. The flag makes NastavFiltr return at
    // once, so no filter is built from half-reset controls.
    FNastavuje = true;
    FOtevrene->setChecked(true);
    FDruhData->setCurrentIndex(0);
    FZac->SetDateTime(0);
    FKonec->SetDateTime(0);
    for (auto& objekt : FObjekty) {
        objekt.Id.clear();
        objekt.Edit->clear();
        // Lifts the lock that SetTema may have put on the topic.
        objekt.Edit->setReadOnly(false);
    }
    FNastavuje = false;
    // Called directly, because NastavFiltr, which otherwise does it, was held back by the flag.
    PovolDatumy();
}

void TFormDialogDiskuse::PovolDatumy()
{
    // Disabling keeps the values: NastavFiltr still passes the dates on, together with the state
    // of FOtevrene.
    const bool datum = FDatum->isChecked();
    FDruhData->setEnabled(datum);
    FZac->setEnabled(datum);
    FKonec->setEnabled(datum);
}

void TFormDialogDiskuse::SetObjekt(int ktery, const QString& id)
{
    FObjekty[ktery].Id = id;
    // The name makes the id count, as IdObjektu ignores an id whose edit is empty. Without a
    // session there is no name, so the id has no effect.
    FObjekty[ktery].Edit->setText(id.isEmpty() || !FSession ? QString() : FSession->DejNazevObjektu(id));
    NastavFiltr();
}

void TFormDialogDiskuse::SetTema(const QString& id)
{
    SetObjekt(1, id);
    // A given topic cannot be typed over; an empty id unlocks the edit again.
    FObjekty[1].Edit->setReadOnly(!id.isEmpty());
}

// An ID counts only while its edit shows a text.
QString TFormDialogDiskuse::IdObjektu(int ktery) const
{
    const auto& objekt = FObjekty[ktery];
    // An id that is not above zero is refused too, so callers may take a non-empty result as a
    // valid positive number.
    return !objekt.Edit->text().isEmpty() && JePlatneId(objekt.Id) && IdNaCislo(objekt.Id) > 0 ? objekt.Id
                                                                                               : QString();
}

void TFormDialogDiskuse::NastavFiltr()
{
    if (FNastavuje)
        return;
    PovolDatumy();
    TKVyberDiskusi vyber;
    vyber.Probihajici = FOtevrene->isChecked();
    // The combo's items are the kinds by their numbers, "<neurčeno>" first.
    vyber.DruhData = FDruhData->currentIndex();
    vyber.Od = FZac->GetDateTime();
    vyber.Do = FKonec->GetDateTime();
    for (int i = 0; i < 3; ++i)
        vyber.Objekty[i] = {IdObjektu(i), FObjekty[i].Edit->text()};
    NastavVyberDiskusi(*FFiltr, vyber, Date());
    // The same FFiltr object is refilled each time, so it is handed over again after every change.
    FQuery->SetFilterKontext(FFiltr.get());
}

QString TFormDialogDiskuse::VyberDiskusi()
{
    // Comes before Open, so the first load already uses the filter.
    NastavFiltr();
    QString id;
    try {
        FQuery->Open();
        // The id is read while the query is still open. OK on an empty list returns an empty id,
        // just as leaving the window without OK does.
        if (ZobrazFormular(this, true) == mrOk && !FQuery->IsEmpty())
            id = FQuery->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    } catch (...) {
        // The query is closed on failure as well, and the caller still receives the exception.
        FQuery->Close();
        throw;
    }
    FQuery->Close();
    return id;
}

void TFormDialogDiskuse::KDBGridDiskuseDblClick()
{
    // When choosing, a double click works like the Vyber button. In browsing mode it opens the
    // current object and leaves this window open.
    if (!RezimProhlizeni) {
        done(mrOk);
        return;
    }
    if (FQuery->AktObjekt && !FQuery->AktObjekt->GetIdObjektu().isEmpty())
        DejHlavniOkno().ProhlObjct(*FQuery->AktObjekt, this);
}

void TFormDialogDiskuse::KActQueInsDiskuseExecute()
{
    TKZadostOprohlizec zadost;
    zadost.SetRezim(kzp_Novy);
    zadost.SetKodTridy(QStringLiteral("OBSLSKDI"));
    TParams* hodnoty = zadost.DejParams();
    // Turns the textual id into a number. It is called only with non-empty results of IdObjektu,
    // so zero is not sent.
    const auto id = [&](const char* pole, const QString& hodnota) {
        hodnoty->CreateParam(TFieldType::ftLargeint, QString::fromLatin1(pole), TParamType::ptInput)
            ->SetAsLargeInt(IdNaCislo(hodnota));
    };
    if (const QString moderator = IdObjektu(0); !moderator.isEmpty())
        id(PoleObjektuDiskuse[0], moderator);
    if (const QString tema = IdObjektu(1); !tema.isEmpty())
        id(PoleObjektuDiskuse[1], tema);
    if (const QString clenove = IdObjektu(2); !clenove.isEmpty()) {
        // A user group is discussed by its users, a distribution list by its contacts.
        TParam* typ = hodnoty->CreateParam(TFieldType::ftString, QStringLiteral("TYP_DISKU"), TParamType::ptInput);
        // For a class matching neither prefix, or without a session, TYP_DISKU is created but gets
        // no value here.
        const QString trida = FSession ? FSession->DejTriduObjektu(clenove) : QString();
        if (trida.startsWith(QLatin1String("OBSUGR")))
            typ->SetAsString(QStringLiteral("S"));
        else if (trida.startsWith(QLatin1String("OBSUDL")))
            typ->SetAsString(QStringLiteral("D"));
        id(PoleObjektuDiskuse[2], clenove);
    }
    DejHlavniOkno().ProhlZadost(zadost, this);
    // Reloads the list after the request, but only if the query is open, since a closed one has no
    // rows to refresh.
    if (FQuery->Active())
        FQuery->Refresh();
}
