#include "visual/controls/KComboAltJednotky.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/KJednotkyProduktu.h"
#include "platform/data/TField.h"

TKCustomComboAltJednotky::TKCustomComboAltJednotky(QWidget* parent) : TLumraCustomComboBox(parent, csDropDownList)
{
}

void TKCustomComboAltJednotky::SetStyle(TComboBoxStyle)
{
    TLumraCustomComboBox::SetStyle(csDropDownList);
}

void TKCustomComboAltJednotky::SetIdProduktu(const QString& value)
{
    if (value == FIdProduktu)
        return;
    FIdProduktu = value;
    NaplnData();
}

QString TKCustomComboAltJednotky::KodAltJedn() const
{
    const int index = currentIndex();
    return index >= 0 && index < FKody.size() ? FKody.at(index) : QString();
}

void TKCustomComboAltJednotky::SetKodAltJedn(const QString& value)
{
    int index = -1;
    if (!value.isEmpty())
        for (int i = 0; i < FKody.size() && index < 0; ++i)
            if (FKody.at(i).compare(value, Qt::CaseInsensitive) == 0)
                index = i;
    VyberTise(index);
}

void TKCustomComboAltJednotky::Clear()
{
    clear();
    FKody.clear();
}

void TKCustomComboAltJednotky::NaplnData()
{
    Clear();
    TKSQLConnection* session = DejKSQLConnection();
    if (!FIdProduktu.isEmpty() && session) {
        try {
            CtiJednotkyProduktu(*session, FIdProduktu, [this](const QString& kod, const QString& nazev) {
                FKody << kod;
                addItem(nazev);
            });
        } catch (std::exception& e) {
            // The units read so far stay.
            ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnData"));
        }
    }
    if (count() > 0)
        VyberTise(0);
}

// ---- the unit of a record's product

TKDBComboAltJednotky::TKDBComboAltJednotky(QWidget* parent)
    : TKCustomComboAltJednotky(parent), FProduktLink(std::make_unique<TKCmbFieldDataLink>(this))
{
    MarkDataAware();
    DataLink().OnDataChange = [this] { NactiJednotku(); };
    DataLink().OnUpdateData = [this] { Field()->SetAsString(KodAltJedn()); };
    FProduktLink->OnDataChange = [this] { NactiProdukt(); };
}

TKDBComboAltJednotky::~TKDBComboAltJednotky()
{
    FProduktLink->OnDataChange = nullptr;
    FProduktLink->SetDataSource(nullptr);
}

void TKDBComboAltJednotky::NactiJednotku()
{
    SetKodAltJedn(Field() ? Field()->AsString() : QString());
}

void TKDBComboAltJednotky::NactiProdukt()
{
    TField* produkt = FProduktLink->Field();
    SetIdProduktu(produkt ? produkt->AsString() : QString());
    NactiJednotku();
}
