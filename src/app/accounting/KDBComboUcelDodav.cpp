/*
 * Shows one supply purpose as text and keeps its code in the bound field, with FCiselnik
 * translating both ways. Data links drive the combo: a change of class, product or order ends in
 * NaplnComboNastavPolozku, which builds the list if needed and then selects the stored value.
 * FNaplneno tells whether the list still fits, and the product and order handlers switch it off
 * when their change matters. The list is built from the database only while the record is edited
 * or inserted; when browsing, just stored values are added.
 */
#include "app/accounting/KDBComboUcelDodav.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

namespace {

// An unbound link and an empty field both read as an empty string, so the handlers treat them
// alike.
QString TextPole(const TFieldDataLink* link)
{
    return link && link->Field() ? link->Field()->AsString() : QString();
}

bool JeZakaznickaNeboDodavatelska(const QString& trida)
{
    return trida == QLatin1String("OBDMSMBZ") || trida == QLatin1String("OBDMSMBD");
}

} // namespace

TKDBComboUcelDodav::TKDBComboUcelDodav(QWidget* parent)
    : TLumraCustomComboBox(parent), FLinkTrida(std::make_unique<TKCmbFieldDataLink>(this))
{
    MarkDataAware();
    SetStyle(csDropDownList);
    TKSQLConnection& session = *DejKSQLConnection();
    // Without the dictionary FCiselnik stays null: the list is then never filled, nothing is
    // selected and DejHodnotu answers null.
    if (const TKDatovySlovnik* slovnik = DejDatovySlovnik(&session))
        FCiselnik = slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("TUDORE"));
    // An empty field only drops the selection; the list itself is kept for the next record.
    DataLink().OnDataChange = [this] {
        if (Field() && !Field()->AsString().isEmpty())
            NaplnComboNastavPolozku();
        else
            VyberTise(-1);
    };
    DataLink().OnUpdateData = [this] { UlozDoFieldu(); };
    FLinkTrida->SetFieldName(QStringLiteral("TRIDA_OBJCT"));
    FLinkTrida->OnDataChange = [this] { ZmenaTridy(); };
    FLinkTrida->OnEditingChange = [this] { ZmenaTridy(); };
}

// Defined here because the header only declares the link class, and unique_ptr needs the complete
// type to delete it.
TKDBComboUcelDodav::~TKDBComboUcelDodav() = default;

void TKDBComboUcelDodav::SetReaguj(bool value)
{
    FReaguj = value;
    if (value)
        NaplnComboNastavPolozku();
}

void TKDBComboUcelDodav::SetDataSourceRadku(TDataSource* value)
{
    // The row's links are made once, and only in the TudRadek mode, so SetKomuSlouzi has to come
    // before this call. A header combo gets just its own data source.
    if (FKomuSlouzi == TudKomuSlouzi::TudRadek && !FLinkProdukt) {
        FLinkProdukt = std::make_unique<TFieldDataLink>(this);
        FLinkProdukt->SetFieldName(QStringLiteral("ID_PRODU_DOKOV"));
        FLinkProdukt->OnDataChange = [this] { ZmenaProduktu(); };
        FLinkObjednavka = std::make_unique<TFieldDataLink>(this);
        FLinkObjednavka->SetFieldName(QStringLiteral("ID_OBJED_DOKOV"));
        FLinkObjednavka->OnDataChange = [this] { ZmenaObjednavky(); };
    }
    if (FLinkProdukt) {
        FLinkProdukt->SetDataSource(value);
        FLinkObjednavka->SetDataSource(value);
    }
    SetDataSource(value);
}

void TKDBComboUcelDodav::SetDataSourceTrida(TDataSource* value)
{
    FLinkTrida->SetDataSource(value);
}

TKKontextUcelu TKDBComboUcelDodav::Kontext() const
{
    TKKontextUcelu k;
    k.KomuSlouzi = FKomuSlouzi;
    // The header's class counts only when its dataset is a class query; with any other dataset
    // TridaHlavy is left as constructed.
    TDataSource* zdroj = FLinkTrida->DataSource();
    if (zdroj && dynamic_cast<TKWQueryTrida*>(zdroj->DataSet()))
        k.TridaHlavy = TextPole(FLinkTrida.get());
    k.TridaProduktu = FTridaProduktu;
    k.TridaObjednavky = FTridaObjednavky;
    return k;
}

void TKDBComboUcelDodav::NaplnComboNastavPolozku()
{
    TDataSet* data = DataSource() ? DataSource()->DataSet() : nullptr;
    const bool edituje = data && data->Active()
        && (data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert);
    // All three conditions are needed: a list not yet filled, FReaguj on, and a dataset in edit or
    // insert. Browsing therefore costs no query.
    if (!FNaplneno && FReaguj && edituje) {
        try {
            Napln();
            // Set only after Napln has succeeded. An error is reported and the flag stays off, so
            // the next call tries again.
            FNaplneno = true;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnComboNastavPolozku"));
        }
    }
    VyberHodnotu();
}

void TKDBComboUcelDodav::Zapomen()
{
    clear();
    // With the flag off and the remembered IDs empty, the next row's product and order count as
    // changes, and the product's class is asked anew.
    FNaplneno = false;
    FIdProduktu.clear();
    FTridaProduktu.clear();
    FIdZnamehoProduktu.clear();
    FTridaZnamehoProduktu.clear();
    FIdObjednavky.clear();
    FTridaObjednavky.clear();
}

