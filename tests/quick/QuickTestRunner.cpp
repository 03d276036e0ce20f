// Runs the QML test cases of this folder with the QML module of the build on the import path.

#include <QtQuickTest>

QUICK_TEST_MAIN(qvquick_qml)
