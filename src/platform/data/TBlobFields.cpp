/*
 * Fields for binary and long text values, all kept in the field's variant. Plain blobs hold a
 * QByteArray and memos a QString; ConvertVariant brings a value to the class's form, and the
 * getters convert between text and bytes as UTF-8. Byte fields hold short binary values bounded by
 * Size and read as hex text.
 */
#include "platform/data/TBlobFields.h"

#include "platform/data/TDataSet.h"

TBlobField::TBlobField(TComponent* owner) : TBlobField(owner, TFieldType::ftBlob)
{
}

TBlobField::TBlobField(TComponent* owner, TFieldType type) : TField(owner)
{
    SetDataType(type);
}

void TBlobField::SetFieldType(TFieldType type)
{
    // Other types are ignored and leave the data type as it was.
    if (type == TFieldType::ftBlob || type == TFieldType::ftFmtMemo)
        SetDataType(type);
}

void TBlobField::LoadFromStream(QIODevice* stream)
{
    SetAsBytes(stream->readAll());
}

void TBlobField::SaveToStream(QIODevice* stream) const
{
    // Copies in chunks instead of loading the whole value: 20000 bytes go as 8192, 8192 and 3616,
    // then a read of 0 ends the loop.
    std::unique_ptr<QIODevice> blob = DataSet()->CreateBlobStream(
        const_cast<TBlobField*>(this), TBlobStreamMode::bmRead);
    char chunk[8192];
    for (qint64 count; (count = blob->read(chunk, sizeof chunk)) > 0;)
        stream->write(chunk, count);
}

QString TBlobField::GetAsString() const { return QString::fromUtf8(GetAsBytes()); }
QByteArray TBlobField::GetAsBytes() const { return GetAsVariant().toByteArray(); }

QVariant TBlobField::ConvertVariant(const QVariant& value) const
{
    // Text is stored as UTF-8 because GetAsString decodes it so.
    if (value.typeId() == QMetaType::QString)
        return value.toString().toUtf8();
    return value.toByteArray();
}

void TBlobField::SetAsStringValue(const QString& value) { SetAsVariant(value); }
void TBlobField::SetAsBytesValue(const QByteArray& value) { SetAsVariant(value); }

void TBlobField::GetText(QString& text, bool) const
{
    // Shows a placeholder, never the content: lower case means null, upper case a value.
    text = QStringLiteral("(%1)").arg(IsNull() ? QStringLiteral("blob") : QStringLiteral("BLOB"));
}

TMemoField::TMemoField(TComponent* owner) : TMemoField(owner, TFieldType::ftMemo)
{
}

TMemoField::TMemoField(TComponent* owner, TFieldType type) : TBlobField(owner, type)
{
}

QString TMemoField::GetAsString() const { return GetAsVariant().toString(); }
QByteArray TMemoField::GetAsBytes() const { return GetAsString().toUtf8(); }

QVariant TMemoField::ConvertVariant(const QVariant& value) const
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

void TMemoField::GetText(QString& text, bool displayText) const
{
    // Only the display gets the placeholder; an editor gets the real text.
    if (displayText)
        text = QStringLiteral("(%1)").arg(IsNull() ? QStringLiteral("memo") : QStringLiteral("MEMO"));
    else
        text = GetAsString();
}

TWideMemoField::TWideMemoField(TComponent* owner) : TMemoField(owner, TFieldType::ftWideMemo)
{
}

TGraphicField::TGraphicField(TComponent* owner) : TBlobField(owner, TFieldType::ftGraphic)
{
}

TBytesField::TBytesField(TComponent* owner) : TBytesField(owner, TFieldType::ftBytes)
{
}

TBytesField::TBytesField(TComponent* owner, TFieldType type) : TField(owner)
{
    SetDataType(type);
    SetSize(16);
}

// Two hex digits a byte: the bytes 10 and 255 read as "0aff".
QString TBytesField::GetAsString() const { return QString::fromLatin1(GetAsBytes().toHex()); }
QByteArray TBytesField::GetAsBytes() const { return GetAsVariant().toByteArray(); }

QVariant TBytesField::ConvertVariant(const QVariant& value) const
{
    QByteArray bytes = value.toByteArray();
    // ftBytes has a fixed length, ftVarBytes only a limit. With Size 16, a 5-byte value gets 11
    // zero bytes in the first and stays 5 bytes in the second; 20 bytes are cut to 16 in both.
    // Size 0 leaves the value as it is.
    if (DataType() == TFieldType::ftBytes && Size() > 0)
        bytes.resize(Size(), '\0');
    else if (Size() > 0 && bytes.size() > Size())
        bytes.truncate(Size());
    return bytes;
}

void TBytesField::SetAsBytesValue(const QByteArray& value) { SetAsVariant(value); }

TVarBytesField::TVarBytesField(TComponent* owner) : TBytesField(owner, TFieldType::ftVarBytes)
{
}
