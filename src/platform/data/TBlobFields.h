/*
 * Field classes for values held as bytes or as long text. TBlobField and TBytesField override the
 * reading, writing and conversion hooks of TField, so callers keep the common field interface
 * while the class decides how a value is converted. TMemoField replaces how a blob value is read
 * and converted, but keeps the setters it inherits. TWideMemoField, TGraphicField and
 * TVarBytesField add only a constructor to their bases.
 */
#pragma once

#include "platform/data/TField.h"

#include <QIODevice>

// Bytes of any length, read and written whole or through the dataset's
// blob stream (CreateBlobStream) in pieces.
class TBlobField : public TField {
    Q_OBJECT
public:
    explicit TBlobField(TComponent* owner = nullptr);

    void SetFieldType(TFieldType type) override;
    void LoadFromStream(QIODevice* stream);
    void SaveToStream(QIODevice* stream) const;
    // Counts the bytes that GetAsBytes returns, not characters, and fetches the whole value to do
    // so.
    qint64 BlobSize() const { return GetAsBytes().size(); }

protected:
    // Lets a derived class pass its own field type up, which the public constructor has no
    // parameter for.
    TBlobField(TComponent* owner, TFieldType type);
    QString GetAsString() const override;
    QByteArray GetAsBytes() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsStringValue(const QString& value) override;
    void SetAsBytesValue(const QByteArray& value) override;
    void GetText(QString& text, bool displayText) const override;
};

// Text of any length (stored as QString).
class TMemoField : public TBlobField {
    Q_OBJECT
public:
    explicit TMemoField(TComponent* owner = nullptr);

protected:
    TMemoField(TComponent* owner, TFieldType type);
    QString GetAsString() const override;
    QByteArray GetAsBytes() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void GetText(QString& text, bool displayText) const override;
};

class TWideMemoField : public TMemoField {
    Q_OBJECT
public:
    explicit TWideMemoField(TComponent* owner = nullptr);
};

class TGraphicField : public TBlobField {
    Q_OBJECT
public:
    explicit TGraphicField(TComponent* owner = nullptr);
};

// Bytes of a fixed count (Size).
class TBytesField : public TField {
    Q_OBJECT
public:
    explicit TBytesField(TComponent* owner = nullptr);

protected:
    TBytesField(TComponent* owner, TFieldType type);
    QString GetAsString() const override;
    QByteArray GetAsBytes() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsBytesValue(const QByteArray& value) override;
};

// Bytes of at most Size.
class TVarBytesField : public TBytesField {
    Q_OBJECT
public:
    explicit TVarBytesField(TComponent* owner = nullptr);
};
