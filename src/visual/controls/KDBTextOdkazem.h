#pragma once

#include "visual/controls/KLabely.h"
#include "visual/controls/TKDataControl.h"

#include <QLabel>
#include <optional>

// A read-only label of a dataset's field in the system's label colours. A
// cost-centre field hides itself in a firm without cost centres; as an
// object link, a click opens the viewer of the object whose id the field
// holds.
class TKDBText : public QLabel, public TKDataControl {
    Q_OBJECT
public:
    explicit TKDBText(QWidget* parent = nullptr);

    void Loaded();
    TColorLabelTyp ColorLabelTyp() const { return FColorLabelTyp; }
    void SetColorLabelTyp(TColorLabelTyp value) { FColorLabelTyp = value; }

    std::function<void(QWidget* sender)> OnClick;

protected:
    virtual void Click();
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ObnovText();
    // Done once, on the first text shown.
    void KontrolaStrediska();

    TColorLabelTyp FColorLabelTyp = cltNormal;
    bool FKontrolaCeka = true;
};

// While one lives (a save), a label whose key stays keeps the text it
// shows: the record read again after its post asks nothing for its labels.
class TKPodrzTextyOdkazu {
public:
    TKPodrzTextyOdkazu();
    ~TKPodrzTextyOdkazu();
    TKPodrzTextyOdkazu(const TKPodrzTextyOdkazu&) = delete;
    TKPodrzTextyOdkazu& operator=(const TKPodrzTextyOdkazu&) = delete;

    static bool Drzi();
};

// A label bound to a field that holds a key of another table: it shows the
// text that table keeps for the key, "Neurčeno" when there is none. The key
// reaches the server as a host variable, of the field's own type.
class TKDBTextOdkazem : public QLabel, public TKDataControl {
    Q_OBJECT
public:
    explicit TKDBTextOdkazem(QWidget* parent = nullptr);

    void Loaded();

    QString TabulkaNazvu() const { return FTabulkaNazvu; }
    void SetTabulkaNazvu(const QString& value);
    QString SloupecText() const { return FSloupecText; }
    void SetSloupecText(const QString& value);
    QString SloupecId() const { return FSloupecId; }
    void SetSloupecId(const QString& value);
    TColorLabelTyp ColorLabelTyp() const { return FColorLabelTyp; }
    void SetColorLabelTyp(TColorLabelTyp value) { FColorLabelTyp = value; }

    // The text of the key; "Neurčeno" for an empty key, a missing row and
    // any failure.
    QString DejText(const QString& hodnota) const;

    std::function<void(QWidget* sender)> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ObnovText();

    // The key whose text the label shows, while it shows one.
    std::optional<QString> FKlic;
    QString FTabulkaNazvu = QStringLiteral("???");
    QString FSloupecText;
    QString FSloupecId;
    TColorLabelTyp FColorLabelTyp = cltNormal;
};
