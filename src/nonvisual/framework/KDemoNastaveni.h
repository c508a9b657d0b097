#pragma once

#include <QString>
#include <QStringList>

// Settings of the demonstration branch's installation, under the product's
// key "\Software\Zornetsoft\Lumravia\Demo": "Users" (logins separated by
// commas, the first becomes the branch's author) and "Password" (the demo
// users' password). No password ships with the system.

// The demo users: the setting, else the shipped list Users/USERS.LST of the
// demo folder (one login a line).
QStringList DejDemoUzivatele(const QString& demoAdresar);
// The demo users' password: the setting when it is not empty, else the one
// made for this user before, else a new random one (at least minDelka
// characters) kept in the settings folder, readable by the user only.
// A set password shorter than minDelka is refused with ExceptLumravia.
QString DejDemoHeslo(int minDelka);
// Whether the password setting is filled in.
bool JeDemoHesloNastaveno();
// The file that keeps a made password.
QString DejSouborDemoHesla();
