#include "visual/controls/KCheckBox.h"
#include "visual/style/KBarvy.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/data/TField.h"
#include "visual/controls/KNapovedaPole.h"

#include <QFocusEvent>

namespace {

bool JeVSeznamu(const QString& hodnota, const QString& seznam)
{
    for (const QString& polozka : seznam.split(QLatin1Char(';')))
        if (polozka.compare(hodnota, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TKCheckBox::TKCheckBox(QWidget* parent) : QCheckBox(parent), TKDataControl(this) {}

TKCheckBox::TKCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), TKDataControl(this) {}

void TKCheckBox::SetReadOnly(bool value)
{
    FReadOnly = value;
    NastavBarvuPole(this, {!value, false, false});
}

TKVazbaDat TKCheckBox::DejDataset() const
{
    if (FDataFieldHelp.isEmpty())
        return {};
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    TWbField* wb = slovnik ? slovnik->DejField(FDataFieldHelp) : nullptr;
    return wb ? TKVazbaDat{2, nullptr, nullptr, wb} : TKVazbaDat{};
}

void TKCheckBox::nextCheckState()
{
    if (!FReadOnly)
        Prepni();
}

void TKCheckBox::Prepni()
{
    switch (checkState()) {
    case Qt::Unchecked:
        setCheckState(FAllowGrayed ? Qt::PartiallyChecked : Qt::Checked);
        break;
    case Qt::Checked:
        setCheckState(Qt::Unchecked);
        break;
    default:
        setCheckState(Qt::Checked);
    }
}

// ---- the Boolean field's check box

TKxDBCheckBox::TKxDBCheckBox(QWidget* parent) : TKCheckBox(parent)
{
    DataLink().OnEditingChange = [this] { update(); };
    DataLink().OnDataChange = [this] { NactiZField(); };
    DataLink().OnUpdateData = [this] {
        if (Field())
            UlozStav(*Field());
    };
}

TKxDBCheckBox::~TKxDBCheckBox()
{
    DataLink().OnEditingChange = nullptr;
    DataLink().OnDataChange = nullptr;
    DataLink().OnUpdateData = nullptr;
    DataLink().SetDataSource(nullptr);
}

TKVazbaDat TKxDBCheckBox::DejDataset() const
{
    return TKDataControl::DejDataset();
}

void TKxDBCheckBox::nextCheckState()
{
    if (ReadOnly() || !DataLink().Edit())
        return;
    Prepni();
    DataLink().Modified();
}

void TKxDBCheckBox::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
    UkazNapovedu(this, Field());
}

void TKxDBCheckBox::focusOutEvent(QFocusEvent* event)
{
    try {
        OpoustiControl();
    } catch (std::exception& e) {
        // The focus is back in the box.
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoExit"));
        return;
    }
    QCheckBox::focusOutEvent(event);
    SmazNapovedu();
}

Qt::CheckState TKxDBCheckBox::StavPole(const TField& field) const
{
    if (field.IsNull())
        return Qt::PartiallyChecked;
    if (field.DataType() == TFieldType::ftBoolean)
        return field.AsBoolean() ? Qt::Checked : Qt::Unchecked;
    return Qt::Unchecked;
}

void TKxDBCheckBox::UlozStav(TField& field) const
{
    if (checkState() == Qt::PartiallyChecked)
        field.Clear();
    else if (field.DataType() == TFieldType::ftBoolean)
        field.SetAsBoolean(isChecked());
}

void TKxDBCheckBox::NactiZField()
{
    setCheckState(Field() ? StavPole(*Field()) : Qt::Unchecked);
}

// ---- the data-aware check box of any field

Qt::CheckState TKDBCheckBox::StavPole(const TField& field) const
{
    if (field.IsNull() || field.DataType() == TFieldType::ftBoolean)
        return TKxDBCheckBox::StavPole(field);
    if (JeVSeznamu(field.AsString(), FValueChecked))
        return Qt::Checked;
    if (JeVSeznamu(field.AsString(), FValueUnchecked))
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void TKDBCheckBox::UlozStav(TField& field) const
{
    if (checkState() == Qt::PartiallyChecked || field.DataType() == TFieldType::ftBoolean) {
        TKxDBCheckBox::UlozStav(field);
        return;
    }
    field.SetAsString((isChecked() ? FValueChecked : FValueUnchecked).section(QLatin1Char(';'), 0, 0));
}