void TKDBComboUcelDodav::Napln()
{
    clear();
    if (!FCiselnik)
        return;
    // One context serves the query, the omissions and the additions, so all three judge the same
    // header, product and order.
    const TKKontextUcelu kontext = Kontext();
    const TKDotaz d = TKUcelyDodavky::Dotaz(kontext);
    TKCteni cteni(DejKSQLConnection(), d.Sql, d.Args);
    QStringList kody;
    for (TSQLQuovaDataSet& radky = cteni.Data(); !radky.Eof(); radky.Next()) {
        const QString kod = radky.FieldByName(QStringLiteral("UCEL_DODAV_UDORE"))->AsString();
        if (!TKUcelyDodavky::Vynechat(kontext, kod))
            kody << kod;
    }
    for (const QString& kod : TKUcelyDodavky::Doplnene(kontext, kody))
        addItem(FCiselnik->DejTextKlice(kod));
}

void TKDBComboUcelDodav::VyberHodnotu()
{
    TDataSet* data = DataSource() ? DataSource()->DataSet() : nullptr;
    if (!data || !data->Active() || !Field() || Field()->AsString().isEmpty() || !FCiselnik)
        return;
    const QString kod = Field()->AsString();
    const QString text = FCiselnik->DejTextKlice(kod);
    int index = findText(text);
    // A stored code the list leaves out gets an item of its own: "XX" goes to the top, another
    // code to the end. With four items it lands at index 4. The item stays until the list is next
    // cleared.
    if (index < 0) {
        index = kod == QLatin1String("XX") ? 0 : count();
        insertItem(index, text);
    }
    VyberTise(index);
}

QVariant TKDBComboUcelDodav::DejHodnotu() const
{
    if (!FCiselnik || currentIndex() < 0)
        return QVariant();
    // The items carry text only, so the code is looked up from the shown text. An unknown text and
    // an empty code both answer null, which UlozDoFieldu takes as nothing to store.
    const QVariant kod = FCiselnik->DejKlicHodnoty(currentText());
    return kod.isNull() || kod.toString().isEmpty() ? QVariant() : kod;
}

void TKDBComboUcelDodav::UlozDoFieldu()
{
    const QVariant kod = DejHodnotu();
    // Nothing shown that the code list knows: the field keeps its code.
    if (Field() && !kod.isNull())
        Field()->SetAsString(kod.toString());
}

void TKDBComboUcelDodav::ZmenaTridy()
{
    const QString trida = TextPole(FLinkTrida.get());
    if (trida == FTrida)
        return;
    FTrida = trida;
    NaplnComboNastavPolozku();
}

void TKDBComboUcelDodav::ZmenaProduktu()
{
    const QString id = TextPole(FLinkProdukt.get());
    if (id == FIdProduktu)
        return;
    // The class is asked only for a product other than the last one asked. Going from product 5 to
    // an empty row and back to 5 asks once, because the empty ID leaves the remembered pair alone.
    if (!id.isEmpty() && id != FIdZnamehoProduktu) {
        FTridaZnamehoProduktu = DejTriduProduktu ? DejTriduProduktu(id) : DejKSQLConnection()->DejTriduObjektu(id);
        FIdZnamehoProduktu = id;
    }
    const QString trida = id.isEmpty() ? QString() : FTridaZnamehoProduktu;
    // Only the first six characters of the class matter to the list. Two products whose classes
    // both begin with "OBPDSK" share it, while the first product after none, or another prefix,
    // forces a rebuild. The old ID and class must still be in the fields here, so they are
    // overwritten below.
    if ((FIdProduktu.isEmpty() && !id.isEmpty()) || trida.left(6) != FTridaProduktu.left(6))
        FNaplneno = false;
    FIdProduktu = id;
    FTridaProduktu = trida;
    if (!FNaplneno)
        NaplnComboNastavPolozku();
}

// The row's order is mostly the header whose class the combo follows:
// that class is not asked of the server again.
QString TKDBComboUcelDodav::TridaObjednavky(const QString& id) const
{
    if (id.isEmpty())
        return {};
    // The class is taken from the header only if its dataset is open and its ID_OBJCT equals the
    // row's order.
    const TDataSet* hlavicka = FLinkTrida->DataSet();
    const TField* idHlavicky = hlavicka && hlavicka->Active() ? hlavicka->FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    if (idHlavicky && FLinkTrida->Field() && idHlavicky->AsString() == id)
        return FLinkTrida->Field()->AsString();
    return DejKSQLConnection()->DejTriduObjektu(id);
}

void TKDBComboUcelDodav::ZmenaObjednavky()
{
    const QString id = TextPole(FLinkObjednavka.get());
    if (id == FIdObjednavky)
        return;
    const QString trida = TridaObjednavky(id);
    const bool stara = JeZakaznickaNeboDodavatelska(FTridaObjednavky);
    const bool nova = JeZakaznickaNeboDodavatelska(trida);
    // Only the two classes named in JeZakaznickaNeboDodavatelska influence the list. A change from
    // "OBDMSMBZ" to "OBDMSMBD", or between one of them and another class, rebuilds it; a change
    // between two other classes does not.
    if (stara != nova || (stara && nova && trida != FTridaObjednavky))
        FNaplneno = false;
    FIdObjednavky = id;
    FTridaObjednavky = trida;
    if (!FNaplneno)
        NaplnComboNastavPolozku();
}
