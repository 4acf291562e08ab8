#pragma once
// Where the fixtures of tests/data lie. CTest names the folder in the
// environment (RYCAD_TEST_DATA_DIR), so no absolute path is compiled into the
// tests; run by hand from a build folder inside the source tree, the folder
// is found beside the test program's.

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace test_support {

inline QString TestDataDir()
{
    const QString named = qEnvironmentVariable("RYCAD_TEST_DATA_DIR");
    if (!named.isEmpty())
        return QDir::cleanPath(named);
    // <source>/<build folder>/tests/<program> -> <source>/tests/data
    const QString program = QCoreApplication::applicationDirPath();
    const QString here = program.isEmpty() ? QDir::currentPath() : program;
    return QDir::cleanPath(here + QStringLiteral("/../../tests/data"));
}

// A file of the data folder: TestData("dxf/golden_r12.dxf").
inline QString TestData(const QString& relative)
{
    return TestDataDir() + u'/' + relative;
}

} // namespace test_support
