/*
 * Converts a boolean field to and from text, integers and variants, with a pair of display texts
 * that serve both as output and as accepted input. The setters end in SetAsVariant or Clear.
 */
#include "platform/data/TBooleanField.h"

#include "platform/data/DBConsts.h"

TBooleanField::TBooleanField(TComponent* owner) : TField(owner)
{
    SetDataType(TFieldType::ftBoolean);
    SetDisplayValues(QStringLiteral("True;False"));
}

// Splits at the first semicolon: "Yes;No" gives Yes and No, while "Yes" alone leaves the false
// text empty.
void TBooleanField::SetDisplayValues(const QString& value)
{
    const qsizetype semicolon = value.indexOf(u';');
    FDisplayValues = value;
    FTrueText = semicolon < 0 ? value : value.left(semicolon);
    FFalseText = semicolon < 0 ? QString() : value.mid(semicolon + 1);
    PropertyChanged(true);
}

QString TBooleanField::GetAsString() const
{
    // Null must be tested first, because GetAsBoolean turns an empty variant into false and it
    // would show as the false text.
    if (IsNull())
        return {};
    return GetAsBoolean() ? FTrueText : FFalseText;
}

int TBooleanField::GetAsInteger() const { return GetAsBoolean() ? 1 : 0; }
bool TBooleanField::GetAsBoolean() const { return GetAsVariant().toBool(); }

bool TBooleanField::TextToBool(const QString& text) const
{
    const QString plain = text.trimmed();
    auto is = [&](const QString& word) {
        // An empty display text matches nothing; otherwise blank input would count as that value.
        return !word.isEmpty() && plain.compare(word, Qt::CaseInsensitive) == 0;
    };
    if (is(FTrueText) || is(QStringLiteral("true")) || is(QStringLiteral("ano")) || plain == u"1")
        return true;
    if (is(FFalseText) || is(QStringLiteral("false")) || is(QStringLiteral("ne")) || plain == u"0")
        return false;
    throw EConvertError(DBMessage(DBConsts::SNotABoolean, text));
}

QVariant TBooleanField::ConvertVariant(const QVariant& value) const
{
    if (value.typeId() == QMetaType::QString)
        return TextToBool(value.toString());
    if (!value.canConvert<bool>())
        throw EConvertError(DBMessage(DBConsts::SCannotConvert,
                                      QString::fromLatin1(value.typeName()), DisplayName()));
    return value.toBool();
}

void TBooleanField::SetAsStringValue(const QString& value)
{
    // Blank text means null here, while TextToBool would raise on it.
    if (value.trimmed().isEmpty())
        Clear();
    else
        SetAsVariant(value);
}

void TBooleanField::SetAsIntegerValue(int value) { SetAsVariant(value != 0); }
void TBooleanField::SetAsBooleanValue(bool value) { SetAsVariant(value); }

int TBooleanField::DefaultDisplayWidth() const
{
    // The longer text decides: "True;False" gives 5.
    return static_cast<int>(std::max(FTrueText.size(), FFalseText.size()));
}
