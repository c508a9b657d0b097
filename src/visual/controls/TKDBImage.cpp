/*
 * Loads a blob field into a label whenever the link reports a change, picking the decoder from the
 * leading bytes and keeping the decoded image beside the shown pixmap.
 */
#include "visual/controls/TKDBImage.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

const char* FormatObrazku(const QByteArray& data)
{
    // char may be signed, so without the quint8 casts 0xFF would compare as -1 and no JPEG would
    // match.
    if (data.size() >= 2 && quint8(data[0]) == 0xFF && quint8(data[1]) == 0xD8)
        return "JPEG";
    if (data.startsWith("BM"))
        return "BMP";
    return nullptr;
}

TKDBImage::TKDBImage(QWidget* parent) : QLabel(parent), TKDataControl(this)
{
    setAlignment(Qt::AlignCenter);
    DataLink().OnDataChange = [this] { NactiObrazek(); };
    DataLink().OnActiveChange = [this] { NactiObrazek(); };
    DataLink().OnUpdateData = [this] { NactiObrazek(); };
}

void TKDBImage::SetDataSource(TDataSource* value)
{
    // The same source again returns early, so rebinding it costs no Refresh.
    if (value == DataSource())
        return;
    TKDataControl::SetDataSource(value);
    TDataSet* dataSet = DataLink().DataSet();
    if (dataSet && dataSet->Active())
        dataSet->Refresh();
    else if (FClearOnDisconnect)
        NastavObrazek(QImage(), false);
}

// With no field the old picture stays; a null field counts as empty bytes, has no format and
// clears it.
void TKDBImage::NactiObrazek()
{
    const TField* field = Field();
    if (!field)
        return;
    const QByteArray data = field->IsNull() ? QByteArray() : field->AsBytes();
    const char* format = FormatObrazku(data);
    if (!format) {
        NastavObrazek(QImage(), false);
        return;
    }
    QImage obrazek;
    // A damaged picture keeps the previous one, as the platform's decoder
    // that raised did.
    if (obrazek.loadFromData(data, format))
        NastavObrazek(obrazek, true);
}

void TKDBImage::NastavObrazek(const QImage& obrazek, bool maObrazek)
{
    FPicture = obrazek;
    FMaObrazek = maObrazek;
    setPixmap(obrazek.isNull() ? QPixmap() : QPixmap::fromImage(obrazek));
}
