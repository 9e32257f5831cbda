#pragma once
// The two internet addresses of the program, kept as configuration in
// Data/Cfg/Web.dat (header, then the address of the download list and the address
// of the program's web page, as strings). The download list address ships empty:
// no server is configured until the installation names one. Only "http" and
// "https" addresses are taken.
#include <QString>
#include <QUrl>

// The address of the download list ("…/webdir.dat"); invalid when none is configured.
QUrl WebListAddress();
// The program's web page; the built-in address when the file names none.
QString WebPageAddress();
