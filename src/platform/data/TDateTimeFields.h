#pragma once

#include "platform/data/TField.h"

// A moment: date and time (a QDateTime value). DisplayFormat is a date
// picture of FormatDateTime; empty shows the short date and long time.
class TDateTimeField : public TField {
    Q_OBJECT
public:
    explicit TDateTimeField(TComponent* owner = nullptr);

protected:
    TDateTimeField(TComponent* owner, TFieldType type);
    QString GetAsString() const override;
    double GetAsFloat() const override;
    QDateTime GetAsDateTime() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsStringValue(const QString& value) override;
    void SetAsFloatValue(double value) override;
    void SetAsDateTimeValue(const QDateTime& value) override;
    void GetText(QString& text, bool displayText) const override;
    // The text of a value that is not null, shown or to be edited.
    virtual QString TextOf(const QDateTime& value, bool displayText) const;
    // The value's text in the type's own default form.
    virtual QString DefaultText(const QDateTime& value) const;
    virtual QDateTime ParseText(const QString& text) const;
    // The stored form of a moment (a QDate for dates, a QTime for times).
    virtual QVariant Store(const QDateTime& value) const { return value; }
    // A stored value (a date, a time or a moment) as a moment; a date or a
    // time is placed by the spec (a text takes Qt::UTC: the parts as stored).
    static QDateTime DateTimeOf(const QVariant& value, Qt::TimeSpec spec = Qt::LocalTime);
    int DefaultDisplayWidth() const override { return 19; }
};

class TDateField : public TDateTimeField {
    Q_OBJECT
public:
    explicit TDateField(TComponent* owner = nullptr);

protected:
    QString DefaultText(const QDateTime& value) const override;
    QDateTime ParseText(const QString& text) const override;
    QVariant Store(const QDateTime& value) const override { return value.date(); }
    int DefaultDisplayWidth() const override { return 10; }
};

class TTimeField : public TDateTimeField {
    Q_OBJECT
public:
    explicit TTimeField(TComponent* owner = nullptr);

protected:
    QString DefaultText(const QDateTime& value) const override;
    QDateTime ParseText(const QString& text) const override;
    QVariant Store(const QDateTime& value) const override { return value.time(); }
    int DefaultDisplayWidth() const override { return 8; }
};

class TSQLTimeStampField : public TDateTimeField {
    Q_OBJECT
public:
    explicit TSQLTimeStampField(TComponent* owner = nullptr);
};
