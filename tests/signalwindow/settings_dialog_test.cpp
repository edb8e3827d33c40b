/*
 * Runs a plain QObject through Qt Test without an application object.
 */
#include <QtTest>
QTEST_APPLESS_MAIN(QObject)
