#pragma once

#include "nonvisual/mail/TKSeznamPopisek.h"

#include <QString>
#include <QTreeWidget>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMimeData;
class TDataSource;
class TFieldDataLink;
class TKBaseDatObjekt;
class TKDatObjekt;
class TKDBDatovaZprava;
class TKMimeMess;
class TKSQLConnection;
class TKWQueryMail;
typedef struct _GMimeObject GMimeObject;

// The attachments of one mail or data-box message as a list: adding files
// (the open dialog, files dropped from the file manager) and objects of the
// system (the basket), removing, opening with the program the desktop
// associates (received executables and scripts are never started), saving
// one or all to files, saving one as a document linked to the mail, and
// opening the object an attachment stands for. Messages go to the
// session's user.
class TKCustomPrilohy : public QTreeWidget {
    Q_OBJECT
public:
    TKCustomPrilohy(TKSQLConnection& session, QWidget* parent = nullptr);
    ~TKCustomPrilohy() override;

    QAction* ActVybratSoubory() const { return FActVybratSoubory; }
    QAction* ActOdstranitPrilohu() const { return FActOdstranitPrilohu; }
    QAction* ActZobrazitPrilohu() const { return FActZobrazitPrilohu; }
    QAction* ActUlozitJakoSoubor() const { return FActUlozitJakoSoubor; }
    QAction* ActUlozitVsechnySoubory() const { return FActUlozitVsechnySoubory; }
    QMenu* Menu() const { return FMenu; }

    // The columns of the viewers: "Příloha" and "Velikost", right-aligned.
    void NastavSloupce();

    // The labels shown: the message's while one is set, else the control's own.
    virtual TKSeznamPopisek& DejSeznamPopisek();
    virtual void SetZasilkaSynapse(TKMimeMess* zprava) = 0;
    TKMimeMess* ZasilkaSynapse() const { return FZasilkaSynapse; }
    virtual bool JeKoncept() = 0;
    virtual bool LzePridavat() { return false; }
    virtual void UlozData() {}
    // The content of the part into data; part gets the found part when
    // asked, referenced (the caller unrefs it).
    virtual bool NacpiPartDoStreamu(const QString& idPartu, QByteArray& data, GMimeObject** part = nullptr);

    void NaplnData();
    void RefrActEnabled();
    void RefrActVisible();
    // The selected label's index, -1 for none.
    int VybranaPriloha() const;
    // The same, telling the user when none is selected.
    int ZvolenaPriloha();

    void ZobrazPrilohu();
    void UlozJakoSoubor();
    void UlozVsechnySoubory();
    void OdstranPrilohu();

    // The private folder (mode 0700) of the files written for opening,
    // removed with the program.
    static QString SlozkaOtevrenych();
    // Executables, scripts, desktop entries and installers: opened never,
    // saved on request.
    static bool JeSpustitelny(const QString& jmeno, const QByteArray& data);

    // Asked to show an attachment that is itself a mail.
    std::function<void(GMimeObject* part)> OnShowForwardAttach;
    std::function<void()> OnRefrActVisible;
    // Hands a file to the desktop; false when it could not be opened.
    std::function<bool(const QString& soubor)> OnOtevriSoubor;
    // Whether Ctrl is held (the keyboard's state unless set).
    std::function<bool()> OnStisknutCtrl;

protected:
    TKSQLConnection& Session() const { return FSession; }
    void Informace(const QString& text) const;
    void Varovani(const QString& text) const;
    bool Dotaz(const QString& text) const;
    // The attachment's content, telling the user when it cannot be had.
    bool NactiObsah(const TKPopiskaPrilohy& popiska, QByteArray& data);
    QAction* Akce(const char* jmeno, const QString& text, void (TKCustomPrilohy::*spust)());
    virtual void VytvorMenu();
    virtual void UpravEnabled();
    virtual void UpravVisible();
    // Files chosen in the open dialog, with the file-name check.
    void VybratSoubory();
    void PridejSoubory(const QStringList& soubory, bool kontrolaJmena);
    // The file a draft's attachment opens from (written when it is an
    // object); empty when nothing is to be opened.
    QString SouborKonceptu(TKPopiskaPrilohy& popiska);
    QString SouborPrijate(TKPopiskaPrilohy& popiska);
    // An object printed to PDF by its print definition (the report engine).
    QString TiskniDoPdf(const TKPopiskaPrilohy& popiska, const QString& cesta);
    void Otevri(const QString& soubor, const TKPopiskaPrilohy& popiska);
    bool UlozDoSouboru(const QString& cesta, const QByteArray& data);
    // The save dialog for the label; empty when cancelled.
    QString VyberCilUlozeni(TKPopiskaPrilohy& popiska);
    bool viewportEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    virtual void DvojKlik(int index);
    // A label's row as NaplnData shows it (its columns' texts, then its
    // icon's kind), and an item's as it shows.
    QStringList RadekPrilohy(const TKPopiskaPrilohy& popiska);
    QStringList RadekPolozky(const QTreeWidgetItem& polozka) const;

    QString FFiltrOtevreni = QStringLiteral("Vše (*.*)|*.*");

private:
    TKSQLConnection& FSession;
    TKSeznamPopisek FPopisky;
    TKMimeMess* FZasilkaSynapse = nullptr;
    QMenu* FMenu;
    QAction* FActVybratSoubory;
    QAction* FActOdstranitPrilohu;
    QAction* FActZobrazitPrilohu;
    QAction* FActUlozitJakoSoubor;
    QAction* FActUlozitVsechnySoubory;

protected:
    void SetZasilkaSynapseRef(TKMimeMess* zprava) { FZasilkaSynapse = zprava; }
};

