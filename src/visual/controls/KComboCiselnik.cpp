#include "visual/controls/KComboCiselnik.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

namespace {

// The system's default sound, played when a choice is not allowed.
constexpr int ZvukDefault = 6;

// Draws the entries of disabled keys grey, never highlighted, in the open
// list; every entry grey while the combo is disabled.
class TKCiselnikDelegate : public QStyledItemDelegate {
public:
    explicit TKCiselnikDelegate(TKComboCiselnik* combo) : QStyledItemDelegate(combo), FCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem volby(option);
        const bool zakazany = FCombo->JeZakazany(index.row());
        if (zakazany || !FCombo->isEnabled()) {
            const QColor seda = volby.palette.color(QPalette::Disabled, QPalette::Text);
            volby.palette.setColor(QPalette::Text, seda);
            volby.palette.setColor(QPalette::HighlightedText, seda);
        }
        if (zakazany && (volby.state & QStyle::State_Selected)) {
            volby.state &= ~QStyle::State_Selected;
            painter->fillRect(volby.rect, FCombo->palette().color(QPalette::Base));
        }
        QStyledItemDelegate::paint(painter, volby, index);
    }

private:
    TKComboCiselnik* FCombo;
};

TKDatovySlovnik* Slovnik()
{
    return DejDatovySlovnik(DejKSQLConnection());
}

} // namespace

TKComboCiselnik::TKComboCiselnik(QWidget* parent) : TLumraCustomComboBox(parent, csOwnerDrawFixed) {}

// The list and its delegate are made when the list first opens: a delegate
// given earlier makes Qt build the popup of every combo of a form.
void TKComboCiselnik::showPopup()
{
    if (!FDelegat) {
        FDelegat = new TKCiselnikDelegate(this);
        setItemDelegate(FDelegat);
    }
    TLumraCustomComboBox::showPopup();
}

void TKComboCiselnik::SetStyle(TComboBoxStyle)
{
    TLumraCustomComboBox::SetStyle(csOwnerDrawFixed);
}

void TKComboCiselnik::SetJmenoCiselniku(const QString& value)
{
    if (value == FJmenoCiselniku)
        return;
    FJmenoCiselniku = value;
    ObnovCiselnik();
}

void TKComboCiselnik::SetPovinny(bool value)
{
    if (value == FPovinny)
        return;
    const QString hodnota = Hodnota();
    FPovinny = value;
    // The undetermined entry comes or goes with the flag.
    if (FCiselnik) {
        ObnovCiselnik();
        SetHodnota(hodnota);
    }
}

void TKComboCiselnik::ObnovCiselnik()
{
    clear();
    FCiselnik = nullptr;
    FDelkaKlice = 0;
    const TKDatovySlovnik* slovnik = Slovnik();
    if (!slovnik || !slovnik->SeznamCiselniku())
        return;
    FCiselnik = slovnik->SeznamCiselniku()->DejCiselnik(FJmenoCiselniku);
    if (!FCiselnik)
        return;
    NactiDelkuKlice();
    PridejNeurceno();
    for (int i = 0; i < FCiselnik->Pocet(); ++i)
        addItem(FCiselnik->DejZaznam(i).Value.toString());
}

void TKComboCiselnik::NactiDelkuKlice()
{
    try {
        TKSQLConnection* session = FCiselnik->DejConnection() ? FCiselnik->DejConnection() : DejKSQLConnection();
        FDelkaKlice = session ? FCiselnik->DelkaKlice(*session) : 0;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovCiselnik"));
        FDelkaKlice = 0;
    }
}

void TKComboCiselnik::PridejNeurceno()
{
    if (!FPovinny)
        addItem(NeurcenoVCiselniku);
}

QString TKComboCiselnik::Hodnota() const
{
    if (!FCiselnik)
        return {};
    const QString text = Text();
    for (int i = 0; i < FCiselnik->Pocet(); ++i)
        if (FCiselnik->DejZaznam(i).Value.toString() == text)
            return FCiselnik->DejZaznam(i).Key.toString();
    return !FPovinny && !text.isEmpty() ? NeurcenyKlic() : QString();
}

