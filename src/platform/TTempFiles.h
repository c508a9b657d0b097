#pragma once

#include <QString>
#include <QStringList>

// The help reader's temporary folder (the notifier keeps its files there
// too): "~chmview" in the user's private runtime folder, made when the
// program starts and emptied and removed when it ends. A folder that cannot
// be made leaves the object without one; the program starts all the same.
class TTempFiles {
public:
    // The folder inside zaklad (the user's runtime folder by default).
    explicit TTempFiles(const QString& zaklad = QString());
    ~TTempFiles();
    TTempFiles(const TTempFiles&) = delete;
    TTempFiles& operator=(const TTempFiles&) = delete;

    // The folder with a trailing '/'; empty when it could not be made.
    QString Slozka() const { return FSlozka; }
    // Deletes every file in the folder; subfolders are left.
    void SmazVse();
    // The files (no folders) of the mask's folder whose names match its
    // wildcard name ("~chmview/*.htm"), each as the folder with '/' and the name.
    static QStringList NajdiSoubory(const QString& maska);

private:
    QString FSlozka;
};