// The attachments of a message held in memory (a forwarded mail shown):
// nothing is added or removed.
class TKPrilohy : public TKCustomPrilohy {
    Q_OBJECT
public:
    using TKCustomPrilohy::TKCustomPrilohy;
    void SetZasilkaSynapse(TKMimeMess* zprava) override;
    bool JeKoncept() override { return false; }
};

// The attachments of the mail row of a data source: the label field
// (STRUKT_EMAIL) is read at every data change and written back after every
// add or remove; objects may be added, and an attachment saved as a
// document linked to the mail.
class TKDBCustomPrilohy : public TKCustomPrilohy {
    Q_OBJECT
public:
    TKDBCustomPrilohy(TKSQLConnection& session, QWidget* parent = nullptr);
    ~TKDBCustomPrilohy() override;

    QAction* ActVybratObjekty() const { return FActVybratObjekty; }
    QAction* ActZobrazitVProhlizeci() const { return FActZobrazitVProhlizeci; }
    QAction* ActUlozitJakoObjekt() const { return FActUlozitJakoObjekt; }

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* zdroj);
    QString DataField() const;
    void SetDataField(const QString& pole);
    QString DataFieldObsah() const { return FDataFieldObsah; }
    void SetDataFieldObsah(const QString& pole) { FDataFieldObsah = pole; }
    bool PrijimatSoubory() const { return FPrijimatSoubory; }
    void SetPrijimatSoubory(bool value);

    // The bound row when it is a mail query.
    TKWQueryMail* QueMail() const;
    // Whether the label field held more than blanks as the row was last
    // read or written here (no second read of the large value).
    bool MaStrukturu() const { return FMaStrukturu; }
    bool JeKoncept() override;
    bool LzePridavat() override;
    void UlozData() override;
    // A file added without the file-name check.
    void PridejSoubor(const QString& cesta);
    // Objects of the system with the export definition chosen for them.
    void PridejObjekty(const std::vector<const TKBaseDatObjekt*>& objekty, bool testovatPodminky);

    void VybratObjekty();
    void UlozitJakoObjekt();
    void ZobrazitVProhlizeci();

    // Asked before saving as a document; the folder to hold it may be set.
    std::function<bool(QString& otecObjct)> OnCreateLumraObj;
    // Opens an object's viewer (the main window's by default).
    std::function<void(const TKDatObjekt& objekt)> OnZobrazObjekt;

protected:
    virtual void DataChange();
    void VytvorMenu() override;
    void UpravEnabled() override;
    void UpravVisible() override;
    void DvojKlik(int index) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // Files while they may be added, and the program's objects while the row is edited.
    bool PrijmeTazeni(const QMimeData& data);
    TKDatObjekt& AktObjekt() { return *FAktObjekt; }

private:
    std::unique_ptr<TFieldDataLink> FDataLink;
    std::unique_ptr<TKDatObjekt> FAktObjekt;
    QString FDataFieldObsah;
    bool FPrijimatSoubory = false;
    bool FZnovuNacitat = true;
    bool FMaStrukturu = false;
    QAction* FActVybratObjekty;
    QAction* FActZobrazitVProhlizeci;
    QAction* FActUlozitJakoObjekt;
};

// The attachments of a mail: the content comes from the raw message of
// the row (DATA_EMAIL), parsed again after every data change.
class TKDBPrilohy : public TKDBCustomPrilohy {
    Q_OBJECT
public:
    using TKDBCustomPrilohy::TKDBCustomPrilohy;
    void SetZasilkaSynapse(TKMimeMess* zprava) override { SetZasilkaSynapseRef(zprava); }
    bool NacpiPartDoStreamu(const QString& idPartu, QByteArray& data, GMimeObject** part = nullptr) override;

protected:
    void DataChange() override;
};

// The attachments of a data-box message: the content comes from the
// message's files; the open dialog offers the formats the service takes.
class TKDBPrilohyDZ : public TKDBCustomPrilohy {
    Q_OBJECT
public:
    TKDBPrilohyDZ(TKSQLConnection& session, QWidget* parent = nullptr);
    void SetZasilkaSynapse(TKMimeMess*) override {}
    void SetDatovaZprava(TKDBDatovaZprava* zprava) { FDatovaZprava = zprava; }
    bool NacpiPartDoStreamu(const QString& idPartu, QByteArray& data, GMimeObject** part = nullptr) override;

    // "Vše podporované v ISDS|..." over the formats the service accepts.
    static QString FiltrIsds();
    QString FiltrOtevreni() const { return FFiltrOtevreni; }

private:
    TKDBDatovaZprava* FDatovaZprava = nullptr;
};

// The export definition for objects of the class: the only one that fits
// (its condition tested on the object when given), else the user's choice
// when asking; empty for none (with a message) or no choice.
QString VyberIdDefExp(TKSQLConnection& session, const QString& kodTridy, bool dotaz, const TKDatObjekt* objekt);

// The charset a received attachment is read in, chosen by the user from the
// code list EML_CHARSETS (the entry of the message's default charset
// preselected); empty when the part names its own (the user is told so),
// for "Neurčeno" and when the dialog is left.
QByteArray VyberCharsetPrilohy(TKSQLConnection& session, GMimeObject* part, const QString& vychozi);