void TKComboCiselnik::SetHodnota(const QString& hodnota)
{
    if (!FCiselnik)
        return;
    QString klic = hodnota;
    if (FCiselnik->IndexKlice(klic) < 0)
        klic = !FPovinny ? NeurcenyKlic() : FCiselnik->DefaultKlic;
    if (klic.isEmpty() || (!FPovinny && klic == NeurcenyKlic())) {
        VyberTise(count() > 0 ? 0 : -1);
        return;
    }
    const QVariant text = FCiselnik->DejHodnotuKlice(klic);
    if (!text.isValid())
        return;
    int index = findText(text.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An entry hidden by ReInitItems or OdeberPolozku comes back as the
    // last item, so that the value can always be shown.
    if (index < 0 && count() - (FPovinny ? 0 : 1) < FCiselnik->Pocet()) {
        addItem(text.toString());
        index = count() - 1;
    }
    if (index >= 0)
        VyberTise(index);
}

bool TKComboCiselnik::JeZakazany(int index) const
{
    if (FDisabledItems.isEmpty() || !FCiselnik || index < 0 || index >= count())
        return false;
    if (!FPovinny && index == 0)
        return FDisabledItems.contains(NeurcenyKlic());
    const QVariant klic = FCiselnik->DejKlicHodnoty(itemText(index));
    return klic.isValid() && FDisabledItems.contains(klic.toString());
}

void TKComboCiselnik::ReInitItems()
{
    if (!OnReInitItems)
        throw ExceptLumravia(QStringLiteral("Není k dispozici obsluha FOnReInitItems"), {}, kve_Velka, nullptr,
                             QStringLiteral("ReInitItems"));
    const QString hodnota = Hodnota();
    clear();
    if (FCiselnik) {
        PridejNeurceno();
        for (int i = 0; i < FCiselnik->Pocet(); ++i) {
            const TLookupListEntry zaznam = FCiselnik->DejZaznam(i);
            if (OnReInitItems(this, zaznam.Key.toString()))
                addItem(zaznam.Value.toString());
        }
    }
    SetHodnota(hodnota);
    if (currentIndex() < 0 && count() > 0)
        VyberTise(0);
}

void TKComboCiselnik::OdeberPolozku(const QString& klic)
{
    const QVariant text = FCiselnik ? FCiselnik->DejHodnotuKlice(klic) : QVariant();
    if (!text.isValid())
        return;
    const int index = findText(text.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        removeItem(index);
}

bool TKComboCiselnik::Changing()
{
    const bool zakazany = FDisabledItems.contains(Hodnota());
    // The change stays in every case; a disabled key is undone on exit.
    if (!TLumraCustomComboBox::Changing() || zakazany)
        PrehrajZvukUdalosti(ZvukDefault);
    return true;
}

void TKComboCiselnik::DoEnter()
{
    TLumraCustomComboBox::DoEnter();
    FHodnotaPriVstupu = Hodnota();
}

void TKComboCiselnik::PredOpustenim()
{
    const QString hodnota = Hodnota();
    if (FDisabledItems.contains(hodnota) && hodnota != FHodnotaPriVstupu) {
        SetHodnota(FHodnotaPriVstupu);
        Change();
    }
}

void TKComboCiselnik::keyPressEvent(QKeyEvent* event)
{
    const bool x = event->text() == QLatin1String("x") || event->text() == QLatin1String("X");
    if (FPovinny || !x) {
        TLumraCustomComboBox::keyPressEvent(event);
        return;
    }
    event->accept();
    // A read-only combo keeps its value whatever is typed.
    if (JeEditovatelny() && Hodnota() != NeurcenyKlic()) {
        SetHodnota(NeurcenyKlic());
        Change();
    }
}

void TKComboCiselnik::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox volby;
    initStyleOption(&volby);
    if (JeZakazany(currentIndex()) || !isEnabled())
        volby.palette = SedaPaleta(volby.palette);
    painter.drawComplexControl(QStyle::CC_ComboBox, volby);
    painter.drawControl(QStyle::CE_ComboBoxLabel, volby);
}

// The palette is kept while the widget's stays: a palette changed at every
// paint has a new cache key, and the style then draws the combo's frame
// again instead of taking it from its pixmap cache.
const QPalette& TKComboCiselnik::SedaPaleta(const QPalette& paleta)
{
    if (paleta.cacheKey() != FKlicPaletySede) {
        FSedaPaleta = paleta;
        FSedaPaleta.setColor(QPalette::ButtonText, paleta.color(QPalette::Disabled, QPalette::Text));
        FKlicPaletySede = paleta.cacheKey();
    }
    return FSedaPaleta;
}

// ---- the data-aware code-list combo

TKDBComboCiselnik::TKDBComboCiselnik(QWidget* parent) : TKComboCiselnik(parent)
{
    MarkDataAware();
    DataLink().OnDataChange = [this] { NactiZField(); };
    DataLink().OnUpdateData = [this] { UlozDoFieldu(); };
}

void TKDBComboCiselnik::ObnovCiselnik()
{
    if (JmenoCiselniku().isEmpty() && DataSource() && !DataField().isEmpty()) {
        const TKDatovySlovnik* slovnik = Slovnik();
        const TWbField* field = slovnik ? slovnik->DejField(DataField()) : nullptr;
        if (field && !field->Ciselnik.isEmpty())
            UlozJmenoCiselniku(field->Ciselnik);
    }
    TKComboCiselnik::ObnovCiselnik();
    // The refilled list shows the record's value again.
    if (Field())
        NactiZField();
}

void TKDBComboCiselnik::NactiZField()
{
    const TField* field = Field();
    const QString hodnota = field ? field->AsString() : QString();
    // A mandatory list shows no entry for a value it cannot show and no
    // default of its own, rather than the first entry, which nobody chose.
    if (Povinny() && Ciselnik() && Ciselnik()->IndexKlice(hodnota) < 0 && !MaVychoziKlic())
        VyberTise(-1);
    else
        SetHodnota(hodnota);
}

void TKDBComboCiselnik::UlozDoFieldu()
{
    const TDataSetState stav = DejStavDat();
    if (Ciselnik() && Field() && (stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert))
        Field()->SetAsString(Hodnota());
}

bool TKDBComboCiselnik::MaVychoziKlic() const
{
    return Ciselnik() && !Ciselnik()->DefaultKlic.isEmpty() && Ciselnik()->IndexKlice(Ciselnik()->DefaultKlic) >= 0;
}

void TKDBComboCiselnik::VlozVychoziKlic()
{
    TField* field = Field();
    if (field && field->IsNull() && !field->ReadOnly() && DejStavDat() == TDataSetState::dsInsert && Povinny()
        && MaVychoziKlic())
        field->SetAsString(Ciselnik()->DefaultKlic);
}

void VlozVychoziKlice(const QWidget* formular, const TDataSet* dataSet)
{
    for (TKDBComboCiselnik* combo : formular->findChildren<TKDBComboCiselnik*>())
        if (combo->DataSource() && combo->DataSource()->DataSet() == dataSet)
            combo->VlozVychoziKlic();
}

void NastavSirkuPodleCiselniku(TKComboCiselnik* combo)
{
    const TKStdCiselnik* ciselnik = combo->Ciselnik();
    if (!ciselnik)
        return;
    qsizetype nejdelsi = 0;
    for (int i = 0; i < ciselnik->Pocet(); ++i)
        nejdelsi = std::max(nejdelsi, ciselnik->DejZaznam(i).Value.toString().size());
    combo->resize(int(nejdelsi) * 5 + 35, combo->height());
}
