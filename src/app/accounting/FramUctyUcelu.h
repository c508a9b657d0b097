#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// The operative accounts of a document class by supply purpose: the
// purposes the class offers, each with its account, edited one at a time
// in the panel under the list.
class TFrameUctyUcelu : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUctyUcelu(QWidget* parent = nullptr);
    ~TFrameUctyUcelu() override;

    // (Re)reads the accounts of the classes that begin with the code.
    void Otevri(const QString& kodTridy);
    void Zavri();
    // Saves a pending edit; false when it was refused.
    bool DataUlozena();

    TKWQuery* QueUdotr() const { return FQue.get(); }
    QAction* Akce(const QString& jmeno) const;
    bool Edituje() const { return FEdituje; }

    // The commands as the buttons and keys run them.
    void Edituj();
    void Zrus();
    bool Uloz();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VytvorAkce();
    void VytvorPanel();
    void Zobraz();
    void RefrEnab();
    void ZapisUcet();
    void NactiZnovu();
    // Asked before the list leaves an edited account: saved, dropped, or
    // false to stay.
    bool OpustEditaci();
    QString Pole(const char* jmeno) const;

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    bool FEdituje = false;

    TKDBGrid* FGrid = nullptr;
    QLabel* FLblUcel = nullptr;
    QLabel* FLblTrida = nullptr;
    QLineEdit* FEdtUcet = nullptr;
};
