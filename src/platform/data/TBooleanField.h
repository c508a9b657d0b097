/*
 * A boolean field whose two display texts are used in both directions, for showing a value and for
 * reading one typed in.
 */
#pragma once

#include "platform/data/TField.h"

// Yes or no; DisplayValues gives the texts of true and false ("True;False").
class TBooleanField : public TField {
    Q_OBJECT
public:
    explicit TBooleanField(TComponent* owner = nullptr);

    QString DisplayValues() const { return FDisplayValues; }
    void SetDisplayValues(const QString& value);

protected:
    QString GetAsString() const override;
    int GetAsInteger() const override;
    bool GetAsBoolean() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsStringValue(const QString& value) override;
    void SetAsIntegerValue(int value) override;
    void SetAsBooleanValue(bool value) override;
    int DefaultDisplayWidth() const override;

private:
    bool TextToBool(const QString& text) const;

    QString FDisplayValues;
    // The two halves of FDisplayValues, split in SetDisplayValues; set them only there, or the
    // three drift apart.
    QString FTrueText;
    QString FFalseText;
};
