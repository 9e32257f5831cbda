#pragma once
// Qt's own dialogs (file dialog, input box, standard buttons) speak the program's
// language: German, from the translations of the distribution's Qt package.
class QCoreApplication;

// Installs Qt's German translations into the application. False when they are
// not installed on this machine (Qt's dialogs then stay in English).
bool InstallQtGermanTranslations(QCoreApplication& app);
