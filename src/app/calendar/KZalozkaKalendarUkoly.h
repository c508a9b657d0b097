#pragma once

#include <QString>
#include <QTabWidget>
#include <memory>

class TFmFolderViewKalendar;
class TFrameSeznamUkolu;
class TKDatObjekt;
class TKIniFile;

// The tab "Kalendář, úkoly" of an object's viewer: the object's tasks
// ("Úkoly", the object on side B) and its time allocation ("Kalendář", the
// calendar view in mode 1, without its task list), each made on its first
// showing. The viewer's settings file keeps the task list's layout and,
// in the viewer's section, the calendar's "PracovniTyden" and "ViewType".
class TKZalozkaKalendarUkoly : public QTabWidget {
    Q_OBJECT
public:
    TKZalozkaKalendarUkoly(QWidget* parent, TKIniFile* nastaveni, const QString& sekce);
    ~TKZalozkaKalendarUkoly() override;

    // On every showing of the tab: the shown inner page gets the object
    // (null or one without an ID: nothing shown).
    void SetObjekt(const TKDatObjekt* objekt);
    void UlozNastaveni();
    // The shown inner page reads itself again.
    void Obnov() { Zobraz(); }

    // Gives the viewers of the host's key (the items' and the assets'
    // "OBPR") this tab, keeping the calendar's keys in the viewer's section.
    static void Registruj(const QString& hostitel);

    TFrameSeznamUkolu* FrameUkoly() const { return FUkoly; }
    TFmFolderViewKalendar* Kalendar() const { return FKalendar; }

private:
    void Zobraz();
    void VytvorKalendar();

    TKIniFile* FNastaveni;
    QString FSekce;
    std::unique_ptr<TKDatObjekt> FObjekt;
    QWidget* FStranaUkoly = nullptr;
    QWidget* FStranaKalendar = nullptr;
    TFrameSeznamUkolu* FUkoly = nullptr;
    TFmFolderViewKalendar* FKalendar = nullptr;
};
