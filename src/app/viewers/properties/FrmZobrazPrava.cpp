/*
 * Builds a small window that lists, for one object, a text for each of read, write and delete
 * access. SetAktObjekt is the entry point: it fills the window's own object and calls Obnov, which
 * queries the database once per access kind and writes the answers into the labels. Vypis reads
 * those labels back, so it returns whatever the last refresh left there.
 */
#include "app/viewers/properties/FrmZobrazPrava.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/UserInteraction.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TDruhPristupu {
    const char* Pismeno;
    const char* Popis;
};
// The position here is the row number in FVypisy and in Vypis. The letter serves twice: as the
// label's name suffix (row 0 is LblPravoR) and as the Typ argument of the query. Both loops run to
// 3, so a new kind means changing them too.
constexpr TDruhPristupu DruhyPristupu[] = {{"R", "Čtení:"}, {"W", "Zápis:"}, {"D", "Mazání:"}};

} // namespace

TFormZobrazPrava::TFormZobrazPrava(QWidget* owner) : TKForm(owner), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FormZobrazPrava"));
    setWindowTitle(QStringLiteral("Efektivní práva k objektu"));
    SetPosition(TPosition::poOwnerFormCenter);
    auto* rozvrh = new QVBoxLayout(this);
    FNazev = new QLabel(this);
    FNazev->setObjectName(QStringLiteral("LblNazev"));
    QFont tucne = FNazev->font();
    tucne.setBold(true);
    FNazev->setFont(tucne);
    rozvrh->addWidget(FNazev);
    auto* vypisy = new QFormLayout;
    for (int i = 0; i < 3; ++i) {
        FVypisy[i] = new QLabel(this);
        FVypisy[i]->setObjectName(QStringLiteral("LblPravo%1").arg(QLatin1String(DruhyPristupu[i].Pismeno)));
        FVypisy[i]->setWordWrap(true);
        vypisy->addRow(QString::fromUtf8(DruhyPristupu[i].Popis), FVypisy[i]);
    }
    rozvrh->addLayout(vypisy);
    auto* tlacitka = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    rozvrh->addLayout(tlacitka);
    resize(460, 180);
}

TFormZobrazPrava::~TFormZobrazPrava() = default;

// Null empties the window instead of keeping the previous object's texts.
void TFormZobrazPrava::SetAktObjekt(const TKDatObjekt* objekt)
{
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Clear();
    Obnov();
}

// An object without an id counts as none. The pointer belongs to the window and must not outlive
// it.
const TKDatObjekt* TFormZobrazPrava::AktObjekt() const
{
    return FObjekt->GetIdObjektu().isEmpty() ? nullptr : FObjekt.get();
}

// The row must be 0 to 2; it is used as an index directly.
QString TFormZobrazPrava::Vypis(int radek) const
{
    return FVypisy[radek]->text();
}

// The server explains each right; the window only shows the answer.
void TFormZobrazPrava::Obnov()
{
    const QString id = FObjekt->GetIdObjektu();
    FNazev->setText(FObjekt->Nazev());
    for (int i = 0; i < 3; ++i) {
        // Without an id no query is sent and the row goes blank.
        FVypisy[i]->setText(id.isEmpty() ? QString()
                                         : TDbZakl::Current().WDbLumravia().DejSQLStr(
                                               QStringLiteral("SET :Result = Pravo_Objct_Uziv_Vypis(:<Id, :<Typ)"), {},
                                               {SQLArgId(QStringLiteral("Id"), id),
                                                SQLArgText(QStringLiteral("Typ"), QLatin1String(DruhyPristupu[i].Pismeno))}));
    }
}
