/*
 * Keeps a side frame in step with one row of a document. Data changes in the attached query arrive
 * through a data source, whose handler passes the row's id to SetIdDokov, and that calls the
 * subclass's hooks. The header labels are optional and exist only after a subclass has asked for
 * them.
 */
#include "app/documents/TRowSideFrame.h"

#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A null or closed query and an unknown field all give an empty string, so callers can join texts
// without checks.
QString Text(const TKWQueryRadekDokov* radek, const char* pole)
{
    const TField* field = radek && radek->Active() ? radek->FindField(QLatin1String(pole)) : nullptr;
    return field ? field->DisplayText() : QString();
}

} // namespace

TRowSideFrame::TRowSideFrame(QWidget* parent) : QFrame(parent), FDsRadek(std::make_unique<TDataSource>())
{
    FBtnPredchozi = new QPushButton(QStringLiteral("<"), this);
    FBtnDalsi = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* tlacitko : {FBtnPredchozi, FBtnDalsi})
        tlacitko->setFixedWidth(28);
    // The callback is read at click time, so it may be set or replaced after construction; while
    // unset, the button does nothing.
    connect(FBtnPredchozi, &QPushButton::clicked, this, [this] {
        if (OnGoPrevRec)
            OnGoPrevRec(this);
    });
    connect(FBtnDalsi, &QPushButton::clicked, this, [this] {
        if (OnGoNextRec)
            OnGoNextRec(this);
    });
    // A closed query leaves the last id in place.
    FDsRadek->OnDataChange = [this](TDataSource*, TField*) {
        if (FRadek && FRadek->Active())
            SetIdDokov(Text(FRadek, "ID_DOKOV"));
    };
}

TRowSideFrame::~TRowSideFrame()
{
    // The handler captures this frame, so the query is detached while the members it uses still
    // exist.
    FDsRadek->SetDataSet(nullptr);
}

void TRowSideFrame::SetIdDokov(const QString& idDokov)
{
    if (idDokov != FIdDokov) {
        // The id is stored before loading so that NactiRadek can read the new one through IdDokov.
        // Setting 8, then 8 again, loads once.
        FIdDokov = idDokov;
        NactiRadek();
    }
    PoNastaveniRadku();
}

void TRowSideFrame::SetQueRadek(TKWQueryRadekDokov* radek)
{
    // The pointer is set first because attaching the query may already fire the handler, which
    // reads FRadek.
    FRadek = radek;
    FDsRadek->SetDataSet(radek);
}

void TRowSideFrame::PridejTlacitka(QHBoxLayout* kam)
{
    kam->addWidget(FBtnPredchozi);
    kam->addWidget(FBtnDalsi);
}

void TRowSideFrame::PridejNazevRadku(QHBoxLayout* kam)
{
    FNazev = new QLabel(this);
    kam->addWidget(new QLabel(QStringLiteral("Název"), this));
    kam->addWidget(FNazev, 1);
}

void TRowSideFrame::PridejZahlaviRadku(QHBoxLayout* kam)
{
    PridejNazevRadku(kam);
    FMnozstvi = new QLabel(this);
    FCena = new QLabel(this);
    kam->addWidget(new QLabel(QStringLiteral("Množství"), this));
    kam->addWidget(FMnozstvi);
    kam->addWidget(new QLabel(QStringLiteral("Objednací cena"), this));
    kam->addWidget(FCena);
    PridejTlacitka(kam);
}

void TRowSideFrame::VypisZahlaviRadku()
{
    // A frame that added only the name has no quantity label, so nothing is written here and it
    // fills the name itself.
    if (!FNazev || !FMnozstvi)
        return;
    FNazev->setText(FRadek && FRadek->Active() ? FRadek->DejNazevRadku() : QString());
    FMnozstvi->setText(Text(FRadek, "MNOZ_DL_DOKOV") + QStringLiteral(" ") + Text(FRadek, "MER_JED_DOKOV"));
    FCena->setText(Text(FRadek, "CENA_OBJED_DOKOV") + QStringLiteral(" ") + Text(FRadek, "MENA_OBJED_DOKOV"));
}
